#pragma once
// The sibling list a node belongs to, reached through its own links only.

namespace view {

// The head of the node's sibling list, found by following previous-sibling links.
template <typename Node>
Node* firstOfSiblingList(Node& node) {
    Node* first = &node;
    while (first->prevSibling) first = first->prevSibling;
    return first;
}

}  // namespace view
