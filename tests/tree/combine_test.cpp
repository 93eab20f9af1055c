/*
 * Checks that combining reads another file as a branch beside the present tree, without joining
 * the two. The fixture starts the program with a one-person tree in a scratch directory;
 * combineWith then plays a key script through a headless front end and returns a status. The tests
 * read the outcome from the program state: the graft root, the tree root and the current file
 * name. A status of 0 has to be checked first, because a script that fails leaves that state
 * telling little.
 */
#include "tree/combine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/program_state.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"
#include "shell/mouse.h"
#include "support/fresh_start.h"
#include "support/scratch_directory.h"
#include "tree/node_allocation.h"
#include "tree/nodes.h"
#include "tree/tree_walk.h"

namespace tree {
namespace {

namespace fs = std::filesystem;

class CombineTest : public ::testing::Test {
  protected:
    // The heap mark is taken before the root is allocated, so that it stands for the heap without
    // the tree.
    void SetUp() override {
        testsupport::freshStart(core::Program::kantelvo);
        core::state().speedUp = true;
        core::state().treeHeapMark = platform::machine().heap().mark();
        PersonNode* root = newPersonNode();
        root->name = core::toNameField("PRESENT ROOT");
        core::state().persons.treeRoot = root;
        core::state().currentFileName = "PRESENT.SMP                   ";
        core::state().noTree = false;
    }
    // combineWith detaches its front end itself, but an exception other than RunEnded would skip
    // that step and leave the machine pointing to a destroyed local object.
    void TearDown() override { platform::machine().setFrontEnd(nullptr); }
    static void copyFixture(const std::string& name, const std::string& as) {
        fs::copy_file(fs::path(KS_TEST_DATA_DIR) / "scenarios" / "fixtures" / name, as);
    }
    // Runs the combining with the keys of a script; the status of a run the script ended
    // (99 when one of its expectations failed), or 0.
    static int combineWith(const std::string& keys) {
        // A script that does not parse gives 2 before any combining starts.
        auto parsed = platform::parseScript(keys, "combine.script");
        if (!parsed.script) return 2;
        platform::HeadlessFrontEnd frontEnd(std::move(*parsed.script));
        platform::machine().setFrontEnd(&frontEnd);
        // Cleared before the run, so a graft root found afterwards was set by this run.
        core::state().persons.graftRoot = nullptr;
        int status = 0;
        try {
            combineFile<PersonNode>();
        } catch (const platform::RunEnded& ended) {
            status = ended.exitStatus;
        }
        platform::machine().setFrontEnd(nullptr);
        return status;
    }
    static int count(PersonNode* root) {
        int nodes = 0;
        forEachPreorder(root, [&](PersonNode&) { ++nodes; });
        return nodes;
    }
    // Built before SetUp and destroyed after TearDown, so the relative names given to copyFixture
    // land in the scratch directory.
    testsupport::ScratchDirectory directory_;
};

TEST_F(CombineTest, TheOtherFileBecomesASeparateBranchAndTheTreeStaysAsItWas) {
    copyFixture("FAMILY.SMP", "FAMILY.SMP");
    ASSERT_EQ(combineWith("key Enter\n"), 0);
    PersonNode* graft = core::state().persons.graftRoot;
    ASSERT_NE(graft, nullptr);
    // Both sides go through the name field, so they carry the same padding.
    EXPECT_EQ(core::nameFieldText(graft->name), core::nameFieldText(core::toNameField("AATU AHO")));
    EXPECT_EQ(count(graft), 4);
    EXPECT_EQ(graft->parent, nullptr);
    EXPECT_EQ(graft->nextSibling, nullptr);
    EXPECT_EQ(graft->prevSibling, nullptr);
    PersonNode* root = core::state().persons.treeRoot;
    EXPECT_EQ(core::nameFieldText(root->name),
              core::nameFieldText(core::toNameField("PRESENT ROOT")));
    // The present root still has no child: the branch that was read has not been hung under it.
    EXPECT_EQ(root->firstChild, nullptr);
    EXPECT_EQ(core::state().currentFileName.substr(0, 10), "FAMILY.SMP");
    EXPECT_FALSE(core::state().combining);
}

TEST_F(CombineTest, AFileOfOnlyARootAddsASingleNode) {
    copyFixture("ONLYROOT.SMP", "ONLYROOT.SMP");
    ASSERT_EQ(combineWith("key Enter\n"), 0);
    ASSERT_NE(core::state().persons.graftRoot, nullptr);
    EXPECT_EQ(count(core::state().persons.graftRoot), 1);
}

TEST_F(CombineTest, EscReadsNothingAndKeepsTheFileName) {
    copyFixture("FAMILY.SMP", "FAMILY.SMP");
    ASSERT_EQ(combineWith("key Esc\n"), 0);
    EXPECT_EQ(core::state().persons.graftRoot, nullptr);
    EXPECT_EQ(core::state().currentFileName.substr(0, 11), "PRESENT.SMP");
}

TEST_F(CombineTest, TheChooserSaysItIsCombining) {
    copyFixture("FAMILY.SMP", "FAMILY.SMP");
    // The Esc comes after the three expectations, and a failed one would end the run with 99, so 0
    // means that all three texts were on the screen.
    EXPECT_EQ(combineWith("expect-text 1 2 \"COMBINING A FILE TO THE RECENT FILE\"\nexpect-text 1 "
                          "3 \"*** file to open ?\"\n"
                          "expect-text 1 4 \"FAMILY.SMP\"\nkey Esc\n"),
              0);
    EXPECT_EQ(core::state().persons.graftRoot, nullptr);
}

}  // namespace
}  // namespace tree
