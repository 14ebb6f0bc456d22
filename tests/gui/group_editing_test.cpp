// Several nodes at once in real level windows: the rubber band, Shift+click, a group dragged and
// moved by the arrows, Del, Ctrl+C and Ctrl+V within a level, into another and through the
// system clipboard, each one step of the history.
#include "app_test_support.h"

#include "editor/qt/level_window.h"
#include "editor/qt/qt_canvas.h"
#include "modelfile/fragment.h"
#include "shell/group_clipboard.h"

#include <QClipboard>
#include <QMimeData>

using namespace korvald;
using namespace korvald::test;

namespace {

// Surface coordinates become viewport coordinates once the surface origin is added.
QPoint Client(Tpaintf* window, QPoint surface) {
    return surface + window->SurfaceOrigin();
}

// The mouse moves onto the point before pressing, and press and release carry the same modifiers.
void Click(Tpaintf* window, QPoint surface, Qt::KeyboardModifiers keys = {}) {
    QTest::mouseMove(window->viewport(), Client(window, surface));
    QTest::mousePress(window->viewport(), Qt::LeftButton, keys, Client(window, surface));
    QTest::mouseRelease(window->viewport(), Qt::LeftButton, keys, Client(window, surface));
}

// The move to the midpoint makes sure at least one move lies between press and release, so the
// gesture registers as a drag.
void DragMouse(Tpaintf* window, QPoint from, QPoint to) {
    QTest::mouseMove(window->viewport(), Client(window, from));
    QTest::mousePress(window->viewport(), Qt::LeftButton, {}, Client(window, from));
    QTest::mouseMove(window->viewport(), Client(window, (from + to) / 2));
    QTest::mouseMove(window->viewport(), Client(window, to));
    QTest::mouseRelease(window->viewport(), Qt::LeftButton, {}, Client(window, to));
}

// Lists the selected nodes of a level, level 1 by default.
std::vector<int> Selected(const TApp& app, int level = 1) {
    return SelectedNodes(app.Session(), app.Model(), level);
}

TPoint At(const TApp& app, int node) {
    return {app.Model()[node].X, app.Model()[node].Y};
}

// What another constructor puts on the system clipboard when it copies one node.
QMimeData* ForeignFragment(const char* name) {
    // Another model, in which one AG node is made and then cut as a fragment.
    TModel far = NewModel(0);
    {
        // The edit exists only inside this block; the fragment is cut from the model once the
        // block has ended.
        TEdit edit(far);
        MakeNode(edit, 0, {ItemKind::AG, 10, 20, 1, 0, name});
    }
    // setMimeData takes ownership of this object, so the caller must not delete it.
    auto* data = new QMimeData;
    // The fragment text of node 1, stored under FragmentMimeType.
    data->setData(QLatin1String(FragmentMimeType),
                  QByteArray::fromStdString(KGFFragmentText(CutFragment(far, {1}))));
    return data;
}

} // namespace

class GroupEditingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFontSubstitutions(); }

    void BandShiftClickDragAndArrowsAreOneStepEach() {
        TApp app;
        app.Trigger("Newfile1");
        Tpaintf* plane = app.Form->ActiveLevelWindow();
        const int a = app.AddNode(ItemKind::Q, 100, 100);
        const int b = app.AddNode(ItemKind::Q, 200, 100);
        const int c = app.AddNode(ItemKind::Q, 400, 300);
        app.AddLink(a, b, {130, 80}, {170, 80});

        // The band from (50,50) to (260,150) encloses a at (100,100) and b at (200,100), but not c
        // at (400,300).
        DragMouse(plane, {50, 50}, {260, 150});
        QCOMPARE(Selected(app), (std::vector<int>{a, b}));
        // Status panel 2 shows how many nodes are selected.
        QCOMPARE(app.Panel(2), QStringLiteral("Выделено: 2"));
        // Shift+click on c adds it to the selection, and a second Shift+click removes it again.
        Click(plane, {400, 300}, Qt::ShiftModifier);
        QCOMPARE(Selected(app), (std::vector<int>{a, b, c}));
        Click(plane, {400, 300}, Qt::ShiftModifier);
        QCOMPARE(Selected(app), (std::vector<int>{a, b}));

        const TModel before = app.Model();
        // Dragging a by (+30,+40) moves the whole group: a goes to (130,140) and b to (230,140).
        DragMouse(plane, {100, 100}, {130, 140});
        QCOMPARE(At(app, a), (TPoint{130, 140}));
        QCOMPARE(At(app, b), (TPoint{230, 140}));
        // The link's point moves with the group, from (130,80) to (160,120).
        QCOMPARE(app.Model()[a].OutXY1[2], (TPoint{160, 120}));
        const TModel dragged = app.Model();

        plane->setFocus();
        QTest::keyClick(plane, Qt::Key_Right);
        QTest::keyClick(plane, Qt::Key_Right);
        QTest::keyClick(plane, Qt::Key_Down, Qt::ShiftModifier);
        // Two right-arrow presses move the group by 2 × KeyMoveStep, and Shift+Down moves it by
        // KeyMoveFar.
        QCOMPARE(At(app, a), (TPoint{130 + 2 * KeyMoveStep, 140 + KeyMoveFar}));
        // A single Ctrl+Z undoes all three key presses together, and the next Ctrl+Z undoes the
        // drag.
        QTest::keyClick(app.Form.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(app.Model(), dragged);
        QTest::keyClick(app.Form.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(app.Model(), before);

        // Escape clears the selection.
        QTest::keyClick(plane, Qt::Key_Escape);
        QVERIFY(Selected(app).empty());
    }

    void CtrlASelectsAllAndDelAsksOnce() {
        TApp app;
        app.Trigger("Newfile1");
        Tpaintf* plane = app.Form->ActiveLevelWindow();
        const int a = app.AddNode(ItemKind::Q, 100, 100);
        const int b = app.AddNode(ItemKind::Q, 200, 100);
        app.AddLink(a, b);
        const TModel before = app.Model();
        plane->setFocus();
        QTest::keyClick(plane, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(Selected(app), (std::vector<int>{a, b}));
        // The scripted answer to the delete question is Yes.
        app.Port.Answers = {TAnswer::Yes};
        QTest::keyClick(plane, Qt::Key_Delete);
        // One question is asked for the whole group, and it includes the count of two.
        QCOMPARE(app.Questions(),
                 QStringList{QStringLiteral("Удалить выделенные элементы модели (2)?")});
        // Both nodes and the link between them are gone, and a single Undo restores them.
        QCOMPARE(CountItems(app.Model()), 0);
        app.Trigger("Undo1");
        QCOMPARE(app.Model(), before);
    }

    // The copy goes to the system clipboard, where another program reads it as a fragment or as
    // text; the paste takes it in this window and in another level's.
    void CopyAndPasteWithinALevelIntoAnotherAndThroughTheClipboard() {
        TApp app;
        app.Trigger("Newfile1");
        Tpaintf* plane = app.Form->ActiveLevelWindow();
        const int a = app.AddNode(ItemKind::Q, 100, 100, 1, "Очередь");
        const int b = app.AddNode(ItemKind::T, 200, 150);
        app.AddLink(a, b, {130, 110}, {170, 130});
        plane->setFocus();
        QTest::keyClick(plane, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(plane, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        // The clipboard carries the fragment under its own MIME type and also as plain text that
        // contains the node's name.
        QVERIFY(data->hasFormat(QLatin1String(FragmentMimeType)));
        const QByteArray bytes = data->data(QLatin1String(FragmentMimeType));
        TModel fragment;
        QVERIFY(ParseKGFFragment({bytes.constData(), static_cast<std::size_t>(bytes.size())},
                                 fragment));
        QVERIFY(data->text().contains(QStringLiteral("Очередь")));

        QTest::keyClick(plane, Qt::Key_V, Qt::ControlModifier);
        // Pasting adds two nodes to the two originals.
        QCOMPARE(CountItems(app.Model()), 4);
        const std::vector<int> pasted = Selected(app);
        QCOMPARE(pasted.size(), std::size_t{2});
        // The pasted name gets the "(Copy)" prefix, and link slot 2 now leads to the pasted copy
        // of b.
        QCOMPARE(app.Model()[pasted[0]].Name, W("(Copy)Очередь"));
        QCOMPARE(app.Model()[pasted[0]].OutLinks[2], pasted[1]);
        const TPoint first = At(app, pasted[0]);
        // The copies keep the originals' offset: b minus a is (100,50).
        QCOMPARE(At(app, pasted[1]), (TPoint{first.x + 100, first.y + 50}));
        // A single Undo removes the whole paste.
        app.Trigger("Undo1");
        QCOMPARE(CountItems(app.Model()), 2);

        // Opening a window on level 2 makes it the active one.
        app.Form->CreateChild(2);
        Tpaintf* other = app.Form->ActiveLevelWindow();
        QCOMPARE(other->View.ViewLevel, 2);
        other->setFocus();
        QTest::keyClick(other, Qt::Key_V, Qt::ControlModifier);
        // The same clipboard content pastes both nodes into level 2.
        QCOMPARE(Selected(app, 2).size(), std::size_t{2});

        // Another program's fragment on the clipboard is what the next paste takes.
        QGuiApplication::clipboard()->setMimeData(ForeignFragment("Far"));
        // The foreign fragment makes the paste command available.
        QVERIFY(app.Enabled("insertn_m"));
        app.Trigger("insertn_m");
        QCOMPARE(Selected(app, 2).size(), std::size_t{1});
        QCOMPARE(app.Model()[Selected(app, 2)[0]].Name, std::string("(Copy)Far"));
    }

    // Another constructor's copy pastes here whenever it came: before this window was made, or
    // while the window was in the background, from where a clipboard need not tell of it.
    void AFragmentCopiedBeforeTheStartOrUnannouncedPastes() {
        // The fragment is placed on the clipboard before the application exists.
        QGuiApplication::clipboard()->setMimeData(ForeignFragment("Before"));
        TApp app;
        // Paste is available from the start, so the clipboard is read at startup.
        QVERIFY(app.Enabled("insertn_m"));
        app.Trigger("Newfile1");
        Tpaintf* plane = app.Form->ActiveLevelWindow();
        plane->setFocus();
        QTest::keyClick(plane, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Selected(app).size(), std::size_t{1});
        QCOMPARE(app.Model()[Selected(app)[0]].Name, std::string("(Copy)Before"));

        // An empty clipboard disables paste.
        QGuiApplication::clipboard()->clear();
        QVERIFY(!app.Enabled("insertn_m"));
        {
            // Blocking the clipboard's signals means the application is not notified of this
            // change.
            const QSignalBlocker unannounced(QGuiApplication::clipboard());
            QGuiApplication::clipboard()->setMimeData(ForeignFragment("Meanwhile"));
        }
        QWidget elsewhere;
        elsewhere.show();
        // While another window is active, paste stays disabled.
        QApplication::setActiveWindow(&elsewhere);
        QVERIFY(!app.Enabled("insertn_m"));
        QApplication::setActiveWindow(app.Form.get());
        // When the application's window becomes active again, paste becomes available, so the
        // clipboard is checked again on activation.
        QVERIFY(app.Enabled("insertn_m"));
        app.Trigger("insertn_m");
        QCOMPARE(app.Model()[Selected(app)[0]].Name, std::string("(Copy)Meanwhile"));
    }

    // "Нет" to a cut's question leaves the nodes, and the system clipboard, as they were.
    void ADeclinedCutLeavesTheClipboard() {
        TApp app;
        app.Trigger("Newfile1");
        Tpaintf* plane = app.Form->ActiveLevelWindow();
        const int a = app.AddNode(ItemKind::Q, 100, 100);
        const int b = app.AddNode(ItemKind::Q, 200, 100);
        app.AddLink(a, b);
        // Foreign text on the clipboard, which a declined cut must leave untouched.
        QGuiApplication::clipboard()->setText(QStringLiteral("чужой текст"));
        const TModel before = app.Model();
        plane->setFocus();
        QTest::keyClick(plane, Qt::Key_A, Qt::ControlModifier);
        // The scripted answer to the cut question is No.
        app.Port.Answers = {TAnswer::No};
        QTest::keyClick(plane, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(app.Questions(),
                 QStringList{QStringLiteral("Удалить выделенные элементы модели (2)?")});
        QCOMPARE(app.Model(), before);
        // No fragment replaced the foreign text, and the text is unchanged.
        QVERIFY(
            !QGuiApplication::clipboard()->mimeData()->hasFormat(QLatin1String(FragmentMimeType)));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("чужой текст"));
        // With no fragment on the clipboard, paste stays disabled.
        QVERIFY(!app.Enabled("insertn_m"));
    }
};

QTEST_MAIN(GroupEditingTest)
#include "group_editing_test.moc"
