#pragma once
// Where the nine-branch view puts things: the current node's parent on top, the current node
// among its siblings below it, up to nine children in two rows, each child with up to eight
// grandchildren standing upright under it, and the buttons along the bottom edge.
#include "view/area_table.h"

namespace view {

namespace nineArea {
constexpr int exit = 99;
constexpr int firstSibling = 100, current = 102, lastSibling = 104, parent = 105;
constexpr int help = 106, add = 107, search = 108, remove = 109, colour = 110, secondLine = 111,
              placing = 112, root = 113, editor = 114;
constexpr int firstBookmark = 115, lastBookmark = 118;
// The highest area a click is tested against.
constexpr int lastKantelvo = 114, lastSaldoma = 120;
// No area was hit.
constexpr int none = 188;

// The grandchild areas of the child in area `child` (1..9) start here; eight have rectangles.
constexpr int firstGrandchild(int child) {
    return 10 * child;
}
// Areas 10 to 98 whose number ends in 0 to 7.
constexpr bool isGrandchild(int area) {
    return area >= 10 && area <= 98 && area % 10 <= 7;
}
}  // namespace nineArea

// The sizes the drawing needs besides the rectangles.
struct NineBranchMetrics {
    int gap = 0;              // r: between boxes of a row
    int boxWidth = 0;         // s
    int tallHeight = 0;       // t: a grandchild box
    int boxHeight = 0;        // h
    int unit = 0;             // v: between the rows
    int grandchildWidth = 0;  // g
};

struct NineBranchGeometry {
    NineBranchMetrics metrics;
    AreaTable areas{nineArea::lastSaldoma};
};

// The node areas come from `layout` (the extent the white state reduces), the buttons from
// `buttons` (the screen's own extent); the bookmark areas only when `withBookmarks`.
NineBranchGeometry nineBranchGeometry(Extent layout, Extent buttons, bool withBookmarks);

}  // namespace view
