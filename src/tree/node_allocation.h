#pragma once
// New nodes come from the node heap, each charged the size of its file record.
#include "tree/nodes.h"

namespace tree {

// A blank person; nullptr when the heap has no room left for it.
PersonNode* newPersonNode();
// A blank account dated today; nullptr when the heap has no room left for it.
AccountNode* newAccountNode();
// Makes an existing account blank, dated today.
void clearAccountNodeToday(AccountNode& node);

// A blank node of either kind, for code written for both.
template <typename Node>
Node* newNode();
template <>
inline PersonNode* newNode<PersonNode>() {
    return newPersonNode();
}
template <>
inline AccountNode* newNode<AccountNode>() {
    return newAccountNode();
}

// A node for the tree loader, which sets every field from its record: taken and charged as a
// new node, but not made blank first, so a large file is not written twice over.
template <typename Node>
Node* newNodeToLoad();
template <>
PersonNode* newNodeToLoad<PersonNode>();
template <>
AccountNode* newNodeToLoad<AccountNode>();

}  // namespace tree
