// The constructor as a desktop program: its menus and keys, the model's own file and the recent
// models, dropped files, its size and place, the keyboard focus after a modal window, Qt's
// Russian texts, and the arrangement of its level windows.
#include "app_test_support.h"

#include "editor/qt/qt_canvas.h"
#include "modelfile/kgf_file.h"
#include "modelfile/qt/file_op_window.h"
#include "shell/qt/dialog_windows.h"
#include "shell/qt/translation.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QToolButton>

using namespace korvald;
using namespace korvald::test;

namespace {

// The letter after the access mark; none when the caption has none.
QChar AccessLetter(const QAction* action) {
    // Walks the caption for an ampersand not followed by another one, since "&&" stands for a
    // literal ampersand. For "Save && &Quit", the pair at 5 and 6 is skipped and the '&' at 8
    // gives 'q'. The i + 1 bound ignores a trailing lone ampersand.
    const QString text = action->text();
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        // Steps over the second ampersand of an escaped pair so it is not taken as a new mark.
        ++i;
    }
    // A null QChar is what ExpectAccessLetters tests with isNull to report an item with no letter.
    return {};
}

// Each item has an access letter of its own within its menu.
void ExpectAccessLetters(const QList<QAction*>& actions, const QString& where) {
    // The letters are lower-cased by AccessLetter, so "&File" and "&find" count as a clash.
    QSet<QChar> letters;
    for (const QAction* action : actions) {
        // Separators have no caption and so need no letter.
        if (action->isSeparator())
            continue;
        const QChar letter = AccessLetter(action);
        // The failure message names the menu and the item, so a clash points at the item that
        // repeats the letter.
        const QString item = where + QStringLiteral(" / ") + MenuCaption(action);
        QVERIFY2(!letter.isNull(), qPrintable(item));
        QVERIFY2(!letters.contains(letter), qPrintable(item));
        letters.insert(letter);
    }
}

// Separators are left out, so positions here run behind positions in actions(); the recent-list
// test relies on that difference.
QStringList Captions(const QList<QAction*>& actions) {
    QStringList captions;
    for (const QAction* action : actions)
        if (!action->isSeparator())
            captions << MenuCaption(action);
    return captions;
}

// A model of one node on plane 1, saved under that name in the folder.
std::string SavedModel(const QTemporaryDir& dir, const char* name, const char* modelName) {
    TModel model = NewModel(0);
    model.ModelName = W(modelName);
    TEdit edit(model);
    MakeNode(edit, 0, {ItemKind::Q, 100, 100, 1, 0, {}});
    const std::string path = dir.filePath(QLatin1String(name)).toStdString();
    // QVERIFY returns from the function and cannot be used in one returning a value, so the
    // failure is recorded with qFail and the path is still returned.
    if (!SaveKGFFile(model, path))
        QTest::qFail("model not saved", __FILE__, __LINE__);
    return path;
}

// Sends the drag-enter and drop events synchronously, as a drag from a file manager would deliver
// them to the form.
void Drop(QWidget* target, const QList<QUrl>& urls, bool expectAccepted) {
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // Acceptance of the enter event is the form's answer to whether it takes these URLs.
    QCOMPARE(enter.isAccepted(), expectAccepted);
    // A refused drag never gets a drop event, so none is sent.
    if (!expectAccepted)
        return;
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// Whether any window in front of `window` covers part of its title bar.
bool TitleBarCovered(QMdiArea* area, QMdiSubWindow* window) {
    // The title bar is the strip from the frame's top down to where the inner widget starts. A
    // window at (0, 0), 400 wide, with its widget at y = 24, gives a 400 x 24 rectangle.
    const QRect titleBar(window->pos(), QSize(window->width(), window->widget()->y()));
    // StackingOrder runs from back to front, so only windows after this one's index can lie over
    // it.
    const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
    for (qsizetype i = stack.indexOf(window) + 1; i < stack.size(); ++i)
        if (!stack[i]->isHidden() && stack[i]->geometry().intersects(titleBar))
            return true;
    return false;
}

} // namespace

class AppDesktopTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every test slot.
    void initTestCase() { RegisterFontSubstitutions(); }

    void MenusHaveTheirCaptionsAccessLettersAndKeys() {
        TApp app;
        QMenuBar* bar = app.Form->menuBar();
        // The captions are compared exactly, trailing spaces included.
        QCOMPARE(Captions(bar->actions()),
                 (QStringList{"Файл ", "Правка", "Узел", "Плоскость", "Модель ", "Настройки ",
                              "Выполнить ", "Окно", "Помощь"}));
        ExpectAccessLetters(bar->actions(), QStringLiteral("menu bar"));
        // Letters only need to be unique within one menu, so each menu is checked on its own.
        for (QAction* menu : bar->actions())
            ExpectAccessLetters(menu->menu()->actions(), MenuCaption(menu));
        ExpectAccessLetters(app.Form->PopupMenu1->actions(), QStringLiteral("popup"));

        QCOMPARE(Captions(app.Find<QMenu>("file_m")->actions()),
                 (QStringList{"Создать", "Открыть", "Сохранить", "Сохранить как..", "Печать",
                              "Экспорт в SVG…", "Экспорт в PDF…", "Отчёт о модели…", "Выход"}));
        QCOMPARE(app.Find<QAction>("Newfile1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(app.Find<QAction>("Exit1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QVERIFY(app.Enabled("Exit1"));

        // The keys work in the main window as soon as it is up.
        QTest::keyClick(app.Form.get(), Qt::Key_N, Qt::ControlModifier);
        // One Ctrl+N is enough for a new model to open its single window, for plane 1.
        QCOMPARE(app.WindowCaptions(), QStringList{QStringLiteral("Плоскость 1")});
    }

    void ExitRunsTheClosingSequence() {
        TApp app;
        app.Trigger("Newfile1");
        app.AddNode(ItemKind::Q, 100, 100);
        // Cancel on the save question must stop the exit.
        app.Port.Answers = {TAnswer::Cancel};
        app.Trigger("Exit1");
        QVERIFY(app.Form->isVisible());
        QCOMPARE(app.Questions(), QStringList{QStringLiteral("Сохранить модель?")});

        // No lets the model go unsaved, so Ctrl+Q closes the form; the second question counts
        // toward the two.
        app.Port.Answers = {TAnswer::No};
        QTest::keyClick(app.Form.get(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!app.Form->isVisible());
        QCOMPARE(app.Questions().size(), 2);
        QVERIFY(app.WindowCaptions().isEmpty());
    }

    // Save as proposes the file the model was loaded from or last saved to, folder and all.
    void SaveProposesTheModelsOwnFile() {
        TApp app;
        app.Trigger("Newfile1");
        // No file chosen in the save dialog, so only the name it was offered is checked: empty for
        // a model never saved.
        app.Port.Files = {std::nullopt};
        app.Trigger("Save1");
        QCOMPARE(app.Port.ProposedNames.back(), std::string());

        const std::string saved = app.File("first.kgf");
        app.Port.Files = {saved};
        app.ExpectFileOp();
        app.Trigger("Saveas1");
        // A successful Save as makes the chosen file the model's own.
        QCOMPARE(app.Form->ModelCommands.OwnFile(), saved);
        app.Port.Files = {std::nullopt};
        // The toolbar save button must offer the same file as the menu command.
        app.Trigger("save_t");
        QCOMPARE(app.Port.ProposedNames.back(), saved);

        // An upper-case extension is accepted as a model file.
        const std::string other = SavedModel(app.Dir, "other.KGF", "Другая");
        app.ExpectFileOp();
        app.Form->ModelCommands.OpenFile(other);
        app.Port.Files = {std::nullopt};
        app.Trigger("Save1");
        QCOMPARE(app.Port.ProposedNames.back(), other);

        // A load that fails keeps the model shown, and its file.
        app.ExpectFileOp();
        // Loading a file that does not exist gives one error and leaves the earlier file as the
        // model's own.
        app.Form->ModelCommands.OpenFile(app.File("missing.kgf"));
        QCOMPARE(app.Errors().size(), 1);
        QCOMPARE(app.Form->ModelCommands.OwnFile(), other);
    }

    void RecentModelsAreListedAndKeptBetweenRuns() {
        QTemporaryDir config;
        QTemporaryDir models;
        const std::string a = SavedModel(models, "a.kgf", "Первая");
        const std::string b = SavedModel(models, "b.kgf", "Вторая");
        const auto recentEntries = [](const TApp& app) {
            QStringList entries = Captions(app.Find<QMenu>("file_m")->actions());
            // Between the file commands and Exit.
            return entries.mid(8, entries.size() - 9);
        };
        // Each entry is its position, a space and the full path.
        const QString numbered = QStringLiteral("%1 %2");
        {
            TApp app(config.path().toStdString());
            QVERIFY(recentEntries(app).isEmpty());
            app.ExpectFileOp();
            app.Form->ModelCommands.OpenFile(a);
            app.Trigger("Newfile1");
            app.AddNode(ItemKind::S, 50, 50);
            const std::string saved = models.filePath(QStringLiteral("saved.kgf")).toStdString();
            app.Port.Files = {saved};
            app.ExpectFileOp();
            app.Trigger("Saveas1");
            app.ExpectFileOp();
            app.Form->ModelCommands.OpenFile(b);
            // Most recent first: b was opened last, saved.kgf before it, a first. The new model
            // from Newfile adds no entry.
            QCOMPARE(recentEntries(app),
                     (QStringList{numbered.arg(1).arg(QString::fromStdString(b)),
                                  numbered.arg(2).arg(QString::fromStdString(saved)),
                                  numbered.arg(3).arg(QString::fromStdString(a))}));
            // The block destroys the first application before the second starts with the same
            // settings folder.
            QVERIFY(app.Form->close());
        }
        TApp again(config.path().toStdString());
        QCOMPARE(recentEntries(again).size(), 3);
        again.ExpectFileOp();
        QList<QAction*> actions = again.Find<QMenu>("file_m")->actions();
        actions[12]->trigger(); // the third entry: eight items and two separators stand before
                                // the list
        QCOMPARE(again.Caption(), QStringLiteral("Конструктор Korvald: Первая"));
        QCOMPARE(again.Form->ModelCommands.OwnFile(), a);
        // Opening from the list moves that file to the top.
        QCOMPARE(recentEntries(again).front(), numbered.arg(1).arg(QString::fromStdString(a)));
        // A recent entry opens its file without a file dialog.
        QVERIFY(again.Port.FileDialogs.empty());
    }

    void ADroppedModelFileOpensAsOpenWould() {
        TApp app;
        const std::string path = SavedModel(app.Dir, "dropped.kgf", "Брошенная");
        const QString notes = app.Dir.filePath(QStringLiteral("notes.txt"));
        QFile fragment(notes);
        QVERIFY(fragment.open(QIODevice::WriteOnly));
        // A fragment header in a .txt file must be refused already at drag enter.
        fragment.write("Korvald Graph-Fragment. Version 1.200\r\n");
        fragment.close();
        Drop(app.Form.get(), {QUrl::fromLocalFile(notes)}, false);
        app.ExpectFileOp();
        Drop(app.Form.get(), {QUrl::fromLocalFile(QString::fromStdString(path))}, true);
        QCOMPARE(app.Caption(), QStringLiteral("Конструктор Korvald: Брошенная"));
        QCOMPARE(app.Form->ModelCommands.OwnFile(), path);

        // A model is known by its first line too, whatever the file's name.
        const QString unnamed = app.Dir.filePath(QStringLiteral("модель"));
        QVERIFY(QFile::copy(QString::fromStdString(path), unnamed));
        app.ExpectFileOp();
        Drop(app.Form.get(), {QUrl::fromLocalFile(unnamed)}, true);
        QCOMPARE(app.Form->ModelCommands.OwnFile(), unnamed.toStdString());

        // Over a changed model it asks first, as Open does; Cancel reads nothing.
        app.AddNode(ItemKind::S, 300, 300);
        app.Port.Answers = {TAnswer::Cancel};
        Drop(app.Form.get(), {QUrl::fromLocalFile(QString::fromStdString(path))}, true);
        QCOMPARE(app.Questions(), QStringList{QStringLiteral("Сохранить модель?")});
        // Two items: the node from the dropped file and the one just added, so Cancel read
        // nothing.
        QCOMPARE(CountItems(app.Model()), 2);
    }

    void OpensShowingEveryControlAndComesBackWhereItWas() {
        QTemporaryDir config;
        QRect moved;
        {
            TApp app(config.path().toStdString());
            // Lets the pending layout and resize events run before sizes are measured.
            QApplication::processEvents();
            QVERIFY(app.Form->width() >= 630);
            QVERIFY(app.Form->height() >= 495);
            QCOMPARE(app.Form->menuBar()->font(), QApplication::font(app.Form->menuBar()));
            // Qt shows this button when the menus do not fit the bar; absent or hidden means every
            // menu is in sight.
            auto* more = app.Form->menuBar()->findChild<QToolButton*>(
                QStringLiteral("qt_menubar_ext_button"));
            QVERIFY(!more || more->isHidden());
            const QList<QWidget*> controls = app.Form->centralWidget()->findChildren<QWidget*>();
            for (QWidget* control : controls) {
                if (!qobject_cast<QAbstractButton*>(control) && !qobject_cast<QLabel*>(control) &&
                    !qobject_cast<QComboBox*>(control))
                    continue;
                // A control whose visible region is smaller than its rectangle is clipped or
                // covered.
                QVERIFY2(control->visibleRegion() == QRegion(control->rect()),
                         qPrintable(control->objectName() + QLatin1Char(' ') +
                                    control->property("text").toString()));
            }
            app.Form->setGeometry(QRect(40, 60, 700, 600)); // within the 800 x 800 screen
            moved = app.Form->geometry();
            QVERIFY(app.Form->close());
        }
        TApp again(config.path().toStdString());
        // The second run must restore the geometry the first one closed with.
        QCOMPARE(again.Form->geometry(), moved);
    }

    // Sublevel status panels show a missing end in red in the panels' own font.
    void StatusPanelsKeepTheirFontInRed() {
        TApp app;
        app.Trigger("Newfile1");
        app.AddNode(ItemKind::P, 100, 100, 1, "Цех");
        app.Form->CreateChild(10);
        app.Form->ShowStatus(0, 0);
        // Panel 13 reports the sublevel's input as not assigned, the end that is absent.
        QCOMPARE(app.Panel(13), QStringLiteral("Вход не назначен"));
        auto* first = app.Find<QLabel>("Panel1");
        for (const char* name : {"Panel13", "Panel14"}) {
            auto* panel = app.Find<QLabel>(name);
            QCOMPARE(panel->palette().color(QPalette::WindowText), QColor(Qt::red));
            // Only the pixel size and family are compared, the properties the red panels could
            // lose when restyled.
            QCOMPARE(panel->fontInfo().pixelSize(), first->fontInfo().pixelSize());
            QCOMPARE(panel->fontInfo().family(), first->fontInfo().family());
        }
    }

    void CascadeLeavesEveryTitleBarInSight() {
        TApp app;
        app.Trigger("Newfile1");
        auto* list = app.Find<QComboBox>("ComboBox1");
        // Indexes 1 and 2 open windows for further planes; index 0 then brings plane 1 back to the
        // front.
        emit list->activated(1);
        emit list->activated(2);
        emit list->activated(0); // plane 1, made first, in front
        app.Trigger("cascade_m");
        QCOMPARE(app.ActiveCaption(), QStringLiteral("Плоскость 1"));
        // The last window in stacking order is the front one and must be the current one.
        QCOMPARE(app.Form->MdiArea->subWindowList(QMdiArea::StackingOrder).back(),
                 app.Form->MdiArea->currentSubWindow());
        for (QMdiSubWindow* window : app.Form->MdiArea->subWindowList())
            QVERIFY2(!TitleBarCovered(app.Form->MdiArea, window),
                     qPrintable(window->windowTitle()));
    }

    void TilingLeavesTheMinimisedWindowsUncovered() {
        TApp app;
        app.Trigger("Newfile1");
        auto* list = app.Find<QComboBox>("ComboBox1");
        emit list->activated(1);
        emit list->activated(2);
        const QList<QMdiSubWindow*> windows = app.Form->MdiArea->subWindowList();
        // Windows come in creation order, so the middle plane is minimised.
        windows[1]->showMinimized();
        for (const char* command : {"tilev_m", "tileh_m", "cascade_m"}) {
            app.Trigger(command);
            // After each arrangement the two normal windows must stay clear of the minimised one.
            for (QMdiSubWindow* window : {windows[0], windows[2]})
                QVERIFY2(!window->geometry().intersects(windows[1]->geometry()), command);
        }
    }

    void TheRootListOpensAPlaneOnlyWhenChosen() {
        TApp app;
        auto* list = app.Find<QComboBox>("ComboBox1");
        // Before any model there is no plane to show.
        QVERIFY(!list->isEnabled());
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QVERIFY(app.WindowCaptions().isEmpty());

        app.Trigger("Newfile1");
        QVERIFY(list->isEnabled());
        // A delta of -120 is one downward wheel notch; three notches must neither change the
        // choice nor open another plane.
        QWheelEvent wheel(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        for (int turn = 0; turn < 3; ++turn)
            QApplication::sendEvent(list, &wheel);
        QCOMPARE(app.WindowCaptions(), QStringList{QStringLiteral("Плоскость 1")});
        QCOMPARE(list->currentIndex(), 0);
    }

    // With the application's own port and windows: the file operation window of a model named
    // on the command line waits for OK as every load's does, and after it Ctrl+S goes to the
    // main window at once.
    void TheMainWindowHasTheKeysAfterAModalWindow() {
        QTemporaryDir dir;
        const std::string model = SavedModel(dir, "start.kgf", "Старт");
        TDocument doc(ReadSettings(StartFolder(dir), {}, dir.filePath("config").toStdString()));
        // The port is made first without a parent because the form needs it when constructed; its
        // parent is set once the form exists.
        TQtQuestionPort port(nullptr);
        RegisterDialogWindows(port);
        TForm1 form(doc, port);
        port.SetParent(&form);
        form.show();
        QApplication::setActiveWindow(&form);
        // The window is looked at from a timer, which may also fire while the load paints its
        // bar: nothing here waits, or the load would wait for the test.
        bool waited = false;
        // Starts when the OK button is first seen enabled; the click comes only after 50 ms more,
        // so the window is shown to stay open and wait.
        QElapsedTimer sinceDone;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* window = qobject_cast<TFileOps*>(QApplication::activeModalWidget());
            if (!window || !window->BitBtn1->isEnabled())
                return;
            if (!sinceDone.isValid())
                sinceDone.start();
            else if (sinceDone.elapsed() > 50) {
                waited = true;
                watch.stop();
                window->BitBtn1->click();
            }
        });
        // Polls every 5 ms from the event loop that the modal window runs.
        watch.start(5);
        form.ModelCommands.OpenStartup(model);
        // OpenStartup returned only after the timer pressed OK, so the window waited for it.
        QVERIFY(waited);
        QCOMPARE(form.windowTitle(), QStringLiteral("Конструктор Korvald: Старт"));
        // QTRY_COMPARE keeps processing events until the form is active again or Qt's timeout
        // passes.
        QTRY_COMPARE(QApplication::activeWindow(), &form);

        bool asked = false;
        WhenModal<QFileDialog>([&asked](QFileDialog* dialog) {
            // Ctrl+S must reach Save, which opens a save-mode dialog; it is rejected so nothing is
            // written.
            asked = dialog->acceptMode() == QFileDialog::AcceptSave;
            dialog->reject();
        });
        // The key goes to the focused widget as a real key press would, or to the form when
        // nothing has focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form,
                        Qt::Key_S, Qt::ControlModifier);
        QVERIFY(asked);
    }

    void QtSpeaksRussian() {
        QVERIFY(LoadQtTranslation(*qApp));
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // The translated captions may carry an access mark, so ampersands are removed before
        // comparing.
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Да"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Нет"));
        // tr looks the overwrite question up in the loaded Qt translation.
        QVERIFY(QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                    .contains(QStringLiteral("существует")));
    }
};

// Generates main, which creates the QApplication and runs each private slot in turn.
QTEST_MAIN(AppDesktopTest)
#include "app_desktop_test.moc"
