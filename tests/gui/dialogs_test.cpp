// The node and model dialogs in their real windows, opened from their menu items and buttons:
// each changes the model as one step that undo takes back whole, and what it made is saved and
// read back unchanged.
#include "app_test_support.h"

#include "base/qt/qt_question_port.h"
#include "dialogs/accounts.h"
#include "dialogs/model_options.h"
#include "dialogs/node_params.h"
#include "dialogs/node_properties.h"
#include "dialogs/qt/accounts_window.h"
#include "dialogs/qt/model_options_window.h"
#include "dialogs/qt/node_params_window.h"
#include "dialogs/qt/node_properties_window.h"
#include "modelfile/kgf_file.h"
#include "shell/qt/variables_window.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

using namespace korvald;
using namespace korvald::test;

namespace {

// The port shows the real window of the next dialog, and `act` works it once it is up.
template <typename TLogic, typename TWindow>
void OnWindow(TApp& app, std::function<void(TWindow*)> act) {
    // The handler is registered now but runs later, when the action opens a dialog of type TLogic.
    // That is why act is captured by value: the parameter is gone by then. The window gets the
    // main form as its parent.
    app.Port.Expect<TLogic>([&app, act](TLogic& logic) {
        // Arms the hook before the modal loop starts, so act runs on the window once it is shown.
        WhenModal<TWindow>(act);
        return ShowModal<TWindow>(logic, app.Form.get());
    });
}

void ExpectReadBack(const TApp& app) {
    // Saves the edited model, loads it into a fresh TModel, and requires the two to compare equal.
    // Anything the file format loses fails here.
    const std::string path = app.File("edited.kgf");
    QVERIFY(SaveKGFFile(app.Model(), path));
    TModel read;
    QVERIFY(LoadKGFFile(path, read));
    QVERIFY(read == app.Model());
}

void Select(TApp& app, int node) {
    // Selects the node through a session change rather than a click. Actions that need a selected
    // node, such as prop_b, read SelNode.
    app.Doc.ChangeSession([node](TSession& session) { session.SelNode = node; });
}

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    // The expectation must be set up with OnWindow before the action that opens the dialog.
    // Otherwise the port has no handler when the dialog asks to be shown.
    void PropertiesFromThePopupMenuAndTheToolbar() {
        TApp app;
        app.Trigger("Newfile1");
        const int q = app.AddNode(ItemKind::Q, 80, 80);
        const int t = app.AddNode(ItemKind::T, 80, 200);
        app.AddLink(q, t);
        // With no node selected, the toolbar's properties button is disabled.
        QVERIFY(!app.Enabled("prop_b"));
        Select(app, q);
        QVERIFY(app.Enabled("prop_b"));
        QVERIFY(app.Enabled("properties"));
        const TModel before = app.Model();

        // The window shows the node's number, the three classes to choose from, and the first
        // output written as "Из 1 в 2".
        OnWindow<TNodeProperties, Tpropertyf>(app, [](Tpropertyf* window) {
            QCOMPARE(window->windowTitle(), QStringLiteral("Свойства узла"));
            QCOMPARE(window->NumberEdit->text(), QStringLiteral("1"));
            QCOMPARE(window->ClassBox->count(), 3);
            QCOMPARE(window->TabControl1->tabText(1), QStringLiteral("После вхождения в узел"));
            QCOMPARE(window->OutputsList->item(0)->text(), QStringLiteral("Из 1 в 2"));
            // Delete is disabled until a row in the outputs list is selected.
            QVERIFY(!window->OutDelete->isEnabled());
            window->NameEdit->setText(QStringLiteral("Отправка"));
            window->ClassBox->setCurrentIndex(1);
            // The same memo edits a different text on each tab. Tab 0 becomes GlobalSource and tab
            // 1 becomes ClCode, as the asserts below show.
            window->TextMemo->setPlainText(QStringLiteral("до"));
            window->TabControl1->setCurrentIndex(1);
            window->TextMemo->setPlainText(QStringLiteral("после"));
            window->OutputsList->setCurrentRow(0);
            QVERIFY(window->OutDelete->isEnabled());
            // The condition and link text go with the selected output. The first output is stored
            // at index 2 of Conditions and LinkSources.
            window->ConditionEdit->setText(QStringLiteral("t->p[1]>0"));
            window->LinkTextMemo->setPlainText(QStringLiteral("x=1;"));
            QTest::mouseClick(window->OkButton, Qt::LeftButton);
        });
        app.Trigger("properties");
        const TItemRec& rec = app.Model()[q];
        QCOMPARE(rec.Name, W("Отправка"));
        // Class index 1 in the box makes the queue a SND node.
        QCOMPARE(rec.Kind, ItemKind::SND);
        QCOMPARE(rec.Conditions[2], std::string("t->p[1]>0"));
        QCOMPARE(*app.Model().ItemTexts[q].GlobalSource, TTextList{W("до")});
        QCOMPARE(*app.Model().ItemTexts[q].ClCode, TTextList{W("после")});
        QCOMPARE(*app.Model().ItemTexts[q].LinkSources[2], TTextList{"x=1;"});
        ExpectReadBack(app);
        // The whole OK is recorded as one undo step with its own caption. A single undo brings
        // back the model exactly.
        QCOMPARE(MenuCaption(app.Find<QAction>("Undo1")),
                 QStringLiteral("Отменить: свойства узла"));
        app.Trigger("Undo1");
        QVERIFY(app.Model() == before);

        // Removing a link takes effect at once and stays when the window is cancelled.
        OnWindow<TNodeProperties, Tpropertyf>(app, [](Tpropertyf* window) {
            window->OutputsList->setCurrentRow(0);
            QTest::mouseClick(window->OutDelete, Qt::LeftButton);
            QCOMPARE(window->OutputsList->count(), 0);
            QTest::mouseClick(window->CancelButton, Qt::LeftButton);
        });
        // The toolbar button opens the same properties window as the menu item.
        app.Trigger("prop_b");
        QCOMPARE(app.Model()[q].OutCount(), 0);
        QCOMPARE(app.Model()[t].InCount(), 0);
        app.Trigger("Undo1");
        // The link removed in the cancelled window is also one undo step.
        QVERIFY(app.Model() == before);
    }

