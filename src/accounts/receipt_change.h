#pragma once
// EDIT / CHANGE NOTES: a node found by its receipt number, its data typed again line by line,
// and the sums above it brought up to date.
#include <cstdint>

namespace tree {
struct AccountNode;
}

namespace accounts {

// Asks for receipt numbers until one is found (its fields are then asked for, stored and the
// sums recomputed) or the line is left empty.
void changeByReceiptNumber();

// Shows, in preorder from `start`, every node numbered `number`, each for the pause (2 s at
// first) with "stop= press "K" ". K picks the node on the screen and lets the rest pass without
// pauses; without K the last match is chosen. Sets nameFound and currentNode when one matched.
void findByReceiptNumber(std::int16_t number, tree::AccountNode* start);

// The sums after a node was changed: down the first children (and last siblings) from the
// node to a node without either, then each parent from its children up to the root, an
// expense account's made negative. Childless accounts keep their sums; no sound.
void recomputeSumsAbove(tree::AccountNode& changed);

}  // namespace accounts
