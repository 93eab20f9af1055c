/*
 * Holds what the five-branch view has on screen between two redraws: the geometry, the slot table
 * and the batch of children. A redraw refills the slots around the node it is given and draws from
 * them, and hit tests and node lookups then answer for that same picture. start() has to run
 * before the first redraw, because drawing and hit testing use the geometry it computes.
 */
#include "view/five_branch_screen.h"

#include "core/program_state.h"
#include "platform/machine.h"
#include "tree/nodes.h"
#include "view/screen_extent.h"
#include "view/view_buttons.h"

namespace view {
namespace {

constexpr int allowanceX = 2;

}  // namespace

template <typename Node>
void FiveBranchScreen<Node>::start() {
    batch_ = {};
    // The extent of the mode in use, so a mode chosen in the graphics dialog since start-up
    // gets its own layout, as in the nine-branch view.
    geometry_ = fiveBranchGeometry(graphicsExtent());
}

template <typename Node>
void FiveBranchScreen<Node>::redraw(Node& current, Redraw kind) {
    // Has to come before the fill, which takes its first child from the continuation.
    if (kind == Redraw::sameBatch) keepBatch(batch_);
    fillFiveBranchSlots(current, batch_, slots_);
    const core::ProgramState& state = core::state();
    FiveBranchLook look;
    look.background = state.backgroundFive;
    look.graphicsDriver = state.graphDriver;
    look.graphicsMode = state.graphMode;
    // Read after the fill, which decides the hint for this redraw.
    look.hint = batch_.hint;
    platform::Graphics& graphics = platform::machine().graphics();
    drawFiveBranchTree(graphics, geometry_, labelsOf(slots_, kind_, false), look);
    drawFiveBranchButtons(graphics, geometry_.areas);
}

template <typename Node>
int FiveBranchScreen<Node>::hitTest(int x, int y) const {
    return geometry_.areas.hit(x, y, 1, fiveArea::changeName, allowanceX, fiveArea::none);
}

template <typename Node>
Node* FiveBranchScreen<Node>::nodeAt(int area) const {
    // Button areas and fiveArea::none end here; none is 100, past the end of the 61 slots.
    if (area < 1 || area > fiveArea::lastNode) return nullptr;
    return slots_[area];
}

template class FiveBranchScreen<tree::PersonNode>;
template class FiveBranchScreen<tree::AccountNode>;

}  // namespace view
