/*
 * Checks how one node is shown on the screen and copied to the printer, and how a search by title
 * picks a node and shows it. Both functions report through shared state: showNode reads the
 * language and printCopy from core::state(), and findByTitle leaves its result in currentNode and
 * nameFound there. The tests therefore set that state first, make the call, then read back screen
 * rows, colours, the printer's file or the state itself.
 */
#include "accounts/node_summary.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "accounts/title_search.h"
#include "core/program_state.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "support/account_tree_builder.h"
#include "support/fresh_start.h"

namespace accounts {
namespace {

using testing::AccountTreeBuilder;
using tree::AccountNode;

using platform::machine;

std::string rowText(int row) {
    return machine().console().rowText(row);
}

// The row as shown, without the blanks after its text.
std::string shownRow(int row) {
    std::string text = rowText(row);
    // On a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text
    // is erased and the result is empty.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

int foregroundAt(int column, int row) {
    // The low four bits of the attribute are the text colour; the background lies above them.
    return machine().console().cellAt(column, row).attribute & 15;
}

class NodeSummary : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::freshStart(core::Program::saldoma);
        // The process id keeps test processes running side by side out of each other's file. Tests
        // of one process share the name, so the file is removed both before and after each of
        // them.
        printerFile = std::filesystem::temp_directory_path() /
                      ("node-summary-printer-" + std::to_string(::getpid()) + ".txt");
        std::filesystem::remove(printerFile);
    }
    void TearDown() override { std::filesystem::remove(printerFile); }

    // A file that does not exist reads as an empty string, so this can be called before anything
    // has been printed.
    std::string printed() const {
        std::ifstream file(printerFile);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    AccountNode* receipt() {
        AccountNode* node = nodes.add(nullptr, "MILK", 17, 1234.5);
        node->explanation.set("two litres");
        return node;
    }

    std::filesystem::path printerFile;
    AccountTreeBuilder nodes;
};

TEST_F(NodeSummary, ShowsKindDateTitleAndSumFromTheSecondRow) {
    struct Case {
        core::Language language;
        std::int16_t receiptNumber;
        const char* kind;
        const char* date;
        const char* sum;
    };
    // The receipt number decides the kind: -1 is an expense account and 0 an income account, while
    // any other number, such as -7 here, is shown as a receipt's.
    const Case cases[] = {
        {core::Language::english, 17, "receipt number: 17", "DATE:         3.11",
         "SUM:    1234.50"},
        {core::Language::english, -1, "EXPENSE ACCOUNT !", "DATE:         3.11", "SUM:    1234.50"},
        {core::Language::finnish, 0, "TULOTILI !", "PÄIVÄYS:         3.11", "SUMMA:    1234.50"},
        {core::Language::finnish, -7, "tositenro: -7", "PÄIVÄYS:         3.11",
         "SUMMA:    1234.50"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.kind);
        core::state().language = test.language;
        AccountNode* node = receipt();
        node->receiptNumber = test.receiptNumber;
        // Row 1 gets some text beforehand so that the empty row expected below proves the old
        // screen was cleared.
        machine().console().gotoXY(1, 1);
        machine().console().write("left over");

        showNode(*node);

        EXPECT_EQ(shownRow(1), "");
        EXPECT_EQ(shownRow(2), shell::text(test.kind));
        EXPECT_EQ(shownRow(3), shell::text(test.date));
        EXPECT_EQ(shownRow(4), "MILK                           ,           two litres");
        EXPECT_EQ(shownRow(5), shell::text(test.sum));
        EXPECT_EQ(machine().console().whereY(), 6);
        EXPECT_EQ(machine().console().whereX(), 1);
    }
}

TEST_F(NodeSummary, LabelsAreWhiteOrGreyAndValuesLightRed) {
    showNode(*receipt());
    EXPECT_EQ(foregroundAt(1, 2), 15);   // what the node is
    EXPECT_EQ(foregroundAt(1, 3), 7);    // DATE:
    // "DATE:         3.11" ends in column 18, so this is the last digit of the date; column 12 of
    // the sum's row is the 4 of 1234.50.
    EXPECT_EQ(foregroundAt(18, 3), 12);  // the date
    EXPECT_EQ(foregroundAt(1, 4), 12);   // the title
    EXPECT_EQ(foregroundAt(1, 5), 15);   // SUM:
    EXPECT_EQ(foregroundAt(12, 5), 12);  // the sum
}

TEST_F(NodeSummary, ThePrinterCopyPutsTheTitleBeforeTheDate) {
    machine().printer().setSink(printerFile.string());
    core::state().language = core::Language::english;
    showNode(*receipt());
    EXPECT_EQ(printed(), "") << "nothing is printed without printCopy";

    core::state().printCopy = true;
    showNode(*receipt());
    // The whole file is compared, so this also shows that the first call left nothing behind. The
    // sum's line says SUMMA although the language is English.
    EXPECT_EQ(printed(),
              "receipt number: 17\n"
              "MILK                           ,           two litres\n"
              "DATE:         3.11\n"
              "    SUMMA:   1234.50\n");
}

// ROOT(P(X 1) X 2): X under P comes first in preorder, though the other X is nearer the root.
class TitleSearch : public NodeSummary {
  protected:
    void SetUp() override {
        // The base fixture has to run first, as its fresh start comes before the tree is put into
        // the state.
        NodeSummary::SetUp();
        root = nodes.income(nullptr, "ROOT");
        AccountNode* p = nodes.income(root, "P");
        deepX = nodes.add(p, "X", 1);
        nearX = nodes.add(root, "X", 2);
        core::state().accounts.currentNode = root;
    }

    AccountNode* root = nullptr;
    AccountNode* deepX = nullptr;
    AccountNode* nearX = nullptr;
};

TEST_F(TitleSearch, FindsTheFirstNodeInPreorderAndShowsIt) {
    findByTitle(core::toNameField("X"), root);
    EXPECT_EQ(core::state().accounts.currentNode, deepX);
    EXPECT_TRUE(core::state().nameFound);
    EXPECT_EQ(shownRow(2), "receipt number: 1");

    // From the other X on, that one is the first.
    core::state().nameFound = false;
    findByTitle(core::toNameField("X"), nearX);
    EXPECT_EQ(core::state().accounts.currentNode, nearX);
}

TEST_F(TitleSearch, AQuietSearchShowsNothing) {
    core::state().quietSearch = true;
    machine().console().write("screen before");
    findByTitle(core::toNameField("P"), root);
    EXPECT_TRUE(core::state().nameFound);
    EXPECT_EQ(core::state().accounts.currentNode, root->firstChild);
    EXPECT_EQ(shownRow(1), "screen before");
}

TEST_F(TitleSearch, ChangesNothingWhenNotFoundOrAlreadyFound) {
    struct Case {
        const char* title;
        bool alreadyFound;
    };
    // Titles are whole 30-character fields: "x" and "XX" are other titles than "X".
    const Case cases[] = {{"x", false}, {"XX", false}, {"X", true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.title);
        // With the flag already set, "X" is in the tree and still currentNode stays at the root.
        core::state().nameFound = test.alreadyFound;
        findByTitle(core::toNameField(test.title), root);
        EXPECT_EQ(core::state().accounts.currentNode, root);
        EXPECT_EQ(core::state().nameFound, test.alreadyFound);
    }
    findByTitle(core::toNameField("X"), nullptr);
    EXPECT_EQ(core::state().accounts.currentNode, root);
}

}  // namespace
}  // namespace accounts
