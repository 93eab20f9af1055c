#pragma once
// PCX files of the demonstration photographs: the 128-byte header, the lines run-length encoded
// (runs of up to 63 equal bytes; a lone byte below 192 stands for itself), and for 256 colours
// the byte 12 and the palette after the lines.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

namespace demo {

struct PaletteColour {
    std::uint8_t red, green, blue;
};

// 16 colours in four planes of one bit, the colours in the header.
std::string pcxOf16Colours(const Canvas& canvas, const std::array<PaletteColour, 16>& palette);
// 256 colours of one byte, the palette at the end.
std::string pcxOf256Colours(const Canvas& canvas, const std::vector<PaletteColour>& palette);
// Two colours in one plane of one bit, the two colours first in the header.
std::string pcxOf2Colours(const Canvas& canvas, PaletteColour off, PaletteColour on);

}  // namespace demo
