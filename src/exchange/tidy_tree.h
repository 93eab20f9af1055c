#pragma once
// A tidy drawing of an ordered tree: the nodes of each depth in a row, a parent centred over
// its first and last child, no two nodes of a row closer than their half widths and a gap, a
// subtree drawn the same wherever it stands, and the whole as narrow as that allows. The
// positions come from the improved walk of Walker's algorithm, which takes linear time; it
// walks without recursion, so a chain of any length is laid out.
#include <cstdint>
#include <vector>

namespace exchange {

inline constexpr std::uint32_t noParent = 0xFFFFFFFF;

// The nodes in preorder, node 0 the root: each node's parent comes before it, and the
// children of a node stand in the order of their numbers.
struct TidyTree {
    std::vector<double> widths;          // of each node's box
    std::vector<std::uint32_t> parents;  // noParent for the root
};

// The centre of each node's box, the leftmost box's left edge at 0; `gap` is the least room
// between two boxes of a row.
std::vector<double> tidyCentres(const TidyTree& tree, double gap);

}  // namespace exchange
