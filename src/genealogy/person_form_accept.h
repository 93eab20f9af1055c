#pragma once
// What accepting the person form does to the tree: the duplicate test and the parent lookup
// of a new child before it is linked at the head of its parent's child list.
#include "genealogy/person_form_fields.h"
#include "tree/nodes.h"

namespace genealogy {

// Preorder walk of the subtree of `start` for a person with exactly this 30-character name;
// a match sounds 300 Hz for 300 ms. Names are compared whole and case-sensitively.
bool findDuplicateName(tree::PersonNode* start, const core::NameField& name);

// The first person in preorder whose name is exactly `name` and does not begin with a blank,
// or nullptr; a blank name therefore finds nobody.
tree::PersonNode* findParentByName(tree::PersonNode* start, const core::NameField& name);

// Writes the copy into currentNode and, for a new child, refuses a duplicate name or an
// unknown parent (with the message at rows 8 or 9, after Enter) or links the child. On success
// says OK for a second and sets treeChanged. `fromTextPage` picks the wording of the
// parent message.
bool acceptPersonForm(const PersonFormCopy& copy, FormMode mode, bool fromTextPage);

}  // namespace genealogy
