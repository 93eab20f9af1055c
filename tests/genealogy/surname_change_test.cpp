#include "genealogy/surname_change.h"

#include <gtest/gtest.h>

#include "core/program_state.h"
#include "support/person_links_fixture.h"

namespace genealogy {
namespace {

using testing::Family;

std::string renamed(const char* name, const char* oldSurname, const char* newSurname) {
    Family family;
    tree::PersonNode* person = family.add(nullptr, name);
    replaceSurname(person, core::toNameField(oldSurname), core::toNameField(newSurname));
    std::string text = core::nameFieldText(person->name);
    return text.erase(text.find_last_not_of(' ') + 1);
}

TEST(SurnameChange, NamesAsTheFiveComparedCharactersFindThem) {
    struct Case {
        const char* name;
        const char* oldSurname;
        const char* newSurname;
        const char* result;
    };
    const Case cases[] = {
        // Eight letters typed, five compared: the rest of the name goes, whatever it was.
        {"ANNA VIRTANEN", "VIRTANEN", "KOSKI", "ANNA KOSKI"},
        {"OLLI VIRTAMO JR", "VIRTANEN", "KOSKI", "OLLI KOSKI"},
        // Three letters are compared with the two blanks after them: at the end of a name only.
        {"EERO AHO", "AHO", "AHONEN", "EERO AHONEN"},
        {"AHO AHOLA", "AHO", "LEHTO", "AHO AHOLA"},
        {"AHOLA AHO", "AHO", "LEHTO", "AHOLA LEHTO"},
        // Only the first match counts.
        {"MIKKO MIKKOLA", "MIKKO", "JUSSI", "JUSSI"},
        // A new surname with a blank in it is written whole.
        {"LIISA AHO", "AHO", "VON ESSEN", "LIISA VON ESSEN"},
        // Nothing is written past the 30th column.
        {"ABCDEFGHIJKLMNOPQRSTUVW AHO", "AHO", "LEHTONEN", "ABCDEFGHIJKLMNOPQRSTUVW LEHTON"},
        // The five compared characters must stand inside the name's 30 columns.
        {"ABCDEFGHIJKLMNOPQRSTUVWXY AHO", "AHO", "LEHTO", "ABCDEFGHIJKLMNOPQRSTUVWXY AHO"},
        {"NO MATCH HERE", "AHO", "LEHTO", "NO MATCH HERE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(renamed(c.name, c.oldSurname, c.newSurname), c.result) << c.name;
}

TEST(SurnameChange, EveryPersonOfTheBranchAndNoParentText) {
    Family family;
    tree::PersonNode* root = family.add(nullptr, "AATU AHO");
    tree::PersonNode* child = family.add(root, "BERTTA AHO");
    child->treeParentName = core::toNameField("AATU AHO");
    child->spouseName = core::toNameField("PEKKA AHO");
    tree::PersonNode* grandchild = family.add(child, "CECILIA AHO");
    grandchild->treeParentName = core::toNameField("BERTTA AHO");
    replaceSurname(root, core::toNameField("AHO"), core::toNameField("KOSKI"));
    EXPECT_EQ(root->name, core::toNameField("AATU KOSKI"));
    EXPECT_EQ(child->name, core::toNameField("BERTTA KOSKI"));
    EXPECT_EQ(grandchild->name, core::toNameField("CECILIA KOSKI"));
    EXPECT_EQ(child->treeParentName, core::toNameField("AATU AHO"));
    EXPECT_EQ(child->spouseName, core::toNameField("PEKKA AHO"));
    EXPECT_EQ(grandchild->treeParentName, core::toNameField("BERTTA AHO"));
}

}  // namespace
}  // namespace genealogy
