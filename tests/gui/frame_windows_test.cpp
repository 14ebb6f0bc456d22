// The windows among the frame's level windows (the level tree, the search windows, the
// variables window): where they come up, what the frame's arranging does to them, and the
// menus while they are active.
#include "app_test_support.h"

#include "shell/qt/search_window.h"
#include "shell/qt/tree_window.h"
#include "shell/qt/variables_window.h"

#include <QPushButton>

using namespace korvald;
using namespace korvald::test;

namespace {

QMdiSubWindow* FrameOf(QWidget* window) {
    return qobject_cast<QMdiSubWindow*>(window->parentWidget());
}

bool InsideFrame(TApp& app, QWidget* window) {
    const QRect visible(QPoint(0, 0), app.Form->MdiArea->viewport()->size());
    return visible.contains(FrameOf(window)->geometry());
}

} // namespace

class FrameWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // In a frame of its first size or a large one, beside one level window or many, each
    // window opens with its buttons in sight.
    void EveryWindowOpensInsideTheFrame_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("levels");
        QTest::newRow("first size, one level") << QSize() << 1;
        QTest::newRow("first size, ten levels") << QSize() << 10;
        QTest::newRow("1400 x 920, one level") << QSize(1400, 920) << 1;
        QTest::newRow("1400 x 920, ten levels") << QSize(1400, 920) << 10;
    }

    void EveryWindowOpensInsideTheFrame() {
        QFETCH(QSize, size);
        QFETCH(int, levels);
        TApp app;
        if (size.isValid())
            app.Form->resize(size);
        app.Trigger("Newfile1");
        const int owner = app.AddNode(ItemKind::P, 100, 100);
        for (int level = 2; level <= std::min(levels, 9); ++level)
            app.Form->CreateChild(level);
        if (levels == 10)
            app.Form->CreateChild(app.Model()[owner].SubLevel);

        app.Trigger("tree");
        auto* tree = app.Form->findChild<TTreef*>();
        QVERIFY(tree);
        QVERIFY(InsideFrame(app, tree));
        const QPushButton* ok = tree->findChild<QPushButton*>();
        QVERIFY(ok);
        QVERIFY(QRect(QPoint(0, 0), app.Form->MdiArea->viewport()->size())
                    .contains(ok->mapTo(app.Form->MdiArea->viewport(), ok->rect().bottomRight())));

        app.Trigger("search_t");
        QVERIFY(InsideFrame(app, app.Form->findChild<Tsearch_f*>()));
        app.Trigger("Values");
        QVERIFY(InsideFrame(app, app.Form->findChild<TValuesf*>()));
        for (Tpaintf* level : app.Form->LevelWindows())
            QVERIFY(InsideFrame(app, level));
    }

    // The search window keeps its fixed size when it opens over a maximised level window and
    // when the windows are cascaded or tiled.
    void TheSearchWindowKeepsItsSize() {
        TApp app;
        app.Form->resize(1400, 920);
        app.Trigger("Newfile1");
        FrameOf(app.Form->ActiveLevelWindow())->showMaximized();
        app.Trigger("search_t");
        auto* search = app.Form->findChild<Tsearch_f*>();
        QVERIFY(search);
        QTRY_VERIFY(!FrameOf(search)->isMaximized());
        QCOMPARE(search->size(), QSize(340, 348));
        for (const char* command : {"cascade_m", "tilev_m", "tileh_m"}) {
            app.Trigger(command);
            QVERIFY2(!FrameOf(search)->isMaximized(), command);
            QCOMPARE(search->size(), QSize(340, 348));
            QVERIFY2(InsideFrame(app, search), command);
        }
    }

    // "Узел" and "Плоскость" stay on while a search window is active; the variables window
    // turns them off.
    void TheSearchWindowLeavesTheMenusOn() {
        TApp app;
        app.Trigger("Newfile1");
        QVERIFY(app.Enabled("node_m"));
        app.Trigger("search_t");
        QCOMPARE(app.Session().Active, TActiveWindow::Search);
        QVERIFY(app.Enabled("node_m"));
        QVERIFY(app.Enabled("lev_m"));
        app.Trigger("Values");
        QCOMPARE(app.Session().Active, TActiveWindow::Variables);
        QVERIFY(!app.Enabled("node_m"));
        QVERIFY(!app.Enabled("lev_m"));
    }
};

QTEST_MAIN(FrameWindowsTest)
#include "frame_windows_test.moc"
