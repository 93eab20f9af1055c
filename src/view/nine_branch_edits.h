#pragma once
// The editing commands of the nine-branch view: moving a branch by dragging it onto its new
// parent, adding a child under a clicked parent, searching by name, removing a clicked branch
// and, in saldoma, emptying the accounts. Each command leaves currentNode at the node the view
// is to be drawn around and says how the view redraws.
#include "core/program_state.h"
#include "view/nine_branch_screen.h"
#include "view/record_kind.h"
#include "view/redraw.h"

namespace view {

template <typename Node>
class NineBranchEditor {
  public:
    NineBranchEditor(NineBranchScreen<Node>& screen, const RecordKind<Node>& kind)
        : screen_(screen), kind_(kind) {}

    // Buttons 107, 108 and 109, and saldoma's key "X".
    Redraw add();
    Redraw search();
    Redraw remove();
    Redraw emptyAccounts();

    // A left press at (x, y), on the area `hit`, starts a drag when the area holds a node.
    void press(int hit, int x, int y);
    // While the left button is held after a drag started: the trail behind the pointer.
    void followPointer();
    // The left button let go over the area `hit`: false when that gives no move, and the
    // release is an ordinary click; true when the move was offered (and made or declined) and
    // the view is to be drawn again with the same batch. The drag is over either way.
    bool release(int hit);

  private:
    core::TreeLinks<Node>& links() { return core::treeLinks<Node>(); }
    const Area& area(int number) const { return screen_.geometry().areas[number]; }
    bool takesChildren(const Node& node) const {
        return !kind_.takesChildren || kind_.takesChildren(node);
    }
    Node* moveTarget(int hit) const;
    bool moveConfirmed(int source, int target);
    void move(Node& source, Node& target);
    void removeBranch(Node& node);
    void notFound();

    NineBranchScreen<Node>& screen_;
    const RecordKind<Node>& kind_;
    int dragSource_ = 0;
    // The pointer's last place, and the end of kantelvo's trail.
    int pointerX_ = 0, pointerY_ = 0;
    int trailX_ = 0, trailY_ = 0;
};

}  // namespace view
