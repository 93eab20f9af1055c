/*
 * Removes people by name from a small tree with removeWalk and checks what is left. Each test
 * starts from the five people built by the fixture, then looks at the returned node, the sibling
 * links in both directions, and the person pointers and nameFound flag kept in the shared program
 * state. Names that may not be removed must leave the child lists and the flag as they were.
 */
#include "genealogy/person_removal.h"

#include <gtest/gtest.h>

#include "core/program_state.h"
#include "support/fresh_start.h"
#include "support/person_links_fixture.h"

namespace genealogy {
namespace {

using testing::childNames;
using testing::Family;

class Removal : public ::testing::Test {
  protected:
    void SetUp() override { buildFamily(); }
    // A root with three children; the middle one has a child.
    void buildFamily() {
        testsupport::freshStart(core::Program::kantelvo);
        root = family.add(nullptr, "ROOT");
        state().persons.treeRoot = root;
        first = family.add(root, "FIRST");
        middle = family.add(root, "MIDDLE");
        last = family.add(root, "LAST");
        grandchild = family.add(middle, "GRANDCHILD");
    }
    static core::ProgramState& state() { return core::state(); }

    Family family;
    tree::PersonNode *root = nullptr, *first = nullptr, *middle = nullptr, *last = nullptr,
                     *grandchild = nullptr;
};

TEST_F(Removal, EachPlaceInTheChildList) {
    struct Case {
        const char* name;
        const char* childrenLeft;
    };
    for (const Case& c : {Case{"MIDDLE", "FIRST LAST"}, Case{"FIRST", "MIDDLE LAST"},
                          Case{"LAST", "FIRST MIDDLE"}}) {
        // A removal changes the tree, so each case needs a new one; this also replaces root, which
        // is why the walk and the checks read it afterwards.
        buildFamily();
        state().nameFound = false;
        tree::PersonNode* removed = removeWalk(root, core::toNameField(c.name));
        ASSERT_NE(removed, nullptr) << c.name;
        EXPECT_EQ(childNames(*root), c.childrenLeft) << c.name;
        EXPECT_TRUE(state().nameFound);
        // Taking out FIRST makes MIDDLE the head of the list, and a head has no back link.
        EXPECT_EQ(root->firstChild->prevSibling, nullptr) << c.name;
        for (tree::PersonNode* child = root->firstChild; child->nextSibling;
             child = child->nextSibling)
            EXPECT_EQ(child->nextSibling->prevSibling, child) << c.name;
    }
}

TEST_F(Removal, TheOnlyChildLeavesItsParentWithoutChildren) {
    ASSERT_EQ(removeWalk(root, core::toNameField("GRANDCHILD")), grandchild);
    EXPECT_EQ(middle->firstChild, nullptr);
    EXPECT_EQ(childNames(*root), "FIRST MIDDLE LAST");
}

TEST_F(Removal, TheRootABlankNameAndAnUnknownNameRemoveNothing) {
    // Cleared once for the four refused walks below, so the check after them catches any one that
    // sets it.
    state().nameFound = false;
    EXPECT_EQ(removeWalk(root, core::toNameField("ROOT")), nullptr);
    EXPECT_EQ(removeWalk(root, core::toNameField("NOBODY")), nullptr);
    // The name begins with a blank, and that alone makes it unremovable: the exact name is in the
    // tree, yet the walk for it returns nullptr.
    family.add(last, " BLANK-NAMED");
    EXPECT_EQ(removeWalk(root, core::blankNameField()), nullptr);
    EXPECT_EQ(removeWalk(root, core::toNameField(" BLANK-NAMED")), nullptr);
    EXPECT_FALSE(state().nameFound);
    EXPECT_EQ(childNames(*root), "FIRST MIDDLE LAST");
    EXPECT_EQ(childNames(*last), " BLANK-NAMED");
}

TEST_F(Removal, NothingTheProgramHoldsPointsIntoTheRemovedBranch) {
    state().persons.currentNode = grandchild;
    state().persons.chosenParent = middle;
    state().persons.cursorNode = grandchild;
    state().persons.lastViewNode = middle;
    // Slots 0 and 3 point into MIDDLE's branch and must fall back to root; slot 1 holds FIRST,
    // outside it, and must stay.
    state().persons.bookmark = {grandchild, first, nullptr, middle};
    removeWalk(root, core::toNameField("MIDDLE"));
    EXPECT_EQ(state().persons.currentNode, root);
    EXPECT_EQ(state().persons.chosenParent, root);
    EXPECT_EQ(state().persons.cursorNode, root);
    EXPECT_EQ(state().persons.lastViewNode, root);
    EXPECT_EQ(state().persons.bookmark[0], root);
    EXPECT_EQ(state().persons.bookmark[1], first);
    EXPECT_EQ(state().persons.bookmark[3], root);
}

TEST_F(Removal, PointersOutsideTheBranchStay) {
    state().persons.currentNode = last;
    state().persons.lastViewNode = first;
    removeWalk(root, core::toNameField("MIDDLE"));
    EXPECT_EQ(state().persons.currentNode, last);
    EXPECT_EQ(state().persons.lastViewNode, first);
}

TEST_F(Removal, TheWalkCutsALoopOfTwoSiblingsOnItsWay) {
    // FIRST's next sibling points back at FIRST as its own next sibling: a walk along the
    // child list would run round for ever.
    middle->nextSibling = first;
    // The line above already took LAST out of the forward chain; this drops its back link too.
    // That is why the list ends as FIRST MIDDLE: the walk only cuts the link from MIDDLE back to
    // FIRST.
    last->prevSibling = nullptr;
    EXPECT_EQ(removeWalk(root, core::toNameField("NOBODY")), nullptr);
    EXPECT_EQ(middle->nextSibling, nullptr);
    EXPECT_EQ(childNames(*root), "FIRST MIDDLE");
}

}  // namespace
}  // namespace genealogy
