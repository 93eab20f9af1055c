#pragma once
// The walk of the lists that list every node of the tree in preorder while the user may stop
// them with Esc: VIEW / LIST ON SCREEN of both programs.
#include <cstdint>

#include "core/program_state.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "shell/console_helpers.h"
#include "tree/tree_links.h"
#include "tree/tree_walk.h"

namespace tree {

// Walks the tree from `root`, cutting two-node loops on the way. At each node a waiting key is
// read into lastKey, and the node is handed to `write` unless the last key read, here or at a
// page prompt, is Esc. The walk itself runs to its end, but once Esc has stopped the listing
// it reads no more keys: the rest of the walk writes nothing and takes no time a person could
// type in, and the next key is for the prompt after the list.
template <typename Node, typename Write>
void listEveryNode(Node* root, Write write) {
    std::uint8_t& lastKey = core::state().lastKey;
    forEachPreorder(root, [&](Node& node) {
        cutTwoNodeLoops(node);
        if (lastKey != platform::keys::escape && platform::machine().keyPressed())
            lastKey = shell::readOneKey();
        if (lastKey != platform::keys::escape) write(node);
    });
}

}  // namespace tree
