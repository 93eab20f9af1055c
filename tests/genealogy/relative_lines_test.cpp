/*
 * Checks the lines listChildren writes for a person's children, on the text screen and in the
 * printer copy. The fixture gives ROOT one living and one dead child and clears the screen, so
 * output begins in row 1; the printer test turns on printCopy and reads the sink file back.
 */
#include "genealogy/relative_lines.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/program_state.h"
#include "platform/machine.h"
#include "support/fresh_start.h"
#include "support/person_links_fixture.h"
#include "support/scratch_directory.h"

namespace genealogy {
namespace {

using platform::screen;
using testing::Family;

std::string shownRow(int row) {
    // On an all-blank row find_last_not_of gives npos, and npos + 1 is 0, so the whole row is
    // erased and an empty text returned.
    std::string text = screen().rowText(row);
    return text.erase(text.find_last_not_of(' ') + 1);
}

std::string fileText(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class ChildList : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::freshStart(core::Program::kantelvo);
        parent = family.add(nullptr, "ROOT");
        tree::PersonNode* living = family.add(parent, "LIVING CHILD");
        living->dateOfBirth.set("1.2.1900");
        // A single blank as date of death is what makes this child count as living.
        living->dateOfDeath.set(" ");
        tree::PersonNode* dead = family.add(parent, "DEAD CHILD");
        dead->dateOfBirth.set("3.4.1901");
        dead->dateOfDeath.set("5.6.1950");
        screen().clearScreen();
    }

    testsupport::ScratchDirectory scratch;
    Family family;
    tree::PersonNode* parent = nullptr;
};

TEST_F(ChildList, WritesEachChildInLightRedWithTheDeathDateOfTheDeadOnly) {
    listChildren(*parent);
    EXPECT_EQ(shownRow(1), "LIVING CHILD                      1.2.1900");
    EXPECT_EQ(shownRow(2), "DEAD CHILD                        3.4.1901 - 5.6.1950");
    EXPECT_EQ(shownRow(3), "");
    // Column 1 of row 2, the D of DEAD CHILD; the low four bits are the text colour, and 12 is
    // light red.
    EXPECT_EQ(screen().cellAt(1, 2).attribute & 15, 12);
}

TEST_F(ChildList, PrinterCopyAlwaysHasTheDashAndTwoBlanksAfterTheName) {
    platform::machine().printer().setSink("printed.txt");
    core::state().printCopy = true;
    listChildren(*parent);
    EXPECT_EQ(fileText("printed.txt"),
              "LIVING CHILD                        1.2.1900 -  \n"
              "DEAD CHILD                          3.4.1901 - 5.6.1950\n");
}

TEST_F(ChildList, APersonWithoutChildrenGetsNoLine) {
    listChildren(*parent->firstChild);
    // The cursor still in row 1 shows that not even an empty line was written.
    EXPECT_EQ(screen().whereY(), 1);
    EXPECT_EQ(shownRow(1), "");
}

}  // namespace
}  // namespace genealogy
