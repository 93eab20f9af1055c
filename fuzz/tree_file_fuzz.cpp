// Feeds arbitrary bytes to the tree file loader. The first byte picks the record kind (bit 0:
// persons or accounts) and the size of the node heap (bits 1 to 7), so the heap running out and
// the persons' load reserve are explored along with the bytes; the rest is the file.
//
// After each load the tree must be sound (every link invariant), hold the records read in file
// order (all of them, or all but a last one that nobody waited for), and give back each
// record's bytes outside its links. Any violation aborts, which the fuzzer reports as a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "link_invariants.h"
#include "platform/node_heap.h"
#include "tree/nodes.h"
#include "tree/reserves.h"
#include "tree/tree_file.h"

namespace {

void fail(const std::string& message) {
    std::fprintf(stderr, "tree file fuzz: %s\n", message.c_str());
    std::abort();
}

template <typename Node>
void checkLoad(const std::uint8_t* file, std::size_t fileSize, std::uint64_t heapBytes,
               std::uint64_t reserveBytes) {
    constexpr std::size_t size = tree::RecordKind<Node>::size;
    // One heap for every input, emptied each time: a fresh one would cost a chunk of memory
    // from the system per input.
    static platform::NodeHeap heap;
    heap.release(platform::HeapMark{});
    heap.setCapacity(heapBytes);
    std::vector<const Node*> made;
    tree::NodeMaker<Node> makeNode = [&]() -> Node* {
        Node* node = heap.make<Node>(size);
        if (node) made.push_back(node);
        return node;
    };
    tree::LoadLimits limits;
    limits.reserveBytes = reserveBytes;
    limits.freeBytes = [&] { return heap.freeBytes(); };

    std::FILE* stream = fmemopen(const_cast<std::uint8_t*>(file), fileSize, "rb");
    if (!stream) return;
    const tree::LoadResult<Node> loaded = tree::readTreeFile<Node>(stream, makeNode, limits);
    std::fclose(stream);

    std::vector<const Node*> preorder;
    const std::string fault = tree::findLinkFault<Node>(loaded.root, preorder);
    if (!fault.empty()) fail(fault);
    if (loaded.records != made.size()) fail("the count is not the number of records read");
    if ((loaded.root != nullptr) != (loaded.records > 0)) fail("a root without records, or records without a root");
    if (preorder.size() != made.size() && preorder.size() + 1 != made.size())
        fail("records read are missing from the tree");
    for (std::size_t index = 0; index < preorder.size(); ++index) {
        if (preorder[index] != made[index]) fail("the tree is not in file order");
        // Each node gives back its record: every byte but the links, which are now 1 or 0.
        std::uint8_t image[size];
        tree::toRecord(*preorder[index], std::span<std::uint8_t, size>(image, size));
        const std::uint8_t* stored = file + (index + 2) * size;
        for (std::size_t offset = 0; offset < size - 16; ++offset)
            if (image[offset] != stored[offset]) fail("a record did not come back byte for byte");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // fmemopen refuses an empty buffer; a file without bytes is covered by the unit tests.
    if (size < 2) return 0;
    const unsigned heapChoice = data[0] >> 1;
    if (data[0] & 1) {
        checkLoad<tree::AccountNode>(data + 1, size - 1, heapChoice * 50, 0);
    } else {
        checkLoad<tree::PersonNode>(data + 1, size - 1, heapChoice * 486, tree::loadReserve);
    }
    return 0;
}
