/*
 * Leaves the walk and the comparison to tree::findByKey and adds what a match does on the screen.
 */
#include "accounts/title_search.h"

#include "accounts/node_summary.h"
#include "core/program_state.h"
#include "tree/name_search.h"
#include "tree/nodes.h"

namespace accounts {

void findByTitle(const core::NameField& title, tree::AccountNode* start) {
    tree::findByKey(title, start, [](const tree::AccountNode& found) {
        if (!core::state().quietSearch) showNode(found);
    });
}

}  // namespace accounts
