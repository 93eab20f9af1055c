// The charts of the whole tree: kantelvo's wall chart of 100,000 persons and saldoma's treemap
// of an account tree of 1,000,000 nodes, the layout (text measured, boxes placed) and the
// writing of each kind of file apart. Together each should take at most 2 s.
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

void registerAll() {
    laidOut();  // the trees and the charts to write are made before anything is timed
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
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv, registerAll);
}
