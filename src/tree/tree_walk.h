#pragma once
// Preorder walks: a node, then the subtree of each child from firstChild along nextSibling.
// They use no recursion, since a tree may be as deep as it is long (a chain of a million
// nodes), and they follow only firstChild and nextSibling, as the recursive walk over the child
// lists does: neither prevSibling nor parent is needed.
#include <tuple>
#include <utility>
#include <vector>

namespace tree {

// Walks the subtree of `root` in preorder and stops at the first node for which
// `step(node, depth)` returns true; returns that node, or nullptr when the walk ran to its end.
// The root has depth 0, its children depth 1, and so on. The root's own next sibling lies
// outside its subtree and is not followed.
// Invariant: `laterSiblings` holds, innermost last, the next sibling (with its depth) of every
// node on the path whose subtree is being walked, so its size is at most the depth and a chain
// needs none.
// Each child of `parent` in child-list order: from firstChild along nextSibling.
template <typename Node, typename Visit>
void forEachChild(Node& parent, Visit visit) {
    for (auto* child = parent.firstChild; child; child = child->nextSibling) visit(*child);
}

template <typename Node, typename Step>
Node* walkPreorderWithDepthUntil(Node* root, Step step) {
    std::vector<std::pair<Node*, int>> laterSiblings;
    int depth = 0;
    for (Node* node = root; node;) {
        if (step(*node, depth)) return node;
        if (node != root && node->nextSibling) laterSiblings.emplace_back(node->nextSibling, depth);
        if (node->firstChild) {
            node = node->firstChild;
            ++depth;
        } else if (laterSiblings.empty()) {
            node = nullptr;
        } else {
            std::tie(node, depth) = laterSiblings.back();
            laterSiblings.pop_back();
        }
    }
    return nullptr;
}

template <typename Node, typename Step>
Node* walkPreorderUntil(Node* root, Step step) {
    return walkPreorderWithDepthUntil(root, [&](Node& node, int) { return step(node); });
}

template <typename Node, typename Visit>
void forEachPreorder(Node* root, Visit visit) {
    walkPreorderUntil(root, [&](Node& node) {
        visit(node);
        return false;
    });
}

// The first node in preorder for which the predicate holds, or nullptr.
template <typename Node, typename Predicate>
Node* findPreorder(Node* root, Predicate matches) {
    return walkPreorderUntil(root, [&](Node& node) { return static_cast<bool>(matches(node)); });
}

// The node that follows `node` in preorder within the subtree of `root`, or nullptr: a cursor
// for walks that stop and resume between calls.
// Pre: the parent links of the subtree hold (every child's parent is the node whose child list
// holds it), since the cursor climbs them to find the next sibling of an ancestor.
template <typename Node>
Node* nextInPreorder(Node* node, const Node* root) {
    if (node->firstChild) return node->firstChild;
    while (node && node != root) {
        if (node->nextSibling) return node->nextSibling;
        node = node->parent;
    }
    return nullptr;
}

}  // namespace tree
