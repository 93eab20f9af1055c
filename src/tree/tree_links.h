#pragma once
// Changes to a child list that keep the link invariants: the children of a node form a doubly
// linked list headed by firstChild, and each child's parent is the node that heads it.

namespace tree {

// Puts `child`, with its own subtree, at the head of `parent`'s child list. A child that already
// heads the list stays there with its siblings: nodes are compared, not names, so a namesake
// at the head is another node and is kept as the next sibling.
// Pre: `child` is in no other child list.
template <typename Node>
void linkAsFirstChild(Node& parent, Node& child) {
    if (parent.firstChild != &child) {
        child.nextSibling = parent.firstChild;
        if (parent.firstChild) parent.firstChild->prevSibling = &child;
    }
    child.parent = &parent;
    child.prevSibling = nullptr;
    parent.firstChild = &child;
}

// A sibling whose own link points back at the node makes a loop of two that a walk along the
// child list would run round for ever; that link of the sibling is cut.
template <typename Node>
void cutTwoNodeLoops(Node& node) {
    if (node.prevSibling && node.prevSibling->prevSibling == &node)
        node.prevSibling->prevSibling = nullptr;
    if (node.nextSibling && node.nextSibling->nextSibling == &node)
        node.nextSibling->nextSibling = nullptr;
}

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

}  // namespace tree
