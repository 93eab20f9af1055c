/*
 * Checks the sorted tables of names and nodes built from the tree, and the suggestions that are
 * looked up in them for a partly typed name. Each test builds its tree with add, which also sets
 * the root, and then calls buildNameTables before it reads the tables or asks for suggestions.
 * Both tables share one index and leave index 0 empty, so a name and its node are found at the
 * same place. Suggestions are read back from the text screen or, when they come from the tree
 * view, from the pixels of the graphics frame.
 */
#include "genealogy/name_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "core/program_state.h"
#include "platform/cp437.h"
#include "platform/machine.h"
#include "support/person_links_fixture.h"

namespace genealogy {
namespace {

using core::state;
using testing::Family;

// Numbers count from 1, so entry(2) reads nameTable[1], the first person. For an entry of blanks
// only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is erased and ""
// returned.
std::string entry(int number) {
    std::string text = core::nameFieldText(state().nameTable[number - 1]);
    return platform::toUtf8(text.erase(text.find_last_not_of(' ') + 1));
}

std::string shownRow(int row) {
    std::string text = platform::screen().rowText(row);
    return platform::toUtf8(text.erase(text.find_last_not_of(' ') + 1));
}

class NameTables : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::machine().reset();
        core::resetState(core::Program::kantelvo);
        platform::screen().clearScreen();
    }

    // Names are written in UTF-8 here but stored in the code page, where a letter such as Ä is one
    // byte. Sorting and column widths both depend on that.
    tree::PersonNode* add(tree::PersonNode* parent, std::string_view utf8Name, bool dead = false) {
        tree::PersonNode* person = family.add(parent, platform::toCp437(utf8Name));
        if (dead) person->dateOfDeath.set("1.1.1950");
        if (!parent) state().persons.treeRoot = person;
        return person;
    }

    Family family;
};

TEST_F(NameTables, SortByCodePageBytesBehindTheBlankFirstEntry) {
    tree::PersonNode* root = add(nullptr, "ÅSA");
    add(root, "ÄIJÄ");
    add(root, "ZORRO");
    add(root, "AB");
    add(root, "A");
    buildNameTables();
    EXPECT_EQ(state().personCount, 5);
    EXPECT_EQ(entry(1), "");
    EXPECT_EQ(entry(2), "A") << "the blank that pads A is below B";
    EXPECT_EQ(entry(3), "AB");
    EXPECT_EQ(entry(4), "ZORRO");
    EXPECT_EQ(entry(5), "ÄIJÄ") << "Ä is 142 and Å 143 in the code page";
    EXPECT_EQ(entry(6), "ÅSA");
    // Five persons fill entries 2 to 6. The rest of the table stays blank and its size remains
    // 350.
    EXPECT_EQ(entry(7), "");
    EXPECT_EQ(state().nameTable.size(), 350u);
}

TEST_F(NameTables, DeadPersonsCarryTheStarAndEqualNamesKeepTheirTreeOrder) {
    tree::PersonNode* root = add(nullptr, "ROOT", true);
    tree::PersonNode* first = add(root, "TWIN");
    // The second TWIN is a child of the first, so it follows in preorder, and the equal names must
    // come out in that same order.
    tree::PersonNode* second = add(first, "TWIN");
    add(root, "LIVING");
    buildNameTables();
    EXPECT_EQ(state().livingCount, 3);
    EXPECT_EQ(entry(2), "LIVING");
    // The star stands in column 30, the last one of the name field: four letters, 25 blanks and
    // the star.
    EXPECT_EQ(entry(3), "ROOT                         *");
    // The entry numbered 3 is index 2 in both tables, so ROOT's node sits beside its starred name.
    EXPECT_EQ(state().nodeTable[2], root);
    EXPECT_EQ(state().nodeTable[3], first);
    EXPECT_EQ(state().nodeTable[4], second);
    EXPECT_EQ(state().nodeTable[0], nullptr);
}

