#pragma once
// Text of the graphics library on a framebuffer: the 8 x 8 default font, each pixel a block of
// size x size, and the small stroked font, scaled so that at size 4 a line is about 10 pixels
// high and a letter about 6 pixels wide.
#include <cstdint>
#include <string_view>

#include "platform/graphics.h"
#include "platform/stroke_stamps.h"
#include "platform/video.h"

namespace platform {

struct TextLook {
    Font font = Font::defaultFont;
    TextDirection direction = TextDirection::horizontal;
    int size = 1;  // Pre: 1..10
};

// Length along the text, in pixels, whatever the direction; the sum of the characters'
// advances, each rounded to whole pixels on its own.
int textAdvance(const TextLook& look, std::string_view cp437);
// Height of a line across the text.
int textLineHeight(const TextLook& look);

// Horizontal text has its top-left at (x, y). Vertical text is turned a quarter turn
// counter-clockwise: it reads upward from the bottom of a box of textLineHeight x textAdvance
// whose top-left is (x, y). Only the character's own pixels are set.
void drawText(Framebuffer& frame, int x, int y, std::string_view cp437, const TextLook& look,
              std::uint8_t colour, StrokeStamps& stamps);

}  // namespace platform
