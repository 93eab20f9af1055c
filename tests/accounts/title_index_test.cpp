/*
 * Checks the sorted index of account titles and the suggestions drawn from it. buildTitleIndex
 * walks the tree at treeRoot and fills titleIndex, nodeCount and leafCount, so the root must be
 * set before it, and the index must be built before suggestTitles is called. The suggestions are
 * pixels rather than text, so those tests look for the first lit column of each expected line.
 */
#include "accounts/title_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/program_state.h"
#include "platform/machine.h"
#include "support/account_tree_builder.h"
#include "support/fresh_start.h"

namespace accounts {
namespace {

using testing::AccountTreeBuilder;
using tree::AccountNode;

using platform::machine;

// The title takes its full 30-character field before the number, so entries compare by title
// first. Accounts carry their mark as the number: 0 for income, -1 for expense.
std::string entry(const std::string& title, int receiptNumber) {
    return core::nameFieldText(core::toNameField(title)) + " , " + std::to_string(receiptNumber);
}

// Has no number part, and as blanks sort before letters and digits it stays ahead of the titles
// used here.
const std::string blankEntry(30, ' ');

class TitleIndex : public ::testing::Test {
  protected:
    void SetUp() override { testsupport::freshStart(core::Program::saldoma); }

    AccountTreeBuilder nodes;
};

// B(BA(Ä 1) A(7 -5) Z -1), in CP437 order: the blank entry, "7", "A", "B", "BA", "Z", "Ä".
TEST_F(TitleIndex, SortsByCharacterCodesAfterTheBlankFirstEntry) {
    AccountNode* root = nodes.income(nullptr, "B");
    AccountNode* ba = nodes.income(root, "BA");
    nodes.add(ba, "\x8E", 1);  // Ä
    AccountNode* a = nodes.income(root, "A");
    nodes.add(a, "7", -5);
    nodes.expense(root, "Z");
    core::state().accounts.treeRoot = root;

    buildTitleIndex();

    const std::vector<std::string>& index = titleIndex();
    ASSERT_EQ(index.size(), titleIndexEntries);
    const std::vector<std::string> expected = {
        blankEntry,     entry("7", -5), entry("A", 0),    entry("B", 0),
        entry("BA", 0), entry("Z", -1), entry("\x8E", 1), blankEntry,
    };
    EXPECT_EQ(std::vector<std::string>(index.begin(), index.begin() + expected.size()), expected);
    // One blank entry and six nodes take places 0 to 6; from place 7 on the table is filling.
    EXPECT_TRUE(std::all_of(index.begin() + 7, index.end(),
                            [](const std::string& e) { return e == blankEntry; }));
    EXPECT_EQ(nodeCount(), 6);
    EXPECT_EQ(leafCount(), 3);  // Ä, 7 and the account Z without children
}

TEST_F(TitleIndex, GrowsForATreeLargerThanTheTableAndShrinksBack) {
    AccountNode* root = nodes.income(nullptr, "ROOT");
    constexpr int receipts = 1500;
    // Added from the highest number down, so the index is in order only if it was sorted. The
    // zeros in "T0001" make text order and number order agree.
    for (int receipt = receipts; receipt >= 1; --receipt) {
        char title[16];
        std::snprintf(title, sizeof title, "T%04d", receipt);
        nodes.add(root, title, static_cast<std::int16_t>(receipt));
    }
    core::state().accounts.treeRoot = root;

    buildTitleIndex();

    const std::vector<std::string>& index = titleIndex();
    // 1500 receipts, the root and the blank first entry make 1502, with no filling after the last
    // title.
    ASSERT_EQ(index.size(), static_cast<std::size_t>(receipts + 2));
    EXPECT_EQ(index.front(), blankEntry);
    EXPECT_EQ(index[1], entry("ROOT", 0));
    EXPECT_EQ(index[2], entry("T0001", 1));
    EXPECT_EQ(index.back(), entry("T1500", 1500));
    EXPECT_TRUE(std::is_sorted(index.begin(), index.end()));
    EXPECT_EQ(nodeCount(), receipts + 1);
    EXPECT_EQ(leafCount(), receipts);

    core::state().accounts.treeRoot = nodes.income(nullptr, "SMALL");
    buildTitleIndex();
    ASSERT_EQ(titleIndex().size(), titleIndexEntries);
    EXPECT_EQ(titleIndex()[1], entry("SMALL", 0));
    // Nothing of the larger tree may remain behind the single title.
    EXPECT_EQ(titleIndex()[2], blankEntry);
}

TEST_F(TitleIndex, AnEmptyTreeLeavesOnlyBlankEntries) {
    // A stale count is planted to show that building resets it even when there is no tree to walk.
    nodeCount() = 9;
    buildTitleIndex();
    EXPECT_EQ(nodeCount(), 0);
    EXPECT_EQ(leafCount(), 0);
    EXPECT_EQ(titleIndex()[1], blankEntry);
}

class TitleSuggestions : public TitleIndex {
  protected:
    void SetUp() override {
        TitleIndex::SetUp();
        int driver = platform::driver::vga, mode = 2;  // 640 x 480
        machine().graphics().init(driver, mode, " ");
        ASSERT_EQ(machine().graphics().result(), platform::graphicsError::ok);
        AccountNode* root = nodes.income(nullptr, "BASE");
        nodes.add(root, "BB", 1);
        nodes.add(root, "C", 2);
        nodes.add(root, "BA", 3);
        core::state().accounts.treeRoot = root;
        buildTitleIndex();
    }

