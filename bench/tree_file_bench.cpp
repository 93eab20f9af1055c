// Loading and saving large tree files, each beside a plain read or write of the same bytes:
// a family tree of 100,000 persons (97 MB) and an account tree of 1,000,000 accounts and
// receipts (101 MB). Loading and saving should take at most twice the plain transfer (for
// loading, counter load_per_plain_read measures the two side by side), and the loaded tree
// should hold at most 1.5 times the file size in memory (counter memory_per_file_byte).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.h"
#include "bench_trees.h"
#include "platform/node_heap.h"
#include "tree/nodes.h"
#include "tree/tree_file.h"

namespace {

using bench::BuiltTree;
using bench::makeAccounts;
using bench::makeFamily;
using tree::AccountNode;
using tree::PersonNode;

// Writes every node of the tree, or ends the run.
template <typename Node>
void writeWhole(const std::filesystem::path& path, const BuiltTree<Node>& built) {
    const tree::SaveResult saved = tree::writeTreeFile(path.string(), &built.nodes[0], built.blank);
    if (!saved.saved || saved.nodesWritten != built.nodes.size()) std::abort();
}

// The two files, written once per run in a directory of their own, and removed at the end.
struct Files {
    bench::ScratchDirectory scratch{"tree-file-bench"};
    const std::filesystem::path& directory = scratch.path();
    std::filesystem::path persons = directory / "FAMILY.SMP";
    std::filesystem::path accounts = directory / "HOUSE.mkp";

    Files() {
        writeWhole(persons, makeFamily(100'000));
        writeWhole(accounts, makeAccounts(1'000'000));
    }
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

// A tree loaded into its own heap, as OPEN loads it: nodes charged their record size, each
// filled whole from its record.
template <typename Node>
struct LoadedTree {
    platform::NodeHeap heap{unlimited};
    tree::LoadResult<Node> result;

    explicit LoadedTree(const std::filesystem::path& path) {
        tree::NodeMaker<Node> makeNode = [this] {
            return heap.makeForOverwrite<Node>(tree::RecordSize<Node>::size);
        };
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (!file) std::abort();
        result = tree::readTreeFile<Node>(file, makeNode, {});
        std::fclose(file);
    }
};

// The whole file into a buffer whose pages are already mapped: the floor of a read.
void readWhole(const std::filesystem::path& path, std::vector<char>& buffer) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file || std::fread(buffer.data(), 1, buffer.size(), file) != buffer.size()) std::abort();
    std::fclose(file);
    benchmark::DoNotOptimize(buffer.data());
}

// Each load is followed by a plain read of the same file, untimed, for the counter
// load_per_plain_read: side by side the two meet the same conditions of a machine shared with
// other work, so their ratio holds steadier than that of two benchmarks run one after the other.
template <typename Node>
void load(benchmark::State& state) {
    const auto& path = fileOf<Node>();
    const auto fileBytes = std::filesystem::file_size(path);
    std::vector<char> buffer(fileBytes);
    double memoryRatio = 0;
    double loadSeconds = 0, plainReadSeconds = 0;
    for (auto _ : state) {
        const auto loadStart = std::chrono::steady_clock::now();
        {
            LoadedTree<Node> loaded(path);
            benchmark::DoNotOptimize(loaded.result.root);
            memoryRatio =
                static_cast<double>(loaded.heap.realBytes()) / static_cast<double>(fileBytes);
        }
        loadSeconds += bench::secondsSince(loadStart);
        state.PauseTiming();
        const auto readStart = std::chrono::steady_clock::now();
        readWhole(path, buffer);
        plainReadSeconds += bench::secondsSince(readStart);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fileBytes));
    state.counters["memory_per_file_byte"] = memoryRatio;
    state.counters["load_per_plain_read"] = loadSeconds / plainReadSeconds;
}

template <typename Node>
void plainRead(benchmark::State& state) {
    const auto& path = fileOf<Node>();
    const auto fileBytes = std::filesystem::file_size(path);
    std::vector<char> buffer(fileBytes);
    for (auto _ : state) readWhole(path, buffer);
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
    return bench::runBenchmarks(argc, argv, registerAll);
}
