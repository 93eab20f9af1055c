/*
 * Serves the pointer from the mouse driver when one is present, and otherwise from keyPointerX and
 * keyPointerY in the shared mouse state. Without a driver, keyClickWithoutMouse turns keys into
 * moves through pointerMoveTo, which holds the position on the screen.
 */
#include "shell/menu_pointer.h"

#include <algorithm>

#include "core/program_state.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "shell/mouse.h"

namespace shell {
namespace {

using platform::machine;

constexpr int cellPixels = 8, textScreenWidth = 640;

bool mouseDriver() {
    return core::state().mousePresent;
}

}  // namespace

int pointerX() {
    if (mouseDriver()) return mouseX();
    machine().poll(platform::PollKind::pointer);
    return mouseState().keyPointerX;
}

int pointerY() {
    if (mouseDriver()) return mouseY();
    machine().poll(platform::PollKind::pointer);
    return mouseState().keyPointerY;
}

void pointerMoveTo(int x, int y) {
    if (mouseDriver()) {
        mouseMoveTo(x, y);
        return;
    }
    MouseState& mouse = mouseState();
    mouse.keyPointerX = std::clamp(x, 0, textScreenWidth - 1);
    // With 25 rows the largest y is 25 * 8 - 1 = 199, so Down from y 195 gives 203 and stops at
    // 199.
    mouse.keyPointerY = std::clamp(y, 0, platform::screen().rows() * cellPixels - 1);
}

bool keyClickWithoutMouse() {
    if (mouseDriver() || !machine().keyPressed()) return false;
    std::uint8_t key = machine().readKey();
    // A zero byte announces an extended key; its scan code must be read too, or it would pass for
    // the next key.
    if (key == 0) {
        std::uint8_t scanCode = machine().readKey();
        if (scanCode == platform::scan::up) pointerMoveTo(pointerX(), pointerY() - cellPixels);
        if (scanCode == platform::scan::down) pointerMoveTo(pointerX(), pointerY() + cellPixels);
        return false;
    }
    return key == platform::keys::enter || key == platform::keys::space;
}

}  // namespace shell
