#include "view/nine_branch_slots.h"

#include "tree/node_names.h"
#include "tree/nodes.h"
#include "view/sibling_lists.h"

namespace view {
namespace {

constexpr std::array<int, 9> descendingAreas = {9, 8, 7, 6, 5, 4, 3, 2, 1};
constexpr std::array<int, 9> zigzagAreas = {1, 6, 2, 7, 3, 8, 4, 9, 5};
constexpr std::array<int, 9> reverseZigzagAreas = {5, 9, 4, 8, 3, 7, 2, 6, 1};

const std::array<int, 9>& childAreas(PlacingOrder order) {
    switch (order) {
        case PlacingOrder::zigzag:
            return zigzagAreas;
        case PlacingOrder::reverseZigzag:
            return reverseZigzagAreas;
        case PlacingOrder::descending:
            break;
    }
    return descendingAreas;
}

// Up to four siblings, the first four in list order whose name differs from the current node's,
// around area 102, which the current node keeps.
template <typename Node>
void fillSiblings(Node& current, NineBranchSlots<Node>& slots) {
    int area = nineArea::firstSibling;
    for (Node* node = firstOfSiblingList(current); node && area <= nineArea::lastSibling;
         node = node->nextSibling) {
        if (tree::nodeName(*node) == tree::nodeName(current)) continue;
        if (area == nineArea::current) ++area;
        slots[area++] = node;
    }
}

// Up to nine grandchildren from slot 10 * area on; the ninth has no area.
template <typename Node>
void fillGrandchildren(const Node& child, int area, NineBranchSlots<Node>& slots) {
    int slot = nineArea::firstGrandchild(area);
    for (Node* grandchild = child.firstChild; grandchild && slot <= 10 * area + 8;
         grandchild = grandchild->nextSibling)
        slots[slot++] = grandchild;
}

template <typename Node>
void fillChildren(Node& current, PlacingOrder order, ChildBatch<Node>& batch,
                  NineBranchSlots<Node>& slots) {
    // A remembered start that is no longer one of the current node's children (its branch was
    // moved or removed) gives way to the first child.
    bool nextBatch = &current == batch.nodeShown && batch.more && batch.nextStart &&
                     batch.nextStart->parent == &current;
    Node* child = nextBatch ? batch.nextStart : current.firstChild;
    batch.start = child;
    for (int area : childAreas(order)) {
        if (!child) break;
        slots[area] = child;
        fillGrandchildren(*child, area, slots);
        child = child->nextSibling;
    }
    if (child) {
        batch.more = true;
        batch.nextStart = child;
    } else {
        batch.nextStart = firstOfSiblingList(*batch.start);
    }
}

}  // namespace

PlacingOrder nextPlacingOrder(PlacingOrder order) {
    switch (order) {
        case PlacingOrder::descending:
            return PlacingOrder::zigzag;
        case PlacingOrder::zigzag:
            return PlacingOrder::reverseZigzag;
        case PlacingOrder::reverseZigzag:
            break;
    }
    return PlacingOrder::descending;
}

template <typename Node>
void fillNineBranchSlots(Node& current, PlacingOrder order, ChildBatch<Node>& batch,
                         NineBranchSlots<Node>& slots) {
    slots.fill(nullptr);
    slots[nineArea::current] = &current;
    slots[nineArea::parent] = current.parent;
    fillSiblings(current, slots);
    if (current.firstChild) fillChildren(current, order, batch, slots);
    batch.nodeShown = &current;
}

template void fillNineBranchSlots(tree::PersonNode&, PlacingOrder, ChildBatch<tree::PersonNode>&,
                                  NineBranchSlots<tree::PersonNode>&);
template void fillNineBranchSlots(tree::AccountNode&, PlacingOrder, ChildBatch<tree::AccountNode>&,
                                  NineBranchSlots<tree::AccountNode>&);

}  // namespace view
