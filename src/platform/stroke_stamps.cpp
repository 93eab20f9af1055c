#include "platform/stroke_stamps.h"

#include <cmath>

#include "platform/fonts.h"
#include "platform/raster.h"

namespace platform {

// Points are placed by truncation, so the cell's bottom edge (32 units) still falls on its last
// pixel row.
int strokeUnitsToPixels(int units, int size) {
    return static_cast<int>(std::floor(units * (size * 3 / 40.0)));
}

const std::vector<StrokeStamps::Pixel>& StrokeStamps::pixels(std::uint8_t character, int size,
                                                             bool vertical) {
    std::optional<std::vector<Pixel>>& stamp =
        stamps_[(character * 10 + (size - 1)) * 2 + (vertical ? 1 : 0)];
    if (!stamp) stamp = strokePixels(character, size, vertical);
    return *stamp;
}

// The strokes drawn once on a scratch screen around its middle. A line's pixels only move with
// its ends, so they hold wherever the character is drawn.
std::vector<StrokeStamps::Pixel> StrokeStamps::strokePixels(std::uint8_t character, int size,
                                                            bool vertical) {
    // Room for every stroke point a signed byte can give at the largest size.
    constexpr int middle = 128;
    Framebuffer scratch{2 * middle, 2 * middle, 2, std::vector<std::uint8_t>(4 * middle * middle)};
    int previousX = 0, previousY = 0;
    for (const StrokePoint& point : strokeGlyph(character).points) {
        const int u = strokeUnitsToPixels(point.x, size), v = strokeUnitsToPixels(point.y, size);
        const int x = vertical ? middle + v : middle + u, y = vertical ? middle - u : middle + v;
        if (point.penDown) drawLine(scratch, previousX, previousY, x, y, 0xFFFF, 1, 1);
        previousX = x;
        previousY = y;
    }
    std::vector<Pixel> pixels;
    for (int y = 0; y < scratch.height; ++y)
        for (int x = 0; x < scratch.width; ++x)
            if (scratch.at(x, y)) pixels.push_back({x - middle, y - middle});
    return pixels;
}

}  // namespace platform
