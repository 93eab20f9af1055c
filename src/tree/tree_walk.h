#pragma once
// Preorder walks: a node, then the subtree of each child from firstChild along nextSibling.
// They use no recursion, since a tree may be as deep as it is long.
#include <type_traits>

namespace tree {

// The node that follows `node` in preorder within the subtree of `root`, or nullptr.
template <typename Node>
Node* nextInPreorder(Node* node, const Node* root) {
    if (node->firstChild) return node->firstChild;
    while (node && node != root) {
        if (node->nextSibling) return node->nextSibling;
        node = node->parent;
    }
    return nullptr;
}

template <typename Node, typename Visit>
void forEachPreorder(Node* root, Visit visit) {
    for (Node* node = root; node; node = nextInPreorder(node, root)) visit(*node);
}

// The first node in preorder for which the predicate holds, or nullptr.
template <typename Node, typename Predicate>
Node* findPreorder(Node* root, Predicate matches) {
    for (Node* node = root; node; node = nextInPreorder(node, root))
        if (matches(*node)) return node;
    return nullptr;
}

}  // namespace tree
