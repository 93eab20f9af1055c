#include "genealogy/consanguinity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/program_state.h"
#include "support/fresh_start.h"
#include "support/person_links_fixture.h"

namespace genealogy {
namespace {

using testing::Family;

// A root with three children A, B and C; A has the child X, whose parent names a case sets.
// A's own parent names are FATHER/MOTHER "ROOT" and MOTHER/FATHER "GRANDMA".
class ConsanguinityCase : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::freshStart(core::Program::kantelvo);
        root = family.add(nullptr, "ROOT");
        middleFirst = family.add(root, "FIRST");
        parent = family.add(root, "PARENT");
        family.add(root, "LAST");
        parent->treeParentName = core::toNameField("ROOT");
        parent->otherParentName = core::toNameField("GRANDMA");
        child = family.add(parent, "CHILD");
        child->treeParentName = core::toNameField("PARENT");
    }

    Family family;
    tree::PersonNode* root = nullptr;
    tree::PersonNode* middleFirst = nullptr;
    tree::PersonNode* parent = nullptr;
    tree::PersonNode* child = nullptr;
};

TEST_F(ConsanguinityCase, EachConditionOnItsOwn) {
    struct Case {
        const char* treeParent;
        const char* otherParent;
        bool isCase;
    };
    const Case cases[] = {
        {"PARENT", "LAST", true},     // the parent's next sibling
        {"PARENT", "FIRST", true},    // the parent's previous sibling
        {"PARENT", "ROOT", true},     // the parent's FATHER/MOTHER
        {"GRANDMA", "SPOUSE", true},  // FATHER/MOTHER repeats the parent's MOTHER/FATHER
        {"PARENT", "GRANDMA", true},  // MOTHER/FATHER repeats the parent's MOTHER/FATHER
        {"ROOT", "SPOUSE", true},     // FATHER/MOTHER repeats the parent's FATHER/MOTHER
        {"PARENT", "SPOUSE", false},  // no repeated name
        {"PARENT", "PARENT", false},  // the parent's own name is no case
        {"PARENT", "CHILD", false},   // nor the person's own
    };
    for (const Case& c : cases) {
        child->treeParentName = core::toNameField(c.treeParent);
        child->otherParentName = core::toNameField(c.otherParent);
        EXPECT_EQ(isConsanguinityCase(*child), c.isCase) << c.treeParent << " / " << c.otherParent;
    }
}

TEST_F(ConsanguinityCase, ASiblingTwoPlacesAwayIsNoCase) {
    family.add(root, "FAR");
    child->otherParentName = core::toNameField("FAR");
    EXPECT_FALSE(isConsanguinityCase(*child));
}

TEST_F(ConsanguinityCase, BlankNamesNeverMatch) {
    // The parent's blank MOTHER/FATHER and the child's blank one are equal fields, but blank.
    parent->otherParentName = core::blankNameField();
    child->otherParentName = core::blankNameField();
    parent->treeParentName = core::blankNameField();
    child->treeParentName = core::blankNameField();
    EXPECT_FALSE(isConsanguinityCase(*child));
    // A name beginning with a blank counts as blank, whatever follows.
    child->otherParentName = core::toNameField(" ROOT");
    parent->treeParentName = core::toNameField(" ROOT");
    EXPECT_FALSE(isConsanguinityCase(*child));
}

TEST_F(ConsanguinityCase, TheRootIsNeverACase) {
    root->treeParentName = core::toNameField("SAME");
    root->otherParentName = core::toNameField("SAME");
    EXPECT_FALSE(isConsanguinityCase(*root));
}

TEST(ConsanguinityWalk, ExaminesEveryPersonInPreorderPastTheThreeHundredth) {
    Family family;
    tree::PersonNode* root = family.add(nullptr, "ROOT");
    tree::PersonNode* first = family.add(root, "FIRST");
    tree::PersonNode* second = family.add(root, "SECOND");
    for (int i = 0; i < 400; ++i) family.add(first, "KIN " + std::to_string(i));
    tree::PersonNode* late = family.add(second, "LATE CASE");
    late->otherParentName = core::toNameField("FIRST");
    tree::PersonNode* early = family.add(first, "EARLY CASE");
    early->otherParentName = core::toNameField("SECOND");
    const std::vector<const tree::PersonNode*> cases = checkBranch(root);
    ASSERT_EQ(cases.size(), 2u);
    EXPECT_EQ(cases[0], early);
    EXPECT_EQ(cases[1], late);
}

}  // namespace
}  // namespace genealogy