    void ADoubleClickOnANodeOpensItsProperties() {
        TApp app;
        app.Trigger("Newfile1");
        const int s = app.AddNode(ItemKind::S, 80, 80);
        // The active level window is the plane that holds the new node.
        Tpaintf* plane = app.Form->ActiveLevelWindow();
        QString shown;
        OnWindow<TNodeProperties, Tpropertyf>(app, [&shown](Tpropertyf* window) {
            shown = window->NumberEdit->text();
            window->reject();
        });
        // The node's model position is moved by the surface origin to get viewport coordinates for
        // the double-click.
        const QPoint at = QPoint(80, 80) + plane->SurfaceOrigin();
        QTest::mouseMove(plane->viewport(), at);
        QTest::mouseDClick(plane->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(shown, QString::number(s));
        // Even though the window was rejected, opening it left the document marked as modified.
        QVERIFY(app.Doc.Modified());
    }

    void ParametersAndRenumberingFromThePropertiesWindow() {
        TApp app;
        app.Trigger("Newfile1");
        const int q = app.AddNode(ItemKind::Q, 80, 80);
        const int s = app.AddNode(ItemKind::S, 80, 200);
        app.AddLink(q, s);
        Select(app, s);
        const TModel before = app.Model();
        // Answers the renumbering question in advance, with Yes.
        app.Port.Answers = {TAnswer::Yes};
        OnWindow<TNodeProperties, Tpropertyf>(app, [](Tpropertyf* window) {
            const int item = window->RenumberBox->findText(QStringLiteral("7"));
            window->RenumberBox->setCurrentIndex(item);
            // setCurrentIndex does not emit activated, since Qt sends that signal only on user
            // choice. The test emits it by hand to start the renumbering.
            emit window->RenumberBox->activated(item);
            QCOMPARE(window->NumberEdit->text(), QStringLiteral("7"));
            // The new number shows at once in both the number field and the inputs list, before
            // OK.
            QCOMPARE(window->InputsList->item(0)->text(), QStringLiteral("Из 1 в 7"));
            // Queues the params window from inside the properties window. The second OnWindow set
            // up below handles it.
            QTest::mouseClick(window->ParamsButton, Qt::LeftButton);
            QTest::mouseClick(window->OkButton, Qt::LeftButton);
        });
        OnWindow<TNodeParams, TParamsf>(app, [](TParamsf* window) {
            QCOMPARE(window->windowTitle(), QStringLiteral("Serv детализация"));
            // Each parameter has either an edit or a combo box, never both. Parameter 1 is an
            // edit, and 2 is a box.
            QVERIFY(!window->Edits[2] && window->Boxes[2] && !window->Boxes[1]);
            QCOMPARE(window->Boxes[2]->currentText(), QStringLiteral("none"));
            window->Edits[1]->setText(QStringLiteral("3"));
            // The box takes free text, and the trailing space is stored as typed.
            window->Boxes[2]->setEditText(QStringLiteral("abs "));
            window->Boxes[3]->setCurrentIndex(window->Boxes[3]->findText("expo"));
            QTest::mouseClick(window->BitBtn1, Qt::LeftButton);
        });
        app.Trigger("prop_b");
        // After renumbering, node s is gone and node 7 takes its place. The queue's link and the
        // selection both follow it to 7.
        QVERIFY(!app.Model().IsNode(s));
        QCOMPARE(app.Model()[q].OutLinks[2], 7);
        QCOMPARE(app.Session().SelNode, 7);
        const TItemRec& rec = app.Model()[7];
        // The params entered during the same properties session end up on the node under its new
        // number.
        QCOMPARE(rec.Params[1], std::string("3"));
        QCOMPARE(rec.Params[2], std::string("abs "));
        QCOMPARE(rec.Params[3], std::string("expo"));
        QCOMPARE(app.Questions(), QStringList{QStringLiteral("Перенумеровать узел?")});
        ExpectReadBack(app);
        app.Trigger("Undo1");
        // Undo restores the old number as well as the params.
        QVERIFY(app.Model() == before);
    }

    // The window of a level follows its owner to its new number.
    void RenumberingAnOwnerKeepsItsLevelWindow() {
        TApp app;
        app.Trigger("Newfile1");
        const int rent = app.AddNode(ItemKind::RNT, 80, 80, 1, "Аренда");
        // Opens a level window for the rental node's sub-level, and that window becomes the active
        // one.
        app.Form->CreateChild(app.Model()[rent].SubLevel);
        Tpaintf* sub = app.Form->ActiveLevelWindow();
        QCOMPARE(app.ActiveCaption(), QStringLiteral("Плоскость 10. Аренда"));
        app.Port.Answers = {TAnswer::Yes};
        OnWindow<TNodeProperties, Tpropertyf>(app, [](Tpropertyf* window) {
            const int item = window->RenumberBox->findText(QStringLiteral("5"));
            // Only the signal is emitted here. Selecting the item is enough to renumber the node
            // to 5.
            emit window->RenumberBox->activated(item);
            QTest::mouseClick(window->OkButton, Qt::LeftButton);
        });
        // Opens the properties directly for the owner node, not through a menu item.
        app.Form->Prop_serve(rent);
        // The open level window now points at owner 5, and so does the session. The caption names
        // the level and the owner's name, so it does not change.
        QCOMPARE(sub->View.ViewParent, 5);
        QCOMPARE(app.Session().CurParent, 5);
        QCOMPARE(app.ActiveCaption(), QStringLiteral("Плоскость 10. Аренда"));
    }

    void TheCreatorsWindowExchangesItsLinks() {
        TApp app;
        app.Trigger("Newfile1");
        // Creates a creator node with two outputs: a at index 2 and b at index 3.
        const int cr = app.AddNode(ItemKind::CR, 80, 80);
        const int a = app.AddNode(ItemKind::Q, 40, 200);
        const int b = app.AddNode(ItemKind::Q, 120, 200);
        app.AddLink(cr, a);
        app.AddLink(cr, b);
        Select(app, cr);
        OnWindow<TNodeProperties, Tpropertyf>(app, [](Tpropertyf* window) {
            QTest::mouseClick(window->ParamsButton, Qt::LeftButton);
            // After the params window has swapped the links, the first output already reads "Из 1
            // в 3".
            QCOMPARE(window->OutputsList->item(0)->text(), QStringLiteral("Из 1 в 3"));
            QTest::mouseClick(window->CancelButton, Qt::LeftButton);
        });
        OnWindow<TNodeParams, TParamsf>(app, [](TParamsf* window) {
            QCOMPARE(window->ChildrenEdit->text(), QStringLiteral("2"));
            // Swap exchanges the two fields, from 2 and 3 to 3 and 2.
            QTest::mouseClick(window->SwapButton, Qt::LeftButton);
            QCOMPARE(window->ChildrenEdit->text(), QStringLiteral("3"));
            QCOMPARE(window->ParentEdit->text(), QStringLiteral("2"));
            QTest::mouseClick(window->BitBtn2, Qt::LeftButton);
        });
        // The swap was applied by the params window itself, so it survives when the properties
        // window is cancelled.
        app.Trigger("prop_b");
        QCOMPARE(app.Model()[cr].OutLinks[2], b);
        QCOMPARE(app.Model()[cr].OutLinks[3], a);
    }

    void ModelStartAndEnd() {
        TApp app;
        app.Trigger("Newfile1");
        app.AddNode(ItemKind::Q, 80, 80);
        const TModel before = app.Model();
        OnWindow<TModBegDialog, TModBegf>(app, [](TModBegf* window) {
            QCOMPARE(window->windowTitle(), QStringLiteral("ModBeg"));
            // The start dialog shows the current node count and a default precision of 2.
            QCOMPARE(window->NodesEdit->text(), QStringLiteral("1"));
            QCOMPARE(window->PrecisionBox->currentText(), QStringLiteral("2"));
            window->NameEdit->setText(QStringLiteral("Банк"));
            window->SpaceBox->setCurrentIndex(1);
            window->PrecisionBox->setCurrentIndex(4);
            window->ForwardMemo->setPlainText(QStringLiteral("#include <math.h>\n// банк"));
            QTest::mouseClick(window->BitBtn1, Qt::LeftButton);
        });
        // The dialog is opened from the menu item ModBeg_m.
        app.Trigger("ModBeg_m");
        QCOMPARE(app.Caption(), QStringLiteral("Конструктор Korvald: Банк"));
        // Space box index 1 is stored as "geo" in option 5. Precision box index 4 is stored as "4"
        // in option 9.
        QCOMPARE(app.Model().ModBegOptions[5], std::string("geo"));
        QCOMPARE(app.Model().ModBegOptions[9], std::string("4"));
        // The memo is stored line by line, each as its own entry.
        QCOMPARE(app.Model().ModelForward, (TTextList{"#include <math.h>", W("// банк")}));
        ExpectReadBack(app);
        app.Trigger("Undo1");
        QVERIFY(app.Model() == before);
        // Undo also brings back the old model name in the window caption.
        QCOMPARE(app.Caption(), QStringLiteral("Конструктор Korvald: nonamed"));

        OnWindow<TModEndDialog, TModEndf>(app, [](TModEndf* window) {
            QCOMPARE(window->windowTitle(), QStringLiteral("ModEnd"));
            QCOMPARE(window->PageFeedBox->currentText(), QStringLiteral("page"));
            window->LinesEdit->setText(QStringLiteral("60"));
            window->PageFeedBox->setEditText(QStringLiteral("none"));
            QTest::mouseClick(window->BitBtn1, Qt::LeftButton);
        });
        app.Trigger("ModEnd");
        // Only the lines count (60) and the page feed ("none") change. The other three options
        // keep the values the dialog opened with.
        QCOMPARE(app.Model().ModEndOptions, (Tme{"", "korvald.rep", "1", "60", "none"}));
        ExpectReadBack(app);
        app.Trigger("Undo1");
        QVERIFY(app.Model() == before);
    }

    // Cancelled, the model's dialogs change nothing but mark the model, each as a step that
    // undoing takes back; after the start dialog the caption shows the model's name, after the
    // end dialog it stays as it was.
    void CancelledModelDialogsMarkTheModel() {
        // No Newfile1 here, so the app keeps its initial model. Its name shows in the caption once
        // the start dialog has run.
        TApp app;
        const auto cancel = [](auto&) { return TDialogResult::Cancel; };
        app.Port.Expect<TModEndDialog>(cancel);
        app.Trigger("ModEnd");
        QCOMPARE(app.Caption(), QStringLiteral("Конструктор Korvald"));
        QVERIFY(app.Doc.Modified());
        app.Port.Expect<TModBegDialog>(cancel);
        app.Trigger("ModBeg");
        QCOMPARE(app.Caption(), QStringLiteral("Конструктор Korvald: Test model"));
        app.Trigger("Undo1");
        // Each cancelled dialog counts as its own step. The first undo still leaves the model
        // modified, and the second clears the mark.
        QVERIFY(app.Doc.Modified());
        app.Trigger("Undo1");
        QVERIFY(!app.Doc.Modified());
    }

    void TheVariablesWindowIsOneOfTheFramesWindows() {
        TApp app;
        app.Trigger("Newfile1");
        const TModel before = app.Model();
        // The variables window opens as a frame child, not as a modal dialog. While it is open,
        // its menu items and the node menu are disabled.
        app.Trigger("Values");
        auto* values = app.Form->findChild<TValuesf*>();
        QVERIFY(values);
        QCOMPARE(values->windowTitle(), QStringLiteral("Переменные"));
        QVERIFY(!app.Enabled("Values"));
        QVERIFY(!app.Enabled("Values_m"));
        QVERIFY(!app.Enabled("node_m"));
        QVERIFY(app.Doc.Modified());
        // Label3 shows the current entry over the count of stored variables. With no variables it
        // reads 1/0, and delete is disabled.
        QCOMPARE(values->Label3->text(), QStringLiteral("1/0"));
        QVERIFY(!values->deletv->isEnabled());

        values->Edit1->setText(QStringLiteral("n"));
        values->Edit2->setText(QStringLiteral("5"));
        values->ComboBox1->setCurrentIndex(2);
        // next stores the entry and moves on: 2/1. Combo index 2 stores the kind as VarDouble.
        QTest::mouseClick(values->next, Qt::LeftButton);
        QCOMPARE(values->Label3->text(), QStringLiteral("2/1"));
        values->Edit1->setText(QStringLiteral("a:b"));
        // "a:b" is refused. The counter stays at 2/1 and one error is reported.
        QTest::mouseClick(values->next, Qt::LeftButton);
        QCOMPARE(values->Label3->text(), QStringLiteral("2/1"));
        QCOMPARE(app.Errors().size(), 1);
        // A message box of the window's own hands the focus back without starting again.
        app.Form->MdiArea->setActiveSubWindow(nullptr);
        // Deactivating and then reactivating the sub-window leaves the refused text in place.
        app.Form->MdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(values->parentWidget()));
        QCOMPARE(values->Edit1->text(), QStringLiteral("a:b"));

        values->Edit1->clear();
        // With the name field empty, closing stores nothing more. Posted deletes are flushed so
        // that findChild stops finding the window.
        QTest::mouseClick(values->BitBtn1, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!app.Form->findChild<TValuesf*>());
        QVERIFY(app.Enabled("Values"));
        QVERIFY(app.Enabled("Values_m"));
        QCOMPARE(app.Model().VarCount, 1);
        QCOMPARE(app.Model().VarNames[1], std::string("n"));
        QCOMPARE(app.Model().VarKinds[1], std::uint8_t{VarDouble});
        ExpectReadBack(app);
        // The whole session in the window is one undo step.
        app.Trigger("Undo1");
        QVERIFY(app.Model() == before);
    }

