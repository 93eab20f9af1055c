/*
 * Finds relatives by climbing the parent links and then walking down child lists, without changing
 * the tree. The lists hold pointers to the tree's own nodes, so they last no longer than those
 * nodes. Siblings and cousins are told apart by name, the families of second cousins by node.
 */
#include "genealogy/kinship.h"

#include "tree/nodes.h"
#include "tree/tree_walk.h"

namespace genealogy {
namespace {

using tree::forEachChild;

const tree::PersonNode* ancestor(const tree::PersonNode& person, int generations) {
    const tree::PersonNode* node = &person;
    // Ends with null when the tree does not reach that far up; 0 generations gives the person, 2
    // the grandparent.
    for (int i = 0; i < generations && node; ++i) node = node->parent;
    return node;
}

}  // namespace

PersonList chainOfGenerations(const tree::PersonNode& person) {
    PersonList chain;
    for (const tree::PersonNode* node = &person; node; node = node->parent) chain.push_back(node);
    return chain;
}

PersonList siblingsOf(const tree::PersonNode& person) {
    PersonList siblings;
    if (!person.parent) return siblings;
    forEachChild(*person.parent, [&](const tree::PersonNode& child) {
        if (child.name != person.name) siblings.push_back(&child);
    });
    return siblings;
}

PersonList cousinsOf(const tree::PersonNode& person) {
    PersonList cousins;
    const tree::PersonNode* grandparent = ancestor(person, 2);
    if (!grandparent) return cousins;
    forEachChild(*grandparent, [&](const tree::PersonNode& family) {
        // A childless family passes this test and adds nothing in the loop below.
        if (family.firstChild && family.firstChild->treeParentName == person.treeParentName) return;
        forEachChild(family, [&](const tree::PersonNode& child) {
            if (child.treeParentName != person.treeParentName) cousins.push_back(&child);
        });
    });
    return cousins;
}

PersonList secondCousinsOf(const tree::PersonNode& person) {
    PersonList secondCousins;
    const tree::PersonNode* grandparent = ancestor(person, 2);
    const tree::PersonNode* greatGrandparent = ancestor(person, 3);
    if (!greatGrandparent) return secondCousins;
    forEachChild(*greatGrandparent, [&](const tree::PersonNode& greatAunt) {
        // The grandparent's own branch holds the person's siblings and first cousins, so it is
        // left out whole.
        if (&greatAunt == grandparent) return;
        forEachChild(greatAunt, [&](const tree::PersonNode& parentsCousin) {
            forEachChild(parentsCousin, [&](const tree::PersonNode& secondCousin) {
                secondCousins.push_back(&secondCousin);
            });
        });
    });
    return secondCousins;
}

}  // namespace genealogy
