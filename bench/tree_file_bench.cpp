// Loading and saving large tree files, each beside a plain read or write of the same bytes:
// a family tree of 100,000 persons (97 MB) and an account tree of 1,000,000 accounts and
// receipts (101 MB). Loading and saving should take at most twice the plain transfer, and the
// loaded tree should hold at most 1.5 times the file size in memory (counter memory_per_file_byte).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/node_heap.h"
#include "tree/nodes.h"
#include "tree/tree_file.h"

namespace {

using tree::AccountNode;
using tree::PersonNode;

// Every node a tree holds, kept in one vector so the links stay valid.
template <typename Node>
struct BuiltTree {
    std::vector<Node> nodes;
    Node blank;
};

template <typename Node>
void linkAsFirstChild(Node& parent, Node& child) {
    child.parent = &parent;
    child.nextSibling = parent.firstChild;
    if (parent.firstChild) parent.firstChild->prevSibling = &child;
    parent.firstChild = &child;
}

// Generation after generation, each person with 0 to 6 children (3 on average), until the
// tree holds `count` persons: about ten generations below the root.
BuiltTree<PersonNode> makeFamily(std::size_t count) {
    BuiltTree<PersonNode> family;
    tree::clearPersonNode(family.blank);
    family.nodes.resize(count);
    std::mt19937 random(1934);
    std::uniform_int_distribution<int> childCount(0, 6);
    std::size_t made = 1;
    for (std::size_t index = 0; index < count; ++index) {
        PersonNode& person = family.nodes[index];
        if (index == 0) tree::clearPersonNode(person);
        person.name = core::toNameField("PERSON " + std::to_string(index));
        person.spouseName = core::toNameField("SPOUSE OF " + std::to_string(index));
        person.freeText[0].set("lived in the village of " + std::to_string(index % 97));
        person.dateOfBirth.set(std::to_string(1 + index % 28) + ".3.1890");
        // The last person made so far always has a child, so the family never dies out early.
        int children = index == 0 ? 4 : childCount(random);
        if (made == index + 1) children = std::max(children, 1);
        for (; children > 0 && made < count; --children) {
            PersonNode& next = family.nodes[made++];
            tree::clearPersonNode(next);
            next.treeParentName = person.name;
            linkAsFirstChild(person, next);
        }
    }
    return family;
}

// Income and expense accounts under the root, 100 sub-accounts in each, and about a thousand
// receipts in each sub-account.
BuiltTree<AccountNode> makeAccounts(std::size_t count) {
    BuiltTree<AccountNode> accounts;
    tree::clearAccountNode(accounts.blank, 1, 1);
    accounts.nodes.resize(count);
    std::size_t made = 0;
    auto make = [&](AccountNode* parent, std::int16_t number,
                    const std::string& title) -> AccountNode& {
        AccountNode& node = accounts.nodes[made++];
        tree::clearAccountNode(node, 1 + made % 28, 1 + made % 12);
        node.receiptNumber = number;
        node.title = core::toNameField(title);
        node.explanation.set("entry " + std::to_string(made));
        node.sum = tree::fromDouble(static_cast<double>(made % 1000) + 0.25).value();
        if (parent) linkAsFirstChild(*parent, node);
        return node;
    };
    AccountNode& root = make(nullptr, tree::incomeAccountMark, "HOUSEHOLD");
    std::vector<AccountNode*> subAccounts;
    for (int account = 0; account < 10; ++account) {
        const std::int16_t mark = account < 5 ? tree::incomeAccountMark : tree::expenseAccountMark;
        AccountNode& top = make(&root, mark, "ACCOUNT " + std::to_string(account));
        for (int sub = 0; sub < 100; ++sub)
            subAccounts.push_back(&make(&top, mark, "SUB ACCOUNT " + std::to_string(sub)));
    }
    // Receipt numbers run from 1 to 30000 and start again, as they fit a 16-bit number.
    std::int16_t receipt = 0;
    while (made < count) {
        receipt = static_cast<std::int16_t>(receipt % 30000 + 1);
        make(subAccounts[made % subAccounts.size()], receipt, "RECEIPT " + std::to_string(receipt));
    }
    return accounts;
}

// Writes every node of the tree, or ends the run.
template <typename Node>
void writeWhole(const std::filesystem::path& path, const BuiltTree<Node>& built) {
    const tree::SaveResult saved = tree::writeTreeFile(path.string(), &built.nodes[0], built.blank);
    if (!saved.saved || saved.nodesWritten != built.nodes.size()) std::abort();
}

// The two files, written once per run in a directory of their own, and removed at the end.
struct Files {
    std::filesystem::path directory;
    std::filesystem::path persons;
    std::filesystem::path accounts;

