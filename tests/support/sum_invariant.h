#pragma once
// The invariant of saldoma's sums after every command that changes the tree: each account
// holds, to the cent, what its children give (an expense account the negative of it), and an
// account without children holds 0, so every sum is what a recomputation from the leaves
// would give. Shared by the tests of the editing commands and the tree-file fuzz target.
#include <string>

#include "accounts/account_sums.h"
#include "accounts/sum_format.h"
#include "core/short_string.h"
#include "tree/nodes.h"
#include "tree/tree_walk.h"

namespace accounts::testing {

// The first node in preorder whose sum breaks the invariant, with what it holds and what it
// should hold; an empty string when every sum is right.
inline std::string sumFault(tree::AccountNode* root) {
    std::string fault;
    tree::findPreorder(root, [&](const tree::AccountNode& node) {
        if (!node.firstChild && !isAccount(node)) return false;
        const tree::Real48 expected = node.firstChild ? accountTotal(node) : tree::Real48{};
        if (formatSum(node.sum) == formatSum(expected)) return false;
        fault = core::nameFieldText(node.title) + " holds" + formatSum(node.sum) +
                ", its children give" + formatSum(expected);
        return true;
    });
    return fault;
}

}  // namespace accounts::testing
