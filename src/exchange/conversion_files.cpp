/*
 * Opens, reads and writes the files of a conversion and finds the notes file that belongs to a
 * tree file. Whole files and tree files are opened through one helper that accepts regular files
 * only; on failure it fills the caller's FileError and the functions return an empty or false
 * result. Both ways of writing end in one function that commits the output only after its last
 * piece has succeeded. Notes are optional: when they cannot be found or opened, the result is
 * empty and no message is made.
 */
#include "exchange/conversion_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "core/notes_text.h"
#include "exchange/outside_text.h"
#include "platform/dos_files.h"
#include "tree/notes_file.h"
#include "tree/tree_file.h"

namespace exchange {
namespace {

// EINVAL is taken for a path that is not a regular file; other codes get the system's text. The
// returned pointer owns the FILE and closes it, and the error is written only when the pointer is
// null.
OpenFile openForReading(const std::string& path, FileError& error) {
    OpenFile file(platform::openRegularFile(path), &std::fclose);
    if (!file)
        error.message =
            "cannot read " + path + ": " +
            (errno == EINVAL ? std::string("not a regular file") : std::strerror(errno));
    return file;
}

std::string holdsNoTree(const std::string& path) {
    return path + " holds no tree: it has fewer than three records";
}

// Folds only a to z, so accented letters must match byte for byte.
bool equalIgnoringCase(std::string_view first, std::string_view second) {
    auto fold = [](char letter) {
        return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    };
    if (first.size() != second.size()) return false;
    for (std::size_t at = 0; at < first.size(); ++at)
        if (fold(first[at]) != fold(second[at])) return false;
    return true;
}

// The notes file of a tree file: the name up to its last "." with ".doc", in the same
// directory, matched as DOS matches names.
std::optional<std::filesystem::path> notesPathOf(const std::string& treePath) {
    const std::filesystem::path tree(treePath);
    std::string name = tree.filename().string();
    // Without a "." rfind gives npos and the whole name is kept: "KIN" becomes "KIN.doc", and
    // "KIN.OLD.SMP" becomes "KIN.OLD.doc".
    name = name.substr(0, name.rfind('.')) + ".doc";
    std::error_code error;
    const std::optional<std::filesystem::path> found = fileBeside(treePath, name);
    // A tree file named like a notes file has no notes file of its own.
    if (found && std::filesystem::equivalent(*found, tree, error)) return std::nullopt;
    return found;
}

}  // namespace

std::optional<std::filesystem::path> fileBeside(const std::string& path, const std::string& name) {
    const std::filesystem::path file(path);
    // A bare file name has an empty parent path, which cannot be listed, so "." takes its place.
    const std::filesystem::path directory =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code error;
    // The exact name wins. Otherwise the first match in directory order is returned, and that
    // order is unspecified: of "A.DOC" and "a.Doc" either may come back.
    if (std::filesystem::is_regular_file(directory / name, error)) return directory / name;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error))
        if (equalIgnoringCase(entry.path().filename().string(), name) &&
            entry.is_regular_file(error))
            return entry.path();
    return std::nullopt;
}

std::optional<std::string> readWholeFile(const std::string& path, FileError& error) {
    OpenFile file = openForReading(path, error);
    if (!file) return std::nullopt;
    std::string bytes;
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(path, sizeError);
    // The size only reserves memory. The loop below reads until fread gives nothing, so a size
    // that is unknown or out of date does not cut the text.
    if (!sizeError) bytes.reserve(size);
    char block[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file.get())) > 0) bytes.append(block, got);
    // fread gives 0 both at the end of the file and on an error; only ferror tells a complete text
    // from a broken one.
    if (std::ferror(file.get())) {
        error.message = "cannot read " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    return bytes;
}

bool writeWholeFile(const std::string& path, std::string_view text, FileError& error) {
    return writeFileInPieces(
        path, [text](const auto& write) { return write(text); }, error);
}