TEST_F(NameTables, GrowPastTheFixedSizeSoEveryPersonIsInThem) {
    tree::PersonNode* root = add(nullptr, "P0000");
    // The children are added from P0999 down to P0001, so tree order is the reverse of name order
    // and the sort has to move them.
    for (int number = 999; number >= 1; --number) {
        char name[8];
        std::snprintf(name, sizeof name, "P%04d", number);
        add(root, name);
    }
    buildNameTables();
    EXPECT_EQ(state().personCount, 1000);
    // A thousand persons and the blank first entry need 1001 places. The assertion stops the test
    // before entry(1001) would read index 1000 of a shorter table.
    ASSERT_GE(state().nameTable.size(), 1001u);
    EXPECT_EQ(entry(1), "");
    EXPECT_EQ(entry(2), "P0000");
    EXPECT_EQ(entry(1001), "P0999");
    EXPECT_EQ(core::nameFieldText(state().nodeTable[1000]->name).substr(0, 5), "P0999");
}

TEST_F(NameTables, SuggestionsMatchOneLetterOrTwo) {
    tree::PersonNode* root = add(nullptr, "MATTI");
    add(root, "MAIJA", true);
    add(root, "MIKKO");
    add(root, "PEKKA");
    buildNameTables();
    struct Case {
        const char* typed;
        std::vector<std::string> rows;
    };
    // Candidates come in table order, not tree order, so MAIJA precedes MATTI. The dead are
    // offered too, with the star inside the 30 columns of the name and " ?" after it. One empty
    // row separates them from the request, which appears even when nothing matches, as for X.
    const Case cases[] = {
        {"M",
         {"MAIJA                        * ?", "MATTI                          ?",
          "MIKKO                          ?", "", "type the name right"}},
        {"MIK", {"MIKKO                          ?", "", "type the name right"}},
        {"X", {"", "type the name right"}},
    };
    for (const Case& c : cases) {
        // Rows are checked from 1 in every case, so the rows of the previous case must be gone
        // first.
        platform::screen().clearScreen();
        state().searchName = core::toNameField(c.typed);
        nameSuggestions();
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(shownRow(static_cast<int>(i) + 1), c.rows[i]) << c.typed << " row " << i + 1;
    }
    platform::screen().clearScreen();
    state().searchName = core::blankNameField();
    nameSuggestions();
    EXPECT_EQ(shownRow(1), "") << "a blank name shows nothing";
}

// From the tree view the candidates are graphics text, a twentieth of the screen apart from the
// fourth twentieth down, with the request to type the name right on the next step at x = 15.
TEST_F(NameTables, SuggestionsFromTheTreeViewAreDrawn) {
    int driver = platform::driver::vga, mode = 2;  // 640 x 480
    platform::machine().graphics().init(driver, mode, " ");
    ASSERT_EQ(platform::machine().graphics().result(), platform::graphicsError::ok);
    tree::PersonNode* root = add(nullptr, "MATTI");
    add(root, "MAIJA");
    add(root, "PEKKA");
    buildNameTables();
    state().fromTreeView = true;
    state().searchName = core::toNameField("MA");
    // Held by reference, so the pixels drawn later by nameSuggestions are seen through it.
    const platform::Framebuffer& frame = platform::machine().video().frame();
    // Gives the leftmost lit column in a strip eight pixels high, or -1 if the strip is dark.
    // Steps 4 to 7 start at y = 95, 119, 143 and 167 after integer division, so the strips never
    // overlap.
    auto firstLitX = [&](int step) {
        const int y = 479 * step / 20;
        for (int x = 0; x < frame.width; ++x)
            for (int row = y; row < y + 8; ++row)
                if (frame.at(x, row) != 0) return x;
        return -1;
    };
    nameSuggestions();
    // The letters of the font begin one column into their cell.
    EXPECT_EQ(firstLitX(4), 7 + 1);
    EXPECT_EQ(firstLitX(5), 7 + 1);
    EXPECT_EQ(firstLitX(6), 15 + 8 + 1) << "its blank comes first";
    // MAIJA and MATTI take steps 4 and 5 and the request step 6. A dark step 7 shows that PEKKA
    // was not offered and nothing follows the request.
    EXPECT_EQ(firstLitX(7), -1);
}

}  // namespace
}  // namespace genealogy
