#include "tree/save_dialog.h"

#include <string>

#include "core/program_state.h"
#include "platform/dos_files.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"
#include "shell/sounds.h"
#include "tree/file_names.h"
#include "tree/node_allocation.h"
#include "tree/node_names.h"
#include "tree/notes_file.h"
#include "tree/tree_file.h"
#include "tree/tree_walk.h"

namespace tree {
namespace {

using core::state;
using shell::say;

using platform::machine;
using platform::screen;

std::string programExtension() {
    return core::traits().treeExtension;
}

// The line typed at the prompt; empty when the user gave no name. A reason for asking, when
// given, stands in light red below the box.
std::string askForName(const std::string& reason = {}) {
    shell::drawBox(1, 11, 75, 16, 0, 3);
    if (!reason.empty()) {
        screen().textBackground(0);
        shell::writeAt(3, 18, 12, reason);
        screen().textBackground(3);
        screen().textColor(0);
    }
    screen().gotoXY(3, 13);
    screen().write(say("type the filename or press ENTER to exit: ",
                       "MILLÄ TIEDOSTONIMELLÄ TALLENNETAAN? paina ENTER,jos et tallenna: "));
    std::string typed = machine().readLine(30);
    if (typed.empty() || typed[0] == ' ') {
        if (core::traits().emptySaveNameBeeps) shell::emptyNameBeep();
        return {};
    }
    return typed;
}

// A save that is not made: the user is told why, below the prompt's box, and nothing is written.
void refuseSave(const std::string& why) {
    state().saveFailed = true;
    screen().textBackground(0);
    shell::writeAt(1, 18, 12, std::string(80, ' '));
    shell::writeAt(3, 18, 12, why);
    shell::warningSound();
    machine().pauseMs(2500);
}

// The tree's own file was read under a longer name than the name buffer holds, and the name
// kept for it finds another file: saving there would replace that file.
bool namesAnotherFile(const std::string& target) {
    const std::string& own = state().fileOfTree;
    return !own.empty() && !sameFileName(own, target) && platform::findFile(target) &&
           !platform::isSameFile(own, target);
}

bool holdsOnlyAPartOf(const std::string& target) {
    for (const std::string& name : state().partlyLoadedFiles)
        if (sameFileName(name, target)) return true;
    return false;
}

constexpr std::uint64_t listLinePauseMs = 50;
// The listing's pauses of one save add up to at most this: a tree of the size the machine was
// made for keeps its pace, a larger one shares the time between its lines instead of listing
// for hours.
constexpr std::uint64_t listingPausesMs = 3000;

// The pause after each line of the listing of a tree of `nodes` nodes.
std::uint64_t listLinePause(std::uint64_t nodes) {
    if (nodes * listLinePauseMs <= listingPausesMs) return listLinePauseMs;
    return listingPausesMs / nodes;
}

template <typename Node>
void listProgress(const Node& node, std::uint64_t pauseMs) {
    if (state().speedUp) return;
    std::string parentName =
        node.parent ? core::nameFieldText(nodeName(*node.parent)) : std::string(30, ' ');
    screen().writeLine(core::nameFieldText(nodeName(node)) + " : " + parentName);
    if (pauseMs > 0) machine().pauseMs(pauseMs);
}

template <typename Node>
Node blankRecord() {
    Node blank{};
    if constexpr (std::is_same_v<Node, PersonNode>) {
        clearPersonNode(blank);
    } else {
        clearAccountNodeToday(blank);
    }
    return blank;
}

void reportFailure(std::string_view what) {
    screen().textColor(12);
    screen().gotoXY(5, 17);
    screen().write(std::string(what));
    shell::warningSound();
    machine().pauseMs(2500);
}

// Copies the notes of the previous name to the notes file of the new name.
void copyNotes(const std::string& previousName, const std::string& targetName) {
    std::string from = notesFileName(previousName);
    std::string to = notesFileName(targetName);
    NotesText& text = notesText();
    auto path = platform::findFile(from);
    std::FILE* file = path ? platform::openRegularFile(*path) : nullptr;
    if (!file) return;
    // Notes the editor has read are copied from memory, with any edits not yet saved. saldoma
    // reads the old file instead, except while the editor holds unsaved edits: reading the file
    // over them would throw away what the user typed without a word.
    bool fromMemory =
        (core::traits().tracksNotesLoaded && state().notesLoaded) || state().editorTextChanged;
    if (!fromMemory) {
        text.clear();
        readNotes(file, text, text.lineCount() - 1);
    }
    std::fclose(file);
    screen().write("+ " + to);
    machine().pauseMs(1000);
    // The copy looks for the end of the text in columns 1..79.
    if (!writeNotesFile(to, text, 79)) {
        reportFailure(say("the notes were NOT copied ! ", "muistiinpanoja EI kopioitu ! "));
        return;
    }
    state().editorTextChanged = false;
}

}  // namespace

template <typename Node>
void saveDialog() {
    const bool normalises = core::traits().saveNormalisesTheName;
    machine().discardKeys();
    state().saveFailed = false;
    // The questions of OPEN and QUIT may offer a save after NEW has left no tree.
    if (!core::treeLinks<Node>().treeRoot) return;
    if (normalises && state().currentFileName[0] != ' ')
        state().currentFileName =
            nameBuffer(withExtension(state().currentFileName, programExtension()));
    std::string previousName = state().currentFileName;
    std::string target;
    // A tree without a name cannot be saved under it: the name is asked for instead.
    std::string reason;
    if (state().saveUnderCurrentName && state().currentFileName[0] != ' ') {
        target = trimmedName(state().currentFileName);
        if (namesAnotherFile(target))
            reason = say(target + " IS ANOTHER FILE: type a name for this tree !",
                         target + " ON TOINEN TIEDOSTO: anna tälle puulle nimi !");
    }
    if (target.empty() || !reason.empty()) {
        std::string typed = askForName(reason);
        if (typed.empty()) return;
        if (NameProblem problem = nameProblem(typed); problem != NameProblem::none) {
            refuseSave(nameProblemText(problem) +
                       say(" nothing was saved", " mitään ei tallennettu"));
            return;
        }
        target = withExtension(typed, programExtension());
    }
    // The tree holds only a part of that file: writing it there would lose the rest.
    if (holdsOnlyAPartOf(target)) {
        refuseSave(say("ONLY A PART OF THIS FILE WAS LOADED: save it under another name !",
                       "TIEDOSTOSTA LADATTIIN VAIN OSA: tallenna se toisella nimellä !"));
        return;
    }
    if (normalises) state().currentFileName = nameBuffer(target);
    screen().clearScreen();
    Node blank = blankRecord<Node>();
    Node* const root = core::treeLinks<Node>().treeRoot;
    // The listing's pace needs the count first; with speed-up there is no listing.
    std::uint64_t nodes = 0;
    if (!state().speedUp) forEachPreorder(root, [&nodes](const Node&) { ++nodes; });
    const std::uint64_t pauseMs = listLinePause(nodes);
    SaveResult result = writeTreeFile<Node>(
        target, root, blank, [pauseMs](const Node& node) { listProgress(node, pauseMs); });
    if (!result.saved) {
        state().saveFailed = true;
        state().currentFileName = previousName;
        reportFailure(say("THE TREE WAS NOT SAVED ! Check the disk and the file name.",
                          "PUUTA EI TALLENNETTU ! Tarkista levy ja tiedoston nimi."));
        return;
    }
    screen().textColor(4);
    screen().gotoXY(5, 15);
    screen().write(say("saved ", "TALLENSIN ") + std::to_string(result.nodesWritten) +
                   say(" records", " tietuetta"));
    machine().pauseMs(1000);
    state().treeChanged = false;
    if (nameBuffer(target) != nameBuffer(previousName) && previousName[0] != ' ')
        copyNotes(previousName, target);
    state().currentFileName = nameBuffer(target);
    state().fileOfTree = target;
}

template void saveDialog<PersonNode>();
template void saveDialog<AccountNode>();

}  // namespace tree
