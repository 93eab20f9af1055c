#pragma once
// The program-wide state of both programs: one instance, under the names the design gives it.
// Commands take no arguments and talk through these values.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/help_text.h"
#include "core/mouse_state.h"
#include "core/notes_text.h"
#include "core/program_hooks.h"
#include "core/program_traits.h"
#include "core/settings_record.h"
#include "core/short_string.h"
#include "platform/node_heap.h"

namespace tree {
struct PersonNode;
struct AccountNode;
}  // namespace tree

namespace core {

enum class Program { kantelvo, saldoma };

// The language every text is shown in; the numbers are the settings file's.
enum class Language : int { english = 1, finnish = 2 };

// The other of the two languages.
constexpr Language otherLanguage(Language language) {
    return language == Language::finnish ? Language::english : Language::finnish;
}

// The size the name tables have for every tree of up to 348 persons.
constexpr int minimumNameTableEntries = 350;

// The node links of one record kind; a program uses the one of its own kind.
template <typename Node>
struct TreeLinks {
    Node* treeRoot = nullptr;
    Node* currentNode = nullptr;
    Node* cursorNode = nullptr;
    Node* chosenParent = nullptr;
    Node* graftRoot = nullptr;
    Node* lastViewNode = nullptr;
    std::array<Node*, 4> bookmark{};
    // Scratch records allocated below treeHeapMark, so they survive every release of the tree.
    std::array<Node*, 10> workRecords{};
};

struct ProgramState {
    core::Program program = Program::kantelvo;

    Language language = Language::english;
    bool speedUp = false;
    bool soundEffects = true;
    int backgroundNine = 8;
    int backgroundFive = 8;
    int graphDriver = 0;
    int graphMode = 0;
    int screenMaxX = 639;
    int screenMaxY = 479;

    bool noTree = true;
    bool treeChanged = false;
    // A line the main screen shows in light red until the first command has run (CP437): why
    // the file named on the command line was not opened.
    std::string mainScreenNote;
    std::string currentFileName = std::string(30, ' ');
    // The whole name of the file the tree was read from or last saved to; currentFileName may
    // hold it shortened to 30 characters, which can name another file. Empty for a new tree.
    std::string fileOfTree;
    // The other file-name buffers: the name typed at the save prompt and three notes-file names.
    std::string typedFileName = std::string(30, ' ');
    std::array<std::string, 3> notesFileNames{std::string(30, ' '), std::string(30, ' '),
                                              std::string(30, ' ')};
    bool editorTextChanged = false;
    bool notesLoaded = false;
    // The notes file whose lines past those the editor holds the user has been told of.
    std::string longNotesToldFor;
    bool printCopy = false;
    bool menuIntroShown = false;
    bool saveUnderCurrentName = false;
    // Set by the save dialog when a save the user asked for was refused or could not be
    // written, so that OPEN and QUIT do not go on as if it had been made.
    bool saveFailed = false;
    // The files the tree holds only a part of, because memory ran out while they were read or
    // their links do not reach all of their records: saving the tree under one of these names
    // would cut that file down. Cleared with the tree.
    std::vector<std::string> partlyLoadedFiles;
    // The labels of pictures whose label file could not be written when the picture was left:
    // the file's name and the record it should hold. They are shown with the picture again and
    // written when it is next left.
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> unsavedPhotoLabels;
    bool combining = false;
    bool addingRoot = false;
    bool addingChild = false;
    bool fromTreeView = false;
    bool nameFound = false;
    bool nameEscaped = false;
    bool quietSearch = false;
    bool listInterrupted = false;
    // Lines of the list being written, for its page prompts; each list command resets it.
    int listLineCount = 0;
    std::uint8_t lastKey = '?';
    bool helpAvailable = false;
    bool mousePresent = false;
    core::NameField searchName = core::blankNameField();
    platform::HeapMark treeHeapMark;

    // kantelvo's name tables, entry n at index n - 1: the blank entry 1, then every person's
    // name in order (a dead person's with "*" in its 30th column) beside the node it came from.
    // They hold at least minimumNameTableEntries and grow with the tree.
    std::vector<core::NameField> nameTable =
        std::vector<core::NameField>(minimumNameTableEntries, core::blankNameField());
    std::vector<tree::PersonNode*> nodeTable =
        std::vector<tree::PersonNode*>(minimumNameTableEntries, nullptr);
    // Persons and living persons counted by the last table build or list.
    int personCount = 0;
    int livingCount = 0;

    TreeLinks<tree::PersonNode> persons;
    TreeLinks<tree::AccountNode> accounts;

    // What the mouse module records of the driver's events; mousePresent above says whether a
    // driver answered.
    MouseState mouse;
    // The settings record as read at start-up and edited by the configuration screen; the live
    // values above reach it only when copied.
    SettingsRecord settingsRecord;
    // The notes editor's text (sized on first use for the program) and the line in its
    // window's first row, both kept from one call of the editor to the next.
    NotesText notesText;
    int notesTop = 1;
    // The lines of the help file last read.
    HelpText helpLines;
    // Where help files are looked for after the current directory; empty: the installed data
    // directory of the running program.
    std::string installedDataDirectory;
    // saldoma's title index (sized on first use) and the counters of its last build.
    std::vector<std::string> titleIndex;
    int nodeCount = 0;
    int leafCount = 0;

    // The program's own operations that the shell calls; filled in by the program at its start.
    ProgramHooks hooks;
};

ProgramState& state();
// The five file-name buffers back to 30 blanks: the tree has no name.
void clearFileNameBuffers();
// Every piece of program-wide state back to its initial value: at a program's start, and at
// the start of every test.
void resetState(core::Program program);

inline bool isKantelvo() {
    return state().program == Program::kantelvo;
}

// The table of the running program's differences in the shared screens.
const ProgramTraits& traits();

// The node links of a record kind, for code written for both kinds.
template <typename Node>
TreeLinks<Node>& treeLinks();
template <>
inline TreeLinks<tree::PersonNode>& treeLinks() {
    return state().persons;
}
template <>
inline TreeLinks<tree::AccountNode>& treeLinks() {
    return state().accounts;
}

}  // namespace core
