#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "exchange/gedcom_export.h"
#include "exchange/gedcom_support.h"
#include "platform/cp437.h"
#include "support/person_links_fixture.h"
#include "support/tree_file_support.h"
#include "tree/tree_file.h"

namespace exchange {
namespace {

using genealogy::testing::Family;
using testing::fieldText;
using tree::PersonNode;

struct PersonFields {
    std::string name, otherParent, spouse, born, died;
    std::vector<std::string> text;
};

// A person as the person form makes one: FATHER/MOTHER is the parent's name, texts in CP437.
PersonNode* addPerson(Family& family, PersonNode* parent, const PersonFields& fields) {
    PersonNode* person = family.add(parent, platform::toCp437(fields.name));
    if (parent) person->treeParentName = parent->name;
    person->otherParentName = core::toNameField(platform::toCp437(fields.otherParent));
    person->spouseName = core::toNameField(platform::toCp437(fields.spouse));
    if (!fields.born.empty()) person->dateOfBirth.set(platform::toCp437(fields.born));
    if (!fields.died.empty()) person->dateOfDeath.set(platform::toCp437(fields.died));
    for (std::size_t line = 0; line < fields.text.size(); ++line) {
        std::string text = platform::toCp437(fields.text[line]);
        text.resize(80, ' ');
        person->freeText[line].set(text);
    }
    return person;
}

// Three generations with what a family holds: children of two partners and of one, a spouse
// with children, one without, a living person, a date that is no day.month.year, free text with
// blanks in front, "@", letters of both languages and a box-drawing character.
struct SampleFamily {
    Family family;
    PersonNode* root;

