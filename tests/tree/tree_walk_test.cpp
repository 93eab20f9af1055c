#include "tree/tree_walk.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace tree {
namespace {

// The walks need only the four links; a small node keeps the deep trees below cheap.
struct WalkNode {
    std::string key;
    WalkNode* parent = nullptr;
    WalkNode* firstChild = nullptr;
    WalkNode* nextSibling = nullptr;
    WalkNode* prevSibling = nullptr;
};

class Forest {
  public:
    // A node put last in the parent's child list, with all four links set.
    WalkNode* add(WalkNode* parent, std::string key) {
        WalkNode* node = &nodes_.emplace_back();
        node->key = std::move(key);
        if (!parent) return node;
        node->parent = parent;
        WalkNode** link = &parent->firstChild;
        while (*link) {
            node->prevSibling = *link;
            link = &(*link)->nextSibling;
        }
        *link = node;
        return node;
    }

    // The walks follow firstChild and nextSibling only: stray back links must not matter.
    void spoilBackLinks() {
        for (WalkNode& node : nodes_) {
            node.parent = &node;
            node.prevSibling = &node;
        }
    }

  private:
    std::deque<WalkNode> nodes_;
};

std::string preorderKeys(WalkNode* root) {
    std::string keys;
    forEachPreorder(root, [&](WalkNode& node) { keys += node.key; });
    return keys;
}

// R(A(C(F) D) B(E)), with X, a sibling of R, outside R's subtree.
struct SmallTree : ::testing::Test {
    void SetUp() override {
        top = forest.add(nullptr, "T");
        root = forest.add(top, "R");
        WalkNode* a = forest.add(root, "A");
        WalkNode* b = forest.add(root, "B");
        c = forest.add(a, "C");
        forest.add(c, "F");
        forest.add(a, "D");
        forest.add(b, "E");
        forest.add(top, "X");
    }

    Forest forest;
    WalkNode* top;
    WalkNode* root;
    WalkNode* c;
};

TEST_F(SmallTree, PreorderVisitsEachNodeBeforeTheSubtreesOfItsChildren) {
    forest.spoilBackLinks();
    EXPECT_EQ(preorderKeys(root), "RACFDBE");
    EXPECT_EQ(preorderKeys(c), "CF") << "the walk of a subtree leaves it";
    EXPECT_EQ(preorderKeys(top), "TRACFDBEX");
}

TEST_F(SmallTree, DepthCountsFromTheWalksRootAndComesBackWithTheLaterSiblings) {
    forest.spoilBackLinks();
    std::string walked;
    WalkNode* stop = walkPreorderWithDepthUntil(top, [&](WalkNode& node, int depth) {
        walked += node.key + std::to_string(depth);
        return node.key == "X";
    });
    EXPECT_EQ(walked, "T0R1A2C3F4D3B2E3X1");
    EXPECT_EQ(stop->key, "X");
}

TEST_F(SmallTree, CursorStepsInTheSameOrder) {
    std::string keys;
    for (WalkNode* node = root; node; node = nextInPreorder(node, root)) keys += node->key;
    EXPECT_EQ(keys, "RACFDBE");
}

TEST_F(SmallTree, FindReturnsTheFirstMatchInPreorder) {
    forest.spoilBackLinks();
    // D lies deeper than B but comes first in preorder.
    auto deepOrLate = [](const WalkNode& node) { return node.key == "D" || node.key == "B"; };
    EXPECT_EQ(findPreorder(root, deepOrLate)->key, "D");
    EXPECT_EQ(findPreorder(root, [](const WalkNode& node) { return node.key == "X"; }), nullptr)
        << "the root's sibling is outside its subtree";
    EXPECT_EQ(findPreorder(static_cast<WalkNode*>(nullptr), deepOrLate), nullptr);
}

// A tree as deep as it is long, each level with a leaf beside it, walked with no recursion:
// preorder goes all the way down before it takes the leaves back up.
TEST(DeepTree, WalkOfHalfAMillionLevelsWithSiblingsAtEachLevel) {
    constexpr int depth = 500'000;
    Forest forest;
    WalkNode* root = forest.add(nullptr, "root");
    WalkNode* spine = root;
    for (int level = 1; level < depth; ++level) {
        WalkNode* next = forest.add(spine, "spine");
        forest.add(spine, "leaf");
        spine = next;
    }
    std::size_t visited = 0;
    std::size_t leavesBeforeBottom = 0;
    bool bottomSeen = false;
    forEachPreorder(root, [&](WalkNode& node) {
        ++visited;
        if (&node == spine) bottomSeen = true;
        if (node.key == "leaf" && !bottomSeen) ++leavesBeforeBottom;
    });
    EXPECT_EQ(visited, 2u * depth - 1);
    EXPECT_EQ(leavesBeforeBottom, 0u);
    EXPECT_EQ(findPreorder(root, [](const WalkNode& node) { return node.key == "leaf"; })
                  ->parent->firstChild,
              spine)
        << "the first leaf found is the deepest one";
}

}  // namespace
}  // namespace tree
