#pragma once
// Finding an account or entry by its title, the key the user types to reach a node.
#include "core/short_string.h"

namespace tree {
struct AccountNode;
}

namespace accounts {

// Looks through the subtree of `start` in preorder for the first node whose 30-character title
// equals `title`. On a match currentNode becomes that node, nameFound is set, and the node's
// summary is shown unless quietSearch is set. A title not found changes nothing.
// Pre: the caller has cleared nameFound; a search started while it is set does nothing.
void findByTitle(const core::NameField& title, tree::AccountNode* start);

}  // namespace accounts
