#pragma once
// Checks the link invariants of a tree without trusting its links: every child list is followed
// with a guard against loops and against nodes listed twice, so a broken tree gives a message
// instead of a hang or a crash. Shared by the unit tests and the fuzz target.
#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

namespace tree {

// The first broken invariant found, or an empty string when the tree is sound. `preorder`
// receives the nodes in preorder (as far as the walk got). Root nullptr is the empty tree.
template <typename Node>
std::string findLinkFault(const Node* root, std::vector<const Node*>& preorder) {
    preorder.clear();
    if (!root) return {};
    if (root->parent || root->nextSibling || root->prevSibling)
        return "the root has a parent or a sibling";
    std::unordered_set<const Node*> listed{root};
    std::vector<const Node*> toVisit{root};
    std::vector<const Node*> children;
    while (!toVisit.empty()) {
        const Node* node = toVisit.back();
        toVisit.pop_back();
        const std::string where =
            " (below node " + std::to_string(preorder.size()) + " in preorder)";
        preorder.push_back(node);
        children.clear();
        const Node* previous = nullptr;
        for (const Node* child = node->firstChild; child; child = child->nextSibling) {
            if (!listed.insert(child).second)
                return "a node is in two child lists, or a child list loops" + where;
            if (child->parent != node)
                return "a child's parent is not the node whose list holds it" + where;
            if (child->prevSibling != previous)
                return "a child's prevSibling is not the child before it" + where;
            children.push_back(child);
            previous = child;
        }
        // Last child first onto the stack, so the first child is visited next.
        toVisit.insert(toVisit.end(), children.rbegin(), children.rend());
    }
    return {};
}

template <typename Node>
std::string findLinkFault(const Node* root) {
    std::vector<const Node*> preorder;
    return findLinkFault(root, preorder);
}

}  // namespace tree
