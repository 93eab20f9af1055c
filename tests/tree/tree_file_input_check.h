#pragma once
// One input of the tree file fuzz target, checked: the first byte picks the record kind (bit 0:
// persons or accounts) and the size of the node heap (bits 1 to 7), so the heap running out and
// the persons' load reserve are explored along with the bytes; the rest is the file. The fuzz
// target aborts on a fault; the unit tests run the seed corpus and every input the fuzzer ever
// broke the loader with (tests/tree/fixtures/tree_file/) through the same check.
//
// After the load the tree must be sound (every link invariant), hold the records read in file
// order (all of them, or all but a last one that nobody waited for), and give back each
// record's bytes outside its links. Then the editing commands of the tree views run on it,
// chosen by the file's leading records (tree_edits_input_check.h).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "platform/node_heap.h"
#include "support/link_invariants.h"
#include "tree/nodes.h"
#include "tree/reserves.h"
#include "tree/tree_file.h"
#include "tree_edits_input_check.h"

namespace tree::testing {

// Walking the file without keeping its nodes meets the loaded tree's nodes in preorder, each
// with its record and its depth in the tree.
template <typename Node>
std::string checkWalk(const std::uint8_t* file, std::size_t fileSize,
                      const std::vector<const Node*>& preorder) {
    std::FILE* stream = fmemopen(const_cast<std::uint8_t*>(file), fileSize, "rb");
    if (!stream) return "the input could not be opened as a file";
    std::size_t index = 0;
    std::string fault;
    const std::uint64_t visited = walkTreeFile<Node>(stream, [&](const Node& node, int depth) {
        if (index == preorder.size()) {
            fault = "the walk met more records than the tree holds";
            return true;
        }
        int treeDepth = 0;
        for (const Node* up = preorder[index]->parent; up; up = up->parent) ++treeDepth;
        if (depth != treeDepth) fault = "the walk gave a record another depth than the tree";
        constexpr std::size_t size = RecordSize<Node>::size;
        std::uint8_t walked[size], loaded[size];
        toRecord(node, std::span<std::uint8_t, size>(walked, size));
        toRecord(*preorder[index], std::span<std::uint8_t, size>(loaded, size));
        // The links are the last 16 bytes; the walk's node has none.
        if (!std::equal(walked, walked + size - 16, loaded))
            fault = "the walk gave another record than the tree";
        ++index;
        return !fault.empty();
    });
    std::fclose(stream);
    if (fault.empty() && visited != preorder.size())
        fault = "the walk met another number of records than the tree holds";
    return fault;
}

template <typename Node>
std::string checkLoad(const std::uint8_t* file, std::size_t fileSize, std::uint64_t heapBytes,
                      std::uint64_t reserveBytes) {
    constexpr std::size_t size = RecordSize<Node>::size;
    // One heap for every input, emptied each time: a fresh one would cost a chunk of memory
    // from the system per input.
    static platform::NodeHeap heap;
    heap.release(platform::HeapMark{});
    heap.setCapacity(heapBytes);
    std::vector<const Node*> made;
    NodeMaker<Node> makeNode = [&]() -> Node* {
        Node* node = heap.make<Node>(size);
        if (node) made.push_back(node);
        return node;
    };
    LoadLimits limits;
    limits.reserveBytes = reserveBytes;
    limits.freeBytes = [&] { return heap.freeBytes(); };

    std::FILE* stream = fmemopen(const_cast<std::uint8_t*>(file), fileSize, "rb");
    if (!stream) return "the input could not be opened as a file";
    const LoadResult<Node> loaded = readTreeFile<Node>(stream, makeNode, limits);
    std::fclose(stream);

    std::vector<const Node*> preorder;
    const std::string fault = findLinkFault<Node>(loaded.root, preorder);
    if (!fault.empty()) return fault;
    if (loaded.records != made.size()) return "the count is not the number of records read";
    if ((loaded.root != nullptr) != (loaded.records > 0))
        return "a root without records, or records without a root";
    if (preorder.size() != made.size() && preorder.size() + 1 != made.size())
        return "records read are missing from the tree";
    for (std::size_t index = 0; index < preorder.size(); ++index) {
        if (preorder[index] != made[index]) return "the tree is not in file order";
        // Each node gives back its record: every byte but the links, which are now 1 or 0.
        std::uint8_t image[size];
        toRecord(*preorder[index], std::span<std::uint8_t, size>(image, size));
        const std::uint8_t* stored = file + (index + 2) * size;
        for (std::size_t offset = 0; offset < size - 16; ++offset)
            if (image[offset] != stored[offset]) return "a record did not come back byte for byte";
    }
    if (!loaded.memoryRanOut) {
        const std::string walkFault = checkWalk<Node>(file, fileSize, preorder);
        if (!walkFault.empty()) return walkFault;
    }
    return checkEdits(loaded.root, file, std::min(fileSize, 2 * size));
}

// The fault found with this input, or an empty string.
inline std::string checkTreeFileInput(const std::uint8_t* data, std::size_t size) {
    // A memory file cannot be empty; a file without bytes is covered by the unit tests.
    if (size < 2) return {};
    const unsigned heapChoice = data[0] >> 1;
    if (data[0] & 1) return checkLoad<AccountNode>(data + 1, size - 1, heapChoice * 50, 0);
    return checkLoad<PersonNode>(data + 1, size - 1, heapChoice * 486, loadReserve);
}

}  // namespace tree::testing
