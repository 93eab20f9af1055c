/*
 * Drives the command that puts a new root account above the present one, using scripted keys:
 * first the new title, then the present root's title as confirmation. The command finds the tree
 * through the global state and replaces the root there, so the tests compare that root with the
 * old one they kept. They check the links and shape in memory, the shape after a round trip
 * through a file, and that a refused or abandoned dialog leaves the tree alone.
 */
#include "accounts/account_roots.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "support/account_tree_builder.h"
#include "support/fresh_start.h"
#include "support/input_script.h"
#include "support/link_invariants.h"
#include "support/scratch_directory.h"
#include "support/tree_shape.h"
#include "tree/tree_file.h"

namespace accounts {
namespace {

using testing::AccountTreeBuilder;
using testsupport::enter;
using testsupport::InputScript;
using tree::AccountNode;
using tree::testing::shape;

core::TreeLinks<AccountNode>& links() {
    return core::state().accounts;
}

// KOTI with the expense account FOOD, which holds one receipt.
class AddRootAbove : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::machine().setFrontEnd(&script);
        testsupport::freshStart(core::Program::saldoma);
        oldRoot = nodes.income(nullptr, "KOTI");
        nodes.add(nodes.expense(oldRoot, "FOOD"), "BREAD", 1, 2.5);
        links().treeRoot = oldRoot;
    }
    void TearDown() override { platform::machine().setFrontEnd(nullptr); }

    std::vector<platform::Tone> tones() {
        platform::Machine& pc = platform::machine();
        return pc.speaker().tones(pc.clock().nowMs());
    }

    AccountTreeBuilder nodes;
    AccountNode* oldRoot = nullptr;
    InputScript script;
};

TEST_F(AddRootAbove, ThePresentRootBecomesTheOnlyChildOfTheNewOne) {
    // Both titles are typed in small letters; the new one is stored as TALOUS, and "koti" matches
    // the present root KOTI.
    script.type("talous").key(enter).type("koti").key(enter);
    addAccountRootAbove();
    EXPECT_TRUE(script.finished());
    AccountNode* root = links().treeRoot;
    ASSERT_NE(root, oldRoot);
    EXPECT_EQ(shape(*root), "TALOUS(KOTI(FOOD(BREAD)))");
    EXPECT_EQ(root->receiptNumber, tree::incomeAccountMark);
    EXPECT_TRUE(tree::isZero(root->sum));
    EXPECT_EQ(root->explanation.text(), std::string(30, ' '));
    EXPECT_EQ(oldRoot->parent, root);
    EXPECT_EQ(oldRoot->nextSibling, nullptr);
    EXPECT_EQ(oldRoot->prevSibling, nullptr);
    std::vector<const AccountNode*> preorder;
    EXPECT_EQ(tree::findLinkFault<AccountNode>(root, preorder), "");
}

TEST_F(AddRootAbove, TheNewShapeIsWhatTheFileKeeps) {
    script.type("talous").key(enter).type("koti").key(enter);
    addAccountRootAbove();
    testsupport::ScratchDirectory directory;
    const platform::HostPath path{(directory.path() / "ROOTED.mkp").string()};
    AccountNode blank{};
    ASSERT_TRUE(tree::writeTreeFile(path, links().treeRoot, blank).saved);
    std::FILE* file = std::fopen(path.path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    // The reader links nodes by address while more are being added. A deque leaves its elements in
    // place on emplace_back, where a vector could move them and break the links. It must also
    // outlive the loaded root.
    std::deque<AccountNode> read;
    tree::LoadResult<AccountNode> loaded =
        tree::readTreeFile<AccountNode>(file, [&] { return &read.emplace_back(); }, {});
    std::fclose(file);
    ASSERT_NE(loaded.root, nullptr);
    EXPECT_EQ(shape(*loaded.root), "TALOUS(KOTI(FOOD(BREAD)))");
}

TEST_F(AddRootAbove, LeavesTheTreeAsItWasWhenNotCarriedThrough) {
    struct Case {
        const char* what;
        const char* keys;  // '\r' is Enter
    };
    // FOOD is already in the tree, so the second case is asked for a title again and leaves with
    // Enter alone. In the third, MUU is not the present root's title KOTI, so the new root is
    // dropped.
    const Case cases[] = {
        {"Enter alone at the new title", "\r"},
        {"Enter alone after a title that is taken", "food\r\r"},
        {"another title for the present root", "talous\rmuu\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has called this once already; calling it for each case gives a fresh KOTI
        // tree and state, and moves oldRoot to the new tree.
        SetUp();
        script.type(c.keys);
        addAccountRootAbove();
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(links().treeRoot, oldRoot);
        EXPECT_EQ(oldRoot->parent, nullptr);
        EXPECT_EQ(shape(*oldRoot), "KOTI(FOOD(BREAD))");
    }
}

TEST_F(AddRootAbove, ATitleThatIsTakenIsRefusedWithATone) {
    bool refused = false;
    script.type("bread").key(enter);
    // Reads the message before the next title is typed. The same dialog then goes on to succeed,
    // so a refusal costs only another try.
    script.look(
        [&] { refused = platform::screen().rowText(8).starts_with("HI/SHE IS ALREADY HERE !"); });
    script.type("talous").key(enter).type("koti").key(enter);
    addAccountRootAbove();
    EXPECT_TRUE(refused);
    const std::vector<platform::Tone> played = tones();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.front().frequencyHz, 300);
    EXPECT_EQ(played.front().lengthMs, 300u);
    EXPECT_EQ(shape(*links().treeRoot), "TALOUS(KOTI(FOOD(BREAD)))");
}

}  // namespace
}  // namespace accounts
