#include "tree/tree_file.h"

#include <sys/stat.h>

#include <optional>
#include <span>
#include <vector>

#include "platform/dos_files.h"
#include "tree/record_blocks.h"
#include "tree/tree_walk.h"

namespace tree {
namespace {

template <typename Node>
using RecordImage = std::span<std::uint8_t, RecordSize<Node>::size>;

template <typename Node>
using StoredRecord = std::span<const std::uint8_t, RecordSize<Node>::size>;

// Where each record after the root goes, decided by the record read just before it: it is that
// record's first child when that one's stored firstChild is set, and otherwise the next sibling
// of the nearest finished record on the path back whose stored nextSibling is set. Those wait,
// innermost last. A record that neither kind waits for has no place: it is the last one read.
// A placed record is known by its Spot: its node where the tree is built, its depth where the
// records are only walked.
template <typename Spot>
class RecordPlaces {
  public:
    struct Place {
        bool firstChild;  // of the record read just before; otherwise the next sibling of `older`
        Spot older;
    };

    // The place of the next record, from the links of the record read just before it.
    std::optional<Place> next(const RecordLinks& previous) {
        if (previous.firstChild) return Place{true, {}};
        if (awaitingSibling_.empty()) return std::nullopt;
        const Spot older = awaitingSibling_.back();
        awaitingSibling_.pop_back();
        return Place{false, older};
    }

    // The record just placed at `spot` had these links.
    void placed(Spot spot, const RecordLinks& links) {
        if (links.nextSibling) awaitingSibling_.push_back(spot);
    }

  private:
    std::vector<Spot> awaitingSibling_;
};

// Reads the records after the root and links them as the tree file describes. The loader the
// format was designed around is a recursion with one call per record; this one is a single loop
// over the records that keeps the recursion's state in explicit form (RecordPlaces), so a tree
// as deep as it is long loads without exhausting the machine stack, and a million records cost
// little more than reading them.
template <typename Node>
class Loader {
  public:
    Loader(std::FILE* file, const NodeMaker<Node>& makeNode, const LoadLimits& limits)
        : records_(file, RecordSize<Node>::size),
          makeNode_(makeNode),
          limits_(limits),
          reserveInForce_(limits.reserveBytes > 0 && limits.freeBytes) {}

    LoadResult<Node> run() {
        // The two leading records carry nothing.
        if (!records_.next() || !records_.next()) return {};
        // The root is read whatever memory is free: the reserve guards the records below it.
        Read root;
        if (!readRecord(root, /*reserveApplies=*/false)) return {nullptr, 0, memoryRanOut_, 0};
        std::uint64_t linked = 1;
        // The root's own nextSibling is never followed: it waits for nothing.
        Read previous = root;
        Read next;
        RecordPlaces<Node*> places;
        // Once loading ends, every link that still promises a record stays none.
        while (readRecord(next, /*reserveApplies=*/true)) {
            const auto place = places.next(previous.links);
            if (!place) break;
            if (place->firstChild) {
                next.node->parent = previous.node;
                previous.node->firstChild = next.node;
            } else {
                Node* older = place->older;
                next.node->parent = older->parent;
                next.node->prevSibling = older;
                older->nextSibling = next.node;
            }
            places.placed(next.node, next.links);
            previous = next;
            ++linked;
        }
        return {root.node, recordsRead_, memoryRanOut_, linked};
    }

  private:
    struct Read {
        Node* node = nullptr;
        RecordLinks links{};  // what the record said, which decides where later records go
    };

    // The next record in a new node whose links are all none, with what the record said about
    // its links; false once loading has ended: at the end of the file, on a short last record,
    // when no node can be made, or at the free-memory reserve.
    bool readRecord(Read& read, bool reserveApplies) {
        if (reserveApplies && reserveReached()) return endForMemory();
        const std::uint8_t* bytes = records_.next();
        if (!bytes) return false;
        read.node = makeNode_();
        if (!read.node) return endForMemory();
        read.links = fromRecord(StoredRecord<Node>(bytes, RecordSize<Node>::size), *read.node);
        ++recordsRead_;
        // Memory ran below the reserve with this record: nothing more may hang below or beside it.
        if (reserveApplies && belowReserve()) {
            read.links = {};
            memoryRanOut_ = true;
        }
        return true;
    }

    bool endForMemory() {
        memoryRanOut_ = true;
        return false;
    }

    // A record is read only while free memory is above the reserve...
    bool reserveReached() const {
        return reserveInForce_ && limits_.freeBytes() <= limits_.reserveBytes;
    }
    // ...and one read when memory fell below it gets no links.
    bool belowReserve() const {
        return reserveInForce_ && limits_.freeBytes() < limits_.reserveBytes;
    }

