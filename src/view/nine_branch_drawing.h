#pragma once
// The picture of the nine-branch view: the background, the node boxes of every class with
// their texts and marks, the dashed lines from the current node to its children, and saldoma's
// bookmark areas. Drawn from the areas and the labels of one redraw.
#include "platform/graphics.h"
#include "view/nine_branch_layout.h"
#include "view/node_labels.h"

namespace view {

// The four colour states: plain, bright (B), framed (B and F) and white (F and W).
struct ColourState {
    int number = 0;
    bool bright() const { return number == 1 || number == 2; }
    bool framed() const { return number == 2 || number == 3; }
    bool white() const { return number == 3; }
    ColourState next() const { return {(number + 1) % 4}; }
};

struct NineBranchLook {
    ColourState colours;
    bool alternateSecondLine = false;
    int nameWidth = 19;        // characters of a name in a child, sibling, parent or current box
    int grandchildWidth = 14;  // characters of an upright grandchild box
    int background = 8;
    int graphicsMode = 2;  // second lines are drawn above mode 0
    bool more = false;     // the hint under the parent
    bool saldoma = false;
};

using NineBranchLabels = NodeLabels<nineArea::lastSaldoma + 1>;

// The colour the screen is cleared with: the view's background, black when framed, white in
// the white state.
int nineBranchBackground(const NineBranchLook& look);

// Clears the screen and draws everything but the buttons.
void drawNineBranchTree(platform::Graphics& graphics, const NineBranchGeometry& geometry,
                        const NineBranchLabels& labels, const NineBranchLook& look);

}  // namespace view
