#pragma once
// The picture of the five-branch view: the background, the four rows of boxes, the upright
// grandchild boxes, the dotted lines from each generation to the next, the hint and the ">"
// marks of nodes with children. Drawn from the areas and the labels of one redraw.
#include "platform/graphics.h"
#include "view/five_branch_layout.h"
#include "view/node_labels.h"

namespace view {

struct FiveBranchLook {
    int background = 8;
    int graphicsDriver = 9;
    int graphicsMode = 2;
    bool hint = false;  // the current node has more children than the row shows
};

using FiveBranchLabels = NodeLabels<fiveArea::changeName + 1>;

// Clears the screen and draws everything but the buttons.
void drawFiveBranchTree(platform::Graphics& graphics, const FiveBranchGeometry& geometry,
                        const FiveBranchLabels& labels, const FiveBranchLook& look);

}  // namespace view
