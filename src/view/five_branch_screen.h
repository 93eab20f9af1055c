#pragma once
// The five-branch view's redraw: the slot table filled around the current node and everything
// drawn from it, the buttons included. The wait for the user's choice is the view's.
#include "view/five_branch_drawing.h"
#include "view/five_branch_slots.h"
#include "view/record_kind.h"
#include "view/redraw.h"

namespace view {

template <typename Node>
class FiveBranchScreen {
  public:
    explicit FiveBranchScreen(const RecordKind<Node>& kind) : kind_(kind) {}

    // As the view starts: both more flags clear, the geometry computed from the screen's extent.
    void start();
    void redraw(Node& current, Redraw kind);

    // The area under the point, with 2 pixels' allowance on x; fiveArea::none when none is.
    int hitTest(int x, int y) const;
    // The node shown in a node area, or nullptr.
    Node* nodeAt(int area) const;
    Node* nodeShown() const { return batch_.nodeShown; }
    const FiveBranchSlots<Node>& slots() const { return slots_; }
    const FiveBranchGeometry& geometry() const { return geometry_; }

  private:
    const RecordKind<Node>& kind_;
    FiveBranchGeometry geometry_;
    FiveChildBatch<Node> batch_;
    FiveBranchSlots<Node> slots_{};
};

}  // namespace view
