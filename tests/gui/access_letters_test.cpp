// Access letters: every label that names a field and every button of each window has one of its
// own, and the frame's windows leave the main menu's letters to the menus.
#include "app_test_support.h"

#include "base/qt/access_letters.h"
#include "base/qt/qt_question_port.h"
#include "dialogs/accounts.h"
#include "dialogs/model_options.h"
#include "dialogs/node_params.h"
#include "dialogs/node_properties.h"
#include "dialogs/qt/accounts_window.h"
#include "dialogs/qt/model_options_window.h"
#include "dialogs/qt/node_params_window.h"
#include "dialogs/qt/node_properties_window.h"
#include "editor/level_params.h"
#include "editor/level_prompt.h"
#include "editor/link_condition.h"
#include "editor/qt/level_params_window.h"
#include "editor/qt/level_prompt_window.h"
#include "editor/qt/link_condition_window.h"
#include "generator/check_dialog.h"
#include "generator/qt/check_window.h"
#include "modelfile/qt/file_op_window.h"
#include "shell/about_dialog.h"
#include "shell/options_dialog.h"
#include "shell/qt/about_window.h"
#include "shell/qt/options_window.h"
#include "shell/qt/search_window.h"
#include "shell/qt/tree_window.h"
#include "shell/qt/variables_window.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

using namespace korvald;
using namespace korvald::test;

namespace {

// QKeySequence::mnemonic gives Alt plus the letter after the ampersand, or an empty sequence when
// there is none; key() drops the modifier so that captions and menu titles compare by letter
// alone, with 0 meaning no letter.
int AccessKey(const QString& caption) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return mnemonic.isEmpty() ? 0 : mnemonic[0].key();
}

// What is wrong with the window's access letters: a label ending in a colon that names no
// field, a caption without a letter, a letter used twice or taken from the menu bar of `around`.
QStringList Problems(QWidget* window, QWidget* around = nullptr) {
    // Maps each letter in use to the caption holding it, so a clash can name both captions.
    QHash<int, QString> used;
    // The menu bar's letters go in first, so a control using one of them is reported against the
    // menu.
    if (around)
        for (const QAction* menu : around->findChild<QMenuBar*>()->actions())
            used.insert(AccessKey(menu->text()), QStringLiteral("menu ") + menu->text());
    QStringList problems;
    // findChildren walks every descendant, so controls inside panels and group boxes share one set
    // of letters with the rest of the window.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        QString caption;
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            caption = button->text();
        else if (auto* label = qobject_cast<QLabel*>(control)) {
            // A label without a buddy gets no letter; if it ends in a colon it reads as a field
            // caption with nothing to take it, and that is reported.
            if (!label->buddy()) {
                if (label->text().trimmed().endsWith(QLatin1Char(':')))
                    problems << QStringLiteral("names no field: ") + label->text();
                continue;
            }
            caption = label->text();
        }
        // Controls without a caption, such as a button with no text, are not checked.
        if (caption.isEmpty())
            continue;
        const int key = AccessKey(caption);
        // A letter is recorded only for its first holder, so the message names the earlier caption
        // first.
        if (!key)
            problems << QStringLiteral("no letter: ") + caption;
        else if (used.contains(key))
            problems << QStringLiteral("same letter: ") + used[key] + QStringLiteral(", ") +
                            caption;
        else
            used.insert(key, caption);
    }
    return problems;
}

// Shows the dialog's window as the port does and takes its problems once it is up.
template <typename TWindow, typename TLogic>
QStringList ModalProblems(TLogic& logic, QWidget* parent) {
    // Starts as a failure, so a window that never shows is reported instead of passing with no
    // problems.
    QStringList problems{QStringLiteral("the window never came up")};
    // The callback runs once the modal window is up; it reads the problems and then rejects the
    // window so that ShowModal returns.
    WhenModal<TWindow>([&problems](TWindow* window) {
        problems = Problems(window);
        window->done(QDialog::Rejected);
    });
    ShowModal<TWindow>(logic, parent);
    return problems;
}