    // A character Windows-1251 cannot hold, pasted or typed, is refused at OK with the window
    // open and the text as the user typed it, through every later step of the window too, until
    // the user mends it.
    void ARefusedCharacterStaysInThePropertiesWindow() {
        TApp app;
        app.Trigger("Newfile1");
        const int q = app.AddNode(ItemKind::Q, 80, 80, 1, "Касса");
        const int t = app.AddNode(ItemKind::T, 80, 200);
        app.AddLink(q, t);
        app.AddLink(q, t);
        Select(app, q);
        const TModel before = app.Model();
        const QString typed = QStringLiteral("Касса ✓");
        // The text is pasted from the clipboard, the path the comment above names besides typing.
        OnWindow<TNodeProperties, Tpropertyf>(app, [&](Tpropertyf* window) {
            QApplication::clipboard()->setText(typed);
            window->NameEdit->selectAll();
            window->NameEdit->paste();
            QTest::mouseClick(window->OkButton, Qt::LeftButton);
            QVERIFY(window->isVisible());
            // The error gives the code point, the 1-based position of the character in the field,
            // and the field's label.
            QCOMPARE(app.Errors(), QStringList{QStringLiteral(
                                       "Имя: символа U+2713 (знак 7) нет в кодировке "
                                       "Windows-1251; файл модели не может хранить такой текст")});
            // Apply refuses too, with a second error. The model and the typed text are both left
            // as they were.
            QTest::mouseClick(window->ApplyButton, Qt::LeftButton);
            QCOMPARE(app.Errors().size(), 2);
            QCOMPARE(window->NameEdit->text(), typed);
            QVERIFY(app.Model() == before);

            // A step that stores no name shows the window afresh and leaves the name as typed.
            window->OutputsList->setCurrentRow(0);
            QTest::mouseClick(window->OutDelete, Qt::LeftButton);
            // One of the two parallel links is deleted, and one is left.
            QCOMPARE(window->OutputsList->count(), 1);
            QCOMPARE(window->NameEdit->text(), typed);

            window->OutputsList->setCurrentRow(0);
            window->ConditionEdit->setText(QStringLiteral("中"));
            window->NameEdit->setText(QStringLiteral("Касса 2"));
            // Now the name is valid but the condition is not. OK refuses again, and the name is
            // not stored in part either.
            QTest::mouseClick(window->OkButton, Qt::LeftButton);
            QVERIFY(window->isVisible());
            QCOMPARE(window->ConditionEdit->text(), QStringLiteral("中"));
            QCOMPARE(app.Model()[q].Name, W("Касса"));
            window->ConditionEdit->setText(QStringLiteral("t->p[1]?1:0"));
            QTest::mouseClick(window->OkButton, Qt::LeftButton);
        });
        app.Trigger("properties");
        // The third error came from the refused condition. The final OK adds none and stores both
        // the name and the condition.
        QCOMPARE(app.Errors().size(), 3);
        QCOMPARE(app.Model()[q].Name, W("Касса 2"));
        QCOMPARE(app.Model()[q].Conditions[2], std::string("t->p[1]?1:0"));
    }

