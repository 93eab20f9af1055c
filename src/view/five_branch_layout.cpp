/*
 * Turns a screen's extent into the pixel rectangles that the five-branch view draws in and tests
 * clicks against. The sizes come first, as whole-number fractions of the extent, and the
 * rectangles are laid out from them, with the grandchildren placed under child boxes already set.
 * Nothing is kept between calls.
 */
#include "view/five_branch_layout.h"

namespace view {
namespace {

constexpr int leftMargin = 8;
constexpr int buttonHeight = 30, exitWidth = 80;

FiveBranchMetrics metricsOf(Extent screen) {
    FiveBranchMetrics m;
    m.unit = screen.maxX / 47;
    m.smallGap = m.unit / 3;
    // Seven grandchild boxes and the six gaps between them span exactly one child box: with maxX
    // 639, unit is 13, smallGap 4 and boxWidth 24 + 91 = 115.
    m.boxWidth = 6 * m.smallGap + 7 * m.unit;
    m.third = screen.maxY / 3;
    m.boxHeight = m.third / 4;
    m.rowGap = m.boxHeight / 2;
    return m;
}

}  // namespace

FiveBranchGeometry fiveBranchGeometry(Extent screen) {
    FiveBranchGeometry geometry;
    const FiveBranchMetrics& m = geometry.metrics = metricsOf(screen);
    AreaTable& areas = geometry.areas;

    for (int row = 0; row < 4; ++row) {
        int x = leftMargin;
        const int y1 = row * (m.boxHeight + m.rowGap);
        for (int column = 0; column < 5; ++column) {
            // Areas count from 1 along the rows, so row 2, column 2 is 13, the current node, and
            // row 3 starts at 16, the first child.
            areas.set(1 + 5 * row + column, {x, x + m.boxWidth, y1, y1 + m.boxHeight});
            x += m.boxWidth + m.unit;
        }
    }

    // Reads a child box back, so the rows above must be set first.
    const int y1 = areas[fiveArea::lastChild].y2 + m.rowGap;
    for (int child = fiveArea::firstChild; child <= fiveArea::lastChild; ++child) {
        int x = areas[child].x1;
        for (int area = fiveArea::firstGrandchild(child);
             area < fiveArea::firstGrandchild(child) + 7; ++area) {
            areas.set(area, {x, x + m.unit, y1, y1 + m.third});
            x += m.unit + m.smallGap;
        }
    }

    const int X = screen.maxX, Y = screen.maxY;
    areas.set(fiveArea::exit, {X - exitWidth, X, Y - buttonHeight, Y});
    int x = 0;
    for (int area = fiveArea::help; area <= fiveArea::changeName; ++area) {
        areas.set(area, {x, x + X / 7, Y - buttonHeight, Y});
        x += X / 7 + 4;
    }
    areas.clipTo(screen);
    return geometry;
}

}  // namespace view
