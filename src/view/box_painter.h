#pragma once
// The drawing steps both views repeat: solid bars, one-pixel frames and texts of the small
// stroked font at size 4.
#include <string_view>

#include "platform/graphics.h"
#include "view/area_table.h"

namespace view {

constexpr int viewTextSize = 4;

class BoxPainter {
  public:
    explicit BoxPainter(platform::Graphics& graphics) : graphics_(graphics) {}

    platform::Graphics& graphics() { return graphics_; }

    // The whole screen in one colour.
    void clear(int colour);
    void fill(const Area& area, int colour);
    // A one-pixel solid rectangle `outside` pixels outside the area, in the current colour.
    void frame(const Area& area, int outside = 0);
    void text(int x, int y, std::string_view cp437);
    void uprightText(int x, int y, std::string_view cp437);
    void setColour(int colour) { graphics_.setColour(colour); }

  private:
    platform::Graphics& graphics_;
};

}  // namespace view
