/*
 * Builds the sorted list of titles in the program state and draws suggestions from it. The
 * functions here reach the list through index(), which sizes it on first use. A build refills the
 * list and both counters in one preorder walk and then sorts; suggestTitles reads whatever the
 * last build left, so later changes to the tree do not show in it.
 */
#include "accounts/title_index.h"

#include <algorithm>

#include "core/program_state.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "tree/nodes.h"
#include "tree/tree_walk.h"

namespace accounts {
namespace {

const std::string blankEntry(core::nameFieldLength, ' ');

std::vector<std::string>& index() {
    std::vector<std::string>& entries = core::state().titleIndex;
    if (entries.empty()) entries.assign(titleIndexEntries, blankEntry);
    return entries;
}

std::string entryOf(const tree::AccountNode& node) {
    return core::nameFieldText(node.title) + " , " + std::to_string(node.receiptNumber);
}

// Character codes compared as the unsigned CP437 bytes they are, whatever char's sign is.
bool sortsBefore(const std::string& left, const std::string& right) {
    return std::lexicographical_compare(
        left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
            // As a signed char, ä (0x84) would be -124 and sort below the blank, which is 32.
            return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
        });
}

}  // namespace

const std::vector<std::string>& titleIndex() {
    return index();
}

int& nodeCount() {
    return core::state().nodeCount;
}

int& leafCount() {
    return core::state().leafCount;
}

void buildTitleIndex() {
    std::vector<std::string>& entries = index();
    // This also cuts the list back to 1000 entries when an earlier, larger tree had made it
    // longer.
    entries.assign(titleIndexEntries, blankEntry);
    nodeCount() = 0;
    leafCount() = 0;
    tree::forEachPreorder(core::state().accounts.treeRoot, [&](const tree::AccountNode& node) {
        ++nodeCount();
        // The count is already raised, so the first node gets number 2, at index 1, and the blank
        // entry stays in front. Node 1000 gets number 1001, which is past the 1000 entries, and is
        // appended.
        const std::size_t number = static_cast<std::size_t>(nodeCount()) + 1;
        if (number > entries.size())
            entries.push_back(entryOf(node));
        else
            entries[number - 1] = entryOf(node);
        if (!node.firstChild) ++leafCount();
    });
    // The blank first entry takes part: it is below every node's entry, and stays first.
    std::stable_sort(entries.begin(), entries.begin() + nodeCount() + 1, sortsBefore);
}

void suggestTitles(const core::NameField& typedTitle) {
    if (core::isBlankName(typedTitle)) return;
    platform::Machine& pc = platform::machine();
    platform::Graphics& graphics = pc.graphics();
    const bool oneLetter = typedTitle[1] == core::blank;
    const std::string beginning(typedTitle.begin(), typedTitle.begin() + (oneLetter ? 1 : 2));
    const int x = oneLetter ? 5 : 7;
    const int largestY = graphics.maxY();
    int listed = 0;
    for (const std::string& entry : index()) {
        // The title's first character is not a blank here, so the blank entries never match.
        if (entry.compare(0, beginning.size(), beginning) != 0) continue;
        ++listed;
        // The height is divided into twentieths: with a largest y of 479 the first match is drawn
        // at 479 * 4 / 20 = 95.
        graphics.outTextXY(x, largestY * (listed + 3) / 20, entry + " ?");
    }
    graphics.outTextXY(15, largestY * (listed + 5) / 20,
                       shell::say(" TYPE THE NAME RIGHT ! ", " ANNA NIMI OIKEIN ! "));
    pc.pauseMs(500);
}

}  // namespace accounts
