/*
 * Chooses the nodes for the areas of the five-branch view by walking sibling and child links
 * outwards from the current node. The three upper rows depend on the current node alone, while the
 * children also depend on the batch, which carries over from one redraw to the next and lets
 * repeated redraws of one node page through its children. The three row fillers treat gaps and the
 * row's own node differently, so they can't be swapped for one another.
 */
#include "view/five_branch_slots.h"

#include "tree/node_names.h"
#include "tree/nodes.h"
#include "view/sibling_lists.h"

namespace view {
namespace {

// Compares names and not addresses, so a sibling with the same name as the row's own node is left
// out of the row as well.
template <typename Node>
bool sameName(const Node& a, const Node& b) {
    return tree::nodeName(a) == tree::nodeName(b);
}

// Slots 11 to 15 around the current node in 13: its siblings whose names differ from its own.
template <typename Node>
void fillCurrentRow(Node& current, FiveBranchSlots<Node>& slots) {
    Node* node = firstOfSiblingList(current);
    int slot = 11;
    if (!sameName(*node, current)) slots[slot++] = node;
    while (slot <= 15 && node->nextSibling) {
        node = node->nextSibling;
        if (sameName(*node, current)) continue;
        // The middle slot is stepped over, and skipped nodes use up no slot. With siblings A, B,
        // current, D, E, F the row is A 11, B 12, D 14, E 15, and F finds no room.
        if (slot == fiveArea::current) ++slot;
        slots[slot++] = node;
    }
}

// Slots 6 to 10: the parent's sibling list in order, each node in its own place, so the
// parent's turn leaves its place empty and the parent itself stands in 8.
template <typename Node>
void fillParentRow(Node& parent, FiveBranchSlots<Node>& slots) {
    slots[fiveArea::parent] = &parent;
    int slot = 6;
    for (Node* node = firstOfSiblingList(parent); node && slot <= 10; node = node->nextSibling) {
        // With the list A, parent, C, D, A goes to 6, slot 7 stays empty for the parent's turn,
        // and C and D go to 9 and 10.
        if (slot == fiveArea::parent) ++slot;
        if (!sameName(*node, parent)) slots[slot] = node;
        ++slot;
    }
}

// Slots 1 to 5 around the grandparent in 3.
template <typename Node>
void fillGrandparentRow(Node& grandparent, FiveBranchSlots<Node>& slots) {
    slots[fiveArea::grandparent] = &grandparent;
    Node* node = firstOfSiblingList(grandparent);
    // Slot 1 takes the first sibling, or the second when the grandparent heads the list:
    // grandparent, A, B, C gives A 1, B 2 and C 4.
    if (!sameName(*node, grandparent)) {
        slots[1] = node;
    } else if (node->nextSibling) {
        node = node->nextSibling;
        slots[1] = node;
    }
    int slot = 2;
    while (slot <= 5 && node->nextSibling) {
        node = node->nextSibling;
        if (slot == fiveArea::grandparent) ++slot;
        if (sameName(*node, grandparent)) continue;
        slots[slot++] = node;
    }
}

template <typename Node>
void fillChildren(Node& current, FiveChildBatch<Node>& batch, FiveBranchSlots<Node>& slots) {
    // Reads the node of the previous redraw, so that node must still exist when the next redraw
    // comes.
    bool sameAsShown = batch.nodeShown && sameName(current, *batch.nodeShown);
    if (!current.firstChild || !sameAsShown) batch.hint = false;
    if (!current.firstChild) {
        batch.start = batch.continuation = nullptr;
        return;
    }
    // A continuation that belongs to another node (a namesake was shown before) is not shown
    // under this one.
    bool continued = sameAsShown && batch.moreLeft && batch.continuation &&
                     batch.continuation->parent == &current;
    Node* child = continued ? batch.continuation : current.firstChild;
    batch.start = child;
    for (int slot = fiveArea::firstChild; slot <= fiveArea::lastChild && child; ++slot) {
        slots[slot] = child;
        int grandchildSlot = fiveArea::firstGrandchild(slot);
        for (Node* grandchild = child->firstChild;
             grandchild && grandchildSlot < fiveArea::firstGrandchild(slot) + 7;
             grandchild = grandchild->nextSibling)
            slots[grandchildSlot++] = grandchild;
        child = child->nextSibling;
    }
    Node* last = slots[fiveArea::lastChild];
    // Twelve children appear as 1 to 5, 6 to 10, 11 and 12, and then 1 to 5 again, because a batch
    // with nothing after it sets the continuation back to the first child.
    if (last && last->nextSibling) {
        batch.continuation = last->nextSibling;
        batch.hint = batch.moreLeft = true;
    } else {
        batch.continuation = current.firstChild;
    }
}

}  // namespace

template <typename Node>
void fillFiveBranchSlots(Node& current, FiveChildBatch<Node>& batch, FiveBranchSlots<Node>& slots) {
    // Cleared first because the rows leave gaps, and fillChildren takes a filled slot 20 to mean
    // that the batch is full.
    slots.fill(nullptr);
    slots[fiveArea::current] = &current;
    fillCurrentRow(current, slots);
    if (Node* parent = current.parent) {
        fillParentRow(*parent, slots);
        if (Node* grandparent = parent->parent) fillGrandparentRow(*grandparent, slots);
    }
    fillChildren(current, batch, slots);
    // Set last, since fillChildren compares the current node with the one shown before.
    batch.nodeShown = &current;
}

template void fillFiveBranchSlots(tree::PersonNode&, FiveChildBatch<tree::PersonNode>&,
                                  FiveBranchSlots<tree::PersonNode>&);
template void fillFiveBranchSlots(tree::AccountNode&, FiveChildBatch<tree::AccountNode>&,
                                  FiveBranchSlots<tree::AccountNode>&);

}  // namespace view
