#pragma once
// Lists of indices, one list for each owner (the families of each individual, the children of
// each family), kept in one block: a file of a hundred thousand individuals then needs a few
// allocations instead of a few hundred thousand. Indices are 32 bits, as in TextIndex: the
// lists of a large file are half the memory to fill.
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace exchange {

class IndexLists {
  public:
    using Index = std::uint32_t;
    using Pair = std::pair<Index, Index>;  // owner, item

    IndexLists() = default;

    // The lists of `owners` owners from (owner, item) pairs, each list in the order of its
    // pairs; an item that one owner names twice is kept once. Items are below `items`.
    static IndexLists fromPairs(std::size_t owners, std::size_t items,
                                const std::vector<Pair>& pairs);

    std::size_t owners() const { return starts_.empty() ? 0 : starts_.size() - 1; }
    std::span<const Index> operator[](std::size_t owner) const {
        return {items_.data() + starts_[owner], items_.data() + starts_[owner + 1]};
    }

    // The same links from the other end: for each of the `items` items, the owners that list
    // it, in the owners' order.
    IndexLists transposed(std::size_t items) const;

    // Each owner's list, then the items that `more` lists for that owner and it lacks, in the
    // order of `more`. Pre: both have the same owners; items are below `items`.
    IndexLists mergedWith(const IndexLists& more, std::size_t items) const;

  private:
    std::vector<Index> starts_;  // owners + 1 offsets into items_
    std::vector<Index> items_;
};

}  // namespace exchange
