// The commands that open the node and model dialogs, the variables window and the chart of
// accounts. Each dialog from its opening to its closing button is one step of the history.
#include "shell/qt/main_window.h"

#include "base/cp1251.h"
#include "dialogs/accounts.h"
#include "dialogs/dialog_session.h"
#include "dialogs/model_options.h"
#include "dialogs/node_properties.h"
#include "shell/qt/valuesu.h"

namespace korvald {

void TForm1::BindDialogCommands() {
    Bind(TCommand::Properties, [this] { propertiesClick(); });
    Bind(TCommand::ModBeg, [this] { ModBegClick(); });
    Bind(TCommand::ModEnd, [this] { ModEndClick(); });
    Bind(TCommand::Variables, [this] { ValuesClick(); });
    Bind(TCommand::Accounts, [this] { accountsClick(); });
}

void TForm1::Prop_serve(int node) {
    ShowNodeProperties(Doc, Questions, node);
}

void TForm1::propertiesClick() {
    Prop_serve(Doc.Session().SelNode);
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

void TForm1::accountsClick() {
    TAccountsDialog dialog(Doc.Model());
    Questions.ShowDialog(dialog);
}

} // namespace korvald
