#pragma once
// The editing commands of the tree views run on a tree loaded from outside bytes, as the tree
// file fuzz target and its unit tests do after each load. The bytes of the file's two leading
// records, which the loader skips, choose the commands, three bytes each: what to do and the
// nodes (by their place in preorder) to do it to. The commands are those the views offer, with
// the views' own conditions: moves onto a node that may take children, removals of any node but
// the root, the grafting of a removed branch back under such a node, make root, and in saldoma
// the emptying of the accounts.
//
// After each command the tree must be sound (every link invariant, so no loop), hang from
// treeRoot, hold nothing the program remembers outside it, and in saldoma hold every sum as its
// leaves give it, to the cent. A move into the moved node's own branch must be refused.
#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "accounts/account_emptying.h"
#include "accounts/account_sums.h"
#include "accounts/branch_sums.h"
#include "core/program_state.h"
#include "platform/machine.h"
#include "support/link_invariants.h"
#include "support/sum_invariant.h"
#include "tree/branch_edits.h"
#include "tree/nodes.h"
#include "tree/tree_walk.h"

namespace tree::testing {

inline constexpr std::size_t longestEditScript = 64;

template <typename Node>
class EditRun {
  public:
    static constexpr bool ledger = std::is_same_v<Node, AccountNode>;

    explicit EditRun(Node& root) {
        // The sums' ticks go to the speaker, which keeps every tone: a new machine each time.
        platform::machine().reset();
        core::resetState(ledger ? core::Program::saldoma : core::Program::kantelvo);
        links().treeRoot = &root;
        if constexpr (ledger) accounts::recomputeBranchSums(root);
    }

    // The first fault, or an empty string.
    std::string run(const std::uint8_t* choices, std::size_t count) {
        std::string fault = check("after the load");
        for (std::size_t at = 0; fault.empty() && at + 3 <= count; at += 3) {
            const std::uint8_t what = choices[at];
            refreshNodes();
            Node& first = *nodes_[choices[at + 1] % nodes_.size()];
            Node& second = *nodes_[choices[at + 2] % nodes_.size()];
            remember(what, first, second);
            fault = command(what % 6, first, second);
            if (fault.empty()) fault = check("after command " + std::to_string(what % 6));
        }
        return fault;
    }

  private:
    static core::TreeLinks<Node>& links() { return core::treeLinks<Node>(); }

    static bool takesChildren(const Node& node) {
        if constexpr (ledger)
            return accounts::isAccount(node);
        else
            return true;
    }

    void refreshNodes() {
        nodes_.clear();
        forEachPreorder(links().treeRoot, [&](Node& node) { nodes_.push_back(&node); });
    }

    // Nodes of the tree the commands then may cut off, as the views and lists remember them.
    void remember(std::uint8_t what, Node& first, Node& second) {
        links().currentNode = &first;
        links().lastViewNode = &second;
        links().cursorNode = links().treeRoot;
        links().bookmark[what % 4] = &second;
    }

    std::string command(int kind, Node& first, Node& second) {
        Node* const root = links().treeRoot;
        switch (kind) {
            case 0:
            case 1: {
                if (&first == root || !takesChildren(second)) return {};
                Node& oldParent = *first.parent;
                const bool ownBranch = isInBranch(second, first);
                if (moveBranch(first, second) == ownBranch)
                    return ownBranch ? "a move into the node's own branch was made"
                                     : "a move was refused";
                if constexpr (ledger)
                    if (!ownBranch) accounts::sumsAfterMove(first, oldParent, second);
                return {};
            }
            case 2: {
                if (&first == root) return {};
                Node& oldParent = *first.parent;
                cutBranch(first);
                if constexpr (ledger) accounts::sumsAfterRemoval(first, oldParent);
                removed_.push_back(&first);
                return {};
            }
            case 3: {
                if (removed_.empty() || !takesChildren(first)) return {};
                Node& branch = *removed_.back();
                removed_.pop_back();
                if (isInBranch(first, branch)) return "a removed branch was still in the tree";
                linkAsFirstChild(first, branch);
                if constexpr (ledger) accounts::sumsAfterGraft(branch);
                return {};
            }
            case 4:
                makeRoot(first);
                return {};
            default:
                if constexpr (ledger) accounts::emptyAccounts(*root);
                return {};
        }
    }

    std::string check(const std::string& when) {
        Node* const root = links().treeRoot;
        std::vector<const Node*> preorder;
        if (std::string fault = findLinkFault<Node>(root, preorder); !fault.empty())
            return fault + " " + when;
        std::sort(preorder.begin(), preorder.end());
        std::vector<const Node*> remembered = {links().currentNode, links().lastViewNode,
                                               links().cursorNode};
        remembered.insert(remembered.end(), links().bookmark.begin(), links().bookmark.end());
        for (const Node* node : remembered)
            if (node && !std::binary_search(preorder.begin(), preorder.end(), node))
                return "a node the program remembers is outside the tree " + when;
        if constexpr (ledger) {
            if (std::string fault = accounts::testing::sumFault(root); !fault.empty())
                return fault + " " + when;
        }
        return {};
    }

    std::vector<Node*> nodes_;
    std::vector<Node*> removed_;
};

// Runs the commands chosen by `choices` (at most longestEditScript of them) on the loaded tree.
template <typename Node>
std::string checkEdits(Node* root, const std::uint8_t* choices, std::size_t count) {
    if (!root) return {};
    return EditRun<Node>(*root).run(choices, std::min(count, 3 * longestEditScript));
}

}  // namespace tree::testing
