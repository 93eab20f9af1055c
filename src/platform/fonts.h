#pragma once
// Glyphs converted at build time from Debian's font packages (see tools/fontgen).
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// 8 x 16 console glyph of a CP437 byte, one byte a row, bit 7 leftmost.
std::span<const std::uint8_t, 16> glyph8x16(std::uint8_t character);
// 8 x 8 glyph of a CP437 byte: the default graphics font and the 43/50-row console font.
std::span<const std::uint8_t, 8> glyph8x8(std::uint8_t character);

// One stroke of the small stroked font: pen moves in font units, y growing downward from the
// top of the character cell.
struct StrokePoint {
    std::int8_t x, y;
    bool penDown;  // false: move to this point without drawing
};

struct StrokeGlyph {
    std::span<const StrokePoint> points;
    int advance;  // width in font units
};

// The stroked glyph of a CP437 byte (characters the font lacks come back with no points and
// a blank's advance).
StrokeGlyph strokeGlyph(std::uint8_t character);
// Height of a character cell of the stroked font, in font units.
int strokeFontHeight();

}  // namespace platform
