#include <gtest/gtest.h>

#include <vector>

#include "core/program_state.h"
#include "platform/machine.h"
#include "support/account_tree_builder.h"
#include "support/fresh_start.h"
#include "view/five_branch_screen.h"
#include "view/nine_branch_screen.h"

namespace view {
namespace {

using accounts::testing::AccountTreeBuilder;
using platform::machine;
using tree::AccountNode;

RecordKind<AccountNode> titlesOnly() {
    RecordKind<AccountNode> kind;
    kind.secondLine = [](const AccountNode& node, bool) { return core::nameFieldText(node.title); };
    return kind;
}

// Trees as a file from anywhere may give them: a chain as deep as it is long and a node with
// hundreds of children. A redraw looks at the current node's neighbourhood only.
class RedrawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::freshStart(core::Program::saldoma);
        int driver = platform::driver::vga, mode = 2;
        machine().graphics().init(driver, mode, " ");
        core::state().graphDriver = driver;
        core::state().graphMode = mode;
    }

    // The pixels of the screen that are not the background.
    int drawnPixels() const {
        int count = 0;
        for (std::uint8_t pixel : machine().video().frame().pixels) count += pixel != 8;
        return count;
    }

    AccountTreeBuilder tree;
    RecordKind<AccountNode> kind = titlesOnly();
};

TEST_F(RedrawTest, AChainAHundredThousandDeep) {
    std::vector<AccountNode*> chain = {tree.income(nullptr, "ROOT")};
    for (int i = 1; i < 100000; ++i) chain.push_back(tree.income(chain.back(), "LINK"));
    NineBranchScreen<AccountNode> nine(kind);
    nine.start();
    FiveBranchScreen<AccountNode> five(kind);
    five.start();
    for (AccountNode* current : {chain.back(), chain[50000], chain.front()}) {
        nine.redraw(*current, Redraw::browse);
        EXPECT_EQ(nine.slots()[nineArea::current], current);
        EXPECT_EQ(nine.slots()[nineArea::parent], current->parent);
        EXPECT_GT(drawnPixels(), 0);
        five.redraw(*current, Redraw::browse);
        EXPECT_EQ(five.slots()[fiveArea::current], current);
    }
    EXPECT_EQ(nine.slots()[9], chain[1]);
    EXPECT_EQ(nine.slots()[90], chain[2]);
    EXPECT_EQ(five.slots()[21], chain[2]);
}

TEST_F(RedrawTest, FiveHundredChildren) {
    AccountNode* root = tree.income(nullptr, "ROOT");
    std::vector<AccountNode*> children;
    for (int i = 0; i < 500; ++i) children.push_back(tree.income(root, "CHILD"));
    NineBranchScreen<AccountNode> nine(kind);
    nine.start();
    nine.redraw(*root, Redraw::browse);
    for (int batch = 1; batch < 56; ++batch) nine.redraw(*root, Redraw::browse);
    // Batch 56 holds children 496 to 500, then the first batch comes again.
    EXPECT_EQ(nine.slots()[9], children[495]);
    EXPECT_EQ(nine.slots()[4], nullptr);
    nine.redraw(*root, Redraw::browse);
    EXPECT_EQ(nine.slots()[9], children[0]);

    // A child deep in the list: the siblings row holds the first others of the list. All
    // share the current node's name here, so none is shown.
    nine.redraw(*children[250], Redraw::browse);
    EXPECT_EQ(nine.slots()[nineArea::firstSibling], nullptr);
}

}  // namespace
}  // namespace view
