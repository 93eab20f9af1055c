#include "genealogy/kinship.h"

#include <gtest/gtest.h>

#include <string>

#include "support/person_links_fixture.h"

namespace genealogy {
namespace {

using testing::Family;

std::string names(const PersonList& persons) {
    std::string joined;
    for (const tree::PersonNode* person : persons) {
        std::string name = core::nameFieldText(person->name);
        joined += (joined.empty() ? "" : " ") + name.erase(name.find_last_not_of(' ') + 1);
    }
    return joined;
}

// Four generations: A(B(E(P Q) F(G)) C(H(I)) D(J(K))), every child naming its tree parent as
// FATHER/MOTHER. Two of them break the pattern below: D shares the grandparent's name B, and
// F's child G was entered naming E, the person's own parent.
class Kinship : public ::testing::Test {
  protected:
    void SetUp() override {
        a = add(nullptr, "A");
        b = add(a, "B");
        add(a, "C");
        d = add(a, "B");  // the same name as the grandparent, another node
        e = add(b, "E");
        f = add(b, "F");
        person = add(e, "P");
        add(e, "Q");
        add(e, "P");  // a namesake in the child list is no sibling
        g = add(f, "G");
        g->treeParentName = e->name;
        add(family_c(), "H");
        add(lastChild(family_c()), "I");
        add(d, "J");
        add(lastChild(d), "K");
    }

    tree::PersonNode* add(tree::PersonNode* parent, std::string_view name) {
        tree::PersonNode* added = family.add(parent, name);
        if (parent) added->treeParentName = parent->name;
        return added;
    }
    tree::PersonNode* family_c() { return a->firstChild->nextSibling; }
    static tree::PersonNode* lastChild(tree::PersonNode* parent) {
        tree::PersonNode* child = parent->firstChild;
        while (child->nextSibling) child = child->nextSibling;
        return child;
    }

    Family family;
    tree::PersonNode *a, *b, *d, *e, *f, *g, *person;
};

TEST_F(Kinship, ChainRunsFromThePersonToTheRoot) {
    EXPECT_EQ(names(chainOfGenerations(*person)), "P E B A");
    EXPECT_EQ(names(chainOfGenerations(*a)), "A");
}

TEST_F(Kinship, SiblingsAreTheChildListWithoutThePersonsName) {
    EXPECT_EQ(names(siblingsOf(*person)), "Q");
    EXPECT_EQ(names(siblingsOf(*b)), "C") << "both nodes named B are left out";
    EXPECT_EQ(names(siblingsOf(*a)), "") << "the root has none";
}

TEST_F(Kinship, CousinsSkipTheOwnFamilyAndChildrenNamingTheOwnParent) {
    EXPECT_EQ(names(cousinsOf(*person)), "");
    g->treeParentName = f->name;
    EXPECT_EQ(names(cousinsOf(*person)), "G");
    EXPECT_EQ(names(cousinsOf(*e)), "H")
        << "the family of D, whose children name B like E does, counts as E's own";
    EXPECT_EQ(names(cousinsOf(*b)), "") << "without a grandparent";
}

TEST_F(Kinship, OwnFamilyIsToldByItsFirstChild) {
    // Once the first child of the person's own family names another parent, the family is
    // no longer skipped, and only the children naming that other parent count.
    e->firstChild->treeParentName = core::toNameField("STEP");
    EXPECT_EQ(names(cousinsOf(*lastChild(e))), "P");
}

TEST_F(Kinship, SecondCousinsLeaveOutTheGrandparentNodeWhateverTheNames) {
    EXPECT_EQ(names(secondCousinsOf(*person)), "I K")
        << "the great-uncle named like the grandparent is another branch";
    EXPECT_EQ(names(secondCousinsOf(*e)), "") << "without a great-grandparent";
}

}  // namespace
}  // namespace genealogy
