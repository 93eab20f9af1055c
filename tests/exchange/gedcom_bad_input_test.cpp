/*
 * Feeds the GEDCOM reader and importer broken, contradictory and oversized input. Text that is no
 * GEDCOM file must be refused outright, while a file with a proper head must give a tree of
 * whatever can be read. Most cases go through shapeOfImport, which puts a valid head before the
 * records, imports them, checks the links of the tree and returns its shape as text, so that one
 * string comparison covers names, descent and order of children.
 */
#include <gtest/gtest.h>

#include <string>

#include "exchange/gedcom_support.h"
#include "support/link_invariants.h"
#include "support/tree_file_support.h"

namespace exchange {
namespace {

using testing::fieldText;

constexpr std::string_view head = "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n";

std::string shapeOfImport(std::string_view body) {
    const ImportedTree tree = testing::importText(std::string(head) + std::string(body));
    if (tree.persons.empty()) return "(no tree)";
    std::vector<const tree::PersonNode*> preorder;
    // The links are checked before the shape is taken, and a fault is returned in its place, so a
    // damaged tree fails the comparison with a message that says what is wrong.
    const std::string fault = tree::findLinkFault(&tree.persons.front(), preorder);
    if (!fault.empty()) return fault;
    return tree::testing::shapeOf(&tree.persons.front());
}

TEST(GedcomBadInput, WhatIsNoGedcomFileIsRefused) {
    // HEAD must be the first record and stand at level 0, so a HEAD at level 1 or after another
    // record is refused too. The explicit length of 8 takes in just the bytes of the PNG
    // signature.
    for (std::string_view bytes :
         {std::string_view(""), std::string_view("\n\n"),
          std::string_view("Name,Born\nJohan,1801\n"), std::string_view("1 HEAD\n0 TRLR\n"),
          std::string_view("0 INDI\n0 HEAD\n"), std::string_view("\x89PNG\r\n\x1a\n", 8)})
        EXPECT_FALSE(readGedcomRecords(gedcomTextAsUtf8(std::string(bytes)))) << bytes;
    // A head without any persons is still a valid file: the read succeeds with an empty list,
    // unlike the refusals above.
    auto onlyHead = readGedcomRecords("0 HEAD\n0 TRLR\n");
    ASSERT_TRUE(onlyHead);
    EXPECT_TRUE(onlyHead->individuals.empty());
}

TEST(GedcomBadInput, BrokenLinesAndLinksGiveATreeOfWhatCanBeRead) {
    struct Case {
        const char* what;
        const char* body;
        const char* shape;
    };
    // In a shape, the children stand in parentheses after their parent, separated by blanks. A
    // person without a readable name becomes NN, and the next one NN 2. Where only one end names a
    // link, the link still counts: C comes from the CHIL line of the family and B from his own
    // FAMC line, which gives A(C B). In the loop of three generations the link from C back to A is
    // left out, and A(B(C)) remains.
    const Case cases[] = {
        {"a level that jumps is skipped with what hangs below it",
         "0 @A@ INDI\n1 NAME A\n3 NAME WRONG\n1 FAMS @F@\n0 @B@ INDI\n1 NAME B\n"
         "0 @F@ FAM\n1 HUSB @A@\n1 CHIL @B@\n",
         "A(B)"},
        {"lines that are no lines",
         "0 @A@ INDI\nNAME A\n1\n1 @X@\n@A@ INDI\n1 FAMS @F@\n0 @B@ INDI\n0 @F@ FAM\n"
         "1 HUSB @A@\n1 CHIL @B@\n",
         "NN(NN 2)"},
        {"pointers to nothing are dropped",
         "0 @A@ INDI\n1 NAME A\n1 FAMS @NOWHERE@\n1 FAMC @F@\n1 FAMS @G@\n0 @G@ FAM\n"
         "1 HUSB @A@\n1 CHIL @GHOST@\n1 CHIL\n1 CHIL @@\n1 CHIL @B@\n0 @B@ INDI\n1 NAME B\n",
         "A(B)"},
        {"a link named at one end only",
         "0 @A@ INDI\n1 NAME A\n1 FAMS @F@\n0 @B@ INDI\n1 NAME B\n1 FAMC @F@\n0 @C@ INDI\n"
         "1 NAME C\n0 @F@ FAM\n1 CHIL @C@\n",
         "A(C B)"},
        {"a person who is his own child",
         "0 @A@ INDI\n1 NAME A\n1 FAMS @F@\n1 FAMC @F@\n0 @F@ FAM\n1 HUSB @A@\n1 CHIL @A@\n", "A"},
        {"a loop of descent over three generations",
         "0 @A@ INDI\n1 NAME A\n1 FAMS @F@\n1 FAMC @H@\n0 @B@ INDI\n1 NAME B\n1 FAMC @F@\n"
         "1 FAMS @G@\n0 @C@ INDI\n1 NAME C\n1 FAMC @G@\n1 FAMS @H@\n0 @F@ FAM\n1 HUSB @A@\n"
         "1 CHIL @B@\n0 @G@ FAM\n1 HUSB @B@\n1 CHIL @C@\n0 @H@ FAM\n1 HUSB @C@\n1 CHIL @A@\n",
         "A(B(C))"},
        {"the same identifier twice: the first record counts",
         "0 @A@ INDI\n1 NAME A\n1 FAMS @F@\n0 @A@ INDI\n1 NAME OTHER A\n0 @B@ INDI\n"
         "1 NAME B\n0 @F@ FAM\n1 HUSB @A@\n1 CHIL @B@\n1 CHIL @B@\n",
         "A(B)"},
        {"lines after the trailer are not read",
         "0 @A@ INDI\n1 NAME A\n0 TRLR\n0 @B@ INDI\n1 NAME B\n1 FAMS @F@\n", "A"},
        {"carriage returns alone end lines, and blanks stand before levels",
         "0 @A@ INDI\r 1 NAME A\r\t1 FAMS @F@\r0 @B@ INDI\r1 NAME B\r0 @F@ FAM\r1 HUSB @A@\r"
         "1 CHIL @B@\r",
         "A(B)"},
    };
    for (const Case& test : cases) EXPECT_EQ(shapeOfImport(test.body), test.shape) << test.what;
}

TEST(GedcomBadInput, ManyNamesAlikeAreMadeUniqueWithoutSlowingDown) {
    std::string body = "0 @R@ INDI\n1 NAME ROOT\n1 FAMS @F@\n0 @F@ FAM\n1 HUSB @R@\n";
    // The number is large enough for a search that starts from 2 again for each name to need about
    // 4.5 million tries.
    constexpr int children = 3000;
    for (int child = 0; child < children; ++child)
        body += "1 CHIL @C" + std::to_string(child) + "@\n";
    for (int child = 0; child < children; ++child)
        body += "0 @C" + std::to_string(child) + "@ INDI\n1 NAME Same /Name/\n";
    const ImportedTree tree = testing::importText(std::string(head) + body);
    ASSERT_EQ(tree.persons.size(), children + 1u);
    // The first child keeps the plain name and the other 2999 get numbers. The root is at index 0,
    // so from index 2 on the number in a name equals the index of the person.
    EXPECT_EQ(tree.counts.namesMadeUnique, children - 1u);
    EXPECT_EQ(fieldText(tree.persons[1].name), "SAME NAME");
    EXPECT_EQ(fieldText(tree.persons[2].name), "SAME NAME 2");
    EXPECT_EQ(fieldText(tree.persons[children].name), "SAME NAME 3000");
}

TEST(GedcomBadInput, AnAncestryThatLoopsEverywhereStillHasARoot) {
    // Everyone has parents, so nobody is found without them.
    auto file = readGedcomRecords(
        std::string(head) +
        "0 @A@ INDI\n1 NAME A\n1 FAMS @F@\n1 FAMC @G@\n0 @B@ INDI\n1 NAME B\n1 FAMC @F@\n"
        "1 FAMS @G@\n0 @F@ FAM\n1 HUSB @A@\n1 CHIL @B@\n0 @G@ FAM\n1 HUSB @B@\n1 CHIL @A@\n");
    ASSERT_TRUE(file);
    // A and B are each other's child, so both have the same number of descendants, and the count
    // must end although the descent does not. The tie goes to the first individual, A at index 0.
    EXPECT_EQ(individualWithMostDescendants(*file), 0u);
}

}  // namespace
}  // namespace exchange
