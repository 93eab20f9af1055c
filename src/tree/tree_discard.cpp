#include "tree/tree_discard.h"

#include "platform/machine.h"
#include "shell/program_state.h"

namespace tree {

void discardTree() {
    shell::ProgramState& state = shell::state();
    platform::machine().heap().release(state.treeHeapMark);
    state.persons.treeRoot = nullptr;
    state.persons.graftRoot = nullptr;
    state.accounts.treeRoot = nullptr;
    state.accounts.graftRoot = nullptr;
    // Nothing may keep pointing into the released memory.
    state.persons.lastViewNode = nullptr;
    state.accounts.lastViewNode = nullptr;
    state.accounts.bookmark = {};
}

}  // namespace tree