    RecordReader records_;
    const NodeMaker<Node>& makeNode_;
    const LoadLimits& limits_;
    const bool reserveInForce_;
    bool memoryRanOut_ = false;
    std::uint64_t recordsRead_ = 0;
};

template <typename Node>
SaveResult writeWholeTree(TreeFileWriter<Node>& writer, const Node* root,
                          const std::function<void(const Node&)>& onNode) {
    if (!writer.ok()) return {};
    // The walk stops at the first failed write: the save has failed and the rest is not needed.
    walkPreorderUntil(root, [&](const Node& node) {
        writer.add(node);
        if (onNode) onNode(node);
        return !writer.ok();
    });
    return writer.finish();
}

}  // namespace

template <typename Node>
TreeFileWriter<Node>::TreeFileWriter(std::string_view dosName, const Node& blank)
    : file_(dosName), records_(file_, RecordSize<Node>::size) {
    addBlanks(blank);
}

template <typename Node>
TreeFileWriter<Node>::TreeFileWriter(const platform::HostPath& path, const Node& blank)
    : file_(path), records_(file_, RecordSize<Node>::size) {
    addBlanks(blank);
}

template <typename Node>
void TreeFileWriter<Node>::addBlanks(const Node& blank) {
    constexpr std::size_t size = RecordSize<Node>::size;
    toRecord(blank, RecordImage<Node>(records_.next(), size));
    toRecord(blank, RecordImage<Node>(records_.next(), size));
}

template <typename Node>
void TreeFileWriter<Node>::add(const Node& node) {
    toRecord(node, RecordImage<Node>(records_.next(), RecordSize<Node>::size));
    ++written_;
}

template <typename Node>
void TreeFileWriter<Node>::add(const Node& node, const LinkPresence& links) {
    toRecord(node, links, RecordImage<Node>(records_.next(), RecordSize<Node>::size));
    ++written_;
}

template <typename Node>
SaveResult TreeFileWriter<Node>::finish() {
    // An uncommitted writer removes its temporary file, so the old file stays as it was.
    if (!records_.finish() || !file_.commit()) return {};
    return {true, written_};
}

template <typename Node>
SaveResult writeTreeFile(std::string_view dosName, const Node* root, const Node& blank,
                         const std::function<void(const Node&)>& onNode) {
    TreeFileWriter<Node> writer(dosName, blank);
    return writeWholeTree(writer, root, onNode);
}

template <typename Node>
SaveResult writeTreeFile(const platform::HostPath& path, const Node* root, const Node& blank) {
    TreeFileWriter<Node> writer(path, blank);
    return writeWholeTree<Node>(writer, root, {});
}

template <typename Node>
LoadResult<Node> readTreeFile(std::FILE* file, const NodeMaker<Node>& makeNode,
                              const LoadLimits& limits) {
    return Loader<Node>(file, makeNode, limits).run();
}

template <typename Node>
std::uint64_t walkTreeFile(std::FILE* file, const NodeVisit<Node>& visit) {
    RecordReader records(file, RecordSize<Node>::size);
    // The two leading records carry nothing.
    if (!records.next() || !records.next()) return 0;
    Node node;
    RecordLinks previous{}, links{};
    auto readRecord = [&](RecordLinks& read) {
        const std::uint8_t* bytes = records.next();
        if (bytes) read = fromRecord(StoredRecord<Node>(bytes, RecordSize<Node>::size), node);
        return bytes != nullptr;
    };
    if (!readRecord(previous)) return 0;
    std::uint64_t visited = 1;
    if (visit(node, 0)) return visited;
    RecordPlaces<int> places;
    int depth = 0;
    while (readRecord(links)) {
        const auto place = places.next(previous);
        if (!place) break;
        depth = place->firstChild ? depth + 1 : place->older;
        ++visited;
        if (visit(node, depth)) break;
        places.placed(depth, links);
        previous = links;
    }
    return visited;
}

template <typename Node>
std::uint64_t nodeRecordsIn(std::FILE* file) {
    struct stat info {};
    if (::fstat(::fileno(file), &info) != 0 || info.st_size < 0) return 0;
    const std::uint64_t records = static_cast<std::uint64_t>(info.st_size) / RecordSize<Node>::size;
    return records > 2 ? records - 2 : 0;
}

template class TreeFileWriter<PersonNode>;
template class TreeFileWriter<AccountNode>;
template SaveResult writeTreeFile<PersonNode>(std::string_view, const PersonNode*,
                                              const PersonNode&,
                                              const std::function<void(const PersonNode&)>&);
template SaveResult writeTreeFile<AccountNode>(std::string_view, const AccountNode*,
                                               const AccountNode&,
                                               const std::function<void(const AccountNode&)>&);
template SaveResult writeTreeFile<PersonNode>(const platform::HostPath&, const PersonNode*,
                                              const PersonNode&);
template SaveResult writeTreeFile<AccountNode>(const platform::HostPath&, const AccountNode*,
                                               const AccountNode&);
template LoadResult<PersonNode> readTreeFile<PersonNode>(std::FILE*, const NodeMaker<PersonNode>&,
                                                         const LoadLimits&);
template LoadResult<AccountNode> readTreeFile<AccountNode>(std::FILE*,
                                                           const NodeMaker<AccountNode>&,
                                                           const LoadLimits&);
template std::uint64_t nodeRecordsIn<PersonNode>(std::FILE*);
template std::uint64_t nodeRecordsIn<AccountNode>(std::FILE*);
template std::uint64_t walkTreeFile<PersonNode>(std::FILE*, const NodeVisit<PersonNode>&);
template std::uint64_t walkTreeFile<AccountNode>(std::FILE*, const NodeVisit<AccountNode>&);

}  // namespace tree