// Frame windows are not modal: the command opens them as children of the main form, and the form
// is passed so that its menu letters count.
template <typename TWindow> QStringList FrameProblems(TApp& app, const char* command) {
    app.Trigger(command);
    auto* window = app.Form->findChild<TWindow*>();
    if (!window)
        return {QStringLiteral("the window never came up")};
    return Problems(window, app.Form.get());
}

// A model with a node of each kind whose window shows the most: an AG node with its drop-down
// boxes, a CR node with its two successors, linked.
struct TSample {
    // Node numbers returned by AddNode.
    int AG;
    int CR;
};

// The CR node gets two outputs, to Q and back to AG, so its windows show both successors.
TSample Sample(TApp& app) {
    // Starts a new model, so every window check begins from an empty one.
    app.Trigger("Newfile1");
    const TSample nodes{app.AddNode(ItemKind::AG, 80, 80), app.AddNode(ItemKind::CR, 200, 80)};
    const int q = app.AddNode(ItemKind::Q, 320, 80);
    app.AddLink(nodes.AG, nodes.CR);
    app.AddLink(nodes.CR, q);
    app.AddLink(nodes.CR, nodes.AG);
    return nodes;
}

// A window's name for the failure message, and how to open it and collect its problems.
struct TWindowCheck {
    const char* Name;
    std::function<QStringList(TApp&, const TSample&)> Problems;
};

// Every window of the application: the dialogs as the port shows them, the frame's windows as
// their menu items open them.
const TWindowCheck Windows[] = {
    {"ModBeg",
     [](TApp& app, const TSample&) {
         TModBegDialog logic(app.Doc, app.Port);
         return ModalProblems<TModBegf>(logic, app.Form.get());
     }},
    {"ModEnd",
     [](TApp& app, const TSample&) {
         TModEndDialog logic(app.Doc, app.Port);
         return ModalProblems<TModEndf>(logic, app.Form.get());
     }},
    {"AG parameters",
     [](TApp& app, const TSample& nodes) {
         TNodeParams logic(app.Doc, app.Port, nodes.AG);
         return ModalProblems<TParamsf>(logic, app.Form.get());
     }},
    {"CR parameters",
     [](TApp& app, const TSample& nodes) {
         TNodeParams logic(app.Doc, app.Port, nodes.CR);
         return ModalProblems<TParamsf>(logic, app.Form.get());
     }},
    {"node properties",
     [](TApp& app, const TSample& nodes) {
         TNodeProperties logic(app.Doc, app.Port, nodes.CR);
         return ModalProblems<Tpropertyf>(logic, app.Form.get());
     }},
    {"chart of accounts",
     [](TApp& app, const TSample&) {
         TAccountsDialog logic(app.Model());
         return ModalProblems<Tsendinf>(logic, app.Form.get());
     }},
    {"link condition",
     [](TApp& app, const TSample& nodes) {
         TLinkCondition logic(app.Doc, app.Port, nodes.AG, nodes.CR);
         return ModalProblems<TFormif>(logic, app.Form.get());
     }},
    {"level parameters",
     [](TApp& app, const TSample&) {
         TLevelParams logic(app.Doc, app.Port);
         return ModalProblems<TLevelf>(logic, app.Form.get());
     }},
    {"sublevel prompt",
     [](TApp& app, const TSample&) {
         int entered = 0;
         // The prompt is rejected, so what it writes into entered is never read.
         TLevelPrompt logic(10, entered, app.Port);
         return ModalProblems<Tlevf>(logic, app.Form.get());
     }},
    {"graph check",
     [](TApp& app, const TSample&) {
         TCheckDialog logic(app.Model());
         return ModalProblems<Tcheckf>(logic, app.Form.get());
     }},
    {"file operation",
     [](TApp& app, const TSample&) {
         // The operation returns an empty result at once; only the window's captions matter here.
         TFileOpDialog logic(app.Port, "file", [](const TProgress&) { return TFileResult{}; });
         return ModalProblems<TFileOps>(logic, app.Form.get());
     }},
    {"display options",
     [](TApp& app, const TSample&) {
         TOptionsDialog logic(app.Doc, app.Port);
         return ModalProblems<TOptionsf>(logic, app.Form.get());
     }},
    {"About",
     [](TApp& app, const TSample&) {
         TAboutDialog logic;
         return ModalProblems<TAboutForm>(logic, app.Form.get());
     }},
    {"search", [](TApp& app, const TSample&) { return FrameProblems<Tsearch_f>(app, "search_m"); }},
    {"level tree",
     [](TApp& app, const TSample&) { return FrameProblems<TTreef>(app, "ierarchy_m"); }},
    {"variables",
     [](TApp& app, const TSample&) { return FrameProblems<TValuesf>(app, "Values_m"); }},
};

} // namespace

