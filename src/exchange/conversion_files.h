#pragma once
// The files of the command-line conversions, at host paths as the command line gives them:
// reading one whole, loading a tree file, finding the notes beside it, and writing the result
// so that a failure leaves no partial file.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/node_heap.h"
#include "tree/nodes.h"

namespace exchange {

// What went wrong, as one line for the person at the command line.
struct FileError {
    std::string message;
};

std::optional<std::string> readWholeFile(const std::string& path, FileError& error);

// Writes through a temporary file that replaces `path` only when it is complete.
bool writeWholeFile(const std::string& path, std::string_view text, FileError& error);

// The same for a text made piece by piece: `make` hands each piece to the function it is given,
// which returns false once a write has failed.
bool writeFileInPieces(
    const std::string& path,
    const std::function<bool(const std::function<bool(std::string_view)>&)>& make,
    FileError& error);

// True when both paths name one existing file, so writing the one would destroy the other.
bool sameFile(const std::string& first, const std::string& second);

// The nodes of a tree file in a heap of their own, kept for as long as the tree is used; the
// heap has no limit, so the whole file loads.
template <typename Node>
struct LoadedTree {
    platform::NodeHeap heap{std::numeric_limits<std::uint64_t>::max()};
    Node* root = nullptr;
    std::uint64_t unreached = 0;  // records of the file its links do not reach, left out
};

// The summary's line about records a tree file's links do not reach; empty when there are none.
std::string unreachedNote(std::uint64_t unreached);

// Loads the whole tree, as many records as the file holds; false, with the reason, when the
// file cannot be read or holds no root.
template <typename Node>
bool loadTreeFile(const std::string& path, LoadedTree<Node>& tree, FileError& error);

using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The tree file open for reading, for walking its records from the start as often as needed
// (tree::walkTreeFile) instead of loading it; null, with the reason, when the file cannot be
// read, is not a regular file, or holds no root.
template <typename Node>
OpenFile openTreeFile(const std::string& path, FileError& error);

// The regular file `name` in the directory of `path`, in any letter case (an exact match
// first); none when there is no such file.
std::optional<std::filesystem::path> fileBeside(const std::string& path, const std::string& name);

// The notes file beside a tree file: its name with ".doc" for the extension, in any letter
// case; none when there is no such file.
std::optional<std::string> notesFileBeside(const std::string& treePath);

// The lines of that notes file, blanks at the ends of lines and empty lines at the end dropped;
// none when there is no such file.
std::vector<std::string> notesBeside(const std::string& treePath);

}  // namespace exchange
