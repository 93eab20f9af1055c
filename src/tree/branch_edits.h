#pragma once
// Reshaping the tree by whole branches: taking a branch out of its child list, hanging it under
// another node, cutting it off, and making a node the root. A branch always keeps its own
// children. Nodes cut off stay in memory until the tree is released; afterwards nothing the
// program remembers points into them, so no command can reach or link them again.
#include "core/program_state.h"
#include "tree/tree_links.h"

namespace tree {

// Takes `node` out of its parent's child list, by the four cases of its siblings: alone, first
// of several, between two, last. Its own parent and sibling links are cleared, so its branch is
// a tree of its own.
template <typename Node>
void unlinkFromSiblings(Node& node) {
    Node* next = node.nextSibling;
    Node* previous = node.prevSibling;
    if (previous) {
        previous->nextSibling = next;
    } else if (node.parent) {
        node.parent->firstChild = next;
    }
    if (next) next->prevSibling = previous;
    node.parent = node.nextSibling = node.prevSibling = nullptr;
}

// The node at the top of `node`'s parent links: the root of the tree it belongs to.
template <typename Node>
const Node& topOf(const Node& node) {
    const Node* top = &node;
    while (top->parent) top = top->parent;
    return *top;
}

// True when `node` is `branchRoot` or one of its descendants, found by its parent links.
template <typename Node>
bool isInBranch(const Node& node, const Node& branchRoot) {
    for (const Node* up = &node; up; up = up->parent)
        if (up == &branchRoot) return true;
    return false;
}

// Hangs the branch of `source` at the head of `target`'s children. A target inside the source's
// own branch would close a loop, so nothing is done then; the result says whether it moved.
template <typename Node>
bool moveBranch(Node& source, Node& target) {
    if (isInBranch(target, source)) return false;
    unlinkFromSiblings(source);
    linkAsFirstChild(target, source);
    return true;
}

// Every node the program remembers between commands (currentNode, cursorNode, chosenParent,
// lastViewNode, graftRoot, saldoma's bookmarks) for which `survivorOf(node)` names a node is set
// to that node. After a cut, survivorOf gives the node still in the tree that takes the place of
// a node cut off, and nullptr for every other node.
template <typename Node, typename Survivor>
void replaceRememberedNodes(Survivor survivorOf) {
    core::TreeLinks<Node>& links = core::treeLinks<Node>();
    auto replace = [&](Node*& remembered) {
        if (!remembered) return;
        if (Node* survivor = survivorOf(*remembered)) remembered = survivor;
    };
    for (Node** remembered : {&links.currentNode, &links.cursorNode, &links.chosenParent,
                              &links.lastViewNode, &links.graftRoot})
        replace(*remembered);
    for (Node*& bookmark : links.bookmark) replace(bookmark);
}

// Cuts the branch of `node` off the tree; what the program remembered in it becomes the node's
// old parent.
// Pre: `node` is in the tree and is not its root.
template <typename Node>
void cutBranch(Node& node) {
    Node* parent = node.parent;
    unlinkFromSiblings(node);
    replaceRememberedNodes<Node>(
        [&](const Node& remembered) { return isInBranch(remembered, node) ? parent : nullptr; });
}

// Makes `node` the root: the generations above it and its siblings with their branches leave
// the tree, and what the program remembered there becomes the new root.
// Pre: `node` is in the tree.
template <typename Node>
void makeRoot(Node& node) {
    Node* const oldRoot = core::treeLinks<Node>().treeRoot;
    if (&node == oldRoot) return;
    unlinkFromSiblings(node);
    core::treeLinks<Node>().treeRoot = &node;
    replaceRememberedNodes<Node>(
        [&](const Node& remembered) { return &topOf(remembered) == oldRoot ? &node : nullptr; });
}

}  // namespace tree
