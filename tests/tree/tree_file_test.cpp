#include "tree/tree_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <deque>
#include <span>

#include "support/fuzz_inputs.h"
#include "support/link_invariants.h"
#include "support/tree_file_support.h"
#include "tree/tree_links.h"
#include "tree/tree_walk.h"
#include "tree_file_input_check.h"

namespace tree {
namespace {

using namespace tree::testing;

template <typename Node>
class TreeFile : public ::testing::Test {
  protected:
    static constexpr std::size_t size = Layout<Node>::size;

    // A record in which every byte differs from its neighbours and from the same byte of the
    // other nodes, over-long length bytes and the tails past each length included; its links
    // are left to the tree.
    static Bytes patternRecord(std::string_view key, int nodeNumber) {
        Bytes record(size);
        for (std::size_t offset = 0; offset < size; ++offset)
            record[offset] = static_cast<std::uint8_t>(offset * 13 + nodeNumber * 101 + 7);
        for (std::size_t index = 0; index < core::nameFieldLength; ++index)
            record[Layout<Node>::keyOffset + index] = index < key.size() ? key[index] : ' ';
        std::fill_n(record.begin() + Layout<Node>::linksOffset, 16, 0);
        return record;
    }

    // A node filled from its pattern record and put last in the parent's child list.
    Node& addNode(Node* parent, std::string_view key) {
        Node& node = nodes.emplace_back();
        fromRecord(
            std::span<const std::uint8_t, size>(patternRecord(key, nodes.size()).data(), size),
            node);
        if (!parent) return node;
        node.parent = parent;
        Node** link = &parent->firstChild;
        while (*link) {
            node.prevSibling = *link;
            link = &(*link)->nextSibling;
        }
        *link = &node;
        return node;
    }

    Node blankNode() {
        Node blank;
        Layout<Node>::clear(blank);
        return blank;
    }

    Bytes blankRecord() {
        Bytes record(size);
        toRecord(blankNode(), std::span<std::uint8_t, size>(record.data(), size));
        return record;
    }

