/*
 * Two option dialogs of the model: Activate copies fields of ModBegOptions or ModEndOptions, the
 * name and the two texts into plain strings and list indexes, and Ok checks them. Each field is
 * checked against what the window reported as typed and against what the model file can hold. Only
 * when every check passes does Ok open one named history step and write all fields back through
 * its edit. The choice lists map stored option texts to item indexes on the way in and back to
 * item texts on the way out.
 */
#include "dialogs/model_options.h"

#include "base/cp1251.h"
#include "base/integer_text.h"
#include "dialogs/text_box.h"
#include "model/document.h"
#include "modelfile/kgf_entry.h"
#include "modelfile/kgf_format.h"

#include <initializer_list>
#include <utility>

namespace korvald {
namespace {

// The first reason the model file could not hold one of the fields as typed, named by their
// captions.
std::string
FieldsProblem(const TTypedTexts& typed,
              std::initializer_list<std::pair<const char*, const std::string*>> fields) {
    // Each field is checked as typed first, then against the file's limits; the first problem in
    // the order the caller lists the fields is the one reported.
    for (const auto& [where, field] : fields) {
        if (std::string problem = typed.Problem(*field, where); !problem.empty())
            return problem;
        if (std::string problem = KGFFieldProblem(*field, where); !problem.empty())
            return problem;
    }
    return {};
}

std::string TextProblem(const TTypedTexts& typed, const std::string& text, TKgfBlock block,
                        const char* where) {
    if (std::string problem = typed.Problem(text, where); !problem.empty())
        return problem;
    return KGFTextProblem(BoxLines(text), block, where);
}

// Maps the stored text to its SpaceItems index: "none" gives 0, "geo" 1, and any other text 2, so
// an unknown "abc" shows as "dcr".
int SpaceItem(const std::string& field) {
    if (field == "none")
        return 0;
    return field == "geo" ? 1 : 2;
}

// PrecisionItems[n] is the text of n for 1..6, so a parsed value is its own index: "4" gives 4,
// while "7" or "x" give -1, showing no choice.
int PrecisionItem(const std::string& field) {
    if (field == "none")
        return 0;
    const auto value = ParseInteger(field);
    return value && *value >= 1 && *value <= 6 ? *value : -1;
}

} // namespace

void TModBegDialog::Activate() {
    const TModel& model = Doc.Model();
    const Tmb& options = model.ModBegOptions;
    Nodes = std::to_string(model.TopNumber - 1);
    Name = model.ModelName;
    Time = options[3];
    Random = options[4];
    Delay = options[6];
    Flow = options[8];
    Space = SpaceItem(options[5]);
    Precision = PrecisionItem(options[9]);
    Forward = BoxText(model.ModelForward);
    Begin = BoxText(model.ModelBegin);
}

// The name is cut to what the file's "Model name:" line gives back when it is read.
bool TModBegDialog::Ok() {
    // The format check and the store use the cut name, while the typed check runs on the full
    // Name, the text the window reported.
    const std::string name = CutText(Name, kgf::ModelNameWidth);
    std::string problem = Typed.Problem(Name, "Название");
    if (problem.empty())
        problem = FieldsProblem(Typed, {{"Название", &name},
                                        {"Время", &Time},
                                        {"ПСЧ", &Random},
                                        {"Задержка", &Delay},
                                        {"Поток", &Flow}});
    if (problem.empty())
        problem = TextProblem(Typed, Forward, TKgfBlock::ModelForward, "Начальный C++ текст");
    if (problem.empty())
        problem =
            TextProblem(Typed, Begin, TKgfBlock::ModelBegin, "C++ текст (инициализация ресурсов)");
    if (!problem.empty()) {
        Port.ShowError(problem);
        return false;
    }
    // The step opens only after every check has passed, so a rejected OK leaves the model as it
    // was.
    auto action = Doc.Begin(Utf8ToCp1251("начало модели"));
    TEdit& edit = action.Edit();
    const TModel& model = Doc.Model();
    const Tmb& options = model.ModBegOptions;
    edit.Set(model.ModelName, name);
    edit.Set(options[3], Time);
    edit.Set(options[4], Random);
    edit.Set(options[6], Delay);
    edit.Set(options[8], Flow);
    // Space -1, meaning no item chosen, leaves field 5 as stored; the same holds for Precision and
    // field 9.
    if (Space >= 0 && Space < static_cast<int>(SpaceItems.size()))
        edit.Set(options[5], SpaceItems[static_cast<std::size_t>(Space)]);
    if (Precision >= 0 && Precision < static_cast<int>(PrecisionItems.size()))
        edit.Set(options[9], PrecisionItems[static_cast<std::size_t>(Precision)]);
    edit.Set(model.ModelBegin, EditedLines(Begin, model.ModelBegin));
    edit.Set(model.ModelForward, EditedLines(Forward, model.ModelForward));
    return true;
}

void TModEndDialog::Activate() {
    const Tme& options = Doc.Model().ModEndOptions;
    OutputFile = options[1];
    PageLines = options[3];
    // Any stored value but "none" shows as "page", so the box always opens on one of
    // PageFeedItems.
    PageFeed = options[4] == "none" ? "none" : "page";
}

bool TModEndDialog::Ok() {
    // The page feed is not checked, since Ok stores it as one of two fixed items, never as typed.
    if (const std::string problem = FieldsProblem(
            Typed, {{"Выходной файл", &OutputFile}, {"Строк в странице", &PageLines}});
        !problem.empty()) {
        Port.ShowError(problem);
        return false;
    }
    auto action = Doc.Begin(Utf8ToCp1251("конец модели"));
    TEdit& edit = action.Edit();
    const Tme& options = Doc.Model().ModEndOptions;
    edit.Set(options[1], OutputFile);
    // Field 2 is not shown in the dialog and is written as "1" on every OK.
    edit.Set(options[2], "1");
    edit.Set(options[3], PageLines);
    edit.Set(options[4], PageFeed == "none" ? "none" : "page");
    return true;
}

} // namespace korvald
