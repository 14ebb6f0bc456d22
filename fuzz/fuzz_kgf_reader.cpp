// libFuzzer target for the model file reader. Besides the sanitizers' findings it checks that
// whatever the reader accepts, the writer writes back (unless it refuses the texts) and the
// reader reads again as the same model.
#include "modelfile/kgf_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvald;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TModel model;
    if (!ParseKGF(bytes, model) || !KGFProblem(model).empty())
        return 0;
    // An empty value is written as "not declared".
    for (int i = 1; i <= model.VarCount; ++i)
        if (model.VarValues[i].empty())
            model.VarValues[i] = "not declared";
    TModel again;
    if (!ParseKGF(KGFText(model), again) || !(again == model))
        std::abort();
    return 0;
}