    void ARefusedCharacterStaysInTheVariablesWindow() {
        TApp app;
        app.Trigger("Newfile1");
        app.Trigger("Values");
        auto* values = app.Form->findChild<TValuesf*>();
        QVERIFY(values);
        values->Edit1->setText(QStringLiteral("sum"));
        values->Edit2->setText(QStringLiteral("1é"));
        // A refused value stops next: the counter stays at 1/0 and both fields keep their text.
        QTest::mouseClick(values->next, Qt::LeftButton);
        QCOMPARE(app.Errors(), QStringList{QStringLiteral(
                                   "Значение переменной: символа U+00E9 (знак 2) нет в "
                                   "кодировке Windows-1251; файл модели не может хранить такой "
                                   "текст")});
        QCOMPARE(values->Label3->text(), QStringLiteral("1/0"));
        QCOMPARE(values->Edit1->text(), QStringLiteral("sum"));
        QCOMPARE(values->Edit2->text(), QStringLiteral("1é"));
        // Closing with the bad value is refused too, so the window stays open and nothing is
        // stored.
        QTest::mouseClick(values->BitBtn1, Qt::LeftButton);
        QCOMPARE(app.Errors().size(), 2);
        QVERIFY(values->isVisible());
        QCOMPARE(values->Edit2->text(), QStringLiteral("1é"));
        QCOMPARE(app.Model().VarCount, 0);

        values->Edit2->setText(QStringLiteral("1e0"));
        // Once the value is mended, next stores it and moves to 2/1.
        QTest::mouseClick(values->next, Qt::LeftButton);
        QCOMPARE(values->Label3->text(), QStringLiteral("2/1"));
        QCOMPARE(app.Model().VarValues[1], std::string("1e0"));
    }

