/*
 * Produces three lists from the account tree: all nodes, the nodes matching a typed part, and the
 * alphabetical index. The first two walk the tree and hand each node to listLine, whose result
 * tells whether the line was written, so their counts cover written lines only. The alphabetical
 * list works from the title index and takes its totals from the counters kept with it.
 */
#include "accounts/node_lists.h"

#include <string>

#include "accounts/list_line.h"
#include "accounts/title_index.h"
#include "core/program_state.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"
#include "shell/list_writer.h"
#include "shell/sounds.h"
#include "tree/list_walk.h"
#include "tree/nodes.h"
#include "tree/tree_walk.h"

namespace accounts {
namespace {

using core::state;
using platform::screen;
using shell::say;

// One search: the part read, then the nodes listed and counted. False when the part was left
// empty.
bool searchOnce() {
    const core::NameField part =
        shell::readSearchPart("TYPE A PART OF THE NAME OR PRESS ENTER to exit:  ",
                              "ANNA NIMEN osa TAI POISTU enter:ILLÄ:  ");
    const std::size_t length = core::nonBlankCharacters(part);
    // A part made of blanks only has length 0 and ends the search loop.
    if (length == 0) return false;
    int written = 0;
    tree::forEachPreorder(state().accounts.treeRoot, [&](const tree::AccountNode& node) {
        const int positions = core::partPositions(node.title, part, length);
        // One line per position: the part AN occurs twice in BANANA, so that node is listed and
        // counted twice. After an interruption the remaining nodes are still visited, but nothing
        // is written.
        for (int i = 0; i < positions; ++i)
            if (!state().listInterrupted && listLine(node)) ++written;
    });
    shell::writeSearchCount(std::to_string(written) + say(" records", " kpl"));
    return true;
}

}  // namespace

void listAllNodes() {
    screen().clearScreen();
    shell::listStartPrompt();
    // Both are shared by the lists; an old count would shift the page prompts, and an old
    // interruption would suppress each line.
    state().listLineCount = 0;
    state().listInterrupted = false;
    int written = 0;
    int receipts = 0;
    tree::listEveryNode(state().accounts.treeRoot, [&](const tree::AccountNode& node) {
        if (!listLine(node)) return;
        ++written;
        if (node.receiptNumber > 0) ++receipts;
    });
    if (state().soundEffects) shell::fanfare();
    screen().writeLine();
    // Whatever is not numbered above 0 counts as an account: 12 lines with 9 receipts give 3.
    screen().writeLine(say("accounts: ", "tilejä: ") + std::to_string(written - receipts));
    screen().writeLine(say("receipts: ", "vienteja: ") + std::to_string(receipts));
    screen().write(say("press \"ENTER\"", "paina \"ENTER\""));
    shell::waitForEnter();
}

void searchByTitlePart() {
    screen().clearScreen();
    while (searchOnce()) {
    }
}

void alphabeticalTitles() {
    screen().clearScreen();
    // Must run first, since the list and both totals below read what it builds.
    buildTitleIndex();
    // One more than the nodes, for the blank first entry. Lines are numbered from 1 and the index
    // from 0, hence the subtraction.
    shell::writeAlphabeticalList(nodeCount() + 1,
                                 [](int number) { return titleIndex()[number - 1]; });
    screen().writeLine();
    screen().writeLine();
    screen().writeLine(say("accounts: ", "tilejä :") + std::to_string(nodeCount() - leafCount()));
    screen().writeLine(say("entries: ", "vientejä: ") + std::to_string(leafCount()));
    screen().write(say("exit=ENTER", "poistu ENTERillä"));
    shell::waitForEnter();
}

}  // namespace accounts
