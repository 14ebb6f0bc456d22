#pragma once

#include "model/document.h"
#include "shell/commands.h"

#include <QObject>

#include <array>
#include <functional>
#include <vector>

class QMainWindow;
class QMenu;
class QWidget;

namespace korvald {

// The controls of the table of commands: the menus and their items, the toolbar's buttons and
// the model panel's buttons. Each runs the handler bound to its command, and all are switched on
// and off, checked and captioned as the document allows.
class TCommandControls : public QObject {
public:
    TCommandControls(TDocument& document, QObject* parent) : QObject(parent), Doc(document) {}

    using TMenus = std::array<QMenu*, static_cast<std::size_t>(TMenu::Count)>;

    void Bind(TCommand command, std::function<void()> handler);
    // The window's menu bar and its popup menus, with every item, by menu.
    TMenus BuildMenus(QMainWindow* window);
    // The buttons of the toolbar, on the bar at their places.
    void BuildToolButtons(QWidget* bar);
    // The model panel's buttons, one below the other.
    void BuildPanelButtons(QWidget* panel);
    // Another control that starts the command, or a menu that it switches.
    void Add(TCommand command, QObject* control);
    QObject* Control(TCommand command) const { return Controls[Index(command)].front(); }
    void Update();

private:
    TDocument& Doc;
    std::array<std::function<void()>, CommandCount> Handlers;
    std::array<std::vector<QObject*>, CommandCount> Controls;

    static std::size_t Index(TCommand command) { return static_cast<std::size_t>(command); }
};

} // namespace korvald
