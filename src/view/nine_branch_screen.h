#pragma once
// The nine-branch view's display state and its redraw: the slot table filled around the current
// node and everything drawn from it, the buttons and the free-memory line included. The wait
// for the user's choice is the view's (nine_branch_view).
#include "view/nine_branch_drawing.h"
#include "view/nine_branch_slots.h"
#include "view/record_kind.h"
#include "view/redraw.h"

namespace view {

template <typename Node>
class NineBranchScreen {
  public:
    explicit NineBranchScreen(const RecordKind<Node>& kind) : kind_(kind) {}

    // As the view starts: the screen's extent read again, the display state and the name widths
    // at their start values, the geometry computed.
    void start();
    // screenMaxX and screenMaxY from the graphics library again, undoing the white state's
    // reductions.
    void readExtent();
    void clearMore() { batch_.more = false; }
    void redraw(Node& current, Redraw kind);

    // The area under the point; nineArea::none when none is.
    int hitTest(int x, int y) const;
    // The node shown in a node area (saldoma: or bookmark area), or nullptr.
    Node* nodeAt(int area) const;
    Node* nodeShown() const { return batch_.nodeShown; }
    // The first child of the batch on screen; a redraw that keeps the batch starts there.
    Node* batchStart() const { return batch_.start; }
    void startBatchAt(Node* child) { batch_.start = child; }
    const NineBranchSlots<Node>& slots() const { return slots_; }
    const NineBranchGeometry& geometry() const { return geometry_; }
    const NineBranchLook& look() const { return look_; }
    // What the last redraw cleared the screen with.
    int backgroundColour() const { return nineBranchBackground(look_); }

    // The buttons that change the display state; the caller redraws.
    void nextColourState();
    void switchSecondLine() { look_.alternateSecondLine = !look_.alternateSecondLine; }
    void nextPlacingOrder() { placing_ = view::nextPlacingOrder(placing_); }

  private:
    void resetWidths();
    void computeGeometry();
    void shrinkWidthsWhenWhite();
    void drawMemoryLine();

    const RecordKind<Node>& kind_;
    NineBranchGeometry geometry_;
    NineBranchLook look_;
    PlacingOrder placing_ = PlacingOrder::descending;
    ChildBatch<Node> batch_;
    NineBranchSlots<Node> slots_{};
};

}  // namespace view
