// The person form as the tree view and the person card call it: with fromTreeView and a
// parent chosen by pointer, or on currentNode. (The menu roads are covered by the scenarios.)
#include "genealogy/person_form.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/program_state.h"
#include "platform/machine.h"
#include "support/fresh_start.h"
#include "support/input_script.h"
#include "support/link_invariants.h"
#include "support/person_links_fixture.h"

namespace genealogy {
namespace {

using testing::childNames;
using testing::Family;
using testsupport::enter;
using testsupport::escape;
using testsupport::InputScript;

std::string trimmed(const core::NameField& name) {
    std::string text = core::nameFieldText(name);
    return text.erase(text.find_last_not_of(' ') + 1);
}

class PersonFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The script has to be in place before the form runs, because the form takes its keys from
        // it. TearDown detaches it again, since it is a member that dies with the fixture.
        platform::machine().setFrontEnd(&script);
        testsupport::freshStart(core::Program::kantelvo);
        root = family.add(nullptr, "ROOT");
        root->spouseName = core::toNameField("ROSA");
        elder = family.add(root, "ELDER");
        state().persons.treeRoot = root;
        state().noTree = false;
    }
    void TearDown() override { platform::machine().setFrontEnd(nullptr); }

    static core::ProgramState& state() { return core::state(); }

    // Each character becomes one key press, with "\r" as Enter, so a field's text and the key that
    // ends it can stand in one string.
    void type(const std::string& text) {
        for (char character : text) script.key(character);
    }

    // The view's road: a parent clicked, then the form in its adding mode.
    void addFromTheView(tree::PersonNode* clickedParent) {
        state().fromTreeView = true;
        state().addingChild = true;
        state().persons.chosenParent = clickedParent;
    }

    // Columns and rows count from 1, as on the screen, so column 20 is index 19 of the row's text.
    std::string screenText(int column, int row, int width) {
        return platform::screen().rowText(row).substr(column - 1, width);
    }

    InputScript script;
    Family family;
    tree::PersonNode* root = nullptr;
    tree::PersonNode* elder = nullptr;
};

TEST_F(PersonFormTest, TheViewsParentAndSpouseAreFilledIn) {
    addFromTheView(root);
    std::string fatherMother, motherFather;
    // Queued ahead of the typing, so the two fields are read as the form filled them in, before
    // any key could have changed them.
    script.look([&] {
        fatherMother = screenText(20, 5, 30);
        motherFather = screenText(20, 6, 30);
    });
    type("kid\r");
    // F9 accepts the form. Without it the typed name would not become a person in the tree.
    script.extended(platform::scan::f9);
    ASSERT_TRUE(personForm());
    EXPECT_EQ(fatherMother, core::nameFieldText(root->name));
    EXPECT_EQ(motherFather, core::nameFieldText(root->spouseName));
    // The name is typed in small letters and stored in capitals, and the new child is put in front
    // of the existing one.
    EXPECT_EQ(childNames(*root), "KID ELDER");
    EXPECT_EQ(state().persons.currentNode, root->firstChild);
    EXPECT_EQ(trimmed(root->firstChild->otherParentName), "ROSA");
    EXPECT_TRUE(state().treeChanged);
    EXPECT_FALSE(state().addingChild);
    EXPECT_EQ(tree::findLinkFault(root), "");
}

// The name in FATHER/MOTHER wins when it names someone; otherwise the view's choice stands.
struct ParentCase {
    const char* typedParent;
    const char* linkedUnder;
};

void PrintTo(const ParentCase& parentCase, std::ostream* out) {
    *out << parentCase.typedParent;
}

class TypedParent : public PersonFormTest, public ::testing::WithParamInterface<ParentCase> {};

TEST_P(TypedParent, DecidesWhereTheChildGoes) {
    addFromTheView(root);
    // The first Enter ends the name and the next two pass the fields between it and FATHER/MOTHER,
    // so the parent's name is typed over the ROOT that the view filled in.
    type("kid\r\r\r");
    type(std::string(GetParam().typedParent) + "\r");
    script.extended(platform::scan::f9);
    ASSERT_TRUE(personForm());
    tree::PersonNode* kid = state().persons.currentNode;
    EXPECT_EQ(trimmed(kid->parent->name), GetParam().linkedUnder);
    // chosenParent ends up as the parent really used. For "elder" it moves from the clicked ROOT
    // to ELDER, and for "nobody" it stays on ROOT.
    EXPECT_EQ(kid->parent, state().persons.chosenParent);
    EXPECT_EQ(tree::findLinkFault(root), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedParent,
                         ::testing::Values(ParentCase{"elder", "ELDER"},
                                           ParentCase{"nobody", "ROOT"}));

TEST_F(PersonFormTest, LeavingAChangeKeepsThePersonAsItWas) {
    state().persons.currentNode = elder;
    // A copy of the whole node, made before the form opens, since the form works on the person
    // that currentNode points to.
    const tree::PersonNode before = *elder;
    type("typed into the text page");
    // Esc leaves the form without accepting it, so the typed text must not reach the node and the
    // tree must not count as changed.
    script.key(escape);
    EXPECT_FALSE(personForm());
    EXPECT_EQ(elder->freeText[0], before.freeText[0]);
    EXPECT_FALSE(state().treeChanged);
}

// Callers test the reserve first; should one forget, a full heap must not hand out a node.
TEST_F(PersonFormTest, AFullHeapOpensNoForm) {
    platform::NodeHeap& heap = platform::machine().heap();
    // Lowers the capacity to what is already in use: with 100 bytes of which 30 are free it
    // becomes 70, all taken, so no further node fits.
    heap.setCapacity(heap.capacity() - heap.freeBytes());
    state().persons.currentNode = elder;
    state().addingChild = true;
    std::string message;
    script.look([&] { message = screenText(1, 1, 60); });
    // Answers the message after the look step has read it. The form itself never opens, so no
    // other key is needed.
    script.key(enter);
    EXPECT_FALSE(personForm());
    EXPECT_EQ(message, "no more records in this file...you have better to split your");
    // The refusal leaves the current person as it was but clears the adding mode, so a later call
    // of the form does not start by adding a child.
    EXPECT_EQ(state().persons.currentNode, elder);
    EXPECT_FALSE(state().addingChild);
    EXPECT_EQ(childNames(*root), "ELDER");
}

}  // namespace
}  // namespace genealogy
