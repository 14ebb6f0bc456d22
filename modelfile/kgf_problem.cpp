#include "modelfile/kgf_entry.h"
#include "modelfile/kgf_file.h"

#include "base/cp1251.h"
#include "model/variables.h"
#include "modelfile/kgf_format.h"

namespace korvald {
namespace {

using namespace kgf;

// Where a value stands: "Узел 12", "Переменная 3", or a caller's own words. Spelled out only
// when something is wrong, so that a model with nothing wrong is checked without building a
// text for each of its values.
struct TPlace {
    std::string_view Label;
    int Number = -1; // none

    std::string Text() const {
        return Number < 0 ? std::string(Label) : std::string(Label) + std::to_string(Number);
    }
};

// Keeps the first thing found that the file cannot hold. Messages are built in UTF-8 and name
// the place, never the user's bytes.
class TFirstProblem {
public:
    std::string Message;

    // A line break would split the field over two lines of the file.
    void Field(std::string_view field, const TPlace& where) {
        if (field.find('\n') != std::string_view::npos)
            Refuse(where, ": перевод строки внутри поля");
    }

    // A text line equal to its block's end marker would end the block early when read back.
    // The list's lines never hold a line break.
    void Text(const TTextList& lines, std::string_view marker, const TPlace& where) {
        if (lines.HasLine(marker))
            Refuse(where,
                   ": строка текста «" + std::string(marker) + "» совпадает с концом своего блока");
    }

    // A node's lists. The model's own lists take the overload above: passed here, a list would
    // first be copied whole into an optional.
    void Text(const std::optional<TTextList>& lines, std::string_view marker, const TPlace& where) {
        if (lines)
            Text(*lines, marker, where);
    }

    // The reader ends a variable's name at the first ":" and its kind at the first "=".
    void VarName(std::string_view name, const TPlace& where) {
        if (name.find_first_of(":=") != std::string_view::npos)
            Refuse(where, ": имя содержит «:» или «=»");
        Field(name, where);
    }

    // A number the reader would take differently, or refuse. `what` is told in two pieces, put
    // together only for the message.
    void Number(std::int64_t value, std::int64_t min, std::int64_t max, const TPlace& where,
                std::string_view what, std::string_view whatTail = {}) {
        if (Message.empty() && (value < min || value > max))
            Message = where.Text() + ": " + std::string(what) + std::string(whatTail) + " " +
                      std::to_string(value) + " вне пределов от " + std::to_string(min) + " до " +
                      std::to_string(max) + "; файл модели не может хранить такое число";
    }

private:
    void Refuse(const TPlace& where, const std::string& what) {
        if (Message.empty())
            Message = where.Text() + what + "; файл модели не может хранить такой текст";
    }
};

void CheckModel(const TModel& model, TFirstProblem& problem) {
    const TPlace where{"Модель"};
    problem.Number(model.FreeLevel, MinShortNumber, MaxShortNumber, where,
                   "номер свободного уровня");
    problem.Number(model.VarCount, 0, MaxVars, where, "число переменных");
    problem.Field(model.ModelName, where);
    for (const std::string& option : model.ModBegOptions)
        problem.Field(option, where);
    for (const std::string& option : model.ModEndOptions)
        problem.Field(option, where);
    problem.Text(model.ModelForward, ForwardEnd, where);
    problem.Text(model.ModelBegin, ModelBeginEnd, where);
}

// `links` and `link` name the list's links in the plural and in the singular.
void CheckLinks(const TLinkList& list, const TPlace& where, std::string_view links,
                std::string_view link, TFirstProblem& problem) {
    problem.Number(std::int64_t{list[1]} - FirstLinkPos, 0, LastLinkPos - 1, where, "число ",
                   links);
    for (int j = FirstLinkPos; j < LinkEnd(list); ++j)
        problem.Number(list[j], 1, MaxSlot, where, "узел ", link);
}

void CheckNode(const TItemRec& rec, const TItemTexts& texts, TFirstProblem& problem) {
    const TPlace where{"Узел ", rec.Number};
    problem.Number(rec.Level, MinShortNumber, MaxShortNumber, where, "уровень");
    problem.Number(rec.SubLevel, MinShortNumber, MaxShortNumber, where, "подуровень");
    problem.Number(rec.SubInput, 0, MaxSlot, where, "вход подуровня");
    problem.Number(rec.SubOutput, 0, MaxSlot, where, "выход подуровня");
    CheckLinks(rec.InLinks, where, "входных ссылок", "входной ссылки", problem);
    CheckLinks(rec.OutLinks, where, "выходных ссылок", "выходной ссылки", problem);
    problem.Field(rec.Name, where);
    for (int k = 1; k <= 6; ++k)
        problem.Field(rec.Params[k], where);
    problem.Text(texts.GlobalSource, ClCodeMarker, where);
    problem.Text(texts.ClCode, EndGlobalSource, where);
    for (int j = FirstLinkPos; j < LinkEnd(rec.OutLinks); ++j) {
        problem.Field(rec.Conditions[j], where);
        problem.Text(texts.LinkSources[j], EndIfsSource, where);
    }
}

// What one entered value breaks, in the words KGFProblem uses for the whole model.
std::string Entered(const TFirstProblem& problem) {
    return Utf8ToCp1251(problem.Message);
}

std::string_view BlockEnd(TKgfBlock block) {
    switch (block) {
    case TKgfBlock::GlobalSource:
        return ClCodeMarker;
    case TKgfBlock::ClCode:
        return EndGlobalSource;
    case TKgfBlock::LinkSource:
        return EndIfsSource;
    case TKgfBlock::ModelForward:
        return ForwardEnd;
    case TKgfBlock::ModelBegin:
        return ModelBeginEnd;
    }
    return {};
}

} // namespace

std::string KGFFieldProblem(std::string_view field, const std::string& where) {
    TFirstProblem problem;
    problem.Field(field, TPlace{where});
    return Entered(problem);
}

std::string KGFTextProblem(const TTextList& lines, TKgfBlock block, const std::string& where) {
    TFirstProblem problem;
    problem.Text(lines, BlockEnd(block), TPlace{where});
    return Entered(problem);
}

std::string KGFVariableProblem(std::string_view name, std::string_view value) {
    TFirstProblem problem;
    problem.VarName(name, TPlace{"Имя переменной"});
    problem.Field(value, TPlace{"Значение переменной"});
    return Entered(problem);
}

std::string KGFProblem(const TModel& model) {
    TFirstProblem problem;
    CheckModel(model, problem);
    for (int n = 1; n <= LastSlot(model) && problem.Message.empty(); ++n)
        if (model.IsNode(n))
            CheckNode(model[n], model.ItemTexts[n], problem);
    const int varCount = std::clamp(model.VarCount, 0, MaxVars);
    for (int i = 1; i <= varCount && problem.Message.empty(); ++i) {
        const TPlace where{"Переменная ", i};
        problem.Number(model.VarKinds[i], VarInt, VarDouble, where, "вид");
        problem.VarName(model.VarNames[i], where);
        problem.Field(model.VarValues[i], where);
    }
    return Entered(problem);
}

} // namespace korvald
