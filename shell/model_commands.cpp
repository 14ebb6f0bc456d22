// The commands that act on the whole model: files, the graph check, generation, the display
// options, the level image and the view switches of the level popup menu.
#include "shell/main_window.h"

#include "generator/checku.h"
#include "generator/program.h"
#include "model/cp1251.h"
#include "model/links.h"
#include "modelfile/fileops.h"
#include "modelfile/kgf_file.h"
#include "shell/image_export.h"
#include "shell/optionsu.h"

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

// What the file operation window runs, as FileOpMode tells it.
enum TFileOpMode : std::uint8_t { SaveModel = 1, LoadModel = 2, WriteProgram = 4 };

std::int32_t Flag(bool on) {
    return on ? FlagOn : FlagOff;
}

} // namespace

TFileResult TForm1::RunFileOp(std::uint8_t mode, const std::string& path, const QString& caption,
                              const TFileOperation& operation) {
    Store.FileOpMode = mode;
    Store.FileName = path;
    return FileOps->Run(caption, [this, &operation](const TProgress& progress) {
        return operation(Store, Store.FileName, progress);
    });
}

void TForm1::LoadModelFile(const std::string& path) {
    RunFileOp(LoadModel, path, LoadCaption(path), LoadKGFFile);
    FindNewXY();
    FormResize();
    RepaintLevels();
    ShowStatus(0, 0);
}

bool TForm1::Newfile1Click() {
    if (!OfferToSave())
        return false;
    CloseLevelWindows();
    ResetModel(Store);
    ShowCaption();
    NewLevelWindow(LevelCaption(Store, 1, NoNode));
    for (const char* name : {"paste_b", "copy_b", "insertn_m", "copyn_m", "properties", "prop_b",
                             "uplevel_t", "UpLevel_m", "Levelp", "Par_m"})
        Enable(name, false);
    ShowStatus(0, 0);
    return true;
}

void TForm1::Openfile1Click() {
    if (!Newfile1Click())
        return;
    if (const auto path = Port.AskOpenFile(ModelOpenFilter, ModelOpenExt))
        LoadModelFile(*path);
    ShowCaption();
}

bool TForm1::OfferToSave() {
    if (Store.TopNumber <= 1 || !Store.Modified)
        return true;
    switch (Port.AskYesNoCancel(Utf8ToCp1251("Сохранить модель?"))) {
    case TAnswer::Cancel:
        return false;
    case TAnswer::Yes:
        // A cancelled dialog goes on without saving; a save that failed keeps the model, whose
        // changes would otherwise be lost.
        return Saveas1Click() != TSaveOutcome::Failed;
    case TAnswer::No:
        break;
    }
    return true;
}

TForm1::TSaveOutcome TForm1::Saveas1Click() {
    const auto path = Port.AskSaveFile(ModelSaveFilter, ModelSaveExt, {});
    if (!path)
        return TSaveOutcome::Cancelled;
    if (!RunFileOp(SaveModel, *path, SaveCaption(*path), SaveKGFFile))
        return TSaveOutcome::Failed;
    Store.Modified = FlagOff;
    return TSaveOutcome::Saved;
}

TForm1::TSaveOutcome TForm1::Save1Click() {
    return Saveas1Click();
}

void TForm1::Analize1Click() {
    Checkf->exec();
}

void TForm1::GenerateKRVfile1Click() {
    Checkf->exec();
    switch (LastCheck.Outcome) {
    case TCheckOutcome::Errors:
        Port.ShowError(
            Utf8ToCp1251("Модель содержит ошибки, не позволяющие выполнить генерацию cpp-файла."));
        return;
    case TCheckOutcome::PossibleErrors:
        if (Port.AskYesNo(Utf8ToCp1251(
                "Модель содержит возможные ошибки. Продолжить генерацию cpp-файла?")) !=
            TAnswer::Yes)
            return;
        break;
    case TCheckOutcome::Clean:
        break;
    }
    if (const auto path = Port.AskSaveFile(ProgramFilter, ProgramExt, {}))
        RunFileOp(WriteProgram, *path, GenerateCaption(), MakeKRVFile);
}

void TForm1::N1Click() {
    Optionsf->exec();
}

void TForm1::save_imageClick() {
    Tpaintf* level = ActiveLevelWindow();
    if (!level) {
        Port.ShowError(ImageExportRefusal());
        return;
    }
    SaveLevelImage(level->ClientImage(), Port);
}

void TForm1::linearClick() {
    StraightenLinks(Store, Store.CurLevel);
    if (Tpaintf* level = LevelWindow(Store.CurLevel))
        level->viewport()->update();
    Store.Modified = FlagOn;
}

void TForm1::PopupMenu1Popup() {
    findChild<QAction*>(QStringLiteral("elastic_arrows"))->setChecked(Store.ElasticLinks != 0);
    findChild<QAction*>(QStringLiteral("show_names"))->setChecked(Store.ShowNames != 0);
}

void TForm1::elastic_arrowsClick() {
    Store.ElasticLinks = Flag(findChild<QAction*>(QStringLiteral("elastic_arrows"))->isChecked());
}

void TForm1::show_namesClick() {
    Store.ShowNames = Flag(findChild<QAction*>(QStringLiteral("show_names"))->isChecked());
    if (Tpaintf* level = LevelWindow(Store.CurLevel))
        level->viewport()->update();
}

} // namespace korvald
