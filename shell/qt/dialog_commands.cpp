// The windows that the commands show: the node and model dialogs, the variables window, the
// level tree and the search windows, the level image's file and the help. Each dialog from its
// opening to its closing button is one step of the history.
#include "shell/qt/main_window.h"

#include "base/cp1251.h"
#include "dialogs/dialog_session.h"
#include "dialogs/model_options.h"
#include "dialogs/node_properties.h"
#include "shell/level_commands.h"
#include "shell/qt/help_window.h"
#include "shell/qt/image_export.h"
#include "shell/qt/search_window.h"
#include "shell/qt/tree_window.h"
#include "shell/qt/variables_window.h"

#include <QMenu>

namespace korvald {

void TForm1::Prop_serve(int node) {
    ShowNodeProperties(Doc, Questions, node);
}

void TForm1::ModBegClick() {
    TModBegDialog dialog(Doc, Questions);
    ShowAsOneStep(Doc, Questions, dialog, Utf8ToCp1251("начало модели"), TStepKind::MarksModelWide);
}

void TForm1::ModEndClick() {
    TModEndDialog dialog(Doc, Questions);
    ShowAsOneStep(Doc, Questions, dialog, Utf8ToCp1251("конец модели"));
}

void TForm1::ValuesClick() {
    if (Doc.Session().VariablesOpen)
        return;
    auto opening = Doc.Begin(Utf8ToCp1251("переменные модели"), TStepKind::MarksModel);
    OpenValuesWindow(MdiArea, Signals, Questions);
}

void TForm1::OpenTree() {
    TTreef* tree = OpenTreeWindow(MdiArea, Signals);
    connect(tree, &TTreef::PopupRequested, this,
            [this](const QPoint& globalPos) { PopupMenu2->popup(globalPos); });
}

void TForm1::searchClick() {
    Tsearch_f* search = OpenSearchWindow(MdiArea, Signals, Questions);
    connect(search, &Tsearch_f::PopupRequested, this,
            [this](const QPoint& globalPos) { PopupMenu2->popup(globalPos); });
    connect(search, &Tsearch_f::LevelRequested, this,
            [this](int node) { ShowFoundNode(Doc, *this, node); });
}

void TForm1::save_imageClick() {
    Tpaintf* level = ActiveLevelWindow();
    if (!level) {
        Questions.ShowError(ImageExportRefusal());
        return;
    }
    SaveLevelImage(level->ClientImage(), Questions);
}

void TForm1::Help1Click() {
    if (!HelpWindow)
        HelpWindow = new THelpWindow(this);
    HelpWindow->ShowHelp(HelpFile(Doc.Settings()), Questions);
}

} // namespace korvald
