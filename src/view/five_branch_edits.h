#pragma once
// The editing commands of the five-branch view: attaching another tree file under a clicked
// node, making a clicked node the root, and renaming a clicked node. Each prompts on the
// graphics screen, waits for the click that picks the node (EXIT or Esc cancels) and leaves the
// view to be drawn again around currentNode.
#include "core/program_state.h"
#include "view/five_branch_screen.h"
#include "view/record_kind.h"

namespace view {

template <typename Node>
class FiveBranchEditor {
  public:
    FiveBranchEditor(FiveBranchScreen<Node>& screen, const RecordKind<Node>& kind)
        : screen_(screen), kind_(kind) {}

    // Buttons 58, 59 and 60; the view redraws with the same batch afterwards.
    void combineFiles();
    void makeRoot();
    void changeName();

  private:
    core::TreeLinks<Node>& links() { return core::treeLinks<Node>(); }
    // The node of the node area clicked next; nullptr when EXIT was clicked or Esc typed.
    Node* clickedNode();
    void attach(Node& branch, Node& attachTo);

    FiveBranchScreen<Node>& screen_;
    const RecordKind<Node>& kind_;
};

}  // namespace view
