#pragma once
// What both programs wire alike: the program-wide state, the work records of their record
// kind, the tree files, the help viewer and the notes editor, then start-up and the main loop.
#include <functional>

#include "core/program_state.h"
#include "editor/notes_editor.h"
#include "help/help_viewer.h"
#include "platform/launch/launcher.h"
#include "shell/menu_bar.h"
#include "shell/menu_commands.h"
#include "shell/program_hooks.h"
#include "shell/start_up.h"
#include "tree/file_chooser.h"
#include "tree/node_allocation.h"
#include "tree/save_dialog.h"
#include "tree/tree_discard.h"

namespace programs {

inline constexpr const char* version = "0.1.0";

struct ProgramWiring {
    platform::ProgramInfo info;
    core::Program program;
    int workRecords;                       // scratch records below the tree's heap mark
    std::function<bool()> firstRoot;       // FILE / NEW
    std::function<void()> nineBranchView;  // where FILE / NEW opens the new tree
    std::function<shell::MenuTables()> menus;
};

template <typename Node>
void allocateWorkRecords(int count) {
    auto& links = core::treeLinks<Node>();
    for (int i = 0; i < count; ++i) links.workRecords[i] = tree::newNode<Node>();
    links.currentNode = links.workRecords[0];
    links.cursorNode = links.workRecords[1];
    links.chosenParent = links.workRecords[2];
}

template <typename Node>
int runWiredProgram(int argc, char** argv, const ProgramWiring& wiring) {
    return platform::runProgram(argc, argv, wiring.info, [&wiring] {
        core::resetState(wiring.program);
        shell::ProgramHooks& hooks = shell::hooks();
        hooks.loadHelp = help::loadHelp;
        hooks.helpScreen = help::helpScreen;
        hooks.allocateWorkRecords = [&wiring] { allocateWorkRecords<Node>(wiring.workRecords); };
        hooks.saveDialog = tree::saveDialog<Node>;
        hooks.openFile = tree::chooseAndLoad<Node>;
        hooks.openNamedFile = tree::openByName<Node>;
        hooks.discardTree = tree::discardTree;
        hooks.notesEditor = editor::notesEditor;
        hooks.firstRoot = wiring.firstRoot;
        hooks.nineBranchView = wiring.nineBranchView;
        shell::startUp();
        shell::offerDemoData();
        shell::openStartFile();
        shell::mainLoop(wiring.menus());
    });
}

}  // namespace programs