class AccessLettersTest : public QObject {
    Q_OBJECT

private slots:
    void EachCaptionGetsAFreeLetterAndKeepsItsText() {
        QMainWindow frame;
        frame.menuBar()->addMenu(QStringLiteral("&Узел"));
        QWidget window;
        auto* name = new QLineEdit(&window);
        // FieldLabel gives the label the line edit as its buddy, so the label takes a letter.
        QLabel* named = FieldLabel(QStringLiteral("Имя:"), name, &window);
        auto* note = new QLabel(QStringLiteral("Имя:"), &window);
        const auto button = [&window](const char* caption) {
            return new QPushButton(QString::fromUtf8(caption), &window);
        };
        // Two buttons share the caption Удалить, the ampersand in &Да is kept, and an empty
        // caption stays empty.
        QPushButton* buttons[] = {button("OK"),        button("Отмена"),  button("Обменять"),
                                  button("&Да"),       button("Удалить"), button("Удалить"),
                                  button("по номеру"), button("")};
        // The frame's menu holds У, so none of the window's captions may take it.
        AddAccessLetters(&window, &frame);

        // The label takes И, its first letter.
        QCOMPARE(named->text(), QStringLiteral("&Имя:"));
        QCOMPARE(note->text(), QStringLiteral("Имя:")); // it names no field
        QStringList captions;
        for (const QPushButton* b : buttons)
            captions << b->text();
        // The Cyrillic О looks like the Latin O of "OK"; "У" is the menu's.
        QCOMPARE(captions, (QStringList{QStringLiteral("&OK"), QStringLiteral("О&тмена"),
                                        QStringLiteral("О&бменять"), QStringLiteral("&Да"),
                                        QStringLiteral("Уд&алить"), QStringLiteral("Уда&лить"),
                                        QStringLiteral("&по номеру"), QString()}));

        // Captions that already have an ampersand keep their letter on a second pass.
        AddAccessLetters(&window, &frame); // a second time changes nothing
        QCOMPARE(buttons[2]->text(), QStringLiteral("О&бменять"));
    }

    // A caption whose letters are all held takes one from a caption that has another to take.
    void AnEarlierCaptionGivesUpALetterItCanDoWithout() {
        // The menu holds О. Тип takes Т first; Ото then finds О held by the menu and т held by
        // Тип, so Тип gives up Т for и and Ото takes т.
        QMainWindow frame;
        frame.menuBar()->addMenu(QStringLiteral("&Окно"));
        QWidget window;
        auto* type = new QPushButton(QStringLiteral("Тип"), &window);
        auto* other = new QPushButton(QStringLiteral("Ото"), &window);
        AddAccessLetters(&window, &frame);
        QCOMPARE(type->text(), QStringLiteral("Т&ип"));
        QCOMPARE(other->text(), QStringLiteral("О&то"));
    }

    // Each window gets a fresh application and sample model, so one window's leftovers cannot
    // affect the next.
    void EveryWindowHasItsLetters() {
        QStringList failures;
        for (const TWindowCheck& window : Windows) {
            TApp app;
            const TSample nodes = Sample(app);
            // Failures are gathered rather than stopping at the first, so one run names every
            // window that has problems.
            if (const QStringList problems = window.Problems(app, nodes); !problems.isEmpty())
                failures << QLatin1String(window.Name) + QStringLiteral(": ") +
                                problems.join(QStringLiteral("; "));
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }
};

// QTEST_MAIN makes the application object and runs the slots; the moc include supplies the
// Q_OBJECT code.
QTEST_MAIN(AccessLettersTest)
#include "access_letters_test.moc"
