#include "tree/tree_file.h"

#include <span>
#include <vector>

#include "platform/dos_files.h"
#include "tree/record_blocks.h"
#include "tree/tree_walk.h"

namespace tree {
namespace {

template <typename Node>
using RecordImage = std::span<std::uint8_t, RecordKind<Node>::size>;

template <typename Node>
using StoredRecord = std::span<const std::uint8_t, RecordKind<Node>::size>;

// Reads the records after the root and links them as the tree file describes. The loader the
// format was designed around is a recursion with one call per record; this one keeps the
// recursion's state in explicit form, so a tree as deep as it is long loads without exhausting
// the machine stack.
//
// The record read last that has not been linked yet is `pending_`. It becomes either the first
// child of the node read just before it (when that node's stored firstChild is set) or the next
// sibling of the nearest finished node on the path back whose stored nextSibling is set; those
// nodes wait, innermost last, in `awaitingSibling_`.
// Invariant between two steps of run(): unless loading has ended, exactly one record is pending.
template <typename Node>
class Loader {
  public:
    Loader(std::FILE* file, const NodeMaker<Node>& makeNode, const LoadLimits& limits)
        : records_(file, RecordKind<Node>::size), makeNode_(makeNode), limits_(limits) {}

    LoadResult<Node> run() {
        // The two leading records carry nothing.
        if (!records_.next() || !records_.next()) return {};
        // The root is read whatever memory is free: the reserve guards the records below it.
        Read root;
        if (!readRecord(root, /*reserveApplies=*/false)) return {nullptr, 0, memoryRanOut_};
        loadBelow(root.node, root.links);
        while (!awaitingSibling_.empty()) {
            // Once loading has ended, no sibling that the waiting nodes promised was read: their
            // nextSibling stays none.
            if (ended_) break;
            Node* node = awaitingSibling_.back();
            awaitingSibling_.pop_back();
            Read sibling = pending_;
            pending_ = {};
            sibling.node->parent = node->parent;
            sibling.node->prevSibling = node;
            node->nextSibling = sibling.node;
            if (sibling.links.nextSibling) awaitingSibling_.push_back(sibling.node);
            loadBelow(sibling.node, sibling.links);
        }
        // The root's own sibling links were never followed; a record still pending is the last
        // one read, which no node was waiting for, and stays unlinked.
        return {root.node, recordsRead_, memoryRanOut_};
    }

  private:
    struct Read {
        Node* node = nullptr;
        RecordLinks links{};  // what the record said, which decides where later records go
    };

    // Reads the records of the subtree of `node`, whose own record has just been read, down its
    // line of first children; siblings met on the way are left in awaitingSibling_. Leaves the
    // next record pending, unless loading ends.
    void loadBelow(Node* node, RecordLinks links) {
        for (;;) {
            Read next;
            // Loading ended: a child the record promised does not come, firstChild stays none.
            if (!readRecord(next, /*reserveApplies=*/true)) return;
            if (!links.firstChild) {
                pending_ = next;
                return;
            }
            next.node->parent = node;
            next.node->prevSibling = nullptr;
            node->firstChild = next.node;
            if (next.links.nextSibling) awaitingSibling_.push_back(next.node);
            node = next.node;
            links = next.links;
        }
    }

    // The next record in a new node whose links are all none, with what the record said about
    // its links; false once loading has ended, for good: at the end of the file, on a short last
    // record, when no node can be made, or at the free-memory reserve.
    bool readRecord(Read& read, bool reserveApplies) {
        if (ended_) return false;
        if (reserveApplies && reserveReached()) return endForMemory();
        const std::uint8_t* bytes = records_.next();
        if (!bytes) return end();
        read.node = makeNode_();
        if (!read.node) return endForMemory();
        fromRecord(StoredRecord<Node>(bytes, RecordKind<Node>::size), *read.node, read.links);
        ++recordsRead_;
        // Memory ran below the reserve with this record: nothing more may hang below or beside it.
        if (reserveApplies && belowReserve()) {
            read.links = {};
            memoryRanOut_ = true;
        }
        return true;
    }

    bool end() {
        ended_ = true;
        return false;
    }

    bool endForMemory() {
        memoryRanOut_ = true;
        return end();
    }

    bool reserveInForce() const { return limits_.reserveBytes > 0 && limits_.freeBytes; }
    // A record is read only while free memory is above the reserve...
    bool reserveReached() const {
        return reserveInForce() && limits_.freeBytes() <= limits_.reserveBytes;
    }
    // ...and one read when memory fell below it gets no links.
    bool belowReserve() const {
        return reserveInForce() && limits_.freeBytes() < limits_.reserveBytes;
    }

    RecordReader records_;
    const NodeMaker<Node>& makeNode_;
    const LoadLimits& limits_;
    bool ended_ = false;
    bool memoryRanOut_ = false;
    std::uint64_t recordsRead_ = 0;
    Read pending_;
    std::vector<Node*> awaitingSibling_;
};

}  // namespace

template <typename Node>
SaveResult writeTreeFile(std::string_view dosName, const Node* root, const Node& blank,
                         const std::function<void(const Node&)>& onNode) {
    constexpr std::size_t size = RecordKind<Node>::size;
    platform::AtomicFileWriter file(dosName);
    if (!file.ok()) return {};
    RecordWriter records(file, size);
    toRecord(blank, RecordImage<Node>(records.next(), size));
    toRecord(blank, RecordImage<Node>(records.next(), size));
    std::uint64_t written = 0;
    // The walk stops at the first failed write: the save has failed and the rest is not needed.
    walkPreorderUntil(root, [&](const Node& node) {
        toRecord(node, RecordImage<Node>(records.next(), size));
        ++written;
        if (onNode) onNode(node);
        return !records.ok();
    });
    // An uncommitted writer removes its temporary file, so the old file stays as it was.
    if (!records.finish() || !file.commit()) return {};
    return {true, written};
}

template <typename Node>
LoadResult<Node> readTreeFile(std::FILE* file, const NodeMaker<Node>& makeNode,
                              const LoadLimits& limits) {
    return Loader<Node>(file, makeNode, limits).run();
}

template SaveResult writeTreeFile<PersonNode>(std::string_view, const PersonNode*,
                                              const PersonNode&,
                                              const std::function<void(const PersonNode&)>&);
template SaveResult writeTreeFile<AccountNode>(std::string_view, const AccountNode*,
                                               const AccountNode&,
                                               const std::function<void(const AccountNode&)>&);
template LoadResult<PersonNode> readTreeFile<PersonNode>(std::FILE*, const NodeMaker<PersonNode>&,
                                                         const LoadLimits&);
template LoadResult<AccountNode> readTreeFile<AccountNode>(std::FILE*,
                                                           const NodeMaker<AccountNode>&,
                                                           const LoadLimits&);

}  // namespace tree
