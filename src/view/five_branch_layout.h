#pragma once
// Where the five-branch view puts things: four rows of five boxes (the grandparent's
// generation, the parent's, the current node's and its children), the grandchildren standing
// upright in seven narrow boxes under each child, and the buttons along the bottom edge.
#include "view/area_table.h"

namespace view {

namespace fiveArea {
constexpr int grandparent = 3, parent = 8, current = 13;
constexpr int firstChild = 16, lastChild = 20;
constexpr int firstGrandchildArea = 21, lastNode = 55;
constexpr int exit = 56, help = 57, combine = 58, makeRoot = 59, changeName = 60;
// No area was hit.
constexpr int none = 100;

// The seven grandchild areas of the child in area c (16..20) start here.
constexpr int firstGrandchild(int child) {
    return 7 * child - 91;
}
}  // namespace fiveArea

struct FiveBranchMetrics {
    int unit = 0;       // u: between boxes of a row; a grandchild box's width
    int smallGap = 0;   // q: between grandchild boxes
    int boxWidth = 0;   // b
    int third = 0;      // z: a grandchild box's height
    int boxHeight = 0;  // h
    int rowGap = 0;     // v
};

struct FiveBranchGeometry {
    FiveBranchMetrics metrics;
    AreaTable areas{fiveArea::changeName};
};

FiveBranchGeometry fiveBranchGeometry(Extent screen);

}  // namespace view