bool writeFileInPieces(
    const std::string& path,
    const std::function<bool(const std::function<bool(std::string_view)>&)>& make,
    FileError& error) {
    platform::AtomicFileWriter file(platform::HostPath{path});
    // The pieces are made only when the writer is ready, and the commit comes only when all went
    // well, so a text given up half way does not replace the file at the path.
    const bool made = file.ok() && make([&file](std::string_view piece) {
                          return file.write(piece.data(), piece.size());
                      });
    if (made && file.commit()) return true;
    error.message = "cannot write " + path;
    if (!file.failure().empty()) error.message += ": " + file.failure();
    return false;
}

bool sameFile(const std::string& first, const std::string& second) {
    std::error_code error;
    // With an error code the call returns false instead of throwing, so an output that does not
    // exist yet is not the same file as the input. Two links to one file count as the same.
    return std::filesystem::equivalent(first, second, error);
}

template <typename Node>
bool loadTreeFile(const std::string& path, LoadedTree<Node>& tree, FileError& error) {
    OpenFile file = openForReading(path, error);
    if (!file) return false;
    // The loader sets every field of a node it makes.
    tree::NodeMaker<Node> makeNode = [&tree] {
        // The nodes live in the heap of the LoadedTree, so the root and all pointers below it are
        // valid only as long as that object is.
        return tree.heap.template makeForOverwrite<Node>(tree::RecordSize<Node>::size);
    };
    const tree::LoadResult<Node> loaded = tree::readTreeFile<Node>(file.get(), makeNode, {});
    tree.root = loaded.root;
    // The records counted in the file less those the loader linked: 10 records with 7 linked leave
    // 3 unreached.
    tree.unreached = tree::nodeRecordsIn<Node>(file.get()) - loaded.linked;
    if (!tree.root) error.message = holdsNoTree(path);
    return tree.root != nullptr;
}

template <typename Node>
OpenFile openTreeFile(const std::string& path, FileError& error) {
    OpenFile file = openForReading(path, error);
    if (!file) return file;
    // The first records tell whether there is a root.
    if (tree::walkTreeFile<Node>(file.get(), [](const Node&, int) { return true; }) == 0) {
        error.message = holdsNoTree(path);
        // Closes the file, so that the caller gets null and not an open file without a root.
        file.reset();
    }
    return file;
}

// The template bodies are in this source file, so each node type used elsewhere needs its own line
// here; without it the program does not link.
template bool loadTreeFile<tree::PersonNode>(const std::string&, LoadedTree<tree::PersonNode>&,
                                             FileError&);
template bool loadTreeFile<tree::AccountNode>(const std::string&, LoadedTree<tree::AccountNode>&,
                                              FileError&);
template OpenFile openTreeFile<tree::PersonNode>(const std::string&, FileError&);

std::string unreachedNote(std::uint64_t unreached) {
    if (unreached == 0) return {};
    return "note: " + std::to_string(unreached) +
           " records of the tree file are not reached by its links and are left out\n";
}

std::optional<std::string> notesFileBeside(const std::string& treePath) {
    const auto path = notesPathOf(treePath);
    if (!path) return std::nullopt;
    return path->string();
}

std::vector<std::string> notesBeside(const std::string& treePath) {
    auto path = notesPathOf(treePath);
    if (!path) return {};
    std::error_code error;
    const auto size = std::filesystem::file_size(*path, error);
    OpenFile file(std::fopen(path->c_str(), "rb"), &std::fclose);
    if (error || !file) return {};
    // No editor writes more than a few hundred lines; a file of more is cut at a million.
    constexpr std::uintmax_t mostLines = 1'000'000;
    // Rounds up, so that a last record cut short still counts: were a record 80 bytes long, 161
    // bytes would give 3. The limit is applied before the cast, which keeps a huge size from
    // overflowing int.
    const int records = static_cast<int>(std::min<std::uintmax_t>(
        (size + tree::notesRecordSize - 1) / tree::notesRecordSize, mostLines));
    core::NotesText text(records);
    tree::readNotes(file.get(), text, records);
    std::vector<std::string> lines;
    for (int number = 1; number <= records; ++number) {
        lines.emplace_back(withoutTrailingBlanks(text.line(number)));
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace exchange
