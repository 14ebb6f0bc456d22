// The main window's side of the model commands, and the commands of the display options, the
// level image, straightening, undo and redo, and the view switches of the level popup menu.
#include "shell/qt/main_window.h"

#include "base/cp1251.h"
#include "editor/level_nav.h"
#include "model/links.h"
#include "shell/options_dialog.h"
#include "shell/qt/image_export.h"

#include <QMdiArea>
#include <QMenu>

namespace korvald {
namespace {

std::int32_t Flag(bool on) {
    return on ? FlagOn : FlagOff;
}

} // namespace

void TForm1::ModelLeaving() {
    CloseLevelWindows();
    // The node last under the mouse belonged to the model that goes.
    Editor.State.HoverNode = NoNode;
}

void TForm1::ModelShown() {
    NewLevelWindow();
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
