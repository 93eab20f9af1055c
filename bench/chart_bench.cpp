// The charts of the whole tree: kantelvo's wall chart of 100,000 persons and saldoma's treemap
// of an account tree of 1,000,000 nodes, the layout (text measured, boxes placed) and the
// writing of each kind of file apart, and the layout of a treemap of a million accounts.
// Together each should take at most 2 s.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench_support.h"
#include "bench_trees.h"
#include "exchange/chart_files.h"
#include "exchange/family_chart.h"
#include "exchange/money_chart.h"

namespace {

using namespace exchange;

const bench::BuiltTree<tree::PersonNode>& family() {
    static const bench::BuiltTree<tree::PersonNode> made = bench::makeFamily(100'000);
    return made;
}

bench::BuiltTree<tree::AccountNode>& accountTree() {
    static bench::BuiltTree<tree::AccountNode> made = bench::makeAccounts(1'000'000);
    return made;
}

// A million accounts: a hundred under the root, a hundred in each of those and a hundred in each
// of those (half income, half expenses), and a receipt in every tenth of the deepest.
bench::BuiltTree<tree::AccountNode>& manyAccounts() {
    static bench::BuiltTree<tree::AccountNode> made = [] {
        bench::BuiltTree<tree::AccountNode> tree;
        tree::clearAccountNode(tree.blank, 1, 1);
        tree.nodes.resize(1 + 100 + 100 * 100 + 100 * 100 * 99 + 100 * 100 * 10);
        std::size_t next = 0;
        auto make = [&](tree::AccountNode* parent, std::int16_t mark, const std::string& title,
                        double sum) -> tree::AccountNode& {
            tree::AccountNode& node = tree.nodes[next++];
            tree::clearAccountNode(node, 1 + next % 28, 1 + next % 12);
            node.receiptNumber = mark;
            node.title = core::toNameField(title);
            node.sum = tree::fromDouble(sum).value();
            if (parent) tree::linkAsFirstChild(*parent, node);
            return node;
        };
        tree::AccountNode& root = make(nullptr, tree::incomeAccountMark, "HOUSEHOLD", 0);
        for (int top = 0; top < 100; ++top) {
            const std::int16_t mark = top < 50 ? tree::incomeAccountMark : tree::expenseAccountMark;
            tree::AccountNode& first = make(&root, mark, "ACCOUNT " + std::to_string(top), 0);
            for (int middle = 0; middle < 100; ++middle) {
                tree::AccountNode& second =
                    make(&first, mark, "GROUP " + std::to_string(middle), 0);
                for (int leaf = 0; leaf < 99; ++leaf) {
                    tree::AccountNode& third =
                        make(&second, mark, "ITEM " + std::to_string(leaf), 0);
                    if (leaf % 10 == 0)
                        make(&third, static_cast<std::int16_t>(1 + next % 30000), "RECEIPT",
                             1 + static_cast<double>(next % 5000) / 4);
                }
            }
        }
        return tree;
    }();
    return made;
}

// Each layout with a meter of its own, as a run of the program measures every word afresh; the
// writing then sets the words with the meter that measured them, as the program does.
FamilyChart familyLayout(TextMeter& meter) {
    return familyChart(family().nodes[0],
                       {std::nullopt, std::nullopt, core::Language::english, "4.1.2027"}, meter);
}

MoneyChart moneyLayout(TextMeter& meter) {
    return moneyChart(accountTree().nodes[0], {2026, core::Language::english, "4.1.2027"}, meter);
}

void familyChartLayout(benchmark::State& state) {
    for (auto _ : state) {
        TextMeter meter;
        benchmark::DoNotOptimize(familyLayout(meter).persons);
    }
}

void moneyChartLayout(benchmark::State& state) {
    for (auto _ : state) {
        TextMeter meter;
        benchmark::DoNotOptimize(moneyLayout(meter).areasDrawn);
    }
}

void manyAccountsLayout(benchmark::State& state) {
    for (auto _ : state) {
        TextMeter meter;
        benchmark::DoNotOptimize(
            moneyChart(manyAccounts().nodes[0], {2026, core::Language::english, "4.1.2027"}, meter)
                .areasDrawn);
    }
}

void write(benchmark::State& state, const Scene& scene, ChartFormat format, const char* name,
           double smallestText, TextMeter& meter) {
    bench::ScratchDirectory scratch{"chart-bench"};
    const std::string path = (scratch.path() / name).string();
    for (auto _ : state)
        if (!writeChart(scene, path, format, {std::nullopt, smallestText, "bench", &meter})
                 .error.empty())
            std::abort();
}

// The charts the writing benchmarks write, laid out once before anything is timed.
struct Laidout {
    TextMeter familyMeter, moneyMeter;
    FamilyChart family = familyLayout(familyMeter);
    MoneyChart money = moneyLayout(moneyMeter);
};

Laidout& laidOut() {
    static Laidout charts;
    return charts;
}

void familyChartWrite(benchmark::State& state, ChartFormat format, const char* name) {
    write(state, laidOut().family.scene, format, name, chartNameSize, laidOut().familyMeter);
}

void moneyChartWrite(benchmark::State& state, ChartFormat format, const char* name) {
    write(state, laidOut().money.scene, format, name, moneyChartLegibleSize, laidOut().moneyMeter);
}

// The treemap of a million accounts, laid out once before anything is timed.
struct ManyAccountsChart {
    TextMeter meter;
    MoneyChart chart =
        moneyChart(manyAccounts().nodes[0], {2026, core::Language::english, "4.1.2027"}, meter);
};

ManyAccountsChart& manyAccountsChart() {
    static ManyAccountsChart made;
    return made;
}

void manyAccountsWrite(benchmark::State& state, ChartFormat format, const char* name) {
    write(state, manyAccountsChart().chart.scene, format, name, moneyChartLegibleSize,
          manyAccountsChart().meter);
}

void registerAll() {
    laidOut();  // the trees and the charts to write are made before anything is timed
    manyAccountsChart();
    auto add = [](const char* name, auto run) {
        benchmark::RegisterBenchmark(name, run)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(1.0);
    };
    add("family_chart_100k/layout", familyChartLayout);
    add("family_chart_100k/write_svg",
        [](benchmark::State& s) { familyChartWrite(s, ChartFormat::svg, "c.svg"); });
    add("family_chart_100k/write_pdf",
        [](benchmark::State& s) { familyChartWrite(s, ChartFormat::pdf, "c.pdf"); });
    add("family_chart_100k/write_png",
        [](benchmark::State& s) { familyChartWrite(s, ChartFormat::png, "c.png"); });
    add("money_chart_1m/layout", moneyChartLayout);
    add("money_chart_1m/write_svg",
        [](benchmark::State& s) { moneyChartWrite(s, ChartFormat::svg, "m.svg"); });
    add("money_chart_1m/write_pdf",
        [](benchmark::State& s) { moneyChartWrite(s, ChartFormat::pdf, "m.pdf"); });
    add("money_chart_1m/write_png",
        [](benchmark::State& s) { moneyChartWrite(s, ChartFormat::png, "m.png"); });
    add("money_chart_1m_accounts/layout", manyAccountsLayout);
    add("money_chart_1m_accounts/write_svg",
        [](benchmark::State& s) { manyAccountsWrite(s, ChartFormat::svg, "a.svg"); });
    add("money_chart_1m_accounts/write_pdf",
        [](benchmark::State& s) { manyAccountsWrite(s, ChartFormat::pdf, "a.pdf"); });
    add("money_chart_1m_accounts/write_png",
        [](benchmark::State& s) { manyAccountsWrite(s, ChartFormat::png, "a.png"); });
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv, registerAll);
}
