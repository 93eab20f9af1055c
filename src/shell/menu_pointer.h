#pragma once
// The pointer of the text screens that are worked with the pointer or with keys that move it:
// the menu bar, the help topics and the configuration screen. With a mouse driver it is the
// mouse's pointer. Without one the mouse operations do nothing, so the program keeps a
// position of its own there, which the same keys move: the keyboard alone still reaches every
// row.
#include <cstdint>

namespace shell {

// In the driver's text-mode coordinates: 8 pixels a cell.
int pointerX();
int pointerY();
void pointerMoveTo(int x, int y);

// Without a mouse driver, takes a waiting key for a screen that otherwise answers clicks
// alone: Up and Down move the pointer one text row, Enter and Space are a click at it (true).
// With a driver it leaves the keys alone and is false.
bool keyClickWithoutMouse();

}  // namespace shell
