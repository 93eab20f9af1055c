/*
 * Records what the mouse driver reports and answers the screens' questions about it. Events arrive
 * in mouseEventHandler, which gathers their bits and the latest position in the shared MouseState;
 * leftPressed and its neighbours take the bits out again one at a time. mouseX, mouseY and the two
 * "down" queries go past that record and ask the driver for its present status. mouseInit has to
 * run first, because it sets the mousePresent flag without which showing, moving, limiting and
 * shaping the pointer do nothing.
 */
#include "shell/mouse.h"

#include <array>

#include "core/program_state.h"
#include "platform/machine.h"

namespace shell {
namespace {

platform::MouseDriver& driver() {
    return platform::machine().mouse();
}

// Sixteen rows of 16 pixels, the highest bit leftmost. The driver ANDs the screen with screenMask
// and then XORs it with cursorMask: 0 and 0 give black, 0 and 1 white, 1 and 0 leave the pixel, 1
// and 1 invert it. Row 1 of the hand, 0xF3FF with 0x0C00, gives two white pixels at columns 4 and
// 5.
struct ShapeRecord {
    std::array<std::uint16_t, 16> screenMask;
    std::array<std::uint16_t, 16> cursorMask;
    int hotSpotX, hotSpotY;
};

constexpr std::array<ShapeRecord, 4> shapes = {{
    // 0: a pointing hand, index finger up, hot spot on the finger tip.
    {{0xFFFF, 0xF3FF, 0xE1FF, 0xE1FF, 0xE1FF, 0xE1FF, 0xE007, 0xE000, 0x8000, 0x0000, 0x0000,
      0x0000, 0x0000, 0x0000, 0x8001, 0xC003},
     {0x0000, 0x0C00, 0x1200, 0x1200, 0x1200, 0x13B0, 0x124E, 0x1249, 0x7249, 0x9249, 0x9001,
      0x8001, 0x8001, 0x8001, 0x4002, 0x3FFC},
     5,
     0},
    // 1: a filled rectangle 8 wide and 9 high inside a black frame.
    {{0xFFFF, 0xFFFF, 0xFFFF, 0xE00F, 0xE00F, 0xE00F, 0xE00F, 0xE00F, 0xE00F, 0xE00F, 0xE00F,
      0xE00F, 0xE00F, 0xE00F, 0xFFFF, 0xFFFF},
     {0x0000, 0x0000, 0x0000, 0x0000, 0x0FF0, 0x0FF0, 0x0FF0, 0x0FF0, 0x0FF0, 0x0FF0, 0x0FF0,
      0x0FF0, 0x0FF0, 0x0000, 0x0000, 0x0000},
     6,
     5},
    // 2: the usual left-pointing arrow with a black outline.
    {{0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F, 0x003F, 0x001F, 0x01FF,
      0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC3F},
     {0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00, 0x7F80, 0x7C00, 0x6C00,
      0x4600, 0x0600, 0x0300, 0x0300, 0x0000},
     0,
     0},
    // 3: an arrow whose inside inverts what lies below it.
    {{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
      0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
     {0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00, 0x7F80, 0x7C00, 0x6C00,
      0x4600, 0x0600, 0x0300, 0x0300, 0x0000},
     0,
     0},
}};

// Polls first, so that whatever the poll records counts in this very call. Only the bit asked
// about is cleared: with mouseEvents at 6, leftReleased() is true and leaves 2, which
// leftPressed() can still find.
bool testAndClear(std::uint16_t bit) {
    platform::machine().poll(platform::PollKind::pointer);
    MouseState& mouse = mouseState();
    if (!(mouse.mouseEvents & bit)) return false;
    mouse.mouseEvents = static_cast<std::uint16_t>(mouse.mouseEvents & ~bit);
    return true;
}

bool present() {
    return core::state().mousePresent;
}

}  // namespace

MouseState& mouseState() {
    return core::state().mouse;
}

// Leaves mousePresent alone; the caller must store the result there.
bool mouseReset() {
    auto result = driver().reset();
    mouseState().mouseButtonCount = static_cast<std::uint16_t>(result.buttons);
    return result.present;
}

void mouseShow() {
    if (present()) driver().show();
}

void mouseHide() {
    if (present()) driver().hide();
}

void mouseMoveTo(int x, int y) {
    if (present()) driver().moveTo(x, y);
}

// The masks work on a cell's character and attribute: 0xFFFF keeps both, and 0x7700 then inverts
// the foreground and background colour bits, so the character stays readable under the pointer.
void mouseTextPointer() {
    if (present()) driver().setTextPointer(0xFFFF, 0x7700);
}

constexpr int pixelsPerCell = 8;

// Pixels 0 to 7 are column 1, 8 to 15 column 2, and 639 is column 80.
int cellColumnAt(int x) {
    return x / pixelsPerCell + 1;
}

int cellRowAt(int y) {
    return y / pixelsPerCell + 1;
}

TextCell textCellAt(int x, int y) {
    return {cellColumnAt(x), cellRowAt(y)};
}

TextCell pointerCell() {
    const int x = mouseX();
    return {cellColumnAt(x), cellRowAt(mouseY())};
}

int mouseX() {
    platform::machine().poll(platform::PollKind::pointer);
    return driver().status().x;
}

int mouseY() {
    platform::machine().poll(platform::PollKind::pointer);
    return driver().status().y;
}

// The state at this moment; no event bit is used up, so the same press can still be reported by
// leftPressed().
bool mouseLeftDown() {
    platform::machine().poll(platform::PollKind::pointer);
    return driver().status().buttons & 1;
}

bool mouseRightDown() {
    platform::machine().poll(platform::PollKind::pointer);
    return driver().status().buttons & 2;
}

void mouseXRange(int minimum, int maximum) {
    if (present()) driver().setHorizontalRange(minimum, maximum);
}

void mouseYRange(int minimum, int maximum) {
    if (present()) driver().setVerticalRange(minimum, maximum);
}

void mouseShape(int shape) {
    // An unknown shape number leaves the pointer as it is.
    if (!present() || shape < 0 || shape >= static_cast<int>(shapes.size())) return;
    const ShapeRecord& record = shapes[shape];
    driver().setGraphicsShape(
        {record.screenMask, record.cursorMask, record.hotSpotX, record.hotSpotY});
}

void mouseEventHandler(std::uint16_t conditions, std::uint16_t buttons, int x, int y) {
    MouseState& mouse = mouseState();
    // Bits add up until a query clears them, so two releases between two queries count as one.
    // Buttons and position are overwritten and show only the latest event.
    mouse.mouseEvents |= conditions;
    mouse.mouseLastButtons = buttons;
    mouse.mouseLastX = static_cast<std::uint16_t>(x);
    mouse.mouseLastY = static_cast<std::uint16_t>(y);
}

void mouseInstallHandler(std::uint16_t mask) {
    if (present()) driver().setHandler(mask, mouseEventHandler);
}

bool leftPressed() {
    return testAndClear(2);
}
bool leftReleased() {
    return testAndClear(4);
}
bool rightPressed() {
    return testAndClear(8);
}
bool rightReleased() {
    return testAndClear(16);
}
bool middleReleased() {
    return testAndClear(64);
}
bool mouseMoved() {
    return testAndClear(1);
}

// The last position is kept, so mouseInRect still has one to compare.
void clearMouseEvents() {
    mouseState().mouseEvents = 0;
    mouseState().mouseLastButtons = 0;
}

// Tests the position the handler stored, not the driver's present one; the edges belong to the
// rectangle. Corners are compared as 16-bit unsigned values, so an x1 of -1 becomes 65535 and does
// not mean "left of the screen".
bool mouseInRect(int x1, int y1, int x2, int y2) {
    platform::machine().poll(platform::PollKind::pointer);
    const MouseState& mouse = mouseState();
    auto unsignedValue = [](int v) { return static_cast<std::uint16_t>(v); };
    return unsignedValue(x1) <= mouse.mouseLastX && mouse.mouseLastX <= unsignedValue(x2) &&
           unsignedValue(y1) <= mouse.mouseLastY && mouse.mouseLastY <= unsignedValue(y2);
}

void mouseInit() {
    MouseState& mouse = mouseState();
    // The record is emptied before the reset, which writes the button count into it. mousePresent
    // must be stored before the calls below, since each of them tests it.
    mouse = MouseState{};
    core::state().mousePresent = mouseReset();
    if (!present()) return;
    mouseTextPointer();
    // 127 sets bits 0 to 6, which include every bit the queries above test.
    mouse.eventMask = 127;
    mouseInstallHandler(mouse.eventMask);
    mouseShape(0);
}

void mouseDone() {
    core::state().mousePresent = mouseReset();
    mouseHide();
    platform::machine().graphics().close();
}

}  // namespace shell
