/*
 * Builds lists of indices as one block of items and a row of offsets, where each list ends at the
 * next one's start. Pairs are sorted by owner through counting, and repeats are then squeezed out
 * in place. Turning the links round swaps each pair and builds again, while merging writes new
 * lists owner by owner.
 */
#include "exchange/index_lists.h"

namespace exchange {

IndexLists IndexLists::fromPairs(std::size_t owners, std::size_t items,
                                 const std::vector<Pair>& pairs) {
    IndexLists lists;
    lists.starts_.assign(owners + 1, 0);
    // Counted one place up, so that the running sum gives starts. Pairs (0,7), (1,5), (0,7) give
    // 0,2,1, then 0,2,3; dropping the repeat leaves 0,1,2.
    for (const auto& [owner, item] : pairs) ++lists.starts_[owner + 1];
    for (std::size_t owner = 0; owner < owners; ++owner)
        lists.starts_[owner + 1] += lists.starts_[owner];
    // Filled in the pairs' order, then each list cut to its first mention of every item.
    std::vector<Index> next(lists.starts_.begin(), lists.starts_.end() - 1);
    lists.items_.resize(pairs.size());
    for (const auto& [owner, item] : pairs) lists.items_[next[owner]++] = item;
    // The number of owners is no owner's index, so it marks an item not yet seen. Storing the
    // owner spares clearing the marks between lists.
    std::vector<Index> seenBy(items, static_cast<Index>(owners));
    Index kept = 0;
    for (Index owner = 0; owner < owners; ++owner) {
        // Both bounds are read before this start is overwritten; the next one still holds its old
        // value. Since kept never passes at, unread items stay intact.
        const Index begin = lists.starts_[owner], end = lists.starts_[owner + 1];
        lists.starts_[owner] = kept;
        for (Index at = begin; at < end; ++at) {
            const Index item = lists.items_[at];
            if (seenBy[item] == owner) continue;
            seenBy[item] = owner;
            lists.items_[kept++] = item;
        }
    }
    lists.starts_[owners] = kept;
    lists.items_.resize(kept);
    return lists;
}

IndexLists IndexLists::transposed(std::size_t items) const {
    std::vector<Pair> pairs;
    pairs.reserve(items_.size());
    // Owners are visited in rising order, which gives each new list that order.
    for (Index owner = 0; owner < owners(); ++owner)
        for (Index item : (*this)[owner]) pairs.emplace_back(item, owner);
    return fromPairs(items, owners(), pairs);
}

IndexLists IndexLists::mergedWith(const IndexLists& more, std::size_t items) const {
    IndexLists merged;
    merged.starts_.reserve(starts_.size());
    merged.items_.reserve(items_.size() + more.items_.size());
    std::vector<Index> seenBy(items, static_cast<Index>(owners()));
    for (Index owner = 0; owner < owners(); ++owner) {
        merged.starts_.push_back(static_cast<Index>(merged.items_.size()));
        for (Index item : (*this)[owner]) {
            seenBy[item] = owner;
            merged.items_.push_back(item);
        }
        // Marking the added items as well drops those that the second list repeats.
        for (Index item : more[owner])
            if (seenBy[item] != owner) {
                seenBy[item] = owner;
                merged.items_.push_back(item);
            }
    }
    // The closing offset ends the last list; without owners it is the only one.
    merged.starts_.push_back(static_cast<Index>(merged.items_.size()));
    return merged;
}

}  // namespace exchange
