// A family as deep as it is long: the lists walk it without recursion, so a chain of a hundred
// thousand generations runs through every one of them without overflowing the stack.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/program_state.h"
#include "genealogy/descendant_report.h"
#include "genealogy/kinship.h"
#include "genealogy/name_lists.h"
#include "genealogy/name_tables.h"
#include "genealogy/person_card.h"
#include "platform/machine.h"
#include "support/input_script.h"
#include "support/person_links_fixture.h"

namespace genealogy {
namespace {

using core::state;
using testsupport::enter;
using testsupport::escape;
using testsupport::InputScript;

constexpr int generations = 100'000;

class Chain : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        family = new testing::Family;
        root = family->add(nullptr, "GENERATION 0");
        deepest = root;
        for (int generation = 1; generation < generations; ++generation)
            deepest = family->add(deepest, "GENERATION " + std::to_string(generation));
    }
    static void TearDownTestSuite() { delete family; }

    void SetUp() override {
        platform::machine().setFrontEnd(&script);
        platform::machine().reset();
        core::resetState(core::Program::kantelvo);
        state().persons.treeRoot = root;
        state().soundEffects = false;
    }
    void TearDown() override { platform::machine().setFrontEnd(nullptr); }

    bool screenContains(const std::string& text) {
        for (int row = 1; row <= 25; ++row)
            if (platform::screen().rowText(row).find(text) != std::string::npos) return true;
        return false;
    }

    static testing::Family* family;
    static tree::PersonNode* root;
    static tree::PersonNode* deepest;
    InputScript script;
};

testing::Family* Chain::family = nullptr;
tree::PersonNode* Chain::root = nullptr;
tree::PersonNode* Chain::deepest = nullptr;

TEST_F(Chain, TreeOrderListWalksToTheEndAfterEscAtTheFirstPagePrompt) {
    // The walk reads the keys waiting at every node, so Esc comes once the page prompt shows.
    script.key('n').key(enter).wait(100).key(escape).key(enter);
    listOnScreen();
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(screenContains("COUNT:22 persons"));
}

TEST_F(Chain, NameTablesAndTheChainOfGenerationsHoldEveryGeneration) {
    buildNameTables();
    EXPECT_EQ(state().personCount, generations);
    EXPECT_EQ(state().livingCount, generations);
    EXPECT_EQ(chainOfGenerations(*deepest).size(), static_cast<std::size_t>(generations));
    EXPECT_EQ(livingPersonsInTableOrder().size(), static_cast<std::size_t>(generations));
}

TEST_F(Chain, TheCardOfTheRootHoldsEveryGenerationWithinTheCardsEightyColumns) {
    const view::ScreenLines card = personCardLines(*root);
    // The last line is the deepest generation's: dots from its indentation across the whole
    // width, its name beyond the card's edge, and the date columns written over the dots.
    std::string deepest;
    for (int pair = 0; pair < 40; ++pair) deepest += ". ";
    deepest.replace(37, 12, std::string(12, ' '));
    deepest.replace(51, 1, "-");
    deepest.replace(53, 12, std::string(12, ' '));
    EXPECT_EQ(card.back(), deepest);
    // Generation 39 still shows the first character of its name in the last column.
    EXPECT_EQ(card[card.size() - generations + 39].back(), 'G');
    EXPECT_EQ(std::count(card.begin(), card.end(), deepest), generations - 40);
}

TEST_F(Chain, BranchReportStopsAfterEscAtItsFirstPagePrompt) {
    script.key(escape);
    BranchOptions options;
    writeBranch(options, *root);
    EXPECT_TRUE(options.interrupted);
    EXPECT_EQ(state().personCount, 20);
}

}  // namespace
}  // namespace genealogy
