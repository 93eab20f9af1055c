/*
 * Runs linkAsFirstChild on person and account trees through one templated table of cases. Each
 * case gets a newly built tree, links a node into it and returns the parent whose child list is
 * then compared by name. The whole tree is also searched from its root for link faults, so damage
 * outside that list shows up too.
 */
#include "tree/tree_links.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "support/link_invariants.h"
#include "tree/nodes.h"

namespace tree {
namespace {

// A small tree of either record kind, linked by hand: ROOT with FIRST (whose child is TWIN) and
// SECOND.
template <typename Node>
struct SmallTree {
    // Must stay declared before the pointers below: their initializers run in declaration order
    // and call add, which appends here. A deque keeps earlier nodes at their addresses as it
    // grows, so the links stay valid.
    std::deque<Node> nodes;
    Node* root = add(nullptr, "ROOT");
    Node* first = add(root, "FIRST");
    Node* grandchild = add(first, "TWIN");
    Node* second = add(root, "SECOND");

    static core::NameField& key(Node& node) {
        if constexpr (std::is_same_v<Node, PersonNode>) {
            return node.name;
        } else {
            return node.title;
        }
    }
    Node* add(Node* parent, const std::string& name) {
        Node& node = nodes.emplace_back();
        if constexpr (std::is_same_v<Node, PersonNode>) {
            clearPersonNode(node);
        } else {
            clearAccountNode(node, 1, 1);
        }
        key(node) = core::toNameField(name);
        // Without a parent the node stays detached, as the root and the newcomers in the cases
        // need.
        if (!parent) return &node;
        node.parent = parent;
        // Ends on the null pointer to fill: firstChild for a childless parent, otherwise the last
        // child's nextSibling. Adding SECOND passes FIRST once, so its prevSibling becomes FIRST.
        Node** link = &parent->firstChild;
        while (*link) {
            node.prevSibling = *link;
            link = &(*link)->nextSibling;
        }
        *link = &node;
        return &node;
    }
    std::string childNames(Node& parent) {
        std::string names;
        for (Node* child = parent.firstChild; child; child = child->nextSibling) {
            std::string name = core::nameFieldText(key(*child));
            // Drops trailing spaces; for an all-space name npos + 1 wraps to 0 and everything is
            // erased.
            name.erase(name.find_last_not_of(' ') + 1);
            names += (names.empty() ? "" : " ") + name;
        }
        return names;
    }
};

template <typename Node>
void checkLinking() {
    struct Case {
        const char* what;
        // Links a node into the tree and names the parent whose list is checked.
        std::function<Node*(SmallTree<Node>&)> link;
        const char* children;
    };
    const Case cases[] = {
        {"a new child comes before the children entered earlier",
         [](SmallTree<Node>& tree) {
             Node* newcomer = tree.add(nullptr, "NEWCOMER");
             // Whatever a scratch record held in its sibling links must not survive.
             newcomer->nextSibling = tree.second;
             newcomer->prevSibling = tree.first;
             linkAsFirstChild(*tree.root, *newcomer);
             return tree.root;
         },
         "NEWCOMER FIRST SECOND"},
        {"a first child ends its list",
         [](SmallTree<Node>& tree) {
             Node* newcomer = tree.add(nullptr, "NEWCOMER");
             // Were this stale link kept, the list under TWIN would run on into FIRST and SECOND.
             newcomer->nextSibling = tree.first;
             linkAsFirstChild(*tree.grandchild, *newcomer);
             return newcomer->parent;
         },
         "NEWCOMER"},
        {"a namesake at the head keeps the list",
         [](SmallTree<Node>& tree) {
             // Same name but another node, so both must remain in the list.
             linkAsFirstChild(*tree.root, *tree.add(nullptr, "FIRST"));
             return tree.root;
         },
         "FIRST FIRST SECOND"},
        {"linking the head again makes no loop",
         [](SmallTree<Node>& tree) {
             Node* newcomer = tree.add(nullptr, "NEWCOMER");
             linkAsFirstChild(*tree.root, *newcomer);
             // Pointing the head's nextSibling at the old head would here point it at itself, and
             // childNames would never end.
             linkAsFirstChild(*tree.root, *newcomer);
             return tree.root;
         },
         "NEWCOMER FIRST SECOND"},
        {"a branch keeps its own children",
         [](SmallTree<Node>& tree) {
             Node* branch = tree.add(nullptr, "BRANCH");
             tree.add(branch, "LEAF");
             linkAsFirstChild(*tree.second, *branch);
             return branch;
         },
         "LEAF"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        SmallTree<Node> tree;
        Node* parent = test.link(tree);
        EXPECT_EQ(tree.childNames(*parent), test.children);
        EXPECT_EQ(findLinkFault(tree.root), "");
    }
}

TEST(LinkAsFirstChild, KeepsTheLinkInvariantsOfPersons) {
    checkLinking<PersonNode>();
}

TEST(LinkAsFirstChild, KeepsTheLinkInvariantsOfAccounts) {
    checkLinking<AccountNode>();
}

}  // namespace
}  // namespace tree
