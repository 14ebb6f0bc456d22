// libFuzzer target for the model file reader. Besides the sanitizers' findings it checks that
// whatever the reader accepts, the writer writes back (unless it refuses the texts) and the
// reader reads again as the same model.
#include "modelfile/kgf_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

korvald::TModelStore EmptyStore() {
    korvald::TModelStore store;
    korvald::InitSlots(store);
    korvald::ResetModel(store);
    return store;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvald;
    static TModelStore store = EmptyStore();
    static TModelStore again = EmptyStore();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (ParseKGF(bytes, store)) {
        if (KGFProblem(store).empty()) {
            // An empty value is written as "not declared", and an unknown kind word leaves
            // the kind as the store had it.
            for (int i = 1; i <= store.VarCount; ++i)
                if (store.VarValues[i].empty())
                    store.VarValues[i] = "not declared";
            again.VarKinds = store.VarKinds;
            if (!ParseKGF(KGFText(store), again) || !SameModel(again, store))
                std::abort();
        }
        ResetModel(store);
    }
    return 0;
}
