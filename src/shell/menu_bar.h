#pragma once
// The menu bar of the main screen: four pull-down menus that open as the pointer enters their
// column band, driven by the pointer or the arrow keys; a click, Enter or Space chooses the row
// under the pointer and runs its command.
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace shell {

struct MenuRow {
    int row = 0;          // text row of the screen
    std::string english;  // UTF-8; empty for a row without text
    std::string finnish;
    int colour = -1;                // -1: the menu's colour
    std::function<void()> command;  // empty: the row runs nothing
};

struct Menu {
    int colour = 7;
    std::vector<MenuRow> rows;
};

enum MenuIndex { fileMenuIndex = 0, editMenuIndex = 1, viewMenuIndex = 2, extraMenuIndex = 3 };

using MenuTables = std::array<Menu, 4>;

// Runs until one row has been chosen and its command has run.
void runMenuBar(const MenuTables& menus);

}  // namespace shell
