/*
 * Paints shapes into a picture of one byte per pixel, held row by row. Every shape ends in set(),
 * which drops points outside the picture, so a shape may run over the edge. A later shape replaces
 * what lies under it, so the order of calls decides what is in front.
 */
#include "canvas.h"

#include <algorithm>
#include <cstdlib>

namespace demo {

Canvas::Canvas(int width, int height, std::uint8_t background)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * height, background) {}

void Canvas::set(int x, int y, std::uint8_t colour) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[y * width_ + x] = colour;
}

void Canvas::rectangle(int x1, int y1, int x2, int y2, std::uint8_t colour) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) set(x, y, colour);
}

void Canvas::disc(int centreX, int centreY, int radius, std::uint8_t colour) {
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x)
            if (x * x + y * y <= radius * radius) set(centreX + x, centreY + y, colour);
}

void Canvas::polygon(const std::vector<Point>& corners, std::uint8_t colour) {
    int top = height_, bottom = -1;
    for (const Point& corner : corners)
        top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
    for (int y = std::max(top, 0); y <= std::min(bottom, height_ - 1); ++y) {
        // Where the edges cross the middle of this row, sorted: the spans between pairs are inside.
        std::vector<int> crossings;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Point a = corners[i], b = corners[(i + 1) % corners.size()];
            // An edge counts from its upper end down to, but not including, its lower end. A
            // corner passed on the way down thus counts once and crossings come in pairs, and the
            // lowest row stays unpainted. Level edges are skipped, which keeps the divisor below
            // from being zero.
            if ((a.y <= y) == (b.y <= y)) continue;
            crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            for (int x = crossings[i]; x <= crossings[i + 1]; ++x) set(x, y, colour);
    }
}

void Canvas::line(Point from, Point to, std::uint8_t colour) {
    const int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1, stepY = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        set(from.x, from.y, colour);
        if (from.x == to.x && from.y == to.y) return;
        // Both tests need the error from before either step. From (0, 3) to (12, 0) it starts at 9
        // and the line goes on to (1, 3) and (2, 2).
        const int twice = 2 * error;
        if (twice >= dy) error += dy, from.x += stepX;
        if (twice <= dx) error += dx, from.y += stepY;
    }
}

}  // namespace demo
