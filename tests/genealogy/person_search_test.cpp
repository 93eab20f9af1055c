#include "genealogy/person_search.h"

#include <gtest/gtest.h>

#include "core/program_state.h"
#include "support/fresh_start.h"
#include "support/person_links_fixture.h"

namespace genealogy {
namespace {

using testing::Family;

// ROOT with the children ANNA (whose child is EERO) and EERO, so the name EERO is taken twice:
// once deep in the first branch, once beside it. A person whose name field is blank and one
// named in small letters complete it.
class FindByName : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::freshStart(core::Program::kantelvo);
        root = family.add(nullptr, "ROOT");
        anna = family.add(root, "ANNA");
        deepEero = family.add(anna, "EERO");
        nearEero = family.add(root, "EERO");
        blank = family.add(nearEero, "");
        small = family.add(root, "anna");
        state().persons.treeRoot = root;
        state().quietSearch = true;
    }
    static core::ProgramState& state() { return core::state(); }

    Family family;
    tree::PersonNode *root = nullptr, *anna = nullptr, *deepEero = nullptr, *nearEero = nullptr,
                     *blank = nullptr, *small = nullptr;
};

TEST_F(FindByName, FindsTheFirstOfTheNameInPreorder) {
    struct Case {
        const char* name;
        tree::PersonNode* start;
        tree::PersonNode* found;  // nullptr: not found
    };
    const Case cases[] = {
        {"EERO", root, deepEero},  // the namesake deeper in the first branch comes first
        {"EERO", nearEero, nearEero},
        {"ANNA", root, anna},
        {"anna", root, small},  // letter case makes another name
        {"", root, blank},      // a blank name finds only a blank name field
        {"EERO ", root, deepEero},
        {"anna", anna, nullptr},  // the walk keeps to the subtree of its start
        {"NOBODY", root, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.name + "\"");
        state().nameFound = false;
        state().persons.currentNode = root;
        findByName(core::toNameField(c.name), c.start);
        EXPECT_EQ(state().nameFound, c.found != nullptr);
        EXPECT_EQ(state().persons.currentNode, c.found ? c.found : root);
    }
}

TEST_F(FindByName, AWalkBegunWithTheFoundFlagSetFindsNothingNew) {
    state().nameFound = true;
    state().persons.currentNode = anna;
    findByName(core::toNameField("EERO"), root);
    EXPECT_TRUE(state().nameFound);
    EXPECT_EQ(state().persons.currentNode, anna);
}

TEST_F(FindByName, ShowsThePersonFoundUnlessTheSearchIsQuiet) {
    state().quietSearch = false;
    state().nameFound = false;
    findByName(core::toNameField("ANNA"), root);
    ASSERT_TRUE(state().nameFound);
    EXPECT_EQ(platform::screen().cellAt(1, 2).character, 'S');  // "SEARCH:    " and the name
    EXPECT_EQ(platform::screen().cellAt(12, 2).character, 'A');
}

}  // namespace
}  // namespace genealogy
