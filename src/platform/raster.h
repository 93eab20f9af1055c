#pragma once
// Pixel-level drawing on a framebuffer for the graphics library: patterned lines of one or
// three pixels' width and rectangles filled with an 8 x 8 pattern. Colours arrive already
// reduced to the mode's colour numbers.
#include <array>
#include <cstdint>

#include "platform/video.h"

namespace platform {

// Bit 15 of a line pattern governs the first pixel of a line, bit 14 the second, and so on,
// repeating every 16 pixels; each line starts the pattern afresh.
// Pre: thickness is 1 or 3. A thick line is three parallel lines, one pixel apart across the
// line's major direction, each carrying the same pattern.
void drawLine(Framebuffer& frame, int x1, int y1, int x2, int y2, std::uint16_t pattern,
              int thickness, std::uint8_t colour);

// Rows of 8 pixels, bit 7 leftmost; set bits take the colour, clear bits the background
// colour 0. The pattern is anchored at the screen's origin, so neighbouring bars line up.
using FillPattern = std::array<std::uint8_t, 8>;
// Corners in any order, both included.
void fillRectangle(Framebuffer& frame, int x1, int y1, int x2, int y2, const FillPattern& pattern,
                   std::uint8_t colour);

}  // namespace platform