    SampleFamily() {
        root = addPerson(
            family, nullptr,
            {"AATU AHO",
             "",
             "ANNA AHO",
             "3.2.1850",
             "9.9.1920",
             {"The first of the family we know of.", "", "  see the church book @ p. 12"}});
        PersonNode* bertta = addPerson(family, root,
                                       {"BERTTA AHO",
                                        "ANNA AHO",
                                        "VIKTOR LIND",
                                        "1.1.1880",
                                        "",
                                        {"Äiti ja tytär: å ö ü ╔═╗"}});
        addPerson(family, bertta, {"CECILIA LIND", "VIKTOR LIND", "", "n. 1905", "", {}});
        addPerson(family, root, {"DAVID AHO", "ANNA AHO", "EEVA", "7.7.1882", "1.1.1950", {}});
        PersonNode* kalle =
            addPerson(family, root, {"KALLE AHO", "LIISA KOIVU", "", "29.2.1888", "", {}});
        addPerson(family, kalle, {"OLLI AHO", "", "", "", "?", {}});
        addPerson(family, kalle, {"PAULI AHO", "", "", "", "", {"x"}});
    }
};

std::vector<std::uint8_t> nodeRecordsOf(const PersonNode& root) {
    tree::testing::TemporaryDirectory directory;
    PersonNode blank;
    tree::clearPersonNode(blank);
    const auto path = directory / "TREE.SMP";
    EXPECT_TRUE(tree::writeTreeFile(platform::HostPath{path.string()}, &root, blank).saved);
    auto bytes = tree::testing::readFileBytes(path);
    bytes.erase(bytes.begin(), bytes.begin() + 2 * tree::personRecordSize);
    return bytes;
}

TEST(GedcomRoundTrip, ExportedTreeImportsAsTheSameTreeFile) {
    SampleFamily sample;
    const GedcomExport exported = gedcomOfTree(*sample.root, {});
    ImportedTree imported = testing::importText(exported.text);
    ASSERT_FALSE(imported.persons.empty());
    EXPECT_EQ(tree::testing::shapeOf(&imported.persons.front()),
              tree::testing::shapeOf(sample.root));
    const std::vector<std::uint8_t> original = nodeRecordsOf(*sample.root);
    EXPECT_EQ(nodeRecordsOf(imported.persons.front()), original);
    // The import writes the file as it makes each person, with the same bytes.
    auto file = readGedcomRecords(exported.text);
    ASSERT_TRUE(file);
    tree::testing::TemporaryDirectory directory;
    const auto path = directory / "IMPORTED.SMP";
    EXPECT_TRUE(writeDescendants(*file, 0, platform::HostPath{path.string()}).saved);
    auto written = tree::testing::readFileBytes(path);
    ASSERT_GT(written.size(), 2 * tree::personRecordSize);
    written.erase(written.begin(), written.begin() + 2 * tree::personRecordSize);
    EXPECT_EQ(written, original);
    EXPECT_EQ(imported.counts.personsWritten, 7u);
    // ANNA AHO, VIKTOR LIND, EEVA and LIISA KOIVU.
    EXPECT_EQ(imported.counts.outsideBranch, 4u);
    EXPECT_EQ(imported.counts.namesMadeUnique, 0u);
    EXPECT_EQ(imported.counts.repeatedDescendants, 0u);
    EXPECT_EQ(imported.counts.notesCut, 0u);
}

TEST(GedcomRoundTrip, TheExportHasTheLinesOfEachField) {
    SampleFamily sample;
    const std::string text = gedcomOfTree(*sample.root, {}).text;
    for (const char* expected : {
             "0 HEAD\n1 SOUR KANTELVO\n",
             "1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n",
             "0 @I1@ INDI\n1 NAME AATU /AHO/\n1 BIRT\n2 DATE 3 FEB 1850\n1 DEAT\n2 DATE 9 SEP "
             "1920\n",
             // The SPOUSE's family comes first, then one family for each other MOTHER/FATHER.
             "1 FAMS @F1@\n1 FAMS @F2@\n",
             "1 NOTE The first of the family we know of.\n2 CONT\n2 CONT   see the church book @@ "
             "p. 12\n",
             "1 NOTE Äiti ja tytär: å ö ü ╔═╗\n",
             // A date typed in other words than the notation of the fields has its text beside.
             "1 NAME CECILIA /LIND/\n1 BIRT\n2 DATE ABT 1905\n2 _TXT n. 1905\n",
             // A living person has no death; a death of "?" is a death with a phrase.
             "1 NAME OLLI /AHO/\n1 DEAT\n2 DATE (?)\n",
             "1 NAME PAULI /AHO/\n1 FAMC",
             "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I8@\n1 CHIL @I2@\n1 CHIL @I4@\n",
             "0 @I8@ INDI\n1 NAME ANNA /AHO/\n1 FAMS @F1@\n",
             // The spouse that no child names has a family without children, and children
             // without a MOTHER/FATHER a family of one partner.
             "0 @I10@ INDI\n1 NAME /EEVA/\n1 FAMS @F4@\n",
             "0 @F4@ FAM\n1 HUSB @I4@\n1 WIFE @I10@\n0 @F5@ FAM\n1 HUSB @I5@\n1 CHIL @I6@\n1 CHIL "
             "@I7@\n0 TRLR\n",
         })
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

TEST(GedcomRoundTrip, TheNotesBesideTheTreeAreASecondNoteOfTheRoot) {
    SampleFamily sample;
    const std::string text =
        gedcomOfTree(*sample.root, {platform::toCp437("Lähteet"), "", "  - rippikirjat"}).text;
    EXPECT_NE(text.find("2 CONT   see the church book @@ p. 12\n1 NOTE Lähteet\n2 CONT\n2 CONT   "
                        "- rippikirjat\n0 @I2@ INDI"),
              std::string::npos);
}

TEST(GedcomRoundTrip, AOneWordNameIsAllSurnameAndABlankNameHasNoNameLine) {
    Family family;
    PersonNode* root = family.add(nullptr, "MATTI");
    family.add(root, "");
    const std::string text = gedcomOfTree(*root, {}).text;
    EXPECT_NE(text.find("0 @I1@ INDI\n1 NAME /MATTI/\n"), std::string::npos);
    EXPECT_NE(text.find("0 @I2@ INDI\n1 FAMC @F1@\n"), std::string::npos);
    ImportedTree imported = testing::importText(text);
    ASSERT_EQ(imported.persons.size(), 2u);
    EXPECT_EQ(fieldText(imported.persons[0].name), "MATTI");
    EXPECT_EQ(fieldText(imported.persons[1].name), "NN");
}

}  // namespace
}  // namespace exchange

namespace exchange {
namespace {

// A woman of the tree is the WIFE of her families and her partner, of the other sex, the
// HUSB; a person whose lines say no sex stays HUSB.
TEST(GedcomRoundTrip, TheRolesOfAFamilyFollowTheSexOfThePerson) {
    Family family;
    PersonNode* root = addPerson(
        family, nullptr, {"ELLA AHO", "", "PAAVO AHO", "", "", {"sex: nainen", "Kept bees."}});
    addPerson(family, root, {"EERO AHO", "PAAVO AHO", "", "", "", {}});
    const std::string text = gedcomOfTree(*root, {}).text;
    for (const char* expected : {
             "0 @I1@ INDI\n1 NAME ELLA /AHO/\n1 SEX F\n1 FAMS @F1@\n1 NOTE Kept bees.\n",
             "0 @I3@ INDI\n1 NAME PAAVO /AHO/\n1 SEX M\n1 FAMS @F1@\n",
             "0 @F1@ FAM\n1 HUSB @I3@\n1 WIFE @I1@\n1 CHIL @I2@\n",
             "0 @I2@ INDI\n1 NAME EERO /AHO/\n1 FAMC @F1@\n",
         })
        EXPECT_NE(text.find(expected), std::string::npos) << expected << text;
}

}  // namespace
}  // namespace exchange

namespace exchange {
namespace {

// The root's parents are a family of the export, whose child is the root; the header names the
// root, so the import of the export chooses it again over its parents, who have more
// descendants, and gives it its FATHER/MOTHER and MOTHER/FATHER back.
TEST(GedcomRoundTrip, TheRootsParentsAreAFamilyAndTheRootStaysTheRoot) {
    Family family;
    PersonNode* root = addPerson(family, nullptr, {"ELLA AHO", "MATTI AHO", "", "", "", {}});
    root->treeParentName = core::toNameField("LIISA AHO");
    addPerson(family, root, {"EERO AHO", "", "", "", "", {}});
    const std::string text = gedcomOfTree(*root, {}).text;
    EXPECT_NE(text.find("1 CHAR UTF-8\n1 _ROOT @I1@\n"), std::string::npos) << text;
    EXPECT_NE(text.find("0 @F2@ FAM\n1 HUSB @I3@\n1 WIFE @I4@\n1 CHIL @I1@\n"), std::string::npos)
        << text;
    const ImportedTree imported = testing::importText(text);
    ASSERT_EQ(imported.persons.size(), 2u);
    EXPECT_EQ(core::nameFieldText(imported.persons.front().name), core::nameFieldText(root->name));
    EXPECT_EQ(core::nameFieldText(imported.persons.front().treeParentName),
              core::nameFieldText(root->treeParentName));
    EXPECT_EQ(core::nameFieldText(imported.persons.front().otherParentName),
              core::nameFieldText(root->otherParentName));
}

}  // namespace
}  // namespace exchange
