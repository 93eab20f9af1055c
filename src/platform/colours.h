#pragma once
// The 16 colours of the colour text screen and of the graphics adapters' default palette, by
// the numbers the console and the graphics library take.

namespace platform::colour {

enum Colour : int {
    black = 0,
    blue = 1,
    green = 2,
    cyan = 3,
    red = 4,
    magenta = 5,
    brown = 6,
    lightGrey = 7,
    darkGrey = 8,
    lightBlue = 9,
    lightGreen = 10,
    lightCyan = 11,
    lightRed = 12,
    lightMagenta = 13,
    yellow = 14,
    white = 15,
};

// Added to a text colour, the text blinks.
constexpr int blinking = 128;

}  // namespace platform::colour
