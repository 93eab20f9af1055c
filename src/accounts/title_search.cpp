/*
 * Searches a subtree for a whole 30-byte title and leaves the result in the program state.
 */
#include "accounts/title_search.h"

#include "accounts/node_summary.h"
#include "core/program_state.h"
#include "tree/nodes.h"
#include "tree/tree_walk.h"

namespace accounts {

void findByTitle(const core::NameField& title, tree::AccountNode* start) {
    core::ProgramState& state = core::state();
    // Because a set nameFound ends the call, several subtrees can be searched in a row and the
    // first match stands.
    if (state.nameFound || !start) return;
    tree::AccountNode* found = tree::findPreorder(
        start, [&](const tree::AccountNode& node) { return node.title == title; });
    if (!found) return;
    state.accounts.currentNode = found;
    state.nameFound = true;
    if (!state.quietSearch) showNode(*found);
}

}  // namespace accounts
