/*
 * Tells the user in the current language that a second tree file will be added, then runs the
 * ordinary file chooser in its combining mode.
 */
#include "tree/combine.h"

#include "core/program_state.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "tree/file_chooser.h"
#include "tree/nodes.h"

namespace tree {

template <typename Node>
void combineFile() {
    auto& screen = platform::screen();
    screen.writeLine(shell::say("this function combines two tree files",
                                "tämä toiminto liittää kaksi puuta,tiedostoa, toisiinsa"));
    screen.writeLine(
        shell::say("for the next, choose the file to be added to the recent file",
                   "seuraavaksi valitse tämänhetkiseen tiedostoon liitettävä tiedosto"));
    // While this is set, the loader keeps the tree in memory and puts the new root in graftRoot
    // instead of treeRoot.
    core::state().combining = true;
    chooseAndLoad<Node>();
    core::state().combining = false;
}

template void combineFile<PersonNode>();
template void combineFile<AccountNode>();

}  // namespace tree
