#pragma once
// The person form: the one screen on which a person's data is typed. It works on currentNode
// and the mode flags its callers set:
// - addingChild: a new node, linked on acceptance under the person named in FATHER/MOTHER (or,
//   with fromTreeView, under chosenParent when that name fits nobody);
// - addingRoot: a new node, left for the caller to put into the tree;
// - neither: currentNode itself is changed.
// In the adding modes currentNode becomes the new node. Leaving without accepting changes
// nothing in the tree. addingChild and addingRoot are clear afterwards.
namespace genealogy {

// True when the data was accepted (and treeChanged set); false when the form was left, or when
// no node could be made because the heap is full.
bool personForm();

}  // namespace genealogy
