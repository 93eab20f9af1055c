#pragma once
// The search by a node's key (a person's name, an account's title) that the lists, the views
// and the forms share.
#include "core/program_state.h"
#include "tree/node_names.h"
#include "tree/tree_walk.h"

namespace tree {

// The first node in preorder in the subtree of `start` whose key is `name` becomes currentNode;
// nameFound is set and `found` gets the node (to show it unless quietSearch is set). Does
// nothing while nameFound is set, or without a start: a caller clears nameFound first.
template <typename Node, typename Found>
void findByKey(const core::NameField& name, Node* start, Found found) {
    core::ProgramState& state = core::state();
    if (state.nameFound || !start) return;
    Node* match = findPreorder(start, [&](const Node& node) { return nodeName(node) == name; });
    if (!match) return;
    core::treeLinks<Node>().currentNode = match;
    state.nameFound = true;
    found(*match);
}

}  // namespace tree
