#pragma once
// Start-up in its fixed order, and the main loop that redraws the main screen and runs the menu
// bar once a pass. Neither returns: the program ends through the closing sequence.
#include "shell/menu_bar.h"

namespace shell {

void startUp();
[[noreturn]] void mainLoop(const MenuTables& menus);

}  // namespace shell
