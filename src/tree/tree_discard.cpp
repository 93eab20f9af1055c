/*
 * Releases the heap to the tree's mark, then resets the program state that referred to the tree.
 */
#include "tree/tree_discard.h"

#include "core/program_state.h"
#include "platform/machine.h"

namespace tree {

void discardTree() {
    core::ProgramState& state = core::state();
    platform::machine().heap().release(state.treeHeapMark);
    state.persons.treeRoot = nullptr;
    state.persons.graftRoot = nullptr;
    state.accounts.treeRoot = nullptr;
    state.accounts.graftRoot = nullptr;
    // Nothing may keep pointing into the released memory.
    state.persons.lastViewNode = nullptr;
    state.accounts.lastViewNode = nullptr;
    state.accounts.bookmark = {};
    // The save dialog checks its target against these names, so leftovers would affect saves of
    // the next tree.
    state.partlyLoadedFiles.clear();
    state.fileOfTree.clear();
}

}  // namespace tree
