#pragma once
// Which node goes into which area of the five-branch view: three generations of rows around
// the current node (each node among its siblings), five children at a time and seven
// grandchildren under each. Nodes are recognised by their names, as the rows show them.
#include <array>

#include "view/five_branch_layout.h"

namespace view {

// Slots 0 to 60; nullptr where no node is shown.
template <typename Node>
using FiveBranchSlots = std::array<Node*, fiveArea::changeName + 1>;

template <typename Node>
struct FiveChildBatch {
    Node* start = nullptr;         // the first child of the batch on screen
    Node* continuation = nullptr;  // the first child of the batch a click on the current node shows
    bool hint = false;             // the current node has more children than the batch shows
    bool moreLeft = false;         // some node had more children; stays set while the view is open
    Node* nodeShown = nullptr;     // the current node of the last redraw
};

// Fills slots 1 to 55 around `current` and updates the batch. The continuation is shown when
// `current` has the name of the node shown at the previous redraw and more-left is set.
template <typename Node>
void fillFiveBranchSlots(Node& current, FiveChildBatch<Node>& batch, FiveBranchSlots<Node>& slots);

// The next redraw shows the batch on screen again.
template <typename Node>
void keepBatch(FiveChildBatch<Node>& batch) {
    batch.continuation = batch.start;
}

}  // namespace view
