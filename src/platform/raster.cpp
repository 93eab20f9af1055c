#include "platform/raster.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

void drawLine(Framebuffer& frame, int x1, int y1, int x2, int y2, std::uint16_t pattern,
              int thickness, std::uint8_t colour) {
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
    int half = thickness >= 3 ? 1 : 0;
    // Bresenham: decision tracks twice the distance from the ideal line, in units of major.
    int decision = 2 * minor - major;
    int minorOffset = 0;
    for (int step = 0; step <= major; ++step) {
        int index = reversed ? major - step : step;
        if (pattern & (0x8000 >> (index & 15))) {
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
    for (int y = top; y <= bottom; ++y) {
        std::uint8_t row = pattern[y & 7];
        for (int x = left; x <= right; ++x)
            frame.pixels[y * frame.width + x] = (row & (0x80 >> (x & 7))) ? colour : 0;
    }
}

}  // namespace platform
