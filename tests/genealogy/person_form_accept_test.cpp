/*
 * Checks the two name searches behind the person form: one returns the node that a typed parent
 * name refers to, the other tells whether a name is already taken and beeps if so. Both start from
 * a given node, cover its subtree and compare names exactly. The fixture's tree holds the name
 * TWIN twice, in different branches, so the tests can tell which namesake is found. The beep is
 * checked through the tones the speaker has recorded since the fresh start.
 */
#include "genealogy/person_form_accept.h"

#include <gtest/gtest.h>

#include "core/program_state.h"
#include "platform/machine.h"
#include "support/fresh_start.h"
#include "support/person_links_fixture.h"

namespace genealogy {
namespace {

using core::toNameField;
using testing::Family;

class PersonLinks : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::freshStart(core::Program::kantelvo);
        root = family.add(nullptr, "ROOT");
        first = family.add(root, "FIRST");
        grandchild = family.add(first, "TWIN");
        second = family.add(root, "SECOND");
        family.add(second, "TWIN");
    }

    static std::vector<platform::Tone> tones() {
        platform::Machine& pc = platform::machine();
        return pc.speaker().tones(pc.clock().nowMs());
    }

    Family family;
    tree::PersonNode* root = nullptr;
    tree::PersonNode* first = nullptr;
    tree::PersonNode* grandchild = nullptr;
    tree::PersonNode* second = nullptr;
};

TEST_F(PersonLinks, TheParentIsTheFirstNamesakeInPreorder) {
    // Preorder runs ROOT, FIRST, TWIN, SECOND, TWIN, so the child of FIRST is met before the child
    // of SECOND.
    EXPECT_EQ(findParentByName(root, core::toNameField("TWIN")), grandchild);
    EXPECT_EQ(findParentByName(root, core::toNameField("SECOND")), second);
    EXPECT_EQ(findParentByName(second, core::toNameField("FIRST")), nullptr)
        << "only the subtree is searched";
}

TEST_F(PersonLinks, NoParentHasABlankOrDifferentlyWrittenName) {
    // Both persons are really in the tree, so a null result means that blank names and names
    // starting with a blank are refused, not that they are missing. The other searched names
    // differ in case, run on past TWIN or stop short of ROOT.
    family.add(second, "");
    family.add(second, " LEADING BLANK");
    const char* searched[] = {"", " LEADING BLANK", "twin", "TWIN X", "ROO"};
    for (const char* name : searched)
        EXPECT_EQ(findParentByName(root, core::toNameField(name)), nullptr) << '"' << name << '"';
    EXPECT_EQ(findParentByName(nullptr, core::toNameField("ROOT")), nullptr);
}

TEST_F(PersonLinks, ADuplicateAnywhereInTheTreeBeeps) {
    EXPECT_TRUE(findDuplicateName(root, core::toNameField("TWIN")));
    // Taken before the second search, which would add its own beep. One tone is expected although
    // two persons bear the name.
    const auto heard = tones();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].frequencyHz, 300);
    EXPECT_EQ(heard[0].lengthMs, 300u);
    EXPECT_TRUE(findDuplicateName(root, core::toNameField("ROOT"))) << "the start node counts";
}

TEST_F(PersonLinks, NamesDifferingInCaseAreNoDuplicates) {
    EXPECT_FALSE(findDuplicateName(root, core::toNameField("Twin")));
    EXPECT_FALSE(findDuplicateName(root, core::toNameField("NOBODY")));
    EXPECT_FALSE(findDuplicateName(nullptr, core::toNameField("ROOT")));
    // Read after all three searches, so the one without a tree has to be silent as well.
    EXPECT_TRUE(tones().empty()) << "only a duplicate beeps";
}

}  // namespace
}  // namespace genealogy
