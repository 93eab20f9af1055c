/*
 * Takes nodes from the machine's heap; a new node is made blank at once, while one meant for the
 * loader is handed over with its fields still to be set.
 */
#include "tree/node_allocation.h"

#include "platform/machine.h"

namespace tree {

PersonNode* newPersonNode() {
    auto* node = platform::machine().heap().make<PersonNode>(personRecordSize);
    // A null from a full heap is passed on, so the caller has to test for it.
    if (node) clearPersonNode(*node);
    return node;
}

void clearAccountNodeToday(AccountNode& node) {
    platform::CalendarDate today = platform::machine().clock().today();
    clearAccountNode(node, today.day, today.month);
}

AccountNode* newAccountNode() {
    auto* node = platform::machine().heap().make<AccountNode>(accountRecordSize);
    if (node) clearAccountNodeToday(*node);
    return node;
}

template <>
PersonNode* newNodeToLoad<PersonNode>() {
    return platform::machine().heap().makeForOverwrite<PersonNode>(personRecordSize);
}

template <>
AccountNode* newNodeToLoad<AccountNode>() {
    return platform::machine().heap().makeForOverwrite<AccountNode>(accountRecordSize);
}

}  // namespace tree
