/*
 * Checks which nodes of a family tree land in which numbered areas of the nine-branch and
 * five-branch views. A test builds a tree, fills the slots for a current node and compares them as
 * one string of names. The batch and the slots live in the fixture and carry over from one fill to
 * the next, so repeated fills page through a long child list and the order of the calls matters.
 * Calling keepBatch before a fill makes it show the same children again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/person_links_fixture.h"
#include "view/five_branch_slots.h"
#include "view/nine_branch_slots.h"

namespace view {
namespace {

using genealogy::testing::Family;
using tree::PersonNode;

std::string nameOf(const PersonNode* node) {
    if (!node) return "-";
    std::string name = core::nameFieldText(node->name);
    // Cuts the trailing blanks: "C1" followed by blanks has its last other character at index 1,
    // so the erase starts at 2. For a name of blanks alone the search gives npos, npos + 1 wraps
    // to 0 and the result is empty.
    return name.erase(name.find_last_not_of(' ') + 1);
}

// The names in the slots, "-" for an empty one.
template <std::size_t Count>
std::string slotNames(const std::array<PersonNode*, Count>& slots, std::vector<int> numbers) {
    std::string names;
    // The numbers index the array unchecked, so they must lie below Count. Their order sets the
    // order of the names, which lets a test list areas as the children fill them.
    for (int number : numbers) names += (names.empty() ? "" : " ") + nameOf(slots[number]);
    return names;
}

// Names count from 1 but the vector from 0: children[8] is C9.
std::vector<PersonNode*> addChildren(Family& family, PersonNode* parent, const std::string& prefix,
                                     int count) {
    std::vector<PersonNode*> children;
    for (int i = 1; i <= count; ++i)
        children.push_back(family.add(parent, prefix + std::to_string(i)));
    return children;
}

class NineBranchSlotsTest : public ::testing::Test {
  protected:
    void fill(PersonNode& current, PlacingOrder order = PlacingOrder::descending) {
        fillNineBranchSlots(current, order, batch, slots);
    }

    Family family;
    ChildBatch<PersonNode> batch;
    NineBranchSlots<PersonNode> slots{};
};

TEST_F(NineBranchSlotsTest, TwelveChildrenComeInBatchesOfNineThatCycle) {
    PersonNode* root = family.add(nullptr, "ROOT");
    addChildren(family, root, "C", 12);
    fill(*root);
    EXPECT_EQ(slotNames(slots, {9, 8, 7, 6, 5, 4, 3, 2, 1}), "C1 C2 C3 C4 C5 C6 C7 C8 C9");
    EXPECT_TRUE(batch.more);
    keepBatch(batch);
    fill(*root);
    EXPECT_EQ(slotNames(slots, {9, 1}), "C1 C9") << "the same batch again";
    fill(*root);
    // Area 6 held C4 in the batch before, so "-" also shows that a short batch clears the places
    // it does not use.
    EXPECT_EQ(slotNames(slots, {9, 8, 7, 6}), "C10 C11 C12 -");
    EXPECT_TRUE(batch.more) << "the flag stays, so the batches cycle";
    fill(*root);
    EXPECT_EQ(slotNames(slots, {9, 1}), "C1 C9");
}

TEST_F(NineBranchSlotsTest, AnotherCurrentNodeStartsAtItsFirstChild) {
    PersonNode* root = family.add(nullptr, "ROOT");
    std::vector<PersonNode*> children = addChildren(family, root, "C", 12);
    addChildren(family, children[0], "G", 2);
    fill(*root);
    batch.more = false;  // what the view does when another node becomes current
    fill(*children[0]);
    EXPECT_EQ(slotNames(slots, {9, 8}), "G1 G2");
    EXPECT_FALSE(batch.more);
    fill(*children[0]);
    EXPECT_EQ(slotNames(slots, {9, 8}), "G1 G2");
}

// Nine children fill the areas exactly, so the three fills differ in order alone. In zigzag C1
// goes to area 1, C2 to 6, C3 to 2 and C4 to 7; in reverseZigzag C1 goes to 5, C2 to 9, C3 to 4
// and C4 to 8.
TEST_F(NineBranchSlotsTest, PlacingOrdersFillTheChildAreasInTheirOwnOrder) {
    PersonNode* root = family.add(nullptr, "ROOT");
    addChildren(family, root, "C", 9);
    const std::vector<int> areas = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    fill(*root, PlacingOrder::descending);
    EXPECT_EQ(slotNames(slots, areas), "C9 C8 C7 C6 C5 C4 C3 C2 C1");
    fill(*root, PlacingOrder::zigzag);
    EXPECT_EQ(slotNames(slots, areas), "C1 C3 C5 C7 C9 C2 C4 C6 C8");
    fill(*root, PlacingOrder::reverseZigzag);
    EXPECT_EQ(slotNames(slots, areas), "C9 C7 C5 C3 C1 C8 C6 C4 C2");
    EXPECT_EQ(nextPlacingOrder(PlacingOrder::reverseZigzag), PlacingOrder::descending);
}

TEST_F(NineBranchSlotsTest, SiblingsRowSkipsTheCurrentNodeAndANamesake) {
    PersonNode* root = family.add(nullptr, "ROOT");
    family.add(root, "A");
    PersonNode* current = family.add(root, "EVA");
    family.add(root, "EVA");
    for (const char* name : {"B", "C", "D", "E"}) family.add(root, name);
    fill(*current);
    // Without the second EVA the others are A, B, C, D and E. Four of them fit around the current
    // node in 102, so E is left out; 105 is the parent.
    EXPECT_EQ(slotNames(slots, {100, 101, 102, 103, 104, 105}), "A B EVA C D ROOT");
}

TEST_F(NineBranchSlotsTest, TheRootHasNoParentAndANinthGrandchildHasNoArea) {
    PersonNode* root = family.add(nullptr, "ROOT");
    PersonNode* child = family.add(root, "CHILD");
    addChildren(family, child, "G", 10);
    fill(*root);
    EXPECT_EQ(slots[nineArea::parent], nullptr);
    // The children of the node in area 9 run from slot 90, so G8 is in 97. G9 is still stored in
    // 98, which isGrandchild denies, and G10 is not put in 99.
    EXPECT_EQ(slotNames(slots, {9, 90, 97, 98, 99}), "CHILD G1 G8 G9 -");
    EXPECT_FALSE(nineArea::isGrandchild(98));
}

TEST_F(NineBranchSlotsTest, ABatchStartThatLeftTheChildListIsNotShown) {
    PersonNode* root = family.add(nullptr, "ROOT");
    std::vector<PersonNode*> children = addChildren(family, root, "C", 10);
    // Shows C1 to C9 and leaves C10 as the start of the next batch.
    fill(*root);
    // The tenth child is moved under another node between two redraws.
    children[8]->nextSibling = nullptr;
    // C10 becomes the one child of C1, so its link back to C9 must go too.
    children[9]->prevSibling = nullptr;
    children[9]->parent = children[0];
    children[0]->firstChild = children[9];
    fill(*root);
    EXPECT_EQ(slotNames(slots, {9}), "C1");
}

class FiveBranchSlotsTest : public ::testing::Test {
  protected:
    void fill(PersonNode& current) { fillFiveBranchSlots(current, batch, slots); }

    Family family;
    FiveChildBatch<PersonNode> batch;
    FiveBranchSlots<PersonNode> slots{};
};

TEST_F(FiveBranchSlotsTest, AParentThatIsTheSecondOfFourLeavesItsOwnPlaceEmpty) {
    PersonNode* root = family.add(nullptr, "ROOT");
    family.add(root, "A");
    PersonNode* parent = family.add(root, "P");
    family.add(root, "C");
    family.add(root, "D");
    PersonNode* current = family.add(parent, "ME");
    fill(*current);
    // The parent stands in the middle, in 8, and its siblings keep the places of their list
    // positions: P is second, so 7 stays empty and C is not moved up into it.
    EXPECT_EQ(slotNames(slots, {6, 7, 8, 9, 10}), "A - P C D");
    EXPECT_EQ(slotNames(slots, {3, 13}), "ROOT ME");
}

TEST_F(FiveBranchSlotsTest, RowsOfTheCurrentNodeAndTheGrandparent) {
    PersonNode* top = family.add(nullptr, "TOP");
    for (const char* name : {"G0", "G1"}) family.add(top, name);
    PersonNode* grandparent = family.add(top, "GP");
    for (const char* name : {"G2", "G3", "G4", "G5"}) family.add(top, name);
    PersonNode* parent = family.add(grandparent, "P");
    family.add(parent, "S1");
    PersonNode* current = family.add(parent, "ME");
    for (const char* name : {"ME", "S2", "S3", "S4"}) family.add(parent, name);
    fill(*current);
    // Here the gap is closed: S2 takes 12, although the current node and its namesake come before
    // it in the list.
    EXPECT_EQ(slotNames(slots, {11, 12, 13, 14, 15}), "S1 S2 ME S3 S4");
    EXPECT_EQ(slotNames(slots, {1, 2, 3, 4, 5}), "G0 G1 GP G2 G3");
}

TEST_F(FiveBranchSlotsTest, ChildrenComeFiveAtATimeWithSevenGrandchildrenEach) {
    PersonNode* root = family.add(nullptr, "ROOT");
    std::vector<PersonNode*> children = addChildren(family, root, "C", 12);
    addChildren(family, children[0], "G", 8);
    fill(*root);
    EXPECT_EQ(slotNames(slots, {16, 17, 18, 19, 20}), "C1 C2 C3 C4 C5");
    // G8 has no place: 28 lies past the seven slots that belong to C1.
    EXPECT_EQ(slotNames(slots, {21, 27, 28}), "G1 G7 -");
    EXPECT_TRUE(batch.hint);
    fill(*root);
    EXPECT_EQ(slotNames(slots, {16, 20}), "C6 C10");
    keepBatch(batch);
    fill(*root);
    EXPECT_EQ(slotNames(slots, {16, 20}), "C6 C10");
    fill(*root);
    EXPECT_EQ(slotNames(slots, {16, 17, 18}), "C11 C12 -");
    fill(*root);
    EXPECT_EQ(slotNames(slots, {16, 20}), "C1 C5");
}

// Nodes are recognised by name; a namesake elsewhere in the tree still shows its own children.
TEST_F(FiveBranchSlotsTest, ANamesakeShowsItsOwnChildren) {
    PersonNode* root = family.add(nullptr, "ROOT");
    PersonNode* first = family.add(root, "SAME");
    addChildren(family, first, "A", 6);
    PersonNode* other = family.add(root, "X");
    PersonNode* namesake = family.add(other, "SAME");
    addChildren(family, namesake, "B", 2);
    // Six children are one more than the row holds, so this fill leaves a batch with A6 still to
    // come. The next fill gets that batch as it is and must start at B1.
    fill(*first);
    fill(*namesake);
    EXPECT_EQ(slotNames(slots, {16, 17}), "B1 B2");
}

}  // namespace
}  // namespace view
