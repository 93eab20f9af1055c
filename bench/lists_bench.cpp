// The walks and orderings behind the lists, on 100,000 persons and on 100,000 accounts and
// receipts, without the pauses, page prompts and screen writes of the commands: each should
// take at most 100 ms.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "accounts/branch_report.h"
#include "accounts/entry_list.h"
#include "accounts/list_line.h"
#include "bench_trees.h"
#include "core/program_state.h"
#include "genealogy/descendant_report.h"
#include "genealogy/name_lists.h"
#include "genealogy/name_tables.h"
#include "tree/tree_walk.h"

namespace {

using tree::AccountNode;
using tree::PersonNode;

// These benchmarks build one large family and one large household, then time a single list
// operation over them per benchmark. A benchmark first calls family() or accountsRoot(), which
// resets the program state and hangs its tree back on it, and only then enters the timed loop. The
// library may call a benchmark function several times while it settles on an iteration count, so
// the trees are static and built once.
constexpr std::size_t persons = 100'000;
constexpr std::size_t accountNodes = 100'000;

// The benchmark family, every third person dead, as the root of the program's tree.
bench::BuiltTree<PersonNode>& family() {
    // The lambda hands its tree over without copying the node vector. The links between persons
    // point into that vector, so a copy would leave them pointing at the old nodes.
    static bench::BuiltTree<PersonNode> built = [] {
        bench::BuiltTree<PersonNode> made = bench::makeFamily(persons);
        // Starts at index 0, so the root is dead too: 33,334 of the 100,000 persons are marked and
        // 66,666 stay living.
        for (std::size_t i = 0; i < made.nodes.size(); i += 3)
            made.nodes[i].dateOfDeath.set("1.1.1950");
        return made;
    }();
    core::resetState(core::Program::kantelvo);
    core::state().persons.treeRoot = &built.nodes[0];
    return built;
}

void nameTables(benchmark::State& state) {
    family();
    for (auto _ : state) {
        genealogy::buildNameTables();
        benchmark::DoNotOptimize(core::state().nameTable.data());
    }
}

void livingSelection(benchmark::State& state) {
    family();
    // Comes after family(), which has just reset the state, and stays outside the loop so that
    // only the selection is timed.
    genealogy::buildNameTables();
    for (auto _ : state) benchmark::DoNotOptimize(genealogy::livingPersonsInTableOrder());
}

void partNameMatching(benchmark::State& state) {
    PersonNode* root = &family().nodes[0];
    // The family's names are "PERSON " and an index, so the part spans the word and the number:
    // PERSON 12 and PERSON 1200 contain it, PERSON 21 does not.
    const core::NameField part = core::toNameField("SON 12");
    std::size_t matches = 0;
    for (auto _ : state) {
        // Starts again in each iteration, so the counter shows the matches of one walk, not a sum
        // over all iterations.
        matches = 0;
        tree::forEachPreorder(root, [&](const PersonNode& person) {
            if (genealogy::containsPart(person.name, part, 5)) ++matches;
        });
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = static_cast<double>(matches);
}

void descendantWalk(benchmark::State& state) {
    PersonNode* root = &family().nodes[0];
    for (auto _ : state) {
        std::size_t characters = 0;
        tree::walkPreorderWithDepthUntil(root, [&](const PersonNode& person, int depth) {
            const genealogy::BranchLine line = genealogy::branchLine(person, depth);
            characters += line.indentedName.size() + line.dates.size() + line.printed.size();
            // False lets the walk go on to the next person. The summed lengths give the built
            // lines a use, so they are not optimized away.
            return false;
        });
        benchmark::DoNotOptimize(characters);
    }
}

// The benchmark household as the root of saldoma's tree.
AccountNode* accountsRoot() {
    // With 100,000 nodes, the root, 10 accounts and 1,000 sub-accounts take 1,011, which leaves
    // 98,989 receipts, about 99 in each sub-account.
    static bench::BuiltTree<AccountNode> built = bench::makeAccounts(accountNodes);
    core::resetState(core::Program::saldoma);
    core::state().accounts.treeRoot = &built.nodes[0];
    return &built.nodes[0];
}

void listOfEveryNode(benchmark::State& state) {
    AccountNode* root = accountsRoot();
    for (auto _ : state) {
        std::size_t characters = 0;
        tree::forEachPreorder(root, [&](const AccountNode& node) {
            characters += accounts::listLineText(node).size();
        });
        benchmark::DoNotOptimize(characters);
    }
}

// Receipt numbers start again after 30000, so the ordering meets ties: numbers up to 8989 occur
// four times, the higher ones three times.
void entryOrder(benchmark::State& state) {
    AccountNode* root = accountsRoot();
    for (auto _ : state) benchmark::DoNotOptimize(accounts::entriesInNumberOrder(root, true));
}

void accountBranchWalk(benchmark::State& state) {
    AccountNode* root = accountsRoot();
    for (auto _ : state) {
        std::size_t characters = 0;
        tree::walkPreorderWithDepthUntil(root, [&](const AccountNode& node, int depth) {
            characters += accounts::branchReportLine(node, depth).size();
            return false;
        });
        benchmark::DoNotOptimize(characters);
    }
}

// The given name replaces the function's in the report and in --benchmark_filter, so the prefix
// persons_100k/ selects this group.
BENCHMARK(nameTables)->Name("persons_100k/buildNameTables")->Unit(benchmark::kMillisecond);
BENCHMARK(livingSelection)
    ->Name("persons_100k/living_list_selection")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(partNameMatching)->Name("persons_100k/part_name_matching")->Unit(benchmark::kMillisecond);
BENCHMARK(descendantWalk)
    ->Name("persons_100k/descendant_report_walk")
    ->Unit(benchmark::kMillisecond);

BENCHMARK(listOfEveryNode)
    ->Name("accounts_100k/list_all_nodes_walk")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(entryOrder)->Name("accounts_100k/entries_by_number_order")->Unit(benchmark::kMillisecond);
BENCHMARK(accountBranchWalk)
    ->Name("accounts_100k/branch_report_walk")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
