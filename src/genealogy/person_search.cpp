/*
 * Runs a preorder name search that leaves its result in the program state, in currentNode and
 * nameFound; nameFound has to be cleared before a new search.
 */
#include "genealogy/person_search.h"

#include "core/program_state.h"
#include "genealogy/person_display.h"
#include "platform/machine.h"
#include "tree/nodes.h"
#include "tree/tree_walk.h"

namespace genealogy {

void findByName(const core::NameField& name, tree::PersonNode* start) {
    core::ProgramState& state = core::state();
    if (state.nameFound || !start) return;
    tree::PersonNode* found =
        tree::findPreorder(start, [&](const tree::PersonNode& node) { return node.name == name; });
    if (!found) return;
    platform::screen().textBackground(0);
    // Set before the person is shown, so currentNode is already right while showPerson runs.
    state.persons.currentNode = found;
    if (!state.quietSearch) showPerson(*found);
    state.nameFound = true;
}

}  // namespace genealogy
