#pragma once
// A picture of colour numbers to draw the demonstration photographs on, with the few shapes
// they need. Everything is whole-number arithmetic, so every run draws the same bytes.
#include <cstdint>
#include <utility>
#include <vector>

namespace demo {

struct Point {
    int x, y;
};

class Canvas {
  public:
    Canvas(int width, int height, std::uint8_t background);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint8_t at(int x, int y) const { return pixels_[y * width_ + x]; }
    void set(int x, int y, std::uint8_t colour);

    // Corners included.
    void rectangle(int x1, int y1, int x2, int y2, std::uint8_t colour);
    void disc(int centreX, int centreY, int radius, std::uint8_t colour);
    // The convex or concave polygon through the corners, filled row by row.
    void polygon(const std::vector<Point>& corners, std::uint8_t colour);
    void line(Point from, Point to, std::uint8_t colour);

  private:
    int width_, height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace demo
