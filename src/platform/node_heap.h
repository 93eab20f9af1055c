#pragma once
// The heap the tree lives in. Its capacity is counted in the bytes a 16-bit machine charged for
// each record (972 for a person, 101 for an account, ...), whatever C++ uses for it, so that the
// free-memory reserves behave as on a machine of that size. Memory is taken in order and given
// back only by releasing to a mark.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace platform {

struct HeapMark {
    std::size_t chunk = 0;
    std::size_t offset = 0;
    std::uint64_t chargedBytes = 0;
};

class NodeHeap {
  public:
    static constexpr std::uint64_t defaultCapacity = 409600;

    explicit NodeHeap(std::uint64_t capacityBytes = defaultCapacity);

    void setCapacity(std::uint64_t capacityBytes);
    std::uint64_t capacity() const { return capacity_; }
    std::uint64_t freeBytes() const { return capacity_ - charged_; }
    // The memory the heap really holds from the system, whatever it charges: its chunks.
    std::uint64_t realBytes() const;

    // Uninitialised storage for `actualBytes`, charged `chargedBytes`; nullptr when the charge
    // does not fit. Inline, since a loader takes a million of these in a row: only a full chunk
    // costs a call.
    void* allocate(std::size_t chargedBytes, std::size_t actualBytes, std::size_t alignment) {
        if (chargedBytes > freeBytes()) return nullptr;
        const std::size_t start = (offset_ + alignment - 1) / alignment * alignment;
        if (currentChunk_ < chunks_.size() && start + actualBytes <= chunks_[currentChunk_].size) {
            offset_ = start + actualBytes;
            charged_ += chargedBytes;
            return chunks_[currentChunk_].bytes.get() + start;
        }
        return allocateInNextChunk(chargedBytes, actualBytes, alignment);
    }

    // A value-initialised T charged `chargedBytes`; T must be trivially destructible, since
    // releasing to a mark frees without running destructors.
    template <typename T>
    T* make(std::size_t chargedBytes) {
        static_assert(std::is_trivially_destructible_v<T>);
        void* place = allocate(chargedBytes, sizeof(T), alignof(T));
        return place ? new (place) T{} : nullptr;
    }

    // A T left uninitialised, for a caller that sets every member before it reads one, as the
    // tree loader does from a record: the storage is written once, not cleared first.
    template <typename T>
    T* makeForOverwrite(std::size_t chargedBytes) {
        static_assert(std::is_trivially_destructible_v<T> && std::is_trivially_copyable_v<T>);
        void* place = allocate(chargedBytes, sizeof(T), alignof(T));
        return place ? new (place) T : nullptr;
    }

    HeapMark mark() const { return {currentChunk_, offset_, charged_}; }
    // Frees everything allocated after the mark.
    void release(const HeapMark& mark);

  private:
    struct FreeChunk {
        void operator()(std::byte* bytes) const;
    };
    struct Chunk {
        std::unique_ptr<std::byte[], FreeChunk> bytes;
        std::size_t size = 0;
    };

    // Pre: the charge fits. Moves on to the next chunk, kept from before a release or new.
    void* allocateInNextChunk(std::size_t chargedBytes, std::size_t actualBytes,
                              std::size_t alignment);

    std::uint64_t capacity_;
    std::uint64_t charged_ = 0;
    std::vector<Chunk> chunks_;
    std::size_t currentChunk_ = 0;
    std::size_t offset_ = 0;
};

}  // namespace platform
