/*
 * Collects the keyboard shortcuts from the command table and renders them as an HTML table for the
 * help. Each command with keys gives one entry, with its "; "-separated key list split apart and
 * its place traced up through the enclosing menus. Entries are stably sorted by outermost menu and
 * then by menu, so commands within one menu keep their command-table order. ShortcutTable escapes
 * each key name and place before putting it into a cell.
 */
#include "shell/shortcut_list.h"

#include <algorithm>
#include <tuple>

namespace korvald {
namespace {

// A caption as the user reads it: without its access letter's mark and the spaces at its end.
std::string Readable(const char* caption) {
    std::string text;
    for (const char* c = caption ? caption : ""; *c; ++c) {
        // The mark is dropped and the next character kept, so "&Файл" gives "Файл" and "&&" gives
        // "&"; a lone '&' at the end stays.
        if (*c == '&' && c[1] != '\0')
            ++c;
        text += *c;
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The menu of the menu bar that holds a menu, itself for one of the menu bar.
TMenu Outermost(TMenu menu) {
    // Climbs the Within links until a menu has none; a menu-bar menu returns itself.
    while (const auto within = MenuInfo(menu).Within)
        menu = *within;
    return menu;
}

std::string Place(const TCommandInfo& info) {
    std::string place = Readable(info.Caption);
    // Prepends each enclosing caption, innermost first: "&Отменить" in "Правка" gives "Правка →
    // Отменить". Menus without a caption add nothing, and TMenu::None stops the climb.
    for (auto menu = std::optional(info.Menu); menu && *menu != TMenu::None;
         menu = MenuInfo(*menu).Within)
        if (const char* caption = MenuInfo(*menu).Caption)
            place = Readable(caption) + " → " + place;
    return place;
}

std::vector<std::string> SplitKeys(const std::string& keys) {
    std::vector<std::string> split;
    std::size_t from = 0;
    // "Ctrl+Z; Ctrl+Y" splits into two keys; text without "; " stays one key, and an empty string
    // gives one empty key.
    for (std::size_t at; (at = keys.find("; ", from)) != std::string::npos; from = at + 2)
        split.push_back(keys.substr(from, at - from));
    split.push_back(keys.substr(from));
    return split;
}

// Only the characters that matter in element text are replaced; the text never goes into an
// attribute.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

std::vector<TShortcut> Shortcuts() {
    std::vector<TShortcut> shortcuts;
    for (std::size_t i = 0; i < CommandCount; ++i) {
        const TCommandInfo& info = CommandInfo(static_cast<TCommand>(i));
        if (info.Keys)
            shortcuts.push_back({info.Command, SplitKeys(info.Keys), Place(info)});
    }
    // The key compares the enum values of the menus; the stable sort keeps table order among
    // commands of the same menu.
    std::ranges::stable_sort(shortcuts, {}, [](const TShortcut& shortcut) {
        const TMenu menu = CommandInfo(shortcut.Command).Menu;
        return std::tuple(Outermost(menu), menu);
    });
    return shortcuts;
}

std::string ShortcutTable(const std::function<std::string(const std::string&)>& keyName) {
    std::string table = "<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\">\n"
                        "<tr><th>Клавиши</th><th>Команда</th></tr>\n";
    for (const TShortcut& shortcut : Shortcuts()) {
        std::string keys;
        for (const std::string& key : shortcut.Keys)
            keys += (keys.empty() ? "" : ", ") + Escaped(keyName(key));
        table += "<tr><td>" + keys + "</td><td>" + Escaped(shortcut.Place) + "</td></tr>\n";
    }
    return table + "</table>\n";
}

} // namespace korvald
