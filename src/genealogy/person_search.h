#pragma once
// Finding a person by the whole 30-character name, in preorder.
#include "core/short_string.h"

namespace tree {
struct PersonNode;
}

namespace genealogy {

// Searches the subtree of `start` for the first person of that name. Does nothing while
// nameFound is set. On a match: currentNode is the person, nameFound is set, and unless
// quietSearch is set the person is shown.
void findByName(const core::NameField& name, tree::PersonNode* start);

}  // namespace genealogy
