// The card screens, on 100,000 persons and on 100,000 accounts and receipts: opening the
// person card screen (the name tables and the list built), the card of each tree's root with
// every node below it, also of the root of a chain of 100,000 generations, and the
// consanguinity check's walk, without the screen writes and pauses of the commands. Target: at
// most 100 ms each.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "accounts/account_card.h"
#include "accounts/title_index.h"
#include "bench_trees.h"
#include "core/program_state.h"
#include "genealogy/consanguinity.h"
#include "genealogy/name_tables.h"
#include "genealogy/person_card.h"

namespace {

using tree::AccountNode;
using tree::PersonNode;

constexpr std::size_t treeNodes = 100'000;

PersonNode& familyRoot() {
    static bench::BuiltTree<PersonNode> built = bench::makeFamily(treeNodes);
    core::resetState(core::Program::kantelvo);
    core::state().persons.treeRoot = &built.nodes[0];
    return built.nodes[0];
}

AccountNode& accountsRoot() {
    static bench::BuiltTree<AccountNode> built = bench::makeAccounts(treeNodes);
    core::resetState(core::Program::saldoma);
    core::state().accounts.treeRoot = &built.nodes[0];
    return built.nodes[0];
}

void personCardScreenOpening(benchmark::State& state) {
    familyRoot();
    for (auto _ : state) {
        genealogy::buildNameTables();
        benchmark::DoNotOptimize(genealogy::personCardList());
    }
}

void personCardOfTheRoot(benchmark::State& state) {
    const PersonNode& root = familyRoot();
    for (auto _ : state) benchmark::DoNotOptimize(genealogy::personCardLines(root));
}

// The deepest card: every generation of a chain below its root, each line cut at the card's
// width however deep its indentation goes.
void personCardOfAChainsRoot(benchmark::State& state) {
    static bench::BuiltTree<PersonNode> chain = bench::makeChain(treeNodes);
    for (auto _ : state) benchmark::DoNotOptimize(genealogy::personCardLines(chain.nodes[0]));
}

void consanguinityCheckWalk(benchmark::State& state) {
    const PersonNode& root = familyRoot();
    for (auto _ : state) benchmark::DoNotOptimize(genealogy::checkBranch(&root));
}

void accountCardScreenOpening(benchmark::State& state) {
    accountsRoot();
    for (auto _ : state) {
        accounts::buildTitleIndex();
        benchmark::DoNotOptimize(accounts::accountCardList());
    }
}

void accountCardOfTheRoot(benchmark::State& state) {
    const AccountNode& root = accountsRoot();
    for (auto _ : state) benchmark::DoNotOptimize(accounts::accountCardLines(root));
}

BENCHMARK(personCardScreenOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(personCardOfTheRoot)->Unit(benchmark::kMillisecond);
BENCHMARK(personCardOfAChainsRoot)->Unit(benchmark::kMillisecond);
BENCHMARK(consanguinityCheckWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(accountCardScreenOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(accountCardOfTheRoot)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
