#include "platform/raster.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

bool patternOn(std::uint16_t pattern, int index) {
    return pattern & (0x8000 >> (index & 15));
}

// A line along a row or a column: the pixels are written straight into the framebuffer, each
// row (or column) of a thick line cut to the screen once. The pattern index of a pixel is its
// distance from (x1, y1), as on the stepped path.
void drawRowOrColumn(Framebuffer& frame, int x1, int y1, int x2, int y2, std::uint16_t pattern,
                     int half, std::uint8_t colour) {
    const bool horizontal = y1 == y2;
    const int start = horizontal ? x1 : y1, end = horizontal ? x2 : y2;
    const int across = horizontal ? y1 : x1;
    const int limit = (horizontal ? frame.width : frame.height) - 1;
    const int acrossLimit = (horizontal ? frame.height : frame.width) - 1;
    const int first = std::max(std::min(start, end), 0),
              last = std::min(std::max(start, end), limit);
    if (first > last) return;
    for (int offset = -half; offset <= half; ++offset) {
        const int line = across + offset;
        if (line < 0 || line > acrossLimit) continue;
        if (horizontal && pattern == 0xFFFF) {
            std::uint8_t* row = frame.pixels.data() + static_cast<std::size_t>(line) * frame.width;
            std::fill(row + first, row + last + 1, colour);
            continue;
        }
        for (int along = first; along <= last; ++along) {
            if (!patternOn(pattern, std::abs(along - start))) continue;
            const int x = horizontal ? along : line, y = horizontal ? line : along;
            frame.pixels[static_cast<std::size_t>(y) * frame.width + x] = colour;
        }
    }
}

}  // namespace

void drawLine(Framebuffer& frame, int x1, int y1, int x2, int y2, std::uint16_t pattern,
              int thickness, std::uint8_t colour) {
    int half = thickness >= 3 ? 1 : 0;
    if (x1 == x2 || y1 == y2) return drawRowOrColumn(frame, x1, y1, x2, y2, pattern, half, colour);
    bool mostlyHorizontal = std::abs(x2 - x1) >= std::abs(y2 - y1);
    // The pixels are chosen walking from the end with the smaller major coordinate, so a line
    // and its reverse cover the same pixels; the pattern still starts at (x1, y1).
    bool reversed = mostlyHorizontal ? x1 > x2 : y1 > y2;
    if (reversed) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    int major = mostlyHorizontal ? x2 - x1 : y2 - y1;
    int minor = std::abs(mostlyHorizontal ? y2 - y1 : x2 - x1);
    int minorStep = (mostlyHorizontal ? y2 >= y1 : x2 >= x1) ? 1 : -1;
    // Bresenham: decision tracks twice the distance from the ideal line, in units of major.
    int decision = 2 * minor - major;
    int minorOffset = 0;
    for (int step = 0; step <= major; ++step) {
        int index = reversed ? major - step : step;
        if (patternOn(pattern, index)) {
            int x = mostlyHorizontal ? x1 + step : x1 + minorOffset;
            int y = mostlyHorizontal ? y1 + minorOffset : y1 + step;
            for (int across = -half; across <= half; ++across) {
                if (mostlyHorizontal)
                    frame.set(x, y + across, colour);
                else
                    frame.set(x + across, y, colour);
            }
        }
        if (decision > 0) {
            minorOffset += minorStep;
            decision -= 2 * major;
        }
        decision += 2 * minor;
    }
}

void fillRectangle(Framebuffer& frame, int x1, int y1, int x2, int y2, const FillPattern& pattern,
                   std::uint8_t colour) {
    int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), frame.width - 1);
    int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), frame.height - 1);
    if (left > right) return;
    for (int y = top; y <= bottom; ++y) {
        std::uint8_t bits = pattern[y & 7];
        std::uint8_t* row = frame.pixels.data() + static_cast<std::size_t>(y) * frame.width;
        // Whole rows of one colour (the solid and empty fills) are filled in one go.
        if (bits == 0xFF || bits == 0x00) {
            std::fill(row + left, row + right + 1, bits ? colour : std::uint8_t{0});
            continue;
        }
        std::uint8_t tile[8];
        for (int bit = 0; bit < 8; ++bit) tile[bit] = (bits & (0x80 >> bit)) ? colour : 0;
        for (int x = left; x <= right; ++x) row[x] = tile[x & 7];
    }
}

}  // namespace platform
