#pragma once
// The tree file: two blank leading records, then every node in preorder, each the byte image of
// its record. A node's stored firstChild says that the next record is its first child; its
// stored nextSibling that its next sibling follows once its own subtree has ended. Nothing else
// is stored: no header, no count.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "platform/dos_files.h"
#include "tree/nodes.h"
#include "tree/record_blocks.h"

namespace tree {

// The record size of each node kind in a tree file.
template <typename Node>
struct RecordSize;

template <>
struct RecordSize<PersonNode> {
    static constexpr std::size_t size = personRecordSize;
};

template <>
struct RecordSize<AccountNode> {
    static constexpr std::size_t size = accountRecordSize;
};

struct SaveResult {
    bool saved = false;  // false: the old file is as it was
    std::uint64_t nodesWritten = 0;
};

// A tree file written one node at a time in preorder, through a temporary file that replaces
// the old file only when finish() succeeds; a writer that is not finished leaves the old file
// as it was.
template <typename Node>
class TreeFileWriter {
  public:
    // `blank` is the record written twice at the start.
    TreeFileWriter(std::string_view dosName, const Node& blank);
    // At a path of the host system, for the command-line conversions.
    TreeFileWriter(const platform::HostPath& path, const Node& blank);

    // The node's record, with the links its pointers have or with the links given.
    void add(const Node& node);
    void add(const Node& node, const LinkPresence& links);
    // False once opening or any write has failed; then why, in a few words.
    bool ok() const { return records_.ok(); }
    const std::string& failure() const { return file_.failure(); }
    SaveResult finish();

  private:
    void addBlanks(const Node& blank);

    platform::AtomicFileWriter file_;
    RecordWriter records_;
    std::uint64_t written_ = 0;
};

// Writes the tree through a temporary file that replaces the old one only when complete.
// `blank` is the record written twice at the start; onNode is called for each node written, in
// file order (for the progress listing).
template <typename Node>
SaveResult writeTreeFile(std::string_view dosName, const Node* root, const Node& blank,
                         const std::function<void(const Node&)>& onNode = {});
// The same at a path of the host system, for the command-line conversions.
template <typename Node>
SaveResult writeTreeFile(const platform::HostPath& path, const Node* root, const Node& blank);

// Makes a new node for the loader, or returns nullptr when no memory is left.
template <typename Node>
using NodeMaker = std::function<Node*()>;

struct LoadLimits {
    // Loading stops once the free heap is not above this many bytes (0: no reserve).
    std::uint64_t reserveBytes = 0;
    std::function<std::uint64_t()> freeBytes;
};

template <typename Node>
struct LoadResult {
    Node* root = nullptr;       // nullptr: the file held no third record
    std::uint64_t records = 0;  // records read from the third on
    // Loading was cut short by memory (the reserve, or no node could be made), not by the end
    // of the file; records may then be left unread.
    bool memoryRanOut = false;
    // The nodes linked into the tree. Below the file's node records when memory ran out, or
    // when the links of the records read promise no place for the next one: the records from
    // there on are not reached (a file damaged, or made by another tool).
    std::uint64_t linked = 0;
};

// The node records a tree file holds after its two leading ones (a short last record does not
// count), from the size of the open file.
template <typename Node>
std::uint64_t nodeRecordsIn(std::FILE* file);

// Reads a tree from an open file positioned at its start: skips the two leading records, reads
// the root and everything that follows in file order, and links the nodes. A file that ends
// early, a record that cannot be made, or the reserve ends loading; every link that still
// promises a record is then cleared, so the nodes read form a valid tree. The file is read ahead
// in large blocks, so afterwards its position is anywhere past the records read.
template <typename Node>
LoadResult<Node> readTreeFile(std::FILE* file, const NodeMaker<Node>& makeNode,
                              const LoadLimits& limits);

// Called for each node of a walk with its depth below the root; returns true to end the walk.
template <typename Node>
using NodeVisit = std::function<bool(const Node& node, int depth)>;

// Reads the records of a tree file from an open file positioned at its start, in file order, and
// hands each to `visit` with the depth at which readTreeFile would link it, without keeping the
// nodes: the node is valid during its call only. A conversion that needs each node in turn then
// need not hold the whole tree. Returns how many records were visited, 0 when the file holds no
// root.
template <typename Node>
std::uint64_t walkTreeFile(std::FILE* file, const NodeVisit<Node>& visit);

}  // namespace tree
