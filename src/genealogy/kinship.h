#pragma once
// A person's relatives as the kinship search finds them by the node links. The lists come in
// the order they are written: child lists from firstChild along nextSibling.
#include <vector>

namespace tree {
struct PersonNode;
}

namespace genealogy {

using PersonList = std::vector<const tree::PersonNode*>;

// The person, the parent, the parent's parent and so on up to the root.
PersonList chainOfGenerations(const tree::PersonNode& person);

// The child list the person belongs to, without those named like the person. The root has none.
PersonList siblingsOf(const tree::PersonNode& person);

// For every child of the grandparent, that child's children, unless the family is the person's
// own (its first child names the same FATHER/MOTHER as the person); of the other families,
// every child whose FATHER/MOTHER differs from the person's. None without a grandparent.
PersonList cousinsOf(const tree::PersonNode& person);

// The grandchildren of every child of the great-grandparent except the person's own
// grandparent (told apart as nodes, whatever the names). None without a great-grandparent.
PersonList secondCousinsOf(const tree::PersonNode& person);

}  // namespace genealogy
