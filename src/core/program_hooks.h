#pragma once
// What the shell needs from the program it runs but cannot know itself, since the help viewer,
// the tree files and the forms sit above it. Each program fills these in before start-up; a
// hook left empty does nothing.
#include <functional>
#include <string>

namespace core {

struct ProgramHooks {
    // Reads the help file of the current language and sets helpAvailable.
    std::function<void()> loadHelp;
    std::function<void()> helpScreen;
    // Allocates the program's work records below the tree's heap mark.
    std::function<void()> allocateWorkRecords;
    // The save dialog of SAVE, SAVE AS and the questions of OPEN and QUIT.
    std::function<void()> saveDialog;
    // The notes editor, for the question about changed notes when quitting.
    std::function<void()> notesEditor;
    // FILE / NEW: makes the first root of a new tree; false when none was entered.
    std::function<bool()> firstRoot;
    // The nine-branch view that a new tree opens in.
    std::function<void()> nineBranchView;
    // FILE / OPEN: the file chooser and loader.
    std::function<void()> openFile;
    // The loader of a tree file named on the command line; false when it cannot be opened.
    std::function<bool(const std::string& dosName)> openNamedFile;
    // Releases the tree to treeHeapMark (and whatever the program keeps about it).
    std::function<void()> discardTree;
};

}  // namespace core
