#include "tree/file_chooser.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "platform/dos_files.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"
#include "shell/mouse.h"
#include "shell/program_hooks.h"
#include "shell/sounds.h"
#include "tree/file_names.h"
#include "tree/node_allocation.h"
#include "tree/partial_load.h"
#include "tree/reserves.h"
#include "tree/tree_file.h"

namespace tree {
namespace {

using core::state;
using shell::say;

using platform::machine;
using platform::screen;

// The list starts on screen row 4; a page holds the files up to row 22, so the empty line and
// the prompt with its line end still fit without scrolling the list away from its rows.
constexpr int firstListRow = 4;
constexpr int filesPerPage = 19;

std::string twoDigits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? std::string(2 - text.size(), ' ') + text : text;
}

// One row of the list: the name at column 1, at column 15 the date and the record count. A name
// that reaches column 15 pushes the date on past it, so that the whole name can be read; a name
// too long for the row is shown in part, so that the row ends before the last column and every
// file keeps to the row it is chosen by.
template <typename Node>
void writeListLine(const platform::DirectoryEntry& entry) {
    long long records = static_cast<long long>(entry.sizeBytes / RecordSize<Node>::size) - 2;
    std::string count = std::to_string(std::max(records, -2LL));
    if (count.size() < 3) count = std::string(3 - count.size(), ' ') + count;
    const std::string details = twoDigits(entry.date.day) + "." + twoDigits(entry.date.month) +
                                "." + std::to_string(entry.date.year) + " , " + count +
                                say(" records", " tietuetta");
    const int lastDateColumn = 80 - static_cast<int>(details.size());
    const int dateColumn =
        std::min(std::max(15, static_cast<int>(entry.name.size()) + 2), lastDateColumn);
    screen().write(std::string_view(entry.name).substr(0, std::max(dateColumn - 2, 0)));
    screen().gotoXY(dateColumn, screen().whereY());
    screen().writeLine(details);
}

struct ChooserPage {
    std::vector<platform::DirectoryEntry> files;
    int first = 0;  // index of the file on the first list row
    int shown() const {
        return std::min<int>(filesPerPage, static_cast<int>(files.size()) - first);
    }
};

template <typename Node>
void drawChooser(const ChooserPage& page) {
    screen().textColor(4);
    screen().clearScreen();
    screen().writeLine();
    if (state().combining)
        screen().writeLine(say("COMBINING A FILE TO THE RECENT FILE",
                               "LIITETÄÄN TIEDOSTO LIITETÄÄN TÄMÄNHETKISEEN PUUHUN"));
    screen().writeLine(say("*** file to open ?", "*** mikä tiedosto avataan?"));
    if (!state().combining) screen().writeLine();
    screen().textColor(15);
    for (int i = 0; i < page.shown(); ++i) writeListLine<Node>(page.files[page.first + i]);
    screen().writeLine();
    screen().textColor(12);
    if (core::traits().chooserPromptEndsLine) {
        screen().writeLine(say("***  CHOOSE A FILE or press ESC to exit ",
                               "*** VALITSE TIEDOSTO tai poistu ESC:illä: "));
    } else {
        screen().write(say("*** CHOOSE A FILE or press ESC to exit ",
                           "*** VALITSE TIEDOSTO tai poistu ESC:illä: "));
    }
    if (page.files.size() > static_cast<std::size_t>(filesPerPage)) {
        screen().gotoXY(45, 2);
        screen().write(say("PgDn / PgUp: more files", "PgDn / PgUp: lisää tiedostoja"));
    }
    screen().textColor(15);
}

enum class Choice { file, cancel, redraw, refusedName };

struct ChooserResult {
    Choice choice = Choice::cancel;
    std::string name;  // the file chosen, or for a refused name why it was refused
};

std::string typedName(std::uint8_t first) {
    screen().gotoXY(45, 10);
    screen().writeChar(first);
    std::string rest = machine().readLine(29);
    return std::string(1, static_cast<char>(first)) + rest;
}

ChooserResult waitForChoice(ChooserPage& page) {
    int previousRow = -1;
    for (;;) {
        int row = shell::cellRowAt(shell::mouseY()) - 1;
        if (row != previousRow) {
            shell::highlightRow(row, 0, 40);
            if (previousRow >= 0) shell::restoreRow(previousRow, 0, 40);
            previousRow = row;
        }
        bool chosen = shell::leftReleased() || shell::rightReleased();
        if (!chosen && machine().keyPressed()) {
            std::uint8_t key = machine().readKey();
            if (key == platform::keys::escape) return {Choice::cancel, {}};
            if (key == platform::keys::enter || key == platform::keys::space) chosen = true;
            if (key >= 'A' && key <= 'z') {
                std::string typed = trimmedName(typedName(key));
                if (NameProblem problem = nameProblem(typed); problem != NameProblem::none)
                    return {Choice::refusedName, nameProblemText(problem)};
                return {Choice::file, chooserName(typed)};
            }
            if (key == 0) {
                std::uint8_t scanCode = machine().readKey();
                int x = shell::mouseX(), y = shell::mouseY();
                if (scanCode == platform::scan::up) shell::mouseMoveTo(x, y - 8);
                if (scanCode == platform::scan::down) shell::mouseMoveTo(x, y + 8);
                bool more = page.first + filesPerPage < static_cast<int>(page.files.size());
                if (scanCode == platform::scan::pageDown && more) {
                    page.first += filesPerPage;
                    return {Choice::redraw, {}};
                }
                if (scanCode == platform::scan::pageUp && page.first > 0) {
                    page.first -= filesPerPage;
                    return {Choice::redraw, {}};
                }
            }
        }
        if (!chosen) continue;
        shell::chooserClick();
        int chosenRow = shell::cellRowAt(shell::mouseY());
        int index = chosenRow - firstListRow;
        if (index < 0 || index >= page.shown()) return {Choice::redraw, {}};
        return {Choice::file, page.files[page.first + index].name};
    }
}

struct TreeFile {
    std::FILE* file = nullptr;
    std::uint64_t nodes = 0;  // the node records it holds, after the two leading ones
};

// The chosen file, open for reading; no file when it cannot be opened or holds no root, which
// is reported the same way.
template <typename Node>
TreeFile openTreeFile(const std::string& name) {
    auto path = platform::findFile(name);
    if (!path) return {};
    std::FILE* file = platform::openRegularFile(*path);
    if (!file) return {};
    const std::uint64_t nodes = nodeRecordsIn<Node>(file);
    if (nodes == 0) {
        std::fclose(file);
        return {};
    }
    return {file, nodes};
}

// The chooser has blanked the tree's name by now; the editor gets the name back while it
// runs, so that looking at the notes shows them and F9 can save them beside the old tree.
void askAboutChangedNotes(const std::string& previousName) {
    if (!state().editorTextChanged) return;
    screen().writeLine();
    screen().write(say("Your editor text may have been changed. Want to look... Y/N ?",
                       "Tekstitiedostoa ehkä muutettu...tahdotko katsoa... K/E"));
    std::uint8_t key = machine().readKey();
    if (key == 0) machine().readKey();
    if (shell::isYes(key)) {
        std::string blank = state().currentFileName;
        state().currentFileName = previousName;
        shell::runHook(shell::hooks().notesEditor);
        state().currentFileName = blank;
    }
    state().editorTextChanged = false;
}

// What a load left out of the file.
struct LoadShortfall {
    std::optional<std::uint64_t> heapBytes;  // a file that did not fit: the heap that holds it
    std::uint64_t unreached = 0;             // records its links do not reach
};

// Reads the file into the tree (or, when combining, into the branch to be grafted).
template <typename Node>
LoadShortfall load(const TreeFile& opened, const std::string& name,
                   const std::string& previousName) {
    const core::ProgramTraits& traits = core::traits();
    if (!state().combining) {
        shell::runHook(shell::hooks().discardTree);
        askAboutChangedNotes(previousName);
    }
    platform::NodeHeap& heap = machine().heap();
    std::uint64_t usedBefore = heap.capacity() - heap.freeBytes();
    NodeMaker<Node> makeNode = newNodeToLoad<Node>;
    LoadLimits limits;
    if (traits.loadKeepsTheReserve) {
        limits.reserveBytes = loadReserve;
        limits.freeBytes = [] { return machine().heap().freeBytes(); };
    }
    LoadResult<Node> result = readTreeFile<Node>(opened.file, makeNode, limits);
    if (state().combining) {
        core::treeLinks<Node>().graftRoot = result.root;
    } else {
        core::treeLinks<Node>().treeRoot = result.root;
    }
    screen().textColor(12);
    screen().clearScreen();
    std::fclose(opened.file);
    screen().write(say("FILE OPENED...:", "TIEDOSTO HAETTU...:") + std::to_string(result.records) +
                   say(" records !", " tietuetta !"));
    // Not even the root fitted: OPEN has discarded the old tree and has nothing in its place.
    if (!state().combining) state().noTree = !result.root;
    // A listed name longer than the buffer keeps its extension, so SAVE writes a file that OPEN
    // lists again; the long file itself is left as it was.
    state().currentFileName = nameBuffer(fittedName(name));
    state().fileOfTree = name;
    if (traits.loadClearsBookmarks) core::treeLinks<Node>().bookmark = {};
    if (traits.combiningForgetsLastViewNode && state().combining)
        core::treeLinks<Node>().lastViewNode = nullptr;
    machine().pauseMs(1000);
    if (result.linked >= opened.nodes) return {};
    // The tree holds a part of the file: saving it there would lose the rest.
    state().partlyLoadedFiles.push_back(name);
    if (!result.memoryRanOut) return {std::nullopt, opened.nodes - result.linked};
    return {heapBytesForWhole(usedBefore, opened.nodes * RecordSize<Node>::size), 0};
}

}  // namespace

