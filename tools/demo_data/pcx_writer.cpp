/*
 * Builds complete PCX files in memory, as strings of bytes, from a canvas of colour numbers. The
 * pictures of 2 and 16 colours share one path, which splits each line into bit planes; the
 * 256-colour one takes a byte per dot and adds its palette last. Each line is encoded by itself,
 * so no run crosses into the next line.
 */
#include "pcx_writer.h"

#include <algorithm>

namespace demo {
namespace {

// The two top bits mark a run and the low six hold its length, hence the limit of 63: 192 + 63 is
// 255.
constexpr std::uint8_t runMark = 192;
constexpr int longestRun = 63;

// Low byte first; the value must lie in 0..65535.
void putWord(std::string& bytes, std::size_t offset, int value) {
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>(value >> 8);
}

// Version 5, run-length encoded, at 0, 0, with 75 dots an inch.
std::string header(const Canvas& canvas, int bitsPerPixel, int planes, int bytesPerLine,
                   const std::vector<PaletteColour>& headerColours) {
    std::string bytes(128, '\0');
    bytes[0] = 10, bytes[1] = 5, bytes[2] = 1, bytes[3] = static_cast<char>(bitsPerPixel);
    // The header holds the last column and row, not the size: 320 dots give 319.
    putWord(bytes, 8, canvas.width() - 1);
    putWord(bytes, 10, canvas.height() - 1);
    putWord(bytes, 12, 75);
    putWord(bytes, 14, 75);
    // Sixteen colours fill bytes 16..63; more would run over the fields behind them, such as the
    // plane count at 65.
    for (std::size_t i = 0; i < std::min<std::size_t>(headerColours.size(), 16); ++i) {
        bytes[16 + 3 * i] = static_cast<char>(headerColours[i].red);
        bytes[17 + 3 * i] = static_cast<char>(headerColours[i].green);
        bytes[18 + 3 * i] = static_cast<char>(headerColours[i].blue);
    }
    bytes[65] = static_cast<char>(planes);
    putWord(bytes, 66, bytesPerLine);
    putWord(bytes, 68, 1);  // colour, not grey
    return bytes;
}

void encodeLine(const std::vector<std::uint8_t>& line, std::string& out) {
    for (std::size_t i = 0; i < line.size();) {
        std::size_t run = 1;
        while (i + run < line.size() && run < longestRun && line[i + run] == line[i]) ++run;
        // A lone byte of 192 or more would read as a run mark, so it goes out as a run of one: 200
        // becomes 193, 200. Five zeros become 197, 0.
        if (run > 1 || line[i] >= runMark) out += static_cast<char>(runMark + run);
        out += static_cast<char>(line[i]);
        i += run;
    }
}

// Bit planes of the colours' low bits: `planes` parts of `bytesPerLine` bytes, bit 7 leftmost.
std::vector<std::uint8_t> planeLine(const Canvas& canvas, int y, int planes, int bytesPerLine) {
    std::vector<std::uint8_t> line(static_cast<std::size_t>(planes) * bytesPerLine, 0);
    for (int plane = 0; plane < planes; ++plane)
        for (int x = 0; x < canvas.width(); ++x)
            if ((canvas.at(x, y) >> plane) & 1)
                line[plane * bytesPerLine + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    return line;
}

std::string planarPicture(const Canvas& canvas, int planes,
                          const std::vector<PaletteColour>& headerColours) {
    // Rounds up to whole 16-bit words: 17 dots take 4 bytes.
    const int bytesPerLine = (canvas.width() + 15) / 16 * 2;  // even, as the format asks
    std::string bytes = header(canvas, 1, planes, bytesPerLine, headerColours);
    for (int y = 0; y < canvas.height(); ++y)
        encodeLine(planeLine(canvas, y, planes, bytesPerLine), bytes);
    return bytes;
}

}  // namespace

std::string pcxOf16Colours(const Canvas& canvas, const std::array<PaletteColour, 16>& palette) {
    return planarPicture(canvas, 4, {palette.begin(), palette.end()});
}

std::string pcxOf2Colours(const Canvas& canvas, PaletteColour off, PaletteColour on) {
    return planarPicture(canvas, 1, {off, on});
}

std::string pcxOf256Colours(const Canvas& canvas, const std::vector<PaletteColour>& palette) {
    const int bytesPerLine = (canvas.width() + 1) / 2 * 2;
    std::string bytes = header(canvas, 8, 1, bytesPerLine, {});
    for (int y = 0; y < canvas.height(); ++y) {
        std::vector<std::uint8_t> line(static_cast<std::size_t>(bytesPerLine), 0);
        // An odd width leaves the last byte of the line at 0.
        for (int x = 0; x < canvas.width(); ++x) line[x] = canvas.at(x, y);
        encodeLine(line, bytes);
    }
    bytes += '\x0c';
    for (std::size_t i = 0; i < 256; ++i) {
        // A short palette is filled up with black, because readers look for the byte 12 exactly
        // 769 bytes before the end.
        const PaletteColour colour = i < palette.size() ? palette[i] : PaletteColour{0, 0, 0};
        bytes += {static_cast<char>(colour.red), static_cast<char>(colour.green),
                  static_cast<char>(colour.blue)};
    }
    return bytes;
}

}  // namespace demo
