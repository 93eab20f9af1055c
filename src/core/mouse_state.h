#pragma once
// What the programs' mouse module records of the driver: the event bits and the last position
// its handler was given, and the driver's button count. Whether a driver answered is
// mousePresent in the program state.
#include <cstdint>

namespace core {

struct MouseState {
    std::uint16_t mouseButtonCount = 0;
    // Bit 0 moved, 1 left pressed, 2 left released, 3 right pressed, 4 right released,
    // 5 middle pressed, 6 middle released.
    std::uint16_t mouseEvents = 0;
    std::uint16_t mouseLastButtons = 0;
    std::uint16_t mouseLastX = 0;
    std::uint16_t mouseLastY = 0;
    std::uint16_t eventMask = 127;
    // Where the keys have put the pointer of the menus while no driver answered; it starts on
    // the first row of the FILE menu.
    int keyPointerX = 80;
    int keyPointerY = 24;
};

}  // namespace core