template <typename Node>
void chooseAndLoad() {
    std::string kept = state().currentFileName;
    ChooserPage page;
    page.files = platform::listFiles(std::string("*") + core::traits().treeExtension);
    for (;;) {
        drawChooser<Node>(page);
        shell::mouseXRange(8, state().screenMaxX);
        shell::mouseYRange(0, state().screenMaxY);
        shell::mouseShow();
        shell::mouseMoveTo(30, core::traits().chooserPointerStartY);
        state().currentFileName = std::string(30, ' ');
        machine().discardKeys();
        state().lastKey = '?';
        ChooserResult result = waitForChoice(page);
        if (result.choice == Choice::redraw) continue;
        if (result.choice == Choice::cancel) {
            state().currentFileName = kept;
            if (core::traits().warnsOfANearlyFullHeap) warnWhenTooBig(std::nullopt);
            return;
        }
        TreeFile opened;
        if (result.choice == Choice::file) opened = openTreeFile<Node>(result.name);
        if (!opened.file) {
            screen().gotoXY(45, 12);
            screen().write(result.choice == Choice::refusedName
                               ? result.name
                               : say("no such file ! ", "ei löydy!"));
            machine().pauseMs(1000);
            continue;
        }
        const LoadShortfall shortfall = load<Node>(opened, result.name, kept);
        if (shortfall.unreached > 0) warnOfUnreachedRecords(shortfall.unreached);
        warnWhenTooBig(shortfall.heapBytes);
        return;
    }
}

template <typename Node>
bool openByName(const std::string& dosName) {
    TreeFile opened = openTreeFile<Node>(dosName);
    if (!opened.file) return false;
    const LoadShortfall shortfall = load<Node>(opened, dosName, state().currentFileName);
    if (shortfall.unreached > 0) warnOfUnreachedRecords(shortfall.unreached);
    warnWhenTooBig(shortfall.heapBytes);
    return true;
}

template void chooseAndLoad<PersonNode>();
template void chooseAndLoad<AccountNode>();
template bool openByName<PersonNode>(const std::string&);
template bool openByName<AccountNode>(const std::string&);

}  // namespace tree
