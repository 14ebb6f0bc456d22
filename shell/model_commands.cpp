/*
 * Carries out the model's file commands on a document. New, Open and the startup load replace the
 * model through Show, and saving always goes through SaveAs. Every load, save and generation runs
 * inside a file operation dialog shown by the port. Own holds the model's file path, made absolute
 * by Using and reported to the host. Commands that would drop the model first offer to save it,
 * and the recovery copy is discarded whenever a model is shown, saved or closed.
 */
#include "shell/model_commands.h"

#include "generator/check_dialog.h"
#include "generator/generation.h"
#include "generator/program.h"
#include "modelfile/kgf_file.h"

#include <filesystem>
#include <optional>

namespace korvald {
namespace {

constexpr const char* ModelOpenFilter = "Korvald graph-file|*.kgf";
constexpr const char* ModelOpenExt = "kgf";
constexpr const char* ModelSaveFilter = "Korvald graph-file|*.KGF";
constexpr const char* ModelSaveExt = "KGF";
constexpr const char* ProgramFilter = "CPP files|*.CPP";
constexpr const char* ProgramExt = "CPP";

} // namespace

bool TModelCommands::OfferToSave() {
    // The save that is offered is always SaveAs, so the user is asked for a file name.
    return korvald::OfferToSave(Doc, Port, [this] { return SaveAs(); });
}

TFileResult TModelCommands::RunFileOp(const std::string& caption,
                                      const TFileOpDialog::TOperation& operation) {
    TFileOpDialog dialog(Port, caption, operation);
    Port.ShowDialog(dialog);
    return dialog.Result;
}

// A model named on the command line may be named relative to the start folder; the file dialog
// and the recent list need where it is.
void TModelCommands::Using(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // If the absolute path cannot be made, the name is kept as given. Otherwise a relative name
    // such as "m.kgf" is joined to the current working directory and normalised.
    Own = error ? path : absolute.lexically_normal().string();
    Host.FileUsed(Own);
}

void TModelCommands::DiscardRecovery() {
    if (Recovery)
        Recovery->Discard();
}

void TModelCommands::Show(TModel model) {
    // The order matters: the host hears ModelLeaving before the model is replaced, and hears
    // ModelShown only after the scale and the level state have been reset for the new model.
    DiscardRecovery();
    Host.ModelLeaving();
    Doc.Replace(std::move(model));
    Doc.ChangeSettings([](TSettings& settings) { settings.Scale = DefaultScale; });
    Doc.ChangeSession([](TSession& session) { ResetLevelState(session); });
    Host.ModelShown();
}

bool TModelCommands::Load(const std::string& path) {
    // The model is made once, by the reader, and moved into the document: each model made is
    // megabytes of pages touched for the first time.
    std::optional<TLoadedModel> loaded;
    const TFileResult result = RunFileOp(LoadCaption(path), [&](const TProgress& progress) {
        loaded = LoadKGFModel(path, TKgfKeep::Everything, progress);
        // loaded is filled inside the operation and is read below only after a successful result.
        return loaded->Result;
    });
    // On failure the current model stays shown and Own is unchanged.
    if (!result)
        return false;
    Show(std::move(loaded->Model));
    Using(path);
    if (!result.Notice.empty())
        Port.ShowMessage(result.Notice);
    return true;
}

bool TModelCommands::New() {
    if (!OfferToSave())
        return false;
    Own.clear();
    Show(NewModel(Doc.Settings().StartNumber));
    return true;
}

void TModelCommands::Open() {
    if (!OfferToSave())
        return;
    if (const auto path = Port.AskOpenFile(ModelOpenFilter, ModelOpenExt))
        Load(*path);
}

void TModelCommands::OpenFile(const std::string& path) {
    if (OfferToSave())
        Load(path);
}

void TModelCommands::OpenStartup(const std::string& path) {
    // Falls back to an empty model only when the failed load leaves no model open.
    if (!Load(path) && !Doc.Session().ModelOpen)
        New();
}

TSaveOutcome TModelCommands::SaveAs() {
    const auto path = Port.AskSaveFile(ModelSaveFilter, ModelSaveExt, Own);
    if (!path)
        return TSaveOutcome::Cancelled;
    const TFileResult result = RunFileOp(SaveCaption(*path), [&](const TProgress& progress) {
        return SaveKGFFile(Doc.Model(), *path, progress);
    });
    if (!result)
        return TSaveOutcome::Failed;
    Doc.MarkSaved();
    DiscardRecovery();
    Using(*path);
    return TSaveOutcome::Saved;
}

// The file name is asked every time; the dialog proposes the model's own file.
TSaveOutcome TModelCommands::Save() {
    return SaveAs();
}

void TModelCommands::Check() {
    TCheckDialog check(Doc.Model());
    Port.ShowDialog(check);
}

void TModelCommands::Generate() {
    TCheckDialog check(Doc.Model());
    Port.ShowDialog(check);
    // Generation stops here unless MayGenerate accepts the check's outcome; the program file name
    // is asked for only after that.
    if (!MayGenerate(check.Report.Outcome, Port))
        return;
    if (const auto path = Port.AskSaveFile(ProgramFilter, ProgramExt, {}))
        RunFileOp(GenerateCaption(), [&](const TProgress& progress) {
            return MakeKRVFile(Doc.Model(), *path, progress);
        });
}

bool TModelCommands::MayClose() {
    if (!OfferToSave())
        return false;
    DiscardRecovery();
    return true;
}

void TModelCommands::Recover(TModel model, const std::string& file) {
    Show(std::move(model));
    Own = file;
    // A recovered model is marked unsaved, so leaving it will offer a save.
    Doc.MarkUnsaved();
}

} // namespace korvald
