#include "genealogy/person_search.h"

#include "genealogy/person_display.h"
#include "platform/machine.h"
#include "shell/program_state.h"
#include "tree/nodes.h"
#include "tree/tree_walk.h"

namespace genealogy {

void findByName(const tree::NameField& name, tree::PersonNode* start) {
    shell::ProgramState& state = shell::state();
    if (state.nameFound || !start) return;
    tree::PersonNode* found =
        tree::findPreorder(start, [&](const tree::PersonNode& node) { return node.name == name; });
    if (!found) return;
    platform::machine().console().textBackground(0);
    state.persons.currentNode = found;
    if (!state.quietSearch) showPerson(*found);
    state.nameFound = true;
}

}  // namespace genealogy
