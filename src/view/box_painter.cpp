/*
 * Each drawing step first sets the fill, line or text style it depends on, so the steps can be
 * mixed in any order. Frames and texts take the current colour as they find it, so setColour has
 * to come before them.
 */
#include "view/box_painter.h"

namespace view {

using platform::Font;
using platform::TextDirection;

void BoxPainter::clear(int colour) {
    graphics_.setFillStyle(platform::FillStyle::solid, colour);
    graphics_.bar(0, 0, graphics_.maxX(), graphics_.maxY());
}

void BoxPainter::fill(const Area& area, int colour) {
    graphics_.setFillStyle(platform::FillStyle::solid, colour);
    graphics_.bar(area.x1, area.y1, area.x2, area.y2);
}

void BoxPainter::frame(const Area& area, int outside) {
    graphics_.setLineStyle(platform::LineStyle::solid, platform::normalWidth);
    graphics_.rectangle(area.x1 - outside, area.y1 - outside, area.x2 + outside, area.y2 + outside);
}

void BoxPainter::text(int x, int y, std::string_view cp437) {
    graphics_.setTextStyle(Font::small, TextDirection::horizontal, viewTextSize);
    graphics_.outTextXY(x, y, cp437);
}

void BoxPainter::uprightText(int x, int y, std::string_view cp437) {
    graphics_.setTextStyle(Font::small, TextDirection::vertical, viewTextSize);
    graphics_.outTextXY(x, y, cp437);
    // Back to horizontal, so that text written next straight through graphics() does not come out
    // upright.
    graphics_.setTextStyle(Font::small, TextDirection::horizontal, viewTextSize);
}

}  // namespace view
