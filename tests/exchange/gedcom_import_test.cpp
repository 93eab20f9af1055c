/*
 * Imports one hand-written GEDCOM text and checks the tree that comes out: its shape, counts,
 * names, dates and notes. Most tests go through importText, which picks the root itself, while the
 * last one reads the records once and imports from roots it names. The expectations hang together,
 * because the choice of root decides who is in the tree, which parent counts as the tree parent
 * and which names need a suffix. A new person in the text therefore changes the counts in several
 * tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "exchange/gedcom_support.h"
#include "support/link_invariants.h"
#include "support/tree_file_support.h"

namespace exchange {
namespace {

using testing::fieldText;

// Written from the 5.5.1 description, as another program writes: CR LF line ends, SEX and PLAC
// lines, a NOTE record, notes split by CONC. Johan Lind and Maria Berg have Karl and Anna; Karl's
// son has his name, and so has a son of Anna's who has no birth date. Karl's daughter Sofia
// marries Anna's son Erik, their cousin, so their daughter Olga descends from Johan twice. Peter
// Wiśniewski, Eva Łoś and Hugo, who has nobody, are not descendants.
constexpr std::string_view handWritten =
    "0 HEAD\r\n1 SOUR HANDWRITTEN\r\n1 SUBM @U1@\r\n1 GEDC\r\n2 VERS 5.5.1\r\n"
    "2 FORM LINEAGE-LINKED\r\n1 CHAR UTF-8\r\n"
    "0 @U1@ SUBM\r\n1 NAME A. Researcher\r\n"
    "0 @I2@ INDI\r\n1 NAME Maria /Berg/\r\n1 SEX F\r\n1 FAMS @F1@\r\n"
    "0 @I1@ INDI\r\n1 NAME Johan /Lind/\r\n1 SEX M\r\n1 BIRT\r\n2 DATE 12 MAR 1801\r\n"
    "2 PLAC Turku\r\n1 DEAT\r\n2 DATE ABT 1870\r\n1 FAMS @F1@\r\n1 NOTE @N1@\r\n"
    "0 @I3@ INDI\r\n1 NAME Karl /Lind/\r\n1 BIRT\r\n2 DATE 1 JAN 1830\r\n1 DEAT Y\r\n"
    "1 FAMC @F1@\r\n1 FAMS @F2@\r\n"
    "1 NOTE Karl kept the farm and wrote a diary that runs to many pages, so his note is a long"
    "\r\n2 CONC  line that the import has to wrap at a blank.\r\n2 CONT Second line.\r\n"
    "0 @I4@ INDI\r\n1 NAME Anna /Lind/\r\n1 FAMC @F1@\r\n1 FAMS @F3@\r\n"
    "0 @I5@ INDI\r\n1 NAME Eva /Łoś/\r\n1 FAMS @F2@\r\n"
    "0 @I6@ INDI\r\n1 NAME Peter /Wiśniewski/\r\n1 FAMS @F3@\r\n"
    "0 @I7@ INDI\r\n1 NAME Karl /Lind/\r\n1 BIRT\r\n2 DATE 5 MAY 1855\r\n1 FAMC @F2@\r\n"
    "0 @I8@ INDI\r\n1 NAME Sofia /Lind/\r\n1 FAMC @F2@\r\n1 FAMS @F4@\r\n"
    "0 @I9@ INDI\r\n1 NAME Erik /Wiśniewski/\r\n1 FAMC @F3@\r\n1 FAMS @F4@\r\n"
    "0 @I10@ INDI\r\n1 NAME Olga /Wiśniewska/\r\n1 BIRT\r\n2 DATE BET 1880 AND 1885\r\n"
    "1 FAMC @F4@\r\n"
    "1 NOTE 1\r\n2 CONT 2\r\n2 CONT 3\r\n2 CONT 4\r\n2 CONT 5\r\n2 CONT 6\r\n2 CONT 7\r\n"
    "2 CONT 8\r\n2 CONT 9\r\n2 CONT 10\r\n2 CONT 11\r\n"
    "0 @I11@ INDI\r\n1 NAME Hugo /Ek/\r\n"
    "0 @I12@ INDI\r\n1 NAME Karl /Lind/\r\n1 FAMC @F3@\r\n"
    "0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n1 CHIL @I3@\r\n1 CHIL @I4@\r\n"
    "0 @F2@ FAM\r\n1 HUSB @I3@\r\n1 WIFE @I5@\r\n1 CHIL @I7@\r\n1 CHIL @I8@\r\n"
    "0 @F3@ FAM\r\n1 HUSB @I6@\r\n1 WIFE @I4@\r\n1 CHIL @I9@\r\n1 CHIL @I12@\r\n"
    "0 @F4@ FAM\r\n1 HUSB @I9@\r\n1 WIFE @I8@\r\n1 CHIL @I10@\r\n"
    "0 @N1@ NOTE Came from Sweden @@ 1825.\r\n1 CONT Farmer.\r\n"
    "0 TRLR\r\n";

// Names are compared after the import has changed them, so callers pass capitals without the
// letters CP437 lacks, and any suffix. The tree must have at least one person, since a failed
// search still returns the first.
const tree::PersonNode& personNamed(const ImportedTree& tree, std::string_view name) {
    for (const tree::PersonNode& person : tree.persons)
        if (fieldText(person.name) == name) return person;
    ADD_FAILURE() << "no person " << name;
    return tree.persons.front();
}

TEST(GedcomImport, AHandWrittenFileGivesTheTreeOfTheOldestAncestor) {
    const ImportedTree tree = testing::importText(handWritten);
    ASSERT_FALSE(tree.persons.empty());
    std::vector<const tree::PersonNode*> preorder;
    // An empty string means that the links are sound. The check comes before shapeOf, which has to
    // follow those same links.
    EXPECT_EQ(tree::findLinkFault(&tree.persons.front(), preorder), "");
    // Maria and Johan have the same descendants and Maria comes first in the file. Olga stays
    // under Sofia, where the walk reaches her first.
    EXPECT_EQ(tree::testing::shapeOf(&tree.persons.front()),
              "MARIA BERG(KARL LIND(KARL LIND 1855 SOFIA LIND(OLGA WISNIEWSKA)) "
              "ANNA LIND(ERIK WISNIEWSKI KARL LIND 2))");
    // Maria and her seven descendants. With the four outside they make up the 12 individuals of
    // the text.
    EXPECT_EQ(tree.counts.personsWritten, 8u);
    // Johan, Eva, Peter and Hugo. The first three still appear by name in the parent and spouse
    // fields of others.
    EXPECT_EQ(tree.counts.outsideBranch, 4u);
    // Karl's son gets his birth year, KARL LIND 1855. Anna's son has no birth date to use and gets
    // a number, KARL LIND 2.
    EXPECT_EQ(tree.counts.namesMadeUnique, 2u);
    // Olga is met again through Anna and Erik. That second meeting is counted but adds no second
    // node.
    EXPECT_EQ(tree.counts.repeatedDescendants, 1u);
    // Olga's note has 11 lines and 10 of them are kept. Karl's long note is wrapped without loss,
    // so it doesn't count.
    EXPECT_EQ(tree.counts.notesCut, 1u);
}

// The tree parent is the parent through whom the tree reaches the person, whatever the sex. Maria
// is the root, so Karl and Anna have her there and Johan as the other parent. Erik hangs under his
// mother Anna in the same way.
TEST(GedcomImport, ParentsAndSpouseComeFromTheFamilies) {
    const ImportedTree tree = testing::importText(handWritten);
    struct Expected {
        const char* name;
        const char* fatherOrMother;
        const char* motherOrFather;
        const char* spouse;
    };
    for (const Expected& expected : {
             Expected{"KARL LIND", "MARIA BERG", "JOHAN LIND", "EVA LOS"},
             Expected{"ANNA LIND", "MARIA BERG", "JOHAN LIND", "PETER WISNIEWSKI"},
             Expected{"OLGA WISNIEWSKA", "SOFIA LIND", "ERIK WISNIEWSKI", ""},
             Expected{"ERIK WISNIEWSKI", "ANNA LIND", "PETER WISNIEWSKI", "SOFIA LIND"},
             Expected{"KARL LIND 2", "ANNA LIND", "PETER WISNIEWSKI", ""},
         }) {
        const tree::PersonNode& person = personNamed(tree, expected.name);
        EXPECT_EQ(fieldText(person.treeParentName), expected.fatherOrMother) << expected.name;
        EXPECT_EQ(fieldText(person.otherParentName), expected.motherOrFather) << expected.name;
        EXPECT_EQ(fieldText(person.spouseName), expected.spouse) << expected.name;
    }
}

TEST(GedcomImport, DatesAndNotes) {
    const ImportedTree tree = testing::importText(handWritten);
    // The first Karl keeps the plain name, so this finds the father and not one of the two younger
    // Karls.
    const tree::PersonNode& karl = personNamed(tree, "KARL LIND");
    EXPECT_EQ(karl.dateOfBirth.text(), "1.1.1830");
    // A death without a date still makes the person dead.
    EXPECT_EQ(karl.dateOfDeath.text(), "?");
    // A line holds 80 characters. This text has 78, and a blank with the next word, long, would
    // make 83, so the break comes before that word.
    EXPECT_EQ(fieldText(karl.freeText[0]),
              "Karl kept the farm and wrote a diary that runs to many pages, so his note is a");
    // CONC joins without adding a blank. The one between long and line is the second blank after
    // the CONC tag, which belongs to the value.
    EXPECT_EQ(fieldText(karl.freeText[1]), "long line that the import has to wrap at a blank.");
    EXPECT_EQ(fieldText(karl.freeText[2]), "Second line.");
    // An unused line is 80 blanks, not a string of length zero.
    EXPECT_EQ(karl.freeText[3].text(), std::string(80, ' '));
    const tree::PersonNode& olga = personNamed(tree, "OLGA WISNIEWSKA");
    EXPECT_EQ(olga.dateOfBirth.text(), "1880-1885");
    // Olga has no DEAT line, so the field stays blank. That is how a living person differs from
    // Karl with his question mark.
    EXPECT_EQ(olga.dateOfDeath.text(), std::string(12, ' '));
    EXPECT_EQ(fieldText(olga.freeText[9]), "10");
}

TEST(GedcomImport, AChosenRootHasItsParentsAndANoteRecordByPointer) {
    // The text is UTF-8 already, so the records are read without the conversion that importText
    // does first.
    auto file = readGedcomRecords(std::string(handWritten));
    ASSERT_TRUE(file);
    for (const char* xref : {"@I3@", "I3"}) {
        auto root = individualNamed(*file, xref);
        ASSERT_TRUE(root) << xref;
        const ImportedTree tree = importDescendants(*file, *root);
        EXPECT_EQ(tree::testing::shapeOf(&tree.persons.front()),
                  "KARL LIND(KARL LIND 1855 SOFIA LIND(OLGA WISNIEWSKA))");
        // Neither parent is in this tree, so the HUSB of the family takes the tree parent's field.
        // In the tree from Maria the same field held her name.
        EXPECT_EQ(fieldText(tree.persons.front().treeParentName), "JOHAN LIND");
        EXPECT_EQ(fieldText(tree.persons.front().otherParentName), "MARIA BERG");
        // Karl, his two children and Olga are in the tree, which leaves 8 of the 12.
        EXPECT_EQ(tree.counts.outsideBranch, 8u);
    }
    EXPECT_FALSE(individualNamed(*file, "@I99@"));
    const ImportedTree johan = importDescendants(*file, *individualNamed(*file, "I1"));
    EXPECT_EQ(fieldText(johan.persons.front().name), "JOHAN LIND");
    // The facts the tree has no field for come first, then the notes.
    EXPECT_EQ(fieldText(johan.persons.front().freeText[0]), "sex: M");
    EXPECT_EQ(fieldText(johan.persons.front().freeText[1]), "born in: Turku");
    // A doubled @ in a GEDCOM value stands for a single one.
    EXPECT_EQ(fieldText(johan.persons.front().freeText[2]), "Came from Sweden @ 1825.");
    EXPECT_EQ(fieldText(johan.persons.front().freeText[3]), "Farmer.");
    EXPECT_EQ(johan.persons.front().dateOfBirth.text(), "12.3.1801");
    EXPECT_EQ(johan.persons.front().dateOfDeath.text(), "~1870");
}

}  // namespace
}  // namespace exchange
