#pragma once

#include "shell/commands.h"

#include <functional>
#include <string>
#include <vector>

namespace korvald {

// The mark in the help file that the help window fills with the table of shortcuts.
inline constexpr const char* ShortcutsMark = "<!--shortcuts-->";

// A command's keys and where it stands in the menus, as the user reads its place (UTF-8):
// "Правка → Отменить".
struct TShortcut {
    TCommand Command;
    std::vector<std::string> Keys; // portable text, "Ctrl+Shift+Z"
    std::string Place;
};

// Every command that has keys, in the order of the menu bar and of each menu's items.
std::vector<TShortcut> Shortcuts();

// The shortcuts as an HTML table; `keyName` gives a key sequence as the menus show it.
std::string ShortcutTable(const std::function<std::string(const std::string&)>& keyName);

} // namespace korvald
