#pragma once
// Taking a node with its whole branch out of the tree. The branch is only unlinked: its nodes
// keep their own links and data and stay in the heap until the tree is released, but nothing
// the program holds points into it afterwards.
#include "core/program_state.h"
#include "tree/tree_links.h"

namespace tree {

// Cuts links that a sound tree never has, before a walk goes on from `node`: a next or
// previous sibling that is also its first child, a first child that is its parent, and a
// sibling whose own link points back at the node (a loop of two).
template <typename Node>
void repairLinksAt(Node& node) {
    if (node.firstChild && node.nextSibling == node.firstChild) node.nextSibling = nullptr;
    if (node.firstChild && node.prevSibling == node.firstChild) node.prevSibling = nullptr;
    if (node.firstChild && node.firstChild == node.parent) node.firstChild = nullptr;
    cutTwoNodeLoops(node);
}

// Takes `node` out of its parent's child list; its neighbours close up behind it.
// Pre: `node` has a parent.
template <typename Node>
void unlinkFromParent(Node& node) {
    Node* previous = node.prevSibling;
    Node* next = node.nextSibling;
    if (previous)
        previous->nextSibling = next;
    else
        node.parent->firstChild = next;
    if (next) next->prevSibling = previous;
}

// True when `node` is `branch` or lies below it.
template <typename Node>
bool liesInBranch(const Node* node, const Node& branch) {
    for (; node; node = node->parent)
        if (node == &branch) return true;
    return false;
}

// After `branch` was unlinked from `parent`: the node links of the program that pointed into
// the branch point at the parent instead (the walk cursor at the root), and the view forgets
// its last node and bookmarks there.
template <typename Node>
void forgetRemovedBranch(const Node& branch, Node& parent) {
    core::TreeLinks<Node>& links = core::treeLinks<Node>();
    for (Node** held : {&links.currentNode, &links.chosenParent})
        if (liesInBranch(*held, branch)) *held = &parent;
    if (liesInBranch(links.cursorNode, branch)) links.cursorNode = links.treeRoot;
    if (liesInBranch(links.lastViewNode, branch)) links.lastViewNode = nullptr;
    for (Node*& bookmark : links.bookmark)
        if (liesInBranch(bookmark, branch)) bookmark = nullptr;
}

}  // namespace tree
