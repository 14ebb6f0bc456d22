/*
 * Implements two commands that move one level between a model and a fragment file. extract cuts
 * the nodes of a level, with the links among them, out of a model and writes them as a fragment.
 * insert parses a fragment, pastes it as new nodes onto a level of a model, and writes the whole
 * model. Both read the level through TakeLevel and refuse an input that is also the output before
 * reading anything. Each step returns its status on failure, so nothing is written unless every
 * earlier step succeeded.
 */
#include "cli/commands.h"

#include "base/cp1251.h"
#include "model/settings.h"
#include "modelfile/fragment.h"

#include <charconv>
#include <optional>

namespace korvald {
namespace {

constexpr std::string_view LevelFlag = "--level";

// The level the arguments name; nullopt (with the usage written) when it is missing or no
// level number.
std::optional<int> TakeLevel(const TArguments& args, const TKgfCommand& command,
                             std::ostream& err) {
    // The last --level given counts, since Value searches from the end.
    const std::optional<std::string> text = args.Value(LevelFlag);
    if (!text) {
        UsageError(command, "не указан ключ --level", err);
        return std::nullopt;
    }
    int value = 0;
    // from_chars accepts a leading minus and stops at the first non-digit, so the checks below
    // reject trailing text ("3x"), overflow, and numbers outside 1..MaxLevel such as "0" or "-2".
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (text->empty() || error != std::errc() || end != text->data() + text->size() || value < 1 ||
        value > MaxLevel) {
        UsageError(command,
                   "после --level ожидался номер уровня от 1 до " + std::to_string(MaxLevel), err);
        return std::nullopt;
    }
    return value;
}

int Extract(const TArguments& args, std::ostream& out, std::ostream& err) {
    const std::optional<int> level = TakeLevel(args, ExtractCommand(), err);
    if (!level)
        return ExitUsage;
    // Indexed without a size check, so exactly two operands must arrive; ExtractCommand declares 2
    // and 2.
    const std::string& input = args.Operands[0];
    const std::string& output = args.Operands[1];
    if (const int status = RefuseInputAsOutput(input, output, err); status != ExitOk)
        return status;
    const TModelInput read = ReadModel(input, TKgfKeep::Everything);
    if (const int status = Report(read, err); status != ExitOk)
        return status;
    const TModel& model = read.Loaded.Model;
    // The fragment is built from the nodes LevelNodes gives for the level; the loaded model itself
    // is left unchanged.
    const TModel fragment = CutFragment(model, LevelNodes(model, *level));
    return WriteOutput(output, KGFFragmentText(fragment), out, err);
}

// The fragment's nodes keep their places; a PAY, RNT or DWN node opens a new level, as the
// sublevel prompt proposes.
int Insert(const TArguments& args, std::ostream& out, std::ostream& err) {
    const std::optional<int> level = TakeLevel(args, InsertCommand(), err);
    if (!level)
        return ExitUsage;
    const std::string& input = args.Operands[0];
    const std::string& piece = args.Operands[1];
    const std::string& output = args.Operands[2];
    // Only one of the model and the fragment may be "-", as standard input can be read once.
    if (const int status = RefuseStandardInputTwice(InsertCommand(), {input, piece}, err);
        status != ExitOk)
        return status;
    // Neither source may be the output, which is written only after both have been read.
    for (const std::string& source : {input, piece})
        if (const int status = RefuseInputAsOutput(source, output, err); status != ExitOk)
            return status;
    TModelInput read = ReadModel(input, TKgfKeep::Everything);
    if (const int status = Report(read, err); status != ExitOk)
        return status;
    TModel& model = read.Loaded.Model;
    std::string bytes;
    if (const int status = ReadInput(piece, bytes, err); status != ExitOk)
        return status;
    TModel fragment;
    // A fragment that fails to parse is reported with its file name, converted to cp1251 to match
    // the reader's message, put in front.
    if (TFileResult parsed = ParseKGFFragment(bytes, fragment); !parsed) {
        parsed.Message = Utf8ToCp1251(InputName(piece)) + ": " + parsed.Message;
        return Report(parsed, err);
    }
    TEdit edit(model);
    // The place is the level given, with nullopt and a callback that returns 0 for every item and
    // number it is passed.
    const TFragmentPlace place{*level, std::nullopt, [](const TItemRec&, int) { return 0; }};
    // A default-constructed TSettings supplies the start number, so no saved settings affect the
    // command.
    const TPastedFragment pasted = PasteFragment(edit, TSettings{}.StartNumber, fragment, place);
    if (!pasted.Error.empty())
        return Report(TFileResult{TFileStatus::Damaged, pasted.Error}, err);
    // The pasted model is checked before writing; a problem is reported as damage under the
    // output's name, and nothing is written.
    if (const std::string problem = KGFProblem(model); !problem.empty())
        return Report(TFileResult{TFileStatus::Damaged, Utf8ToCp1251(output) + ": " + problem},
                      err);
    return WriteOutput(output, KGFText(model), out, err);
}

} // namespace

// Exactly two operands, the model and the output, and the one option --level, which takes a value.
TKgfCommand ExtractCommand() {
    return {"extract",
            "MODEL.kgf --level N OUT.kgff",
            "записать узлы уровня N со связями между ними как фрагмент (OUT.kgff «-» — "
            "стандартный вывод)",
            {{LevelFlag, true}},
            2,
            2,
            Extract};
}

// Exactly three operands, the model, the fragment and the output, and the one option --level,
// which takes a value.
TKgfCommand InsertCommand() {
    return {"insert",
            "MODEL.kgf FRAGMENT.kgff --level N OUT.kgf",
            "вставить фрагмент на уровень N новыми узлами и записать модель (OUT.kgf «-» — "
            "стандартный вывод)",
            {{LevelFlag, true}},
            3,
            3,
            Insert};
}

} // namespace korvald
