#pragma once
// The video BIOS's teletype output on a graphics screen. Characters are 8 pixels wide and as
// high as the mode's BIOS font: 16 lines on 480-line screens, 14 on 350-line ones, 8 on the
// others. A character paints its whole cell at the graphics cursor, the glyph in the colour and
// the rest in colour 0, and the cursor moves on. Carriage return, line feed and backspace move
// the cursor, the bell paints nothing; past the last column the cursor goes to the next row, and
// past the last row the screen moves up one row of characters.
#include <cstdint>

#include "platform/video.h"

namespace platform {

int graphicsCharacterHeight(const Framebuffer& frame);
void graphicsTeletype(Video& video, std::uint8_t character, std::uint8_t colour);

}  // namespace platform
