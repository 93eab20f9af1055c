#pragma once
// The five-branch view: the current node's grandparent, parent and the node itself, each among
// its siblings, five of its children and seven grandchildren under each, browsed with the
// mouse until EXIT or Esc.
#include "view/record_kind.h"

namespace view {

// Opens near the root (it does not use lastViewNode) and returns in text mode. A graphics
// mode that cannot be entered ends the program with exit code 1.
template <typename Node>
void fiveBranchView(const RecordKind<Node>& kind);

}  // namespace view
