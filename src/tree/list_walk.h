#pragma once
// The walk of the lists that list every node of the tree in preorder while the user may stop
// them with Esc: VIEW / LIST ON SCREEN of both programs.
#include "core/program_state.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "shell/console_helpers.h"
#include "tree/tree_walk.h"

namespace tree {

// A sibling whose own link points back at the node makes a loop of two that a walk along the
// child list would run round for ever; that link of the sibling is cut.
template <typename Node>
void cutTwoNodeLoops(Node& node) {
    if (node.prevSibling && node.prevSibling->prevSibling == &node)
        node.prevSibling->prevSibling = nullptr;
    if (node.nextSibling && node.nextSibling->nextSibling == &node)
        node.nextSibling->nextSibling = nullptr;
}

// Walks the tree from `root`, cutting two-node loops on the way. At each node a waiting key is
// read into lastKey, and the node is handed to `write` unless the last key read, here or at a
// page prompt, is Esc. The walk itself runs to its end.
template <typename Node, typename Write>
void listEveryNode(Node* root, Write write) {
    forEachPreorder(root, [&](Node& node) {
        cutTwoNodeLoops(node);
        if (platform::machine().keyPressed()) core::state().lastKey = shell::readOneKey();
        if (core::state().lastKey != platform::keys::escape) write(node);
    });
}

}  // namespace tree
