/*
 * Works out the pixel area of each node box, button and bookmark. nineBranchGeometry scales the
 * box sizes from the layout extent, then stacks the rows downwards, each starting from the bottom
 * of one already placed, so the order of the steps matters. Buttons are measured from an extent of
 * their own, which also limits all areas at the end.
 */
#include "view/nine_branch_layout.h"

namespace view {
namespace {

constexpr int leftMargin = 6;
constexpr int buttonHeight = 20;

// Integer division rounds down. An extent of 639 by 479 gives gap 15, boxWidth 114, tallHeight
// 119, boxHeight 34, unit 9 and grandchildWidth 12; five boxes with four gaps then end at 636.
NineBranchMetrics metricsOf(Extent layout) {
    NineBranchMetrics m;
    m.gap = layout.maxX / 40;
    m.boxWidth = (10 * layout.maxX) / 56;
    m.tallHeight = layout.maxY / 4;
    m.boxHeight = (4 * m.tallHeight) / 14;
    m.unit = m.tallHeight / 12;
    m.grandchildWidth = layout.maxX / 50;
    return m;
}

// Eight upright boxes side by side from x, each a grandchild width wide.
void placeGrandchildren(AreaTable& areas, const NineBranchMetrics& m, int child, int x, int y1) {
    for (int area = nineArea::firstGrandchild(child); area <= nineArea::firstGrandchild(child) + 7;
         ++area) {
        areas.set(area, {x, x + m.grandchildWidth, y1, y1 + m.tallHeight});
        x += m.grandchildWidth + m.grandchildWidth / 4;
    }
}

void placeNodeAreas(AreaTable& areas, const NineBranchMetrics& m) {
    const int s = m.boxWidth, r = m.gap, h = m.boxHeight, v = m.unit;
    // Two boxes and two gaps in, so the parent stands exactly above the third sibling.
    const int parentX = 2 * s + leftMargin + 2 * r;
    areas.set(nineArea::parent, {parentX, parentX + s, 0, h});

    const int siblingsY = h + (3 * v) / 2;
    int x = leftMargin;
    for (int area = nineArea::firstSibling; area <= nineArea::lastSibling; ++area) {
        areas.set(area, {x, x + s, siblingsY, siblingsY + h});
        x += s + r;
    }

    const int upperY = 2 * v + areas[101].y2;
    // Shifts this row half a column, so that the lines to children 1 to 5 pass between its boxes:
    // at width 639 child 2's line runs at 192, between boxes ending at 185 and starting at 200.
    x = s / 2 + leftMargin - r / 2;
    for (int child = 6; child <= 9; ++child) {
        areas.set(child, {x + r, x + r + s, upperY, upperY + h});
        x += r + s;
    }
    for (int child = 6; child <= 9; ++child)
        placeGrandchildren(areas, m, child, areas[child].x1, areas[6].y2 + v);

    const int lowerY = (3 * v) / 2 + areas[61].y2;
    x = leftMargin;
    for (int child = 1; child <= 5; ++child) {
        areas.set(child, {x, x + s, lowerY, lowerY + h});
        x += s + r;
    }
    for (int child = 1; child <= 5; ++child)
        placeGrandchildren(areas, m, child, areas[child].x1, areas[1].y2 + v);
}

void placeButtons(AreaTable& areas, Extent screen) {
    const int X = screen.maxX, Y = screen.maxY, top = Y - buttonHeight;
    areas.set(nineArea::help, {0, X / 20, top, Y});
    int x = areas[nineArea::help].x2 + 5;
    for (int area = nineArea::add; area <= nineArea::editor; ++area) {
        areas.set(area, {x, x + X / 10, top, Y});
        x += X / 10 + 4;
    }
    // Measured from the right edge, independent of the row of buttons before it.
    areas.set(nineArea::exit, {X - X / 10, X, top, Y});
}

void placeBookmarks(AreaTable& areas, const NineBranchMetrics& m) {
    // Read from the table, so placeNodeAreas must have run.
    const Area& parent = areas[nineArea::parent];
    int x = leftMargin;
    for (int area = nineArea::firstBookmark; area <= nineArea::lastBookmark; ++area) {
        areas.set(area, {x, x + m.boxWidth / 2, parent.y1, parent.y1 + m.boxHeight});
        x += m.boxWidth / 2 + m.gap / 2;
    }
}

}  // namespace

NineBranchGeometry nineBranchGeometry(Extent layout, Extent buttons, bool withBookmarks) {
    NineBranchGeometry geometry;
    geometry.metrics = metricsOf(layout);
    placeNodeAreas(geometry.areas, geometry.metrics);
    placeButtons(geometry.areas, buttons);
    if (withBookmarks) placeBookmarks(geometry.areas, geometry.metrics);
    geometry.areas.clipTo(buttons);
    return geometry;
}

}  // namespace view
