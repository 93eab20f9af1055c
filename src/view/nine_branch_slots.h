#pragma once
// Which node goes into which area of the nine-branch view. The slot table is rebuilt from the
// tree at every redraw and is what a click is resolved against. Only the neighbourhood of the
// current node is visited, so a redraw costs the same in a tree of any size.
#include <array>

#include "view/nine_branch_layout.h"

namespace view {

// The order in which the nine child areas are filled.
enum class PlacingOrder { descending, zigzag, reverseZigzag };
PlacingOrder nextPlacingOrder(PlacingOrder order);

// Slots 0 to 120 (115-118 are saldoma's bookmarks); nullptr where no node is shown. A
// grandchild slot ending in 8 may hold a ninth grandchild, which has no area.
template <typename Node>
using NineBranchSlots = std::array<Node*, nineArea::lastSaldoma + 1>;

// The current node's children are shown nine at a time.
template <typename Node>
struct ChildBatch {
    Node* start = nullptr;      // the first child of the batch on screen
    Node* nextStart = nullptr;  // the first child of the batch a click on the current node shows
    bool more = false;          // the current node has more children than one batch
    Node* nodeShown = nullptr;  // the current node of the last redraw
};

// Fills slots 1 to 105 around `current` and updates the batch. The next batch is shown when
// `current` is the node shown at the previous redraw and the more flag is set; after the last
// batch the first comes again.
template <typename Node>
void fillNineBranchSlots(Node& current, PlacingOrder order, ChildBatch<Node>& batch,
                         NineBranchSlots<Node>& slots);

// The next redraw shows the batch on screen again.
template <typename Node>
void keepBatch(ChildBatch<Node>& batch) {
    batch.nextStart = batch.start;
}

}  // namespace view
