/*
 * Checks three layers of the name lists: matching a part of a name, finding living persons through
 * the name tables, and the tree-order list on the screen. The fixture attaches the key script
 * before it resets the machine and the program state, and detaches it after each test. A tree is
 * built with add, where the call without a parent also sets the tree root that the tables and the
 * list start from. What the list shows or plays is sampled by a look step in the script, while the
 * list still waits for its last Enter.
 */
#include "genealogy/name_lists.h"

#include <gtest/gtest.h>

#include <string>

#include "core/program_state.h"
#include "genealogy/name_tables.h"
#include "platform/machine.h"
#include "support/input_script.h"
#include "support/person_links_fixture.h"

namespace genealogy {
namespace {

using core::state;
using testing::Family;
using testsupport::enter;
using testsupport::InputScript;

TEST(PartOfName, MatchesTheFirstCharactersOfThePartAtAnyPosition) {
    struct Case {
        const char* name;
        const char* part;
        std::size_t length;
        bool matches;
    };
    const Case cases[] = {
        {"ANNA ANNALA", "ANNA", 4, true},
        {"CID ANNALA", "ANNA", 4, true},
        {"CID ANNALA", "ANNAX", 5, false},
        {"ANNA ANNALA", "ANNA X", 5, true},  // six characters, one blank inside: "ANNA "
        {"BO", "BO X", 3, true},             // "BO " against the blanks that pad BO
        {"JOHANNA", "A B", 2, true},         // "A " at the end of the name
        {"AB", "AB", 2, true},
        {"XXXXXXXXXXXXXXXXXXXXXXXXXXXXAB", "AB", 2, true},  // in the last two columns
        {"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXA", "AB", 2, false},
        {"ANNA", "", 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(containsPart(core::toNameField(c.name), core::toNameField(c.part), c.length),
                  c.matches)
            << c.name << " / " << c.part;
}

class NameLists : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::machine().setFrontEnd(&script);
        platform::machine().reset();
        core::resetState(core::Program::kantelvo);
        // Off by default, so the one test that counts tones has to switch the sounds on itself.
        state().soundEffects = false;
    }
    void TearDown() override { platform::machine().setFrontEnd(nullptr); }

    tree::PersonNode* add(tree::PersonNode* parent, std::string_view name, bool dead = false) {
        tree::PersonNode* person = family.add(parent, name);
        if (dead) person->dateOfDeath.set("1.1.1950");
        if (!parent) state().persons.treeRoot = person;
        return person;
    }

    // A row counts as a person's when " B:" starts at index 20, that is in column 21. Only the
    // text before the first blank is kept, so names in these tests must be single words: ROOT, A
    // and B on three rows give "ROOT A B ", with a blank after the last one too.
    std::string listedNames() {
        std::string names;
        for (int row = 1; row <= 25; ++row) {
            std::string text = platform::screen().rowText(row);
            if (text.find(" B:") == 20) names += text.substr(0, text.find(' ')) + " ";
        }
        return names;
    }

    InputScript script;
    Family family;
};

TEST_F(NameLists, LivingPersonsAreFoundByNameAsTheFirstOfThatNameInPreorder) {
    tree::PersonNode* root = add(nullptr, "ROOT");
    tree::PersonNode* first = add(root, "TWIN");
    add(root, "DEAD", true);
    add(root, "TWIN");
    // Four persons live in this tree, yet three entries come back. The name LATE leads to its
    // first bearer in preorder, the dead parent, so the living child of that name is not among
    // them.
    tree::PersonNode* deadFirst = add(root, "LATE", true);
    add(deadFirst, "LATE");
    buildNameTables();
    std::vector<const tree::PersonNode*> living = livingPersonsInTableOrder();
    ASSERT_EQ(living.size(), 3u);
    EXPECT_EQ(living[0], root);
    EXPECT_EQ(living[1], first);
    EXPECT_EQ(living[2], first) << "both entries of the name find the first namesake";
}

TEST_F(NameLists, TreeOrderListCutsALoopOfTwoSiblingsAndListsEachOnce) {
    tree::PersonNode* root = add(nullptr, "ROOT");
    tree::PersonNode* a = add(root, "A");
    tree::PersonNode* b = add(root, "B");
    b->nextSibling = a;  // a broken move left A and B pointing at each other
    std::string listed;
    script.key('n').key(enter).look([&] { listed = listedNames(); }).key(enter);
    listOnScreen();
    EXPECT_EQ(listed, "ROOT A B ");
    // Listing writes to the tree: the link from B back to A is cut to null, while the link from A
    // to B stays, so both are still reached from ROOT.
    EXPECT_EQ(b->nextSibling, nullptr);
    EXPECT_EQ(a->nextSibling, b);
}

TEST_F(NameLists, ListOnScreenHasTheListsFanfareBeforeItsCountsAndOneMoreOnceItIsLeft) {
    add(nullptr, "ROOT");
    state().soundEffects = true;
    // Each fanfare has one note of 1400 Hz.
    auto fanfares = [] {
        platform::Machine& pc = platform::machine();
        int count = 0;
        // The tones are asked for up to the present clock time, so the same lambda gives 1 during
        // the list and 2 after it.
        for (const platform::Tone& tone : pc.speaker().tones(pc.clock().nowMs()))
            count += tone.frequencyHz == 1400;
        return count;
    };
    int atTheCounts = 0;
    script.key('n').key(enter).look([&] { atTheCounts = fanfares(); }).key(enter);
    listOnScreen();
    EXPECT_EQ(atTheCounts, 1);
    EXPECT_EQ(fanfares(), 2);
}

}  // namespace
}  // namespace genealogy
