/*
 * Checks the accounting of NodeHeap, where make() charges a size named by the caller and mark()
 * with release() gives back a whole run of allocations at once.
 */
#include "platform/node_heap.h"

#include <gtest/gtest.h>

#include <cstring>

namespace platform {
namespace {

struct Record {
    char bytes[40];
};

// A Record holds 40 bytes, yet 972 are charged, leaving 9028 of 10000.
TEST(NodeHeap, AllocationsAreChargedTheStatedSizeNotTheirOwn) {
    NodeHeap heap(10000);
    ASSERT_TRUE(heap.make<Record>(972));
    EXPECT_EQ(heap.freeBytes(), 10000u - 972u);
}

TEST(NodeHeap, AnAllocationThatDoesNotFitFailsAndChargesNothing) {
    NodeHeap heap(2000);
    ASSERT_TRUE(heap.make<Record>(972));
    ASSERT_TRUE(heap.make<Record>(972));
    // Two charges take 1944 of 2000 bytes; the 56 left must survive the failed call.
    EXPECT_EQ(heap.make<Record>(972), nullptr);
    EXPECT_EQ(heap.freeBytes(), 56u);
}

TEST(NodeHeap, ReleaseToAMarkFreesEverythingAfterIt) {
    NodeHeap heap(1 << 30);
    Record* kept = heap.make<Record>(101);
    std::memcpy(kept->bytes, "kept", 5);
    // Taken after `kept` is made, so the release spares that record and its 101 bytes.
    HeapMark mark = heap.mark();
    // Enough to need several chunks of real memory.
    for (int i = 0; i < 300000; ++i) ASSERT_TRUE(heap.make<Record>(101));
    heap.release(mark);
    EXPECT_EQ(heap.freeBytes(), (1u << 30) - 101u);
    EXPECT_STREQ(kept->bytes, "kept");
    Record* again = heap.make<Record>(101);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->bytes[0], 0);  // value-initialised
}

}  // namespace
}  // namespace platform
