#pragma once
// Helpers of the tree file tests: the record layout of each kind as the format describes it,
// files of records built byte by byte, loading over a node heap of chosen size, and a short
// text for the shape of a loaded tree.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/node_heap.h"
#include "tree/nodes.h"
#include "tree/tree_file.h"

namespace tree::testing {

// Each record ends in its four links: parent, firstChild, nextSibling, prevSibling, 4 bytes each.
template <typename Node>
struct Layout;

template <>
struct Layout<PersonNode> {
    static constexpr std::size_t size = 972;
    static constexpr std::size_t keyOffset = 0;  // name
    static constexpr std::size_t linksOffset = 956;
    static const core::NameField& key(const PersonNode& node) { return node.name; }
    static core::NameField& key(PersonNode& node) { return node.name; }
    static void clear(PersonNode& node) { clearPersonNode(node); }
};

template <>
struct Layout<AccountNode> {
    static constexpr std::size_t size = 101;
    static constexpr std::size_t keyOffset = 18;  // title
    static constexpr std::size_t linksOffset = 85;
    static const core::NameField& key(const AccountNode& node) { return node.title; }
    static core::NameField& key(AccountNode& node) { return node.title; }
    static void clear(AccountNode& node) { clearAccountNode(node, 5, 3); }
};

using Bytes = std::vector<std::uint8_t>;

// The values a foreign writer might have left in link fields: any non-zero value means present.
struct StoredLinks {
    std::uint32_t parent = 0;
    std::uint32_t firstChild = 0;
    std::uint32_t nextSibling = 0;
    std::uint32_t prevSibling = 0;
};

inline void putLittleEndian(Bytes& bytes, std::size_t offset, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes[offset++] = static_cast<std::uint8_t>(value >> shift);
}

// A tree file assembled record by record at the offsets of the record tables.
template <typename Node>
class FileImage {
  public:
    static constexpr std::size_t size = Layout<Node>::size;

    // A record of filler bytes (any bytes load) with the key and the link fields set.
    FileImage& add(std::string_view key, StoredLinks links, std::uint8_t filler = 0xA5) {
        const std::size_t start = bytes_.size();
        bytes_.resize(start + size, filler);
        for (std::size_t index = 0; index < core::nameFieldLength; ++index)
            bytes_[start + Layout<Node>::keyOffset + index] =
                index < key.size() ? static_cast<std::uint8_t>(key[index]) : ' ';
        const std::size_t linkStart = start + Layout<Node>::linksOffset;
        putLittleEndian(bytes_, linkStart, links.parent);
        putLittleEndian(bytes_, linkStart + 4, links.firstChild);
        putLittleEndian(bytes_, linkStart + 8, links.nextSibling);
        putLittleEndian(bytes_, linkStart + 12, links.prevSibling);
        return *this;
    }

    // The two leading records, which carry nothing: garbage, stray links included, is ignored.
    FileImage& addLeadingRecords() {
        const StoredLinks stray{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
        return add("LEADING", stray, 0x00).add("LEADING", stray, 0xFF);
    }

    // Records from a line such as "A[c] B[cn] C[n] D": each word is a key, and the letters in
    // brackets say that the stored firstChild (c) or nextSibling (n) is set. Set links hold odd
    // values, and parent and prevSibling hold stray values that the loader must not follow.
    FileImage& addRecords(std::string_view line) {
        std::size_t position = 0;
        while (position < line.size()) {
            if (line[position] == ' ') {
                ++position;
                continue;
            }
            const std::size_t end = std::min(line.find(' ', position), line.size());
            const std::string_view word = line.substr(position, end - position);
            const std::size_t bracket = std::min(word.find('['), word.size());
            const std::string_view flags = word.substr(bracket);
            StoredLinks links{0xDEADBEEF, 0, 0, 0x0000FF00};
            if (flags.find('c') != std::string_view::npos) links.firstChild = 0x12345678;
            if (flags.find('n') != std::string_view::npos) links.nextSibling = 0x80000000;
            add(word.substr(0, bracket), links);
            position = end;
        }
        return *this;
    }

    const Bytes& bytes() const { return bytes_; }

  private:
    Bytes bytes_;
};

// An open file of the bytes, read in place: the bytes must outlive it.
inline std::unique_ptr<std::FILE, int (*)(std::FILE*)> fileHolding(const Bytes& bytes) {
    // A memory file cannot be empty; an empty file is a temporary one, removed when closed.
    std::FILE* file = bytes.empty()
                          ? std::tmpfile()
                          : fmemopen(const_cast<std::uint8_t*>(bytes.data()), bytes.size(), "rb");
    return {file, &std::fclose};
}

inline Bytes readFileBytes(const std::filesystem::path& path) {
    std::error_code missing;
    Bytes bytes(std::filesystem::file_size(path, missing));
    if (missing) return {};
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

inline void writeFileBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Loads the bytes with nodes from `heap`, each charged its record size as the programs charge
// them, and counts the nodes made.
template <typename Node>
struct HeapLoader {
    platform::NodeHeap heap;
    std::uint64_t nodesMade = 0;

    explicit HeapLoader(std::uint64_t capacityBytes = 1 << 30) : heap(capacityBytes) {}

    LoadResult<Node> load(std::FILE* file, std::uint64_t reserveBytes = 0) {
        NodeMaker<Node> makeNode = [this]() -> Node* {
            Node* node = heap.make<Node>(Layout<Node>::size);
            if (node) {
                Layout<Node>::clear(*node);
                ++nodesMade;
            }
            return node;
        };
        LoadLimits limits;
        limits.reserveBytes = reserveBytes;
        limits.freeBytes = [this] { return heap.freeBytes(); };
        return readTreeFile<Node>(file, makeNode, limits);
    }

    LoadResult<Node> load(const Bytes& bytes, std::uint64_t reserveBytes = 0) {
        auto file = fileHolding(bytes);
        return load(file.get(), reserveBytes);
    }
};

template <typename Node>
std::string keyText(const Node& node) {
    const core::NameField& key = Layout<Node>::key(node);
    std::string text(key.begin(), key.end());
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// "A(B(C D) E)": each node's key, followed by its children in brackets. For small trees only.
template <typename Node>
std::string shapeOf(const Node* node) {
    if (!node) return "(no tree)";
    std::string shape = keyText(*node);
    if (!node->firstChild) return shape;
    shape += '(';
    for (const Node* child = node->firstChild; child; child = child->nextSibling) {
        if (child != node->firstChild) shape += ' ';
        shape += shapeOf(child);
    }
    return shape + ')';
}

// A directory of its own under the system's temporary directory, removed with its contents.
class TemporaryDirectory {
  public:
    TemporaryDirectory() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tree-file-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace tree::testing