    // The first x with a lit pixel in the eight rows of text drawn at y; -1 when there is none.
    static int firstLitX(int y) {
        const platform::Framebuffer& frame = machine().video().frame();
        for (int x = 0; x < frame.width; ++x)
            for (int row = y; row < y + 8; ++row)
                if (frame.at(x, row) != 0) return x;
        return -1;
    }
    // The y of the k-th line of the suggestions on a screen whose largest y is 479.
    static int lineY(int k) { return 479 * (k + 3) / 20; }
};

TEST_F(TitleSuggestions, ListTheEntriesThatBeginLikeTheTypedTitle) {
    struct Case {
        const char* typed;
        int listed;
        int x;
    };
    // Two typed letters move the list from x = 5 to x = 7. Nothing begins with "X", so its x is
    // not looked at.
    const Case cases[] = {
        {"B", 3, 5},   // BA, BASE and BB
        {"BA", 2, 7},  // BA and BASE
        {"X", 0, 5},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.typed);
        // Pixels left from the case before would be taken for suggestions.
        machine().graphics().clearDevice();
        const std::uint64_t before = machine().clock().nowMs();

        suggestTitles(core::toNameField(test.typed));

        // The letters of the font begin one column into their cell.
        for (int k = 1; k <= test.listed; ++k)
            EXPECT_EQ(firstLitX(lineY(k)), test.x + 1) << "line " << k;
        EXPECT_EQ(firstLitX(lineY(test.listed + 1)), -1);
        // " TYPE THE NAME RIGHT ! " two lines below the last, at x = 15; its blank comes first.
        EXPECT_EQ(firstLitX(lineY(test.listed + 2)), 15 + 8 + 1);
        EXPECT_GE(machine().clock().nowMs() - before, 500u);
    }
}

TEST_F(TitleSuggestions, AnEmptyTitleDrawsNothing) {
    machine().graphics().clearDevice();
    const std::uint64_t before = machine().clock().nowMs();
    suggestTitles(core::blankNameField());
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(firstLitX(lineY(k)), -1);
    // An exact match: with nothing typed there is no pause either, unlike the 500 ms or more after
    // a list.
    EXPECT_EQ(machine().clock().nowMs(), before);
}

}  // namespace
}  // namespace accounts
