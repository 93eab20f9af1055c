#include "platform/node_heap.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

constexpr std::size_t chunkBytes = 4 << 20;
constexpr std::size_t hugePageBytes = 2 << 20;

// Chunks are whole, aligned huge pages, which the system is asked to back with huge pages where
// it can: a large tree then touches a few hundred pages instead of tens of thousands, and
// loading a 100 MB file is no longer dominated by page faults. Where huge pages are not offered
// the advice is ignored and the chunk is ordinary memory.
std::byte* newChunk(std::size_t& size) {
    size = (size + hugePageBytes - 1) / hugePageBytes * hugePageBytes;
    void* bytes = std::aligned_alloc(hugePageBytes, size);
    if (!bytes) throw std::bad_alloc();
    ::madvise(bytes, size, MADV_HUGEPAGE);
    return static_cast<std::byte*>(bytes);
}

}  // namespace

void NodeHeap::FreeChunk::operator()(std::byte* bytes) const {
    std::free(bytes);
}

NodeHeap::NodeHeap(std::uint64_t capacityBytes) : capacity_(capacityBytes) {}

void NodeHeap::setCapacity(std::uint64_t capacityBytes) {
    capacity_ = std::max(capacityBytes, charged_);
}

std::uint64_t NodeHeap::realBytes() const {
    std::uint64_t total = 0;
    for (const Chunk& chunk : chunks_) total += chunk.size;
    return total;
}

void* NodeHeap::allocateInNextChunk(std::size_t chargedBytes, std::size_t actualBytes,
                                    std::size_t alignment) {
    for (;;) {
        if (currentChunk_ + 1 < chunks_.size()) {
            ++currentChunk_;
        } else {
            std::size_t size = std::max(chunkBytes, actualBytes + alignment);
            std::byte* bytes = newChunk(size);
            chunks_.push_back({std::unique_ptr<std::byte[], FreeChunk>(bytes), size});
            currentChunk_ = chunks_.size() - 1;
        }
        offset_ = 0;
        if (actualBytes <= chunks_[currentChunk_].size) {
            offset_ = actualBytes;
            charged_ += chargedBytes;
            return chunks_[currentChunk_].bytes.get();
        }
    }
}

void NodeHeap::release(const HeapMark& mark) {
    if (mark.chargedBytes > charged_) return;
    charged_ = mark.chargedBytes;
    currentChunk_ = mark.chunk;
    offset_ = mark.offset;
    // Chunks past the mark go back to the system, so a large tree that was discarded does not
    // keep its memory.
    if (chunks_.size() > currentChunk_ + 1) chunks_.resize(currentChunk_ + 1);
}

}  // namespace platform
