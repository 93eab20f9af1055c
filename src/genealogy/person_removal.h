#pragma once
// EDIT / REMOVE: a person is taken out of the family tree with every descendant.
#include "core/short_string.h"

namespace tree {
struct PersonNode;
}

namespace genealogy {

// Walks the tree below `start` in preorder, mending broken links on the way, and unlinks the
// first person whose whole name is `name` from the parent's child list; the walk ends there.
// Returns that person, or nullptr when no one of that name has a parent to be taken from (a
// blank name removes no one). Sets nameFound on a removal.
tree::PersonNode* removeWalk(tree::PersonNode* start, const core::NameField& name);

// Asks for the name and removes that person's branch, saying what was done. The root is never
// removed: the tree stays as it was and the user is told why.
void removePerson();

}  // namespace genealogy
