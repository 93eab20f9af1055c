/*
 * Compares the lines of a person's card, one by one, with the text expected for a small family,
 * and checks the list from which a card is chosen. The fixture links four persons with dates and
 * typed parent names, and personCardLines turns one of them into lines counted here from 1.
 * Sections follow each other without fixed rows, so free text, children and siblings push later
 * headings down, and the expected line numbers depend on the family's size. The list of persons is
 * read after buildNameTables, which is run again when the tree has grown.
 */
#include "genealogy/person_card.h"

#include <gtest/gtest.h>

#include <string>

#include "core/program_state.h"
#include "genealogy/name_tables.h"
#include "shell/bilingual.h"
#include "support/card_lines.h"
#include "support/fresh_start.h"
#include "support/person_links_fixture.h"

namespace genealogy {
namespace {

using testing::Family;

using testsupport::cardLine;
using testsupport::padded;
using testsupport::trimmed;

// The dates as the person form stores them: the typed text, the length byte its length.
void setDates(tree::PersonNode& person, const char* born, const char* died) {
    person.dateOfBirth.set(born);
    person.dateOfDeath.set(died);
}

// A root with the children FIRST (who has the child GRANDCHILD) and SECOND.
class PersonCard : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::freshStart(core::Program::kantelvo);
        root = family.add(nullptr, "ROOT AHO");
        // The root gets typed parents although it has no parent node. Its card still has no
        // parents line, which shows that the filled fields alone do not bring the line out.
        root->treeParentName = core::toNameField("TYPED FATHER");
        root->otherParentName = core::toNameField("TYPED MOTHER");
        setDates(*root, "1.1.1800", "2.2.1870");
        first = family.add(root, "FIRST AHO");
        first->treeParentName = core::toNameField("ROOT AHO");
        first->otherParentName = core::toNameField("ANNA AHO");
        setDates(*first, "3.3.1830", " ");
        grandchild = family.add(first, "GRANDCHILD AHO");
        setDates(*grandchild, "4.4.1860", " ");
        second = family.add(root, "SECOND AHO");
        setDates(*second, "5.5.1832", "6.6.1900");
        core::state().persons.treeRoot = root;
    }

    Family family;
    tree::PersonNode *root = nullptr, *first = nullptr, *grandchild = nullptr, *second = nullptr;
};

TEST_F(PersonCard, TheRootHasNoParentsLineAndAChainOfOne) {
    root->spouseName = core::toNameField("EVA AHO");
    root->freeText[0].set(std::string(80, 'x'));
    root->freeText[1].set("second line");
    const view::ScreenLines card = personCardLines(*root);
    EXPECT_EQ(cardLine(card, 1), "ROOT AHO");
    EXPECT_EQ(cardLine(card, 3), "born   : 1.1.1800");
    EXPECT_EQ(cardLine(card, 4), "died   : 2.2.1870");
    EXPECT_EQ(cardLine(card, 5), "");
    EXPECT_EQ(cardLine(card, 6), "Spouse : EVA AHO");
    // Of the 80 characters stored, 74 are shown on the card.
    EXPECT_EQ(cardLine(card, 8), std::string(74, 'x'));
    EXPECT_EQ(cardLine(card, 9), "second line");
    // The third text line is 80 blanks: the text ends there.
    EXPECT_EQ(cardLine(card, 10), "");
    EXPECT_EQ(cardLine(card, 11), "Descendants:");
    // A child's line is the name in 30 columns, two blanks, then the dates. The birth date takes
    // only its typed length, so the dash follows it directly instead of standing in a fixed
    // column.
    EXPECT_EQ(cardLine(card, 12), padded("FIRST AHO", 30) + "  3.3.1830 -");
    EXPECT_EQ(cardLine(card, 13), padded("SECOND AHO", 30) + "  5.5.1832 - 6.6.1900");
    EXPECT_EQ(cardLine(card, 15), "Siblings:");
    EXPECT_EQ(cardLine(card, 17), "Chain of generations:");
    EXPECT_EQ(cardLine(card, 18), padded("ROOT AHO", 30) + "  1.1.1800 - 2.2.1870");
    EXPECT_EQ(cardLine(card, 19), "");
    EXPECT_EQ(cardLine(card, 20), "Descendants:");
    EXPECT_EQ(cardLine(card, 21), "");
}

TEST_F(PersonCard, DescendantsAreIndentedByGenerationWithTheirDatesInFixedColumns) {
    const view::ScreenLines card = personCardLines(*root);
    ASSERT_EQ(card.size(), 23u);
    EXPECT_EQ(cardLine(card, 18), "Descendants:");
    EXPECT_EQ(cardLine(card, 19), "");
    // The dates start in column 38, the dash stands in column 52 and the date of death starts in
    // column 54, however deep the person is. Each generation puts one more ". " before the name,
    // so at depth d it starts in column 2d + 2: 2 for ROOT, 4 for FIRST, 6 for GRANDCHILD.
    EXPECT_EQ(cardLine(card, 20), padded(" ROOT AHO", 37) + "1.1.1800      - 2.2.1870");
    EXPECT_EQ(cardLine(card, 21), padded(".  FIRST AHO", 37) + "3.3.1830      -");
    EXPECT_EQ(cardLine(card, 22), padded(". .  GRANDCHILD AHO", 37) + "4.4.1860      -");
    EXPECT_EQ(cardLine(card, 23), padded(".  SECOND AHO", 37) + "5.5.1832      - 6.6.1900");
}

