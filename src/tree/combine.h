#pragma once
// Reading another tree file into a separate branch, whose root the tree view then links under a
// node of the tree in memory.
namespace tree {

struct PersonNode;
struct AccountNode;

// On return graftRoot holds the root of the branch read, or none.
template <typename Node>
void combineFile();

}  // namespace tree
