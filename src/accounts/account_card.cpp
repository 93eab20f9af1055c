#include "accounts/account_card.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "accounts/sum_format.h"
#include "accounts/title_index.h"
#include "core/program_state.h"
#include "shell/bilingual.h"
#include "shell/sounds.h"
#include "tree/nodes.h"
#include "tree/tree_walk.h"

namespace accounts {
namespace {

using core::state;
using shell::say;

constexpr std::size_t cardLineWidth = 60;
constexpr int childrenHeadingLine = 4;
// Columns of the indented lines below the node.
constexpr int titleOffset = 2, subtreeSumColumn = 38;
constexpr std::size_t subtreeTitleLength = 26, receiptWidth = 5;
// Title index entries: the 30-character title, " , " and the receipt number.
constexpr std::size_t entryNumberStart = core::nameFieldLength + 3;
constexpr int notFoundToneHz = 200, notFoundToneMs = 1000;

std::string cut(std::string line) {
    return view::cutTo(std::move(line), cardLineWidth);
}

std::string title(const tree::AccountNode& node) {
    return core::nameFieldText(node.title);
}

std::string sumText(const tree::AccountNode& node) {
    return formatSum(node.sum) + say("", " mk");
}

bool isReceipt(const tree::AccountNode& node) {
    return node.receiptNumber > 0;
}

std::string kindLine(const tree::AccountNode& node) {
    if (node.receiptNumber == tree::incomeAccountMark) return say("INCOME ACCOUNT", "TULOTILI");
    if (node.receiptNumber == tree::expenseAccountMark) return say("EXPENSE ACCOUNT", "MENOTILI");
    return {};
}

std::string dataLine(const tree::AccountNode& node) {
    const std::string explanation = node.explanation.text();
    if (state().language == core::Language::finnish)
        return cut(title(node).substr(0, 23) + explanation.substr(0, 20) + "  : " + sumText(node));
    return cut(title(node) + explanation + "   : " + sumText(node));
}

std::string childLine(const tree::AccountNode& child) {
    std::string line = title(child) + "  " + sumText(child);
    if (isReceipt(child))
        line += say(" receipt: ", "  kuitti: ") + std::to_string(child.receiptNumber);
    return cut(line);
}

std::string chainLine(const tree::AccountNode& node) {
    return cut(title(node) + "  " + sumText(node));
}

// A dot in every other column before the indent, the title after it, then the bare sum and the
// receipt number. From indent 12 on the sum writes over the end of the title.
// Only the columns the card keeps are built, so a line deep down a long chain costs no more
// than one near the top.
std::string subtreeLine(const tree::AccountNode& node, int indent) {
    constexpr int lastColumn = static_cast<int>(cardLineWidth);
    std::string line;
    for (int column = 1; column < std::min(indent, lastColumn); column += 2)
        view::placeAt(line, column, ".");
    if (indent + titleOffset <= lastColumn)
        view::placeAt(line, indent + titleOffset, title(node).substr(0, subtreeTitleLength));
    std::string tail = formatSum(node.sum) + "  ";
    if (isReceipt(node)) {
        std::string number = std::to_string(node.receiptNumber);
        tail += number + std::string(receiptWidth - std::min(receiptWidth, number.size()), ' ');
    }
    view::placeAt(line, subtreeSumColumn, tail);
    return cut(line);
}

// The node's line and, indented by two more each generation, the lines of everything below it.
void addSubtreeLines(view::ScreenLines& card, const tree::AccountNode& node) {
    view::appendBranchLines(card, node, [](const tree::AccountNode& below, int depth) {
        return subtreeLine(below, 2 * depth);
    });
}

// The node a list entry stands for: the first in preorder with its title and receipt number,
// so that of two entries with one title each shows its own node.
tree::AccountNode* nodeOfEntry(const std::string& entry) {
    const core::NameField entryTitle = core::toNameField(entry.substr(0, core::nameFieldLength));
    int number = 0;
    if (entry.size() > entryNumberStart)
        std::from_chars(entry.data() + entryNumberStart, entry.data() + entry.size(), number);
    return tree::findPreorder(state().accounts.treeRoot, [&](const tree::AccountNode& node) {
        return node.title == entryTitle && node.receiptNumber == number;
    });
}

}  // namespace

view::ScreenLines accountCardLines(const tree::AccountNode& node) {
    view::ScreenLines card;
    view::setLine(card, 1, kindLine(node));
    view::setLine(card, 2, dataLine(node));
    view::setLine(card, childrenHeadingLine,
                  say("accounts and entries: ", "alatilit ja viennit: "));
    int line = childrenHeadingLine;
    tree::forEachChild(node, [&](const tree::AccountNode& child) {
        view::setLine(card, ++line, childLine(child));
    });
    // The chain's heading stands two lines below the last child line, or below where the first
    // would have stood.
    line = std::max(line, childrenHeadingLine + 1) + 2;
    view::setLine(card, line, say("Chain of generations: ", "tiliketju: "));
    for (const tree::AccountNode* above = &node; above; above = above->parent)
        view::setLine(card, ++line, chainLine(*above));
    line += 2;
    if (!node.firstChild) {
        view::setLine(card, line, "");
        return card;
    }
    view::setLine(card, line, say("Subaccounts, entries:", "alatilit ja viennit:"));
    addSubtreeLines(card, node);
    return card;
}

view::ListSearchContent accountCardList() {
    const std::vector<std::string>& index = titleIndex();
    return view::listOfEntries(nodeCount(), index.size(),
                               [&index](std::size_t entry) { return index[entry]; });
}

void accountCardScreen() {
    buildTitleIndex();
    view::ListSearchContent content = accountCardList();
    content.fillCard = [&content](int number, view::ScreenLines& card) {
        tree::AccountNode* node = nodeOfEntry(content.list[number - 1]);
        if (!node) {
            shell::beep(notFoundToneHz, notFoundToneMs);
            return false;
        }
        state().accounts.currentNode = node;
        state().nameFound = true;
        card = accountCardLines(*node);
        return true;
    };
    view::listSearchScreen({.firstHighlightRow = 5,
                            .lastScrollBackRow = 4,
                            .listScrollPauseMs = 20,
                            .listEndToneDistance = 6,
                            .scrollsWithBios = false,
                            .clicksByPixelEdges = true,
                            .listModeNote = {}},
                           content);
}

}  // namespace accounts
