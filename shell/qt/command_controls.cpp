/*
 * Builds the Qt controls for the table of commands and keeps them in step with the document. Bind
 * stores one handler per command. Add files a control under its command and connects it to a
 * lambda that looks the handler up each time the control fires. The Build methods create the
 * menus, toolbar buttons and panel buttons, and pass each one through Add. Update then reads the
 * enabled, checked and caption state back from the document for every filed control.
 */
#include "shell/qt/command_controls.h"

#include "shell/qt/button_pictures.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

namespace korvald {
namespace {

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

// A second Bind for the same command replaces the first. A command never bound keeps an empty
// function, which the lambda in Add skips.
void TCommandControls::Bind(TCommand command, std::function<void()> handler) {
    Handlers[Index(command)] = std::move(handler);
}

void TCommandControls::Add(TCommand command, QObject* control) {
    Controls[Index(command)].push_back(control);
    // The handler is looked up when the control fires, not when it is added. So a Bind made after
    // Add still takes effect, and a control of an unbound command does nothing.
    const auto run = [this, command] {
        if (const auto& handler = Handlers[Index(command)])
            handler();
    };
    // Only actions and buttons get a connection. Any other control is still filed for Update, but
    // starts nothing.
    if (auto* action = qobject_cast<QAction*>(control))
        connect(action, &QAction::triggered, this, run);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        connect(button, &QAbstractButton::clicked, this, run);
}

void TCommandControls::Update() {
    // Both sets are computed once for the whole pass and indexed by the command's number.
    const TCommandSet enabled = EnabledCommands(Doc);
    const TCommandSet checked = CheckedCommands(Doc);
    for (std::size_t i = 0; i < CommandCount; ++i) {
        const auto command = static_cast<TCommand>(i);
        for (QObject* control : Controls[i]) {
            auto* action = qobject_cast<QAction*>(control);
            // Controls that are not actions are treated as widgets and follow only the enabled
            // state. The checked state and captions apply to actions alone.
            if (!action) {
                qobject_cast<QWidget*>(control)->setEnabled(enabled.test(i));
                continue;
            }
            action->setEnabled(enabled.test(i));
            if (action->isCheckable())
                action->setChecked(checked.test(i));
            // Only commands whose table entry has a caption get their text recomputed from the
            // document.
            if (CommandInfo(command).Caption)
                action->setText(QString::fromStdString(CommandCaption(Doc, command)));
        }
    }
}

TCommandControls::TMenus TCommandControls::BuildMenus(QMainWindow* window) {
    // Entries before TMenu::File stay null, because every loop over menus starts there.
    TMenus menus{};
    for (std::size_t i = static_cast<std::size_t>(TMenu::File); i < menus.size(); ++i) {
        const TMenuInfo& info = MenuInfo(static_cast<TMenu>(i));
        // A menu nested in another, or one without a caption, is made as a free QMenu owned by the
        // window. The others go straight onto the menu bar, in table order.
        menus[i] = info.Within || !info.Caption ? new QMenu(Text(info.Caption), window)
                                                : window->menuBar()->addMenu(Text(info.Caption));
        menus[i]->setObjectName(QLatin1String(info.Name));
        // A menu that a command switches files its menu action under that command, so Update
        // enables and captions the whole menu.
        if (info.Switch)
            Add(*info.Switch, menus[i]->menuAction());
    }
    for (std::size_t i = 0; i < CommandCount; ++i) {
        const TCommandInfo& info = CommandInfo(static_cast<TCommand>(i));
        // Commands without a name get no menu item.
        if (!info.Name)
            continue;
        QMenu* menu = menus[static_cast<std::size_t>(info.Menu)];
        if (info.Separated)
            menu->addSeparator();
        QAction* action = menu->addAction(Text(info.Caption));
        action->setObjectName(QLatin1String(info.Name));
        if (info.Keys)
            action->setShortcuts(QKeySequence::listFromString(Text(info.Keys)));
        action->setCheckable(info.Checkable);
        Add(info.Command, action);
    }
    // Nesting waits until every menu exists and holds its items, so a menu may sit within one that
    // comes later in TMenu order.
    for (std::size_t i = static_cast<std::size_t>(TMenu::File); i < menus.size(); ++i)
        if (const auto within = MenuInfo(static_cast<TMenu>(i)).Within)
            menus[static_cast<std::size_t>(*within)]->addMenu(menus[i]);
    return menus;
}

void TCommandControls::BuildToolButtons(QWidget* bar) {
    for (const TCommand command : ToolbarCommands()) {
        const TCommandInfo& info = CommandInfo(command);
        auto* button = new QToolButton(bar);
        button->setObjectName(QLatin1String(info.ButtonName));
        button->setToolTip(Text(info.Hint));
        button->setIcon(ToolPicture(info.Picture));
        button->setIconSize(QSize(24, 24));
        button->setAutoRaise(true);
        // Placed by absolute coordinates: the table's x, the bar's top, 31 by 31 pixels.
        button->setGeometry(info.ButtonX, 0, 31, 31);
        Add(command, button);
    }
}

void TCommandControls::BuildPanelButtons(QWidget* panel) {
    for (const TCommand command : PanelCommands()) {
        const TCommandInfo& info = CommandInfo(command);
        auto* button = new QPushButton(Text(info.PanelCaption), panel);
        button->setObjectName(QLatin1String(info.PanelName));
        // They act on the window in front and leave the keyboard with it: a focused button that
        // its own command disables would hand the focus, and with it the front, to another
        // level window.
        button->setFocusPolicy(Qt::NoFocus);
        QFont bold = button->font();
        bold.setBold(true);
        bold.setPixelSize(20);
        button->setFont(bold);
        // Stacked by the table's y at x 3, each 119 by 31 pixels.
        button->setGeometry(3, info.PanelY, 119, 31);
        Add(command, button);
    }
}

} // namespace korvald
