#pragma once
// The programs' mouse module: the one place that talks to the mouse driver. It detects the
// driver, installs the event handler that records event bits and the last position, and gives
// every screen the same small set of queries. A click is a left-button release.
#include <cstdint>

#include "core/mouse_state.h"

namespace shell {

using core::MouseState;

// The module's records, kept in the program state.
MouseState& mouseState();

bool mouseReset();
void mouseShow();
void mouseHide();
void mouseMoveTo(int x, int y);
void mouseTextPointer();
int mouseX();
int mouseY();

// The text cell, 1-based, that the pointer's coordinates in the driver's text mode name: 8
// pixels a cell across and down. Pure: asking the driver is a poll, which the callers make.
struct TextCell {
    int column;
    int row;
};
int cellColumnAt(int x);
int cellRowAt(int y);
TextCell textCellAt(int x, int y);
// The cell under the mouse pointer: mouseX(), then mouseY().
TextCell pointerCell();
bool mouseLeftDown();
// True when the right button is held at this moment (bit 1 of function 3's button state).
bool mouseRightDown();
void mouseXRange(int minimum, int maximum);
void mouseYRange(int minimum, int maximum);
// Shape 0 is the pointing hand the programs install; 1 to 3 are a block, an arrow and an
// inverting arrow.
void mouseShape(int shape);
void mouseInstallHandler(std::uint16_t mask);
void mouseEventHandler(std::uint16_t conditions, std::uint16_t buttons, int x, int y);

// Test-and-clear queries of the recorded event bits.
bool leftPressed();
bool leftReleased();
bool rightPressed();
bool rightReleased();
bool middleReleased();
bool mouseMoved();
// Drops stale events: zeroes the event bits and the last button state.
void clearMouseEvents();
// True when the last reported position lies in the rectangle (compared unsigned).
bool mouseInRect(int x1, int y1, int x2, int y2);

void mouseInit();
void mouseDone();

}  // namespace shell
