#pragma once
// Discarding the whole tree: the heap goes back to the tree's mark in one step.
namespace tree {

void discardTree();

}  // namespace tree