TEST_F(PersonCard, AnOnlyChildHasParentsAnEmptySiblingsHeadingAndNoDescendantTree) {
    const view::ScreenLines card = personCardLines(*grandchild);
    EXPECT_EQ(cardLine(card, 4), "");
    // This person's parent names were never filled in. The line takes them from those fields and
    // not from the tree, where FIRST is the parent, so blanks stand on both sides of "and".
    EXPECT_EQ(cardLine(card, 5), "parents: " + padded("", 30) + "and");
    EXPECT_EQ(cardLine(card, 9), "Descendants:");
    EXPECT_EQ(cardLine(card, 11), "Siblings:");
    EXPECT_EQ(cardLine(card, 12), "");
    EXPECT_EQ(cardLine(card, 13), "Chain of generations:");
    EXPECT_EQ(cardLine(card, 14), padded("GRANDCHILD AHO", 30) + "  4.4.1860 -");
    EXPECT_EQ(cardLine(card, 15), padded("FIRST AHO", 30) + "  3.3.1830 -");
    EXPECT_EQ(cardLine(card, 16), padded("ROOT AHO", 30) + "  1.1.1800 - 2.2.1870");
    // The card ends with the chain: without children there is no second heading and no tree below
    // it.
    EXPECT_EQ(card.size(), 16u);
}

TEST_F(PersonCard, SiblingsAreTheWholeChildListButThePersonInFinnish) {
    core::state().language = core::Language::finnish;
    family.add(root, "THIRD AHO");
    const view::ScreenLines card = personCardLines(*second);
    EXPECT_EQ(cardLine(card, 3), "synt   : 5.5.1832");
    EXPECT_EQ(cardLine(card, 4), "kuoli   : 6.6.1900");
    EXPECT_EQ(cardLine(card, 5), "vanhemmat: " + padded("", 30) + "ja");
    EXPECT_EQ(cardLine(card, 9), "Lapsia  :");
    EXPECT_EQ(cardLine(card, 11), "Sisarukset:");
    EXPECT_EQ(cardLine(card, 12), padded("FIRST AHO", 30) + "  3.3.1830 -");
    // THIRD has no dates set, and an unset date fills its whole 12 columns with blanks. The name's
    // 30, the two blanks and those 12 make the 44 before " -", while FIRST's typed date of 8
    // characters brings the dash four columns further left.
    EXPECT_EQ(cardLine(card, 13), padded("THIRD AHO", 44) + " -");
    EXPECT_EQ(cardLine(card, 15), "Sukupolvien ketju:");
    EXPECT_EQ(cardLine(personCardLines(*root), 19), shell::text("Jälkeläiset:"));
}

TEST_F(PersonCard, AtDepthSixTheDatesWriteOverTheEndOfTheName) {
    tree::PersonNode* person = grandchild;
    for (int generation = 3; generation <= 7; ++generation) {
        person = family.add(person, "DESCENDANT NUMBER " + std::to_string(generation) + " OF AHO");
        setDates(*person, "7.7.1900", " ");
    }
    const view::ScreenLines card = personCardLines(*root);
    // Depth 6: the 26 characters of the name from column 14 would run to column 39.
    EXPECT_EQ(cardLine(card, 26), ". . . . . .  DESCENDANT NUMBER 6 OF A7.7.1900      -");
    EXPECT_EQ(cardLine(card, 28), padded(".  SECOND AHO", 37) + "5.5.1832      - 6.6.1900");
}

TEST(PersonCardList, AtLeastThirtyPersonsAndTheBlankFirstLineAsManyAsTheTreeHolds) {
    testsupport::freshStart(core::Program::kantelvo);
    Family family;
    tree::PersonNode* root = family.add(nullptr, "ROOT");
    for (int i = 0; i < 4; ++i) family.add(root, "CHILD " + std::to_string(i));
    core::state().persons.treeRoot = root;
    buildNameTables();
    view::ListSearchContent content = personCardList();
    EXPECT_EQ(content.listLength, 31);
    EXPECT_EQ(trimmed(content.list[0]), "");
    EXPECT_EQ(trimmed(content.list[1]), "CHILD 0");
    EXPECT_EQ(trimmed(content.list[5]), "ROOT");
    EXPECT_EQ(trimmed(content.list[6]), "");
    for (int i = 4; i < 500; ++i) family.add(root, "CHILD " + std::to_string(i));
    buildNameTables();
    content = personCardList();
    // The root, 500 children and the blank first line make 502. ROOT sorts after every CHILD and
    // so takes the last index, 501.
    EXPECT_EQ(content.listLength, 502);
    EXPECT_EQ(trimmed(content.list[501]), "ROOT");
}

}  // namespace
}  // namespace genealogy
