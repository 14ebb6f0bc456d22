// The commands that act on the whole model: files, the graph check, generation, the display
// options, the level image, undo and redo, and the view switches of the level popup menu.
#include "shell/qt/main_window.h"

#include "editor/level_nav.h"
#include "generator/check_dialog.h"
#include "generator/generation.h"
#include "generator/program.h"
#include "model/cp1251.h"
#include "model/links.h"
#include "modelfile/kgf_file.h"
#include "shell/options_dialog.h"
#include "shell/qt/image_export.h"

#include <QMdiArea>
#include <QMenu>

namespace korvald {
namespace {

constexpr const char* ModelOpenFilter = "Korvald graph-file|*.kgf";
constexpr const char* ModelOpenExt = "kgf";
constexpr const char* ModelSaveFilter = "Korvald graph-file|*.KGF";
constexpr const char* ModelSaveExt = "KGF";
constexpr const char* ProgramFilter = "CPP files|*.CPP";
constexpr const char* ProgramExt = "CPP";

std::int32_t Flag(bool on) {
    return on ? FlagOn : FlagOff;
}

} // namespace

TFileResult TForm1::RunFileOp(const std::string& caption,
                              const TFileOpDialog::TOperation& operation) {
    TFileOpDialog dialog(Questions, caption, operation);
    Questions.ShowDialog(dialog);
    return dialog.Result;
}

// The file is read aside and checked whole: the model shown gives way only to a sound one.
bool TForm1::LoadModelFile(const std::string& path) {
    TModel loaded;
    const TFileResult result = RunFileOp(LoadCaption(path), [&](const TProgress& progress) {
        return LoadKGFFile(path, loaded, progress);
    });
    if (!result)
        return false;
    ShowModel(std::move(loaded));
    UsingFile(path);
    if (!result.Notice.empty())
        Questions.ShowMessage(result.Notice);
    return true;
}

void TForm1::ShowModel(TModel model) {
    CloseLevelWindows();
    // The node last under the mouse belonged to the model that goes.
    Editor.State.HoverNode = NoNode;
    Doc.Replace(std::move(model));
    Doc.ChangeSettings([](TSettings& settings) { settings.Scale = DefaultScale; });
    Doc.ChangeSession([](TSession& session) { ResetLevelState(session); });
    NewLevelWindow();
}

bool TForm1::Newfile1Click() {
    if (!OfferToSave(Doc, Questions, [this] { return Saveas1Click(); }))
        return false;
    OwnFile.clear();
    ShowModel(NewModel(Doc.Settings().StartNumber));
    return true;
}

// The shown model may be saved before anything else happens; a cancelled or failed open keeps it.
void TForm1::Openfile1Click() {
    if (!OfferToSave(Doc, Questions, [this] { return Saveas1Click(); }))
        return;
    if (const auto path = Questions.AskOpenFile(ModelOpenFilter, ModelOpenExt))
        LoadModelFile(*path);
}

void TForm1::OpenModel(const std::string& path) {
    if (OfferToSave(Doc, Questions, [this] { return Saveas1Click(); }))
        LoadModelFile(path);
}

TSaveOutcome TForm1::Saveas1Click() {
    const auto path = Questions.AskSaveFile(ModelSaveFilter, ModelSaveExt, OwnFile);
    if (!path)
        return TSaveOutcome::Cancelled;
    const TFileResult result = RunFileOp(SaveCaption(*path), [&](const TProgress& progress) {
        return SaveKGFFile(Doc.Model(), *path, progress);
    });
    if (!result)
        return TSaveOutcome::Failed;
    Doc.MarkSaved();
    UsingFile(*path);
    return TSaveOutcome::Saved;
}

TSaveOutcome TForm1::Save1Click() {
    return Saveas1Click();
}

void TForm1::Analize1Click() {
    TCheckDialog check(Doc.Model());
    Questions.ShowDialog(check);
}

void TForm1::GenerateKRVfile1Click() {
    TCheckDialog check(Doc.Model());
    Questions.ShowDialog(check);
    if (!MayGenerate(check.Report.Outcome, Questions))
        return;
    if (const auto path = Questions.AskSaveFile(ProgramFilter, ProgramExt, {}))
        RunFileOp(GenerateCaption(), [&](const TProgress& progress) {
            return MakeKRVFile(Doc.Model(), *path, progress);
        });
}

void TForm1::N1Click() {
    TOptionsDialog options(Doc, Questions);
    Questions.ShowDialog(options);
}

void TForm1::save_imageClick() {
    Tpaintf* level = ActiveLevelWindow();
    if (!level) {
        Questions.ShowError(ImageExportRefusal());
        return;
    }
    SaveLevelImage(level->ClientImage(), Questions);
}

void TForm1::linearClick() {
    auto action = Doc.Begin(Utf8ToCp1251("распрямление линий"));
    StraightenLinks(action.Edit(), Doc.Session().CurLevel);
}

void TForm1::UndoClick() {
    Doc.Undo();
}

void TForm1::RedoClick() {
    Doc.Redo();
}

void TForm1::PopupMenu1Popup() {
    findChild<QAction*>(QStringLiteral("elastic_arrows"))
        ->setChecked(Doc.Settings().ElasticLinks != FlagOff);
    findChild<QAction*>(QStringLiteral("show_names"))
        ->setChecked(Doc.Settings().ShowNames != FlagOff);
}

void TForm1::elastic_arrowsClick() {
    const bool on = findChild<QAction*>(QStringLiteral("elastic_arrows"))->isChecked();
    Doc.ChangeSettings([on](TSettings& settings) { settings.ElasticLinks = Flag(on); });
}

void TForm1::show_namesClick() {
    const bool on = findChild<QAction*>(QStringLiteral("show_names"))->isChecked();
    Doc.ChangeSettings([on](TSettings& settings) { settings.ShowNames = Flag(on); });
}

} // namespace korvald
