// The level tree, the search windows, the node clipboard, clearing a level and the level
// parameters in their real windows, opened from their menu items and buttons; the list popup
// menu acting on the node picked in the tree or the results.
#include "app_test_support.h"

#include "base/qt/qt_question_port.h"
#include "editor/level_params.h"
#include "editor/qt/level_params_window.h"
#include "shell/qt/search_window.h"
#include "shell/qt/tree_window.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

using namespace korvald;
using namespace korvald::test;

namespace {

// Plane 1 holds a queue and a P node opening level 10, which holds a server.
struct TSample {
    // Node numbers that AddNode returns. They stay zero until Sample fills them.
    int Queue = 0;
    int Owner = 0;
    int Server = 0;
};

// Starts a new file and adds the three nodes. The server goes on the level stored in the P node's
// SubLevel, which the checks below find to be 10, in the captions.
TSample Sample(TApp& app) {
    app.Trigger("Newfile1");
    TSample s;
    s.Queue = app.AddNode(ItemKind::Q, 80, 80, 1, "Очередь");
    s.Owner = app.AddNode(ItemKind::P, 200, 80, 1, "Процесс");
    // The owner has to exist before this line, because its SubLevel is read from the model here.
    // That puts the server on the level the P node opens.
    s.Server = app.AddNode(ItemKind::S, 100, 100, app.Model()[s.Owner].SubLevel, "Прибор");
    return s;
}

// Scrolling first puts the item inside the viewport, so a click at the centre of its visual
// rectangle lands on it.
void Click(QTreeWidget* tree, QTreeWidgetItem* item) {
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

// With twice, the plain click comes first and the double click follows at the same point, as the
// desktop delivers a double click.
void Click(QListWidget* list, int row, bool twice = false) {
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Collects the row texts in order, so a whole result list can be checked with one QCOMPARE.
QStringList Lines(QListWidget* list) {
    QStringList lines;
    for (int row = 0; row < list->count(); ++row)
        lines << list->item(row)->text();
    return lines;
}

} // namespace

class LevelTreeSearchTest : public QObject {
    Q_OBJECT

private slots:
    // On an empty model the hierarchy item opens no tree. With nodes, "tree" opens one, and both
    // menu items stay off while it is open.
    void TheTreeShowsTheHierarchyAndFollowsTheModel() {
        TApp app;
        app.Trigger("Newfile1");
        app.Trigger("ierarchy_m"); // an empty model has no tree
        QVERIFY(!app.Form->findChild<TTreef*>());

        const TSample s = Sample(app);
        app.Trigger("tree");
        auto* window = app.Form->findChild<TTreef*>();
        QVERIFY(window);
        QVERIFY(!app.Enabled("ierarchy_m"));
        QVERIFY(!app.Enabled("tree"));
        QTreeWidget* tree = window->TreeView1;
        QCOMPARE(tree->topLevelItemCount(), 9);
        QTreeWidgetItem* plane1 = tree->topLevelItem(0);
        QCOMPARE(plane1->text(0), QStringLiteral("Корень 1"));
        QCOMPARE(plane1->childCount(), 2);
        QCOMPARE(plane1->child(0)->text(0), QStringLiteral("Q: Очередь"));
        // The server is not under plane 1 directly. It sits under the P node at index 1, whose
        // branch holds the level it opens.
        QTreeWidgetItem* server = plane1->child(1)->child(0);
        QCOMPARE(server->text(0), QStringLiteral("S: Прибор"));

        // ExpandAll opens every branch. go_there stays off until a node is picked.
        window->ExpandAll->click();
        QVERIFY(plane1->child(1)->isExpanded());
        QVERIFY(!app.Enabled("go_there"));
        // Picking a node in the tree makes it the session's ListNode. params, go_there, copyn and
        // prop_b then have a node to act on.
        Click(tree, server);
        QCOMPARE(app.Session().ListNode, s.Server);
        QVERIFY(app.Enabled("params") && app.Enabled("go_there") && app.Enabled("copyn"));
        QVERIFY(app.Enabled("prop_b"));
        // Picking the plane item instead leaves go_there and prop_b with nothing to act on.
        Click(tree, plane1);
        QVERIFY(!app.Enabled("go_there"));
        QVERIFY(!app.Enabled("prop_b"));

        // The tree follows a rename and keeps what was expanded.
        app.Change([&](TEdit& edit) { edit.Set(app.Model()[s.Server].Name, W("Касса")); });
        // The top item is read again after the change, so the checks see the items the tree shows
        // now.
        plane1 = tree->topLevelItem(0);
        QCOMPARE(plane1->child(1)->child(0)->text(0), QStringLiteral("S: Касса"));
        QVERIFY(plane1->child(1)->isExpanded());

        window->PlanesChoice->setChecked(true);
        QCOMPARE(tree->topLevelItem(0)->childCount(), 2); // the choice alone changes nothing
        // Refresh applies the planes choice. One item is left under plane 1, and it has no
        // children.
        window->Refresh->click();
        QCOMPARE(tree->topLevelItem(0)->childCount(), 1);
        QCOMPARE(tree->topLevelItem(0)->child(0)->childCount(), 0);

        // OK closes the tree and turns both menu items back on. QTRY_VERIFY keeps handling events
        // until the window is gone.
        window->OkButton->click();
        QTRY_VERIFY(!app.Form->findChild<TTreef*>());
        QVERIFY(app.Enabled("ierarchy_m"));
        QVERIFY(app.Enabled("tree"));
    }

    void ThePopupItemsActOnTheNodePickedInTheTree() {
        TApp app;
        const TSample s = Sample(app);
        app.Trigger("ierarchy_m");
        QTreeWidget* tree = app.Form->findChild<TTreef*>()->TreeView1;
        tree->expandAll();
        Click(tree, tree->topLevelItem(0)->child(1)->child(0));
        // Emitting the signal opens the popup without a right click. It is closed again so the
        // triggers below run with no menu showing.
        emit tree->customContextMenuRequested(QPoint(5, 5));
        QTRY_VERIFY(app.Form->PopupMenu2->isVisible());
        app.Form->PopupMenu2->close();

        // copyn takes the node picked in the tree. It becomes the selected node, the clipboard
        // fills, and paste_b turns on.
        app.Trigger("copyn");
        QCOMPARE(app.Session().SelNode, s.Server);
        QVERIFY(app.Session().CopyFilled);
        QVERIFY(app.Enabled("paste_b"));

        // go_there opens the node's level. Its window becomes active at level 10 with no node
        // selected, and Levelp is on there.
        app.Trigger("go_there");
        QCOMPARE(app.ActiveCaption(), QStringLiteral("Плоскость 10. Процесс"));
        QCOMPARE(app.Session().CurLevel, 10);
        QCOMPARE(app.Session().SelNode, NoNode);
        QVERIFY(app.Enabled("Levelp"));

        // A node gone from the model leaves nothing for the popup items to act on.
        app.Change([&](TEdit& edit) { EraseItem(edit, s.Server); });
        // Erasing the picked node turns the popup items off. A new node that reuses the same
        // number must not turn go_there back on.
        QVERIFY(!app.Enabled("params"));
        QVERIFY(!app.Enabled("go_there"));
        QCOMPARE(app.AddNode(ItemKind::K, 50, 50), s.Server); // the slot is used again
        QVERIFY(!app.Enabled("go_there"));
    }

    void SearchWindowsFindListAndOpenTheNodesLevel() {
        TApp app;
        const TSample s = Sample(app);
        // search_m turns off once used, while search_t stays on. That lets a second search window
        // open, and the session counts both.
        app.Trigger("search_m");
        QVERIFY(!app.Enabled("search_m"));
        QVERIFY(app.Enabled("search_t"));
        app.Trigger("search_t");
        QCOMPARE(app.Form->findChildren<Tsearch_f*>().size(), 2);
        QCOMPARE(app.Session().SearchWindows, 2);
        auto* search = app.Form->findChildren<Tsearch_f*>().last();
        QCOMPARE(search->windowTitle(), QStringLiteral("Фильтр поиска"));
        // The parameter panel is off until ByParams is chosen.
        QVERIFY(!search->sp_Panel->isEnabled());

        // Go with no value reports one error and lists nothing. The error is cleared so later
        // Errors checks start empty.
        search->Go->click();
        QCOMPARE(app.Errors(), QStringList{QStringLiteral("Значение надо указывать!!!.")});
        app.Port.Errors.clear();
        QCOMPARE(search->ListBox1->count(), 0);

        // A number search lists the one node as number:name, kind. A result that is listed but not
        // picked leaves go_there off.
        search->number_e->setText(QString::number(s.Server));
        search->Go->click();
        QCOMPARE(Lines(search->ListBox1),
                 QStringList{QStringLiteral("%1:Прибор, S").arg(s.Server)});
        QVERIFY(!app.Enabled("go_there"));

        search->ByParams->setChecked(true);
        QVERIFY(search->sp_Panel->isEnabled() && !search->sn_Panel->isEnabled());
        // A name search for one letter matches all three sample names, listed in the order they
        // were added.
        search->name_e->setText(QStringLiteral("р"));
        search->Go->click();
        QCOMPARE(Lines(search->ListBox1),
                 (QStringList{QStringLiteral("%1:Очередь, Q").arg(s.Queue),
                              QStringLiteral("%1:Процесс, P").arg(s.Owner),
                              QStringLiteral("%1:Прибор, S").arg(s.Server)}));
        // The results follow the model.
        app.Change([&](TEdit& edit) { EraseItem(edit, s.Queue); });
        // Erasing the queue drops its row without another Go, leaving the owner and the server.
        QCOMPARE(search->ListBox1->count(), 2);

        emit search->ListBox1->customContextMenuRequested(QPoint(5, 5));
        QTRY_VERIFY(app.Form->PopupMenu2->isVisible());
        app.Form->PopupMenu2->close();
        // Row 1 is now the server. A double click on it opens its level and selects it there.
        Click(search->ListBox1, 1, true);
        QCOMPARE(app.ActiveCaption(), QStringLiteral("Плоскость 10. Процесс"));
        QCOMPARE(app.Session().SelNode, s.Server);

        // Each cancel closes one window. QTRY_COMPARE waits until the session counts none, and
        // then search_m is on again.
        for (Tsearch_f* window : app.Form->findChildren<Tsearch_f*>())
            window->cancel->click();
        QTRY_COMPARE(app.Session().SearchWindows, 0);
        QVERIFY(app.Enabled("search_m"));
    }

    void CopyPasteAndClearingAreStepsThatUndoTakesBack() {
        TApp app;
        const TSample s = Sample(app);
        // The queue is selected through the session directly. paste_b stays off until copy_b fills
        // the clipboard.
        app.Doc.ChangeSession([&](TSession& session) { session.SelNode = s.Queue; });
        QVERIFY(!app.Enabled("paste_b"));
        app.Trigger("copy_b");
        QVERIFY(app.Enabled("paste_b"));
        app.Trigger("paste_b");
        // The paste is taken to be the node with the last number, TopNumber - 1. It is named with
        // a (Copy) prefix and placed at X 35 on level 1.
        const int copy = app.Model().TopNumber - 1;
        QCOMPARE(app.Model()[copy].Name, W("(Copy)Очередь"));
        QCOMPARE(app.Model()[copy].X, 35);
        QCOMPARE(app.Model()[copy].Level, 1);
        app.Trigger("Undo1");
        QVERIFY(!app.Model().IsNode(copy));

        // The confirmation is answered Yes, yet clearing plane 1 is refused with an error, because
        // plane 1 holds the P node whose level has a node.
        app.Port.Answers = {TAnswer::Yes};
        app.Trigger("Del_all"); // plane 1 holds the owner of a level with a node
        QCOMPARE(app.Errors(),
                 QStringList{QStringLiteral("Плоскость содержит ссылки на непустые низшие уровни, "
                                            "удаление невозможно.")});
        app.Port.Errors.clear();
        app.Port.Answers.clear();

        // After CreateChild(10), Del_all clears level 10. The server goes, the owner on plane 1
        // stays, and one undo gives back the whole model.
        app.Form->CreateChild(10);
        const TModel before = app.Model();
        app.Port.Answers = {TAnswer::Yes};
        app.Trigger("Del_all");
        QVERIFY(!app.Model().IsNode(s.Server));
        QVERIFY(app.Model().IsNode(s.Owner));
        app.Trigger("Undo1");
        QVERIFY(app.Model() == before);

        // Once a search window has been opened, paste_b is refused with an error and the model
        // stays as it was.
        app.Trigger("search_t");
        app.Trigger("paste_b");
        QCOMPARE(app.Errors(),
                 QStringList{QStringLiteral(
                     "Вставка узла возможна только при работе в плоскости построения графа")});
        app.Port.Errors.clear();
        QVERIFY(app.Model() == before);
    }

    void LevelParametersNameTheLevelAndSetItsInput() {
        TApp app;
        const TSample s = Sample(app);
        app.Form->CreateChild(10);
        QVERIFY(app.Enabled("Levelp"));
        const TModel before = app.Model();
        // The port hands the TLevelParams to this handler. WhenModal's callback runs on the
        // TLevelf that ShowModal opens, checking its fields and then accepting it with a new name.
        app.Port.Expect<TLevelParams>([&app](TLevelParams& dialog) {
            WhenModal<TLevelf>([](TLevelf* window) {
                QCOMPARE(window->windowTitle(), QStringLiteral("Параметры слоя"));
                QCOMPARE(window->Edit1->text(), QStringLiteral("Процесс"));
                QCOMPARE(window->InputList->count(), 2);
                QCOMPARE(window->InputList->itemText(1), QStringLiteral("none"));
                window->Edit1->setText(QStringLiteral("Обслуживание"));
                QTest::mouseClick(window->BitBtn1, Qt::LeftButton);
            });
            return ShowModal<TLevelf>(dialog, app.Form.get());
        });
        app.Trigger("Par_m");
        // Accepting renames the owner and sets its SubInput to the server, which then has the
        // owner in InLinks[2]. The session, the caption and the active window's view follow, and
        // LevelParamsOpen is cleared.
        QCOMPARE(app.Model()[s.Owner].Name, W("Обслуживание"));
        QCOMPARE(app.Model()[s.Owner].SubInput, s.Server);
        QCOMPARE(app.Model()[s.Server].InLinks[2], s.Owner);
        QCOMPARE(app.Session().CurSubInput, s.Server);
        QVERIFY(!app.Session().LevelParamsOpen);
        QCOMPARE(app.ActiveCaption(), QStringLiteral("Плоскость 10. Обслуживание"));
        QCOMPARE(app.Form->ActiveLevelWindow()->View.ViewSubInput, s.Server);
        // One undo reverts every one of those changes.
        app.Trigger("Undo1");
        QVERIFY(app.Model() == before);
    }
};

QTEST_MAIN(LevelTreeSearchTest)
#include "level_tree_search_test.moc"
