#pragma once
// The nine-branch view: the current node's parent, the node among its siblings and up to nine
// of its children with their children, browsed with the mouse until EXIT or Esc.
#include "view/record_kind.h"

namespace view {

// Opens on the node that was current when the view was last left, or else near the root;
// returns in text mode with lastViewNode set to the node last shown.
template <typename Node>
void nineBranchView(const RecordKind<Node>& kind);

}  // namespace view
