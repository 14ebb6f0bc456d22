// libFuzzer target for the model file reader. Besides the sanitizers' findings it checks that
// whatever the reader accepts, the writer's check accepts too, and the writer writes back and
// the reader reads again as the same model.
#include "modelfile/kgf_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvald;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Kept from run to run: a model is large to make, most inputs are refused, and the reader
    // replaces a model whole or not at all.
    static TModel model;
    static TModel again;
    if (!ParseKGF(bytes, model))
        return 0;
    if (!KGFProblem(model).empty())
        std::abort();
    // An empty value is written as "not declared".
    for (int i = 1; i <= model.VarCount; ++i)
        if (model.VarValues[i].empty())
            model.VarValues[i] = "not declared";
    if (!ParseKGF(KGFText(model), again) || !(again == model))
        std::abort();
    return 0;
}
