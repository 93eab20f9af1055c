#pragma once
// The shell's own commands and the wrappers that menu rows put around their commands.
#include <cstdint>
#include <functional>

#include "shell/menu_bar.h"

namespace shell {

using Command = std::function<void()>;

// The FILE menu, the same in both programs.
Menu fileMenu();

// At start-up: opens the tree file named on the command line as OPEN would, or puts on the
// main screen why it cannot be opened.
void openStartFile();

// At the first start from the desktop, in the folder just made for the program: offers to copy
// the demo data into it, and copies it (no file of the folder replaced) on yes.
void offerDemoData();

// Runs the command only when the printer check succeeds.
Command whenPrinterReady(Command command);
// The printing rows of the lists: after the printer check, the command with printCopy set;
// printCopy is clear again afterwards, so nothing later is printed by mistake.
Command withPrinterCopy(Command command);
// The rows that list on the screen alone: the command with printCopy clear.
Command withoutPrinterCopy(Command command);
// The list-search screens: refused below `bytesNeeded` of free memory; otherwise run in a
// temporary heap region with quietSearch set.
Command inTemporaryHeap(Command command, std::uint64_t bytesNeeded);
// EXTRA / CONFIGURE: the running figure, then the configuration screen.
Command configureCommand();
// The running part of the CONFIGURE animation, also run before the consanguinity check.
void runningFigure();
// FILE and EXTRA / HELP: the help viewer, when the help file was read.
void helpCommand();
// VIEW / PHOTOS without a VGA-class driver.
void vgaNotice();

}  // namespace shell