    Files() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tree-file-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        directory = pattern;
        persons = directory / "FAMILY.SMP";
        accounts = directory / "HOUSE.mkp";
        writeWhole(persons, makeFamily(100'000));
        writeWhole(accounts, makeAccounts(1'000'000));
    }
    ~Files() { std::filesystem::remove_all(directory); }
};

const Files& files() {
    static const Files made;
    return made;
}

template <typename Node>
const std::filesystem::path& fileOf() {
    if constexpr (std::is_same_v<Node, PersonNode>) {
        return files().persons;
    } else {
        return files().accounts;
    }
}

constexpr std::uint64_t unlimited = std::uint64_t{1} << 40;

// A tree loaded into its own heap, as OPEN loads it: nodes charged their record size.
template <typename Node>
struct LoadedTree {
    platform::NodeHeap heap{unlimited};
    tree::LoadResult<Node> result;

    explicit LoadedTree(const std::filesystem::path& path) {
        tree::NodeMaker<Node> makeNode = [this] {
            return heap.make<Node>(tree::RecordKind<Node>::size);
        };
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (!file) std::abort();
        result = tree::readTreeFile<Node>(file, makeNode, {});
        std::fclose(file);
    }
};

template <typename Node>
void load(benchmark::State& state) {
    const auto& path = fileOf<Node>();
    const auto fileBytes = std::filesystem::file_size(path);
    double memoryRatio = 0;
    for (auto _ : state) {
        LoadedTree<Node> loaded(path);
        benchmark::DoNotOptimize(loaded.result.root);
        memoryRatio = static_cast<double>(loaded.heap.realBytes()) / static_cast<double>(fileBytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fileBytes));
    state.counters["memory_per_file_byte"] = memoryRatio;
}

// The file into one buffer used again and again, its pages already mapped: the floor of a read.
template <typename Node>
void plainRead(benchmark::State& state) {
    const auto& path = fileOf<Node>();
    const auto fileBytes = std::filesystem::file_size(path);
    std::vector<char> buffer(fileBytes);
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (std::fread(buffer.data(), 1, fileBytes, file) != fileBytes) std::abort();
        std::fclose(file);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fileBytes));
}

// writeTreeFile flushes its file to the disk before it replaces the old one, so the plain write
// does the same.
template <typename Node>
void save(benchmark::State& state) {
    LoadedTree<Node> loaded(fileOf<Node>());
    Node blank{};
    const auto target = files().directory / "saved";
    for (auto _ : state) {
        if (!tree::writeTreeFile(target.string(), loaded.result.root, blank).saved) std::abort();
    }
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(target)));
}

template <typename Node>
void plainWrite(benchmark::State& state) {
    const auto& path = fileOf<Node>();
    const auto fileBytes = std::filesystem::file_size(path);
    std::vector<char> bytes(fileBytes);
    std::FILE* source = std::fopen(path.c_str(), "rb");
    if (std::fread(bytes.data(), 1, fileBytes, source) != fileBytes) std::abort();
    std::fclose(source);
    const auto target = files().directory / "plain";
    for (auto _ : state) {
        std::FILE* file = std::fopen(target.c_str(), "wb");
        if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::abort();
        if (std::fflush(file) != 0 || ::fsync(::fileno(file)) != 0) std::abort();
        std::fclose(file);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fileBytes));
}

void registerAll() {
    auto add = [](const char* name, void (*run)(benchmark::State&)) {
        benchmark::RegisterBenchmark(name, run)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(2.0);
    };
    add("persons_100k/load", load<PersonNode>);
    add("persons_100k/plain_read", plainRead<PersonNode>);
    add("persons_100k/save", save<PersonNode>);
    add("persons_100k/plain_write", plainWrite<PersonNode>);
    add("accounts_1m/load", load<AccountNode>);
    add("accounts_1m/plain_read", plainRead<AccountNode>);
    add("accounts_1m/save", save<AccountNode>);
    add("accounts_1m/plain_write", plainWrite<AccountNode>);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