    void NewClosesTheVariablesWindow() {
        TApp app;
        app.Trigger("Newfile1");
        app.Trigger("Values_m");
        QVERIFY(app.Form->findChild<TValuesf*>());
        app.Trigger("Newfile1");
        // The window is closed by a deferred step. Events must be processed before findChild stops
        // finding it, and before the menu item is enabled again.
        QApplication::processEvents();
        QVERIFY(!app.Form->findChild<TValuesf*>());
        QVERIFY(app.Enabled("Values"));
    }

    void TheChartOfAccounts() {
        TApp app;
        app.Trigger("Newfile1");
        app.AddNode(ItemKind::Q, 80, 80);
        app.AddNode(ItemKind::SND, 200, 80, 1, "Касса");
        QString shown;
        OnWindow<TAccountsDialog, Tsendinf>(app, [&shown](Tsendinf* window) {
            QCOMPARE(window->windowTitle(), QStringLiteral("План счетов"));
            QVERIFY(window->Memo1->isReadOnly());
            shown = window->Memo1->toPlainText();
            QTest::mouseClick(window->BitBtn1, Qt::LeftButton);
        });
        // The chart lists only the SND node, number 2 with its name. The queue does not appear.
        app.Trigger("accounts_m");
        QCOMPARE(shown, QStringLiteral("2: Касса"));
    }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