    std::deque<Node> nodes;
    TemporaryDirectory directory;
};

using NodeKinds = ::testing::Types<PersonNode, AccountNode>;
TYPED_TEST_SUITE(TreeFile, NodeKinds);

TYPED_TEST(TreeFile, RoundTripKeepsEveryByteOfEveryField) {
    using Node = TypeParam;
    constexpr std::size_t size = Layout<Node>::size;
    // A(B(C D) E(F)), added in file order.
    Node& a = this->addNode(nullptr, "A");
    Node& b = this->addNode(&a, "B");
    this->addNode(&b, "C");
    this->addNode(&b, "D");
    Node& e = this->addNode(&a, "E");
    this->addNode(&e, "F");

    // The file as the format lays it out: the blank record twice, then each node's image with
    // its links stored as 1 when present and 0 when none.
    struct Present {
        const char* key;
        std::uint8_t parent, firstChild, nextSibling, prevSibling;
    };
    const Present present[] = {{"A", 0, 1, 0, 0}, {"B", 1, 1, 1, 0}, {"C", 1, 0, 1, 0},
                               {"D", 1, 0, 0, 1}, {"E", 1, 1, 0, 1}, {"F", 1, 0, 0, 0}};
    Bytes expected = this->blankRecord();
    const Bytes blank = expected;
    expected.insert(expected.end(), blank.begin(), blank.end());
    int nodeNumber = 0;
    for (const Present& node : present) {
        Bytes record = this->patternRecord(node.key, ++nodeNumber);
        const std::uint8_t links[] = {node.parent, node.firstChild, node.nextSibling,
                                      node.prevSibling};
        for (int link = 0; link < 4; ++link)
            record[Layout<Node>::linksOffset + 4 * link] = links[link];
        expected.insert(expected.end(), record.begin(), record.end());
    }

    const auto first = this->directory / "first";
    std::string written;
    const SaveResult saved = writeTreeFile<Node>(
        first.string(), &a, this->blankNode(), [&](const Node& node) { written += keyText(node); });
    ASSERT_TRUE(saved.saved);
    EXPECT_EQ(saved.nodesWritten, 6u);
    EXPECT_EQ(written, "ABCDEF");
    const Bytes firstBytes = readFileBytes(first);
    ASSERT_EQ(firstBytes.size(), expected.size());
    for (std::size_t offset = 0; offset < expected.size(); ++offset)
        ASSERT_EQ(int{firstBytes[offset]}, int{expected[offset]})
            << "record " << offset / size + 1 << ", offset " << offset % size;

    HeapLoader<Node> loader;
    const LoadResult<Node> loaded = loader.load(firstBytes);
    EXPECT_EQ(loaded.records, 6u);
    EXPECT_EQ(shapeOf(loaded.root), "A(B(C D) E(F))");
    EXPECT_EQ(findLinkFault(loaded.root), "");

    const auto second = this->directory / "second";
    ASSERT_TRUE((writeTreeFile<Node>(second.string(), loaded.root, this->blankNode()).saved));
    EXPECT_TRUE(readFileBytes(second) == firstBytes) << "the second save differs from the first";
}

TYPED_TEST(TreeFile, TreeOfOneNodeIsThreeRecords) {
    using Node = TypeParam;
    Node& root = this->addNode(nullptr, "ROOT");
    const auto path = this->directory / "one";
    const SaveResult saved = writeTreeFile<Node>(path.string(), &root, this->blankNode());
    ASSERT_TRUE(saved.saved);
    EXPECT_EQ(saved.nodesWritten, 1u);
    const Bytes bytes = readFileBytes(path);
    ASSERT_EQ(bytes.size(), 3 * Layout<Node>::size);
    // The root's four links are none.
    for (std::size_t offset = 2 * Layout<Node>::size + Layout<Node>::linksOffset;
         offset < bytes.size(); ++offset)
        EXPECT_EQ(bytes[offset], 0) << "at offset " << offset;
}

// Files written to the format by hand: stored link values are odd non-zero numbers, and stray
// parent and prevSibling values and garbage leading records are ignored.
TYPED_TEST(TreeFile, HandWrittenFilesLoadIntoTheShapeTheirLinksDescribe) {
    using Node = TypeParam;
    const struct {
        const char* records;
        const char* shape;
        std::uint64_t recordsRead;
    } cases[] = {
        {"A", "A", 1},
        {"A[c] B[cn] C[n] D E[c] F", "A(B(C D) E(F))", 6},
        // The last record read, which no node was waiting for, is counted but not linked.
        {"A B", "A", 2},
        {"A[c] B C", "A(B)", 3},
        // The root's stored nextSibling is not followed.
        {"A[n] B", "A", 2},
        {"A[cn] B[n] C[n] D", "A(B C D)", 4},
        // A sibling goes to the nearest finished node on the path back that has one.
        {"A[c] B[cn] C[c] D[c] E F", "A(B(C(D(E))) F)", 6},
        {"A[c] B[c] C[cn] D E", "A(B(C(D) E))", 5},
        // Promises the file does not keep: a first child or a next sibling after the last record.
        {"A[c] B[c]", "A(B)", 2},
        {"A[c] B[c] C[n] D[n]", "A(B(C D))", 4},
        {"A[c] B[cn] C[cn]", "A(B(C))", 3},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.records);
        HeapLoader<Node> loader;
        const LoadResult<Node> loaded =
            loader.load(FileImage<Node>().addLeadingRecords().addRecords(testCase.records).bytes());
        EXPECT_EQ(shapeOf(loaded.root), testCase.shape);
        EXPECT_EQ(loaded.records, testCase.recordsRead);
        EXPECT_EQ(findLinkFault(loaded.root), "");
    }
}

TYPED_TEST(TreeFile, FileOfFewerThanThreeRecordsHasNoTree) {
    using Node = TypeParam;
    constexpr std::size_t size = Layout<Node>::size;
    const Bytes full = FileImage<Node>().addLeadingRecords().addRecords("A[c] B").bytes();
    for (std::size_t length : {std::size_t{0}, std::size_t{1}, size, 2 * size, 3 * size - 1}) {
        SCOPED_TRACE("file of " + std::to_string(length) + " bytes");
        HeapLoader<Node> loader;
        const LoadResult<Node> loaded = loader.load(Bytes(full.begin(), full.begin() + length));
        EXPECT_EQ(loaded.root, nullptr);
        EXPECT_EQ(loaded.records, 0u);
        EXPECT_EQ(loader.nodesMade, 0u);
    }
}

// Cut anywhere, a file loads the records before the cut as a sound tree in file order; only the
// record read last may be left out, when no node was waiting for it.
TYPED_TEST(TreeFile, TruncatedFileLoadsTheRecordsReadAsASoundTree) {
    using Node = TypeParam;
    constexpr std::size_t size = Layout<Node>::size;
    const char* keys[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"};
    const Bytes full = FileImage<Node>()
                           .addLeadingRecords()
                           .addRecords("A[c] B[cn] C[cn] D[c] E F[n] G[cn] H I[c] J[n] K[c] L")
                           .bytes();
    const std::size_t recordCount = full.size() / size;
    for (std::size_t whole = 3; whole <= recordCount; ++whole) {
        for (std::size_t extra : {std::size_t{0}, std::size_t{1}, size - 1}) {
            const std::size_t length = std::min(whole * size + extra, full.size());
            SCOPED_TRACE("file cut after " + std::to_string(length) + " bytes");
            HeapLoader<Node> loader;
            const LoadResult<Node> loaded = loader.load(Bytes(full.begin(), full.begin() + length));
            EXPECT_EQ(loaded.records, whole - 2);
            EXPECT_FALSE(loaded.memoryRanOut);
            std::vector<const Node*> preorder;
            ASSERT_EQ(findLinkFault(loaded.root, preorder), "");
            ASSERT_TRUE(preorder.size() == loaded.records || preorder.size() + 1 == loaded.records);
            for (std::size_t index = 0; index < preorder.size(); ++index)
                EXPECT_EQ(keyText(*preorder[index]), keys[index])
                    << "node " << index << " in preorder";
        }
    }
}

// The loader, written as the recursion the format was designed around (one call per record), on
// record flags only: the children of each record, by record number.
class RecursiveLoader {
  public:
    struct Flags {
        bool firstChild, nextSibling;
    };

    explicit RecursiveLoader(std::vector<Flags> flags)
        : flags_(std::move(flags)), children_(flags_.size()) {}

    // Runs the loader; the shape of the tree it linked, and the number of records it read.
    std::pair<std::string, std::uint64_t> load() {
        if (flags_.empty()) return {"(no tree)", 0};
        next_ = 1;
        load(0);
        return {shapeOf(0), next_};
    }

  private:
    void load(std::size_t node) {
        if (ended_ || next_ == flags_.size()) {
            ended_ = true;
            return;
        }
        std::size_t read = next_++;
        if (!flags_[node].firstChild) {
            pending_ = read;
            return;
        }
        children_[node].push_back(read);
        std::size_t child = read;
        load(child);
        while (flags_[child].nextSibling && !ended_) {
            child = pending_;
            children_[node].push_back(child);
            load(child);
        }
    }

    std::string shapeOf(std::size_t node) const {
        std::string shape = "N" + std::to_string(node);
        if (children_[node].empty()) return shape;
        shape += '(';
        for (std::size_t child : children_[node])
            shape += (child == children_[node].front() ? "" : " ") + shapeOf(child);
        return shape + ')';
    }

    std::vector<Flags> flags_;
    std::vector<std::vector<std::size_t>> children_;
    std::size_t next_ = 0;
    std::size_t pending_ = 0;
    bool ended_ = false;
};

// Every combination of stored firstChild and nextSibling over files of one to six records; a
// shorter file is also every cut of a longer one at a record boundary.
TEST(TreeFileLoader, LinksEveryShapeAsTheRecursiveLoaderDoes) {
    HeapLoader<AccountNode> loader;
    const platform::HeapMark empty = loader.heap.mark();
    for (std::size_t count = 1; count <= 6; ++count) {
        for (unsigned bits = 0; bits < (1u << (2 * count)); ++bits) {
            std::vector<RecursiveLoader::Flags> flags;
            std::string records;
            for (std::size_t index = 0; index < count; ++index) {
                flags.push_back(
                    {(bits >> (2 * index) & 1) != 0, (bits >> (2 * index + 1) & 1) != 0});
                records += " N" + std::to_string(index) + "[" +
                           (flags.back().firstChild ? "c" : "") +
                           (flags.back().nextSibling ? "n" : "") + "]";
            }
            SCOPED_TRACE(records);
            loader.heap.release(empty);
            const LoadResult<AccountNode> loaded = loader.load(
                FileImage<AccountNode>().addLeadingRecords().addRecords(records).bytes());
            const auto [shape, recordsRead] = RecursiveLoader(flags).load();
            ASSERT_EQ(shapeOf(loaded.root), shape);
            ASSERT_EQ(loaded.records, recordsRead);
            ASSERT_EQ(findLinkFault(loaded.root), "");
        }
    }
}

// kantelvo's reserve, over a heap that charges each person its 972 bytes. The root is read in
// any case; every further record only while free memory is above 3100 bytes. Memory, not the end
// of the file, is said to have ended loading whenever it cut a link or a read.
TEST(TreeFileLoader, PersonsStopAtTheLoadReserve) {
    constexpr std::uint64_t person = 972;
    constexpr std::uint64_t reserve = 3100;
    const Bytes chain = FileImage<PersonNode>()
                            .addLeadingRecords()
                            .addRecords("A[c] B[c] C[c] D[c] E[c] F[c] G[c] H")
                            .bytes();
    const struct {
        const char* situation;
        std::uint64_t heapBytes;
        std::uint64_t reserveBytes;
        const char* shape;
        std::uint64_t records;
        bool memoryRanOut;
    } cases[] = {
        {"free exactly 3100 after three records", reserve + 3 * person, reserve, "A(B(C))", 3,
         true},
        {"free 3101 after three records", reserve + 3 * person + 1, reserve, "A(B(C(D)))", 4, true},
        {"free exactly 3100 after the root", reserve + person, reserve, "A", 1, true},
        {"below the reserve from the start", person, reserve, "A", 1, true},
        {"no room for the root", person - 1, reserve, "(no tree)", 0, true},
        {"no reserve, heap full after five", 5 * person, 0, "A(B(C(D(E))))", 5, true},
        {"the last record takes memory below the reserve", reserve + 8 * person - 1, reserve,
         "A(B(C(D(E(F(G(H)))))))", 8, true},
        {"heap large enough", 1 << 20, reserve, "A(B(C(D(E(F(G(H)))))))", 8, false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.situation);
        HeapLoader<PersonNode> loader(testCase.heapBytes);
        const LoadResult<PersonNode> loaded = loader.load(chain, testCase.reserveBytes);
        EXPECT_EQ(shapeOf(loaded.root), testCase.shape);
        EXPECT_EQ(loaded.records, testCase.records);
        EXPECT_EQ(loaded.memoryRanOut, testCase.memoryRanOut);
        EXPECT_EQ(findLinkFault(loaded.root), "");
    }
}

// Every record says it has a first child: the tree is one chain as deep as the file is long.
// A million account records (101 MB) load, walk and save without deep recursion.
TEST(TreeFileLoader, ChainOfAMillionNodesLoadsWalksAndSaves) {
    constexpr std::size_t count = 1'000'000;
    constexpr std::size_t size = accountRecordSize;
    FileImage<AccountNode> image;
    image.addLeadingRecords();
    Bytes file = image.bytes();
    file.resize((count + 2) * size);
    for (std::size_t index = 0; index < count; ++index) {
        std::uint8_t* record = file.data() + (index + 2) * size;
        std::fill_n(record, size, static_cast<std::uint8_t>(index));
        std::uint8_t* links = record + Layout<AccountNode>::linksOffset;
        std::fill_n(links, 16, 0);
        links[0] = index > 0;  // parent
        links[4] = 1;          // firstChild
    }

    HeapLoader<AccountNode> loader(count * size);
    const LoadResult<AccountNode> loaded = loader.load(file);
    ASSERT_EQ(loaded.records, count);
    std::size_t depth = 0;
    const AccountNode* deepest = nullptr;
    for (const AccountNode* node = loaded.root; node; node = node->firstChild, ++depth)
        deepest = node;
    EXPECT_EQ(depth, count);
    EXPECT_EQ(findLinkFault(loaded.root), "");

    std::size_t walked = 0;
    forEachPreorder(loaded.root, [&](const AccountNode&) { ++walked; });
    EXPECT_EQ(walked, count);
    EXPECT_EQ(findPreorder(loaded.root,
                           [](const AccountNode& node) { return node.firstChild == nullptr; }),
              deepest);

    TemporaryDirectory directory;
    AccountNode blank;
    clearAccountNode(blank, 1, 1);
    const SaveResult saved =
        writeTreeFile<AccountNode>((directory / "chain").string(), loaded.root, blank);
    ASSERT_TRUE(saved.saved);
    EXPECT_EQ(saved.nodesWritten, count);
    // The same records, but the last one no longer promises a child it does not have.
    const Bytes written = readFileBytes(directory / "chain");
    ASSERT_EQ(written.size(), file.size());
    file[(count + 1) * size + Layout<AccountNode>::linksOffset + 4] = 0;
    EXPECT_TRUE(std::equal(written.begin() + 2 * size, written.end(), file.begin() + 2 * size));
}

// A save that cannot complete says so and leaves what was there before exactly as it was.
class FailedSave : public ::testing::Test {
  protected:
    void SetUp() override {
        clearPersonNode(blank);
        for (PersonNode& node : people) {
            clearPersonNode(node);
            node.name = core::toNameField("PERSON " + std::to_string(&node - people));
            if (&node != people) linkAsFirstChild(people[0], node);
        }
    }

    std::vector<std::string> directoryListing() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(directory.path()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    PersonNode blank;
    PersonNode people[200];  // 200 records, about 194 KB
    TemporaryDirectory directory;
};

TEST_F(FailedSave, IntoAMissingDirectoryOrOverADirectory) {
    std::filesystem::create_directory(directory / "FAMILY.SMP");
    for (const char* target : {"missing/FAMILY.SMP", "FAMILY.SMP"}) {
        SCOPED_TRACE(target);
        const SaveResult result =
            writeTreeFile<PersonNode>((directory / target).string(), people, blank);
        EXPECT_FALSE(result.saved);
        EXPECT_TRUE(std::filesystem::is_directory(directory / "FAMILY.SMP"));
        EXPECT_EQ(directoryListing(), std::vector<std::string>{"FAMILY.SMP"})
            << "a temporary file was left";
    }
}

// The file system refuses the bytes part way (a file size limit binds root too): the old file
// keeps every byte and no temporary file is left beside it.
TEST_F(FailedSave, WhenAWriteFailsPartWay) {
    const auto target = directory / "FAMILY.SMP";
    const Bytes old =
        FileImage<PersonNode>().addLeadingRecords().addRecords("OLD[c] CHILD").bytes();
    writeFileBytes(target, old);

    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit limited = previous;
    limited.rlim_cur = 64 * 1024;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const SaveResult result = writeTreeFile<PersonNode>(target.string(), people, blank);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(result.saved);
    EXPECT_TRUE(readFileBytes(target) == old) << "the old file was changed";
    EXPECT_EQ(directoryListing(), std::vector<std::string>{"FAMILY.SMP"})
        << "a temporary file was left";
}

// The fuzz target's seed corpus and every input with which it once broke the loader, through
// the fuzz target's own check.
TEST(TreeFileLoader, FuzzCorpusAndPastFindingsLoadAsSoundTrees) {
    testsupport::expectEveryFuzzInputPasses(KS_TEST_DATA_DIR, "tree", "tree_file",
                                            checkTreeFileInput);
}

}  // namespace
}  // namespace tree
