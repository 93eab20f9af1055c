#include "exchange/index_lists.h"

namespace exchange {

IndexLists IndexLists::fromPairs(std::size_t owners, std::size_t items,
                                 const std::vector<Pair>& pairs) {
    IndexLists lists;
    lists.starts_.assign(owners + 1, 0);
    for (const auto& [owner, item] : pairs) ++lists.starts_[owner + 1];
    for (std::size_t owner = 0; owner < owners; ++owner)
        lists.starts_[owner + 1] += lists.starts_[owner];
    // Filled in the pairs' order, then each list cut to its first mention of every item.
    std::vector<std::size_t> next(lists.starts_.begin(), lists.starts_.end() - 1);
    lists.items_.resize(pairs.size());
    for (const auto& [owner, item] : pairs) lists.items_[next[owner]++] = item;
    std::vector<std::size_t> seenBy(items, owners);
    std::size_t kept = 0;
    for (std::size_t owner = 0; owner < owners; ++owner) {
        const std::size_t begin = lists.starts_[owner], end = lists.starts_[owner + 1];
        lists.starts_[owner] = kept;
        for (std::size_t at = begin; at < end; ++at) {
            const std::size_t item = lists.items_[at];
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
    for (std::size_t owner = 0; owner < owners(); ++owner)
        for (std::size_t item : (*this)[owner]) pairs.emplace_back(item, owner);
    return fromPairs(items, owners(), pairs);
}

IndexLists IndexLists::mergedWith(const IndexLists& more, std::size_t items) const {
    IndexLists merged;
    merged.starts_.reserve(starts_.size());
    merged.items_.reserve(items_.size() + more.items_.size());
    std::vector<std::size_t> seenBy(items, owners());
    for (std::size_t owner = 0; owner < owners(); ++owner) {
        merged.starts_.push_back(merged.items_.size());
        for (std::size_t item : (*this)[owner]) {
            seenBy[item] = owner;
            merged.items_.push_back(item);
        }
        for (std::size_t item : more[owner])
            if (seenBy[item] != owner) {
                seenBy[item] = owner;
                merged.items_.push_back(item);
            }
    }
    merged.starts_.push_back(merged.items_.size());
    return merged;
}

}  // namespace exchange
