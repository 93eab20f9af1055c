/*
 * Keeps the picture and the click table in step: a redraw fills slots_ from the tree, draws labels
 * and buttons from it, and leaves it for later clicks. hitTest turns a point into an area number
 * through geometry_, and nodeAt turns that number into a node. start() has to run before the first
 * redraw, because it computes the geometry. The extent in core::state() is shared with the rest of
 * the program, so the white state's reductions last until readExtent puts them right.
 */
#include "view/nine_branch_screen.h"

#include <string>

#include "core/program_state.h"
#include "platform/machine.h"
#include "tree/nodes.h"
#include "tree/reserves.h"
#include "view/screen_extent.h"
#include "view/view_buttons.h"

namespace view {
namespace {

using platform::machine;

constexpr int startNameWidth = 19;
constexpr int widthStep = 3, narrowestGrandchild = 7;
constexpr int whiteNarrowingX = 100, whiteNarrowingY = 65;
// saldoma's hit test lets x lie this far outside an area.
constexpr int saldomaAllowanceX = 2;
constexpr int memoryLineLeft = 120, memoryLineY = 10;

int startGrandchildWidth() {
    const core::ProgramState& state = core::state();
    if (state.graphMode == 0) return 9;
    if (state.graphDriver == platform::driver::vga && state.graphMode == 2) return 19;
    return 14;
}

}  // namespace

template <typename Node>
void NineBranchScreen<Node>::start() {
    // Comes before computeGeometry, which works from the extent in core::state(); an extent still
    // lowered would shrink the first picture.
    readExtent();
    resetWidths();
    look_.colours = {};
    look_.alternateSecondLine = false;
    look_.saldoma = core::traits().viewHasBookmarks;
    placing_ = PlacingOrder::descending;
    batch_ = {};
    computeGeometry();
}

template <typename Node>
void NineBranchScreen<Node>::readExtent() {
    const Extent extent = graphicsExtent();
    core::state().screenMaxX = extent.maxX;
    core::state().screenMaxY = extent.maxY;
}

template <typename Node>
void NineBranchScreen<Node>::resetWidths() {
    look_.nameWidth = startNameWidth;
    look_.grandchildWidth = startGrandchildWidth();
}

// With the white flag the program-wide extent is lowered first, and stays lowered until the
// widths run out or the view is left.
template <typename Node>
void NineBranchScreen<Node>::computeGeometry() {
    core::ProgramState& state = core::state();
    // The reduction is taken from whatever the state holds, so a second call in the white state
    // without readExtent between lowers it by another 100 and 65.
    if (look_.colours.white()) {
        state.screenMaxX -= whiteNarrowingX;
        state.screenMaxY -= whiteNarrowingY;
    }
    geometry_ =
        nineBranchGeometry({state.screenMaxX, state.screenMaxY}, graphicsExtent(), look_.saldoma);
}

template <typename Node>
void NineBranchScreen<Node>::nextColourState() {
    look_.colours = look_.colours.next();
    // Into the white state and out of it the areas change size.
    if (look_.colours.number == 3 || look_.colours.number == 0) computeGeometry();
}

template <typename Node>
void NineBranchScreen<Node>::shrinkWidthsWhenWhite() {
    if (!look_.colours.white()) return;
    look_.nameWidth -= widthStep;
    look_.grandchildWidth -= widthStep;
    // From 9 the width falls to 6 and starts over at the first white redraw; 14 goes 11, 8, 5 and
    // 19 goes 16, 13, 10, 7, 4. geometry_ is not recomputed here.
    if (look_.grandchildWidth >= narrowestGrandchild) return;
    resetWidths();
    readExtent();
}

template <typename Node>
void NineBranchScreen<Node>::redraw(Node& current, Redraw kind) {
    // Has to precede the fill, which reads nextStart: set back to start, it yields the same
    // children again instead of the following nine.
    if (kind == Redraw::sameBatch) keepBatch(batch_);
    shrinkWidthsWhenWhite();
    fillNineBranchSlots(current, placing_, batch_, slots_);
    // Bookmarks go in after the fill, which empties the whole table first.
    if (look_.saldoma) {
        const auto& bookmarks = core::treeLinks<Node>().bookmark;
        for (std::size_t i = 0; i < bookmarks.size(); ++i)
            slots_[nineArea::firstBookmark + i] = bookmarks[i];
    }
    const core::ProgramState& state = core::state();
    look_.background = state.backgroundNine;
    look_.graphicsMode = state.graphMode;
    // Copied after the fill, which raises the flag when children are left over.
    look_.more = batch_.more;
    platform::Graphics& graphics = machine().graphics();
    drawNineBranchTree(graphics, geometry_, labelsOf(slots_, kind_, look_.alternateSecondLine),
                       look_);
    drawNineBranchButtons(graphics, geometry_.areas, look_);
    drawMemoryLine();
}

template <typename Node>
void NineBranchScreen<Node>::drawMemoryLine() {
    std::uint64_t free = machine().heap().freeBytes();
    if (free >= tree::viewMemoryShownBelow) return;
    platform::Graphics& graphics = machine().graphics();
    graphics.outTextXY(graphics.maxX() - memoryLineLeft, memoryLineY,
                       std::to_string(free) + " bytes memory ");
}

template <typename Node>
int NineBranchScreen<Node>::hitTest(int x, int y) const {
    return geometry_.areas.hit(x, y, 1,
                               look_.saldoma ? nineArea::lastSaldoma : nineArea::lastKantelvo,
                               look_.saldoma ? saldomaAllowanceX : 0, nineArea::none);
}

template <typename Node>
Node* NineBranchScreen<Node>::nodeAt(int area) const {
    // nineArea::none is 188, beyond the table's last slot 120, so the range test must come before
    // the lookup. Button areas have slots too, but these stay nullptr.
    if (area < 1 || area > nineArea::lastSaldoma) return nullptr;
    return slots_[area];
}

// The members are defined in this source file, so a further node type needs its own instantiation
// here to link.
template class NineBranchScreen<tree::PersonNode>;
template class NineBranchScreen<tree::AccountNode>;

}  // namespace view
