#pragma once
// A picture of where the money went: the accounts as a treemap, the expense side and the
// income side each in proportion to its total and each account's rectangle in proportion to
// what it holds, and below it each month's expenses and income as bars stacked by the
// accounts under the root.
#include <cstddef>
#include <string>

#include "core/program_state.h"
#include "exchange/chart_scene.h"
#include "exchange/chart_text.h"
#include "tree/nodes.h"

namespace exchange {

struct MoneyChartOptions {
    int defaultYear = 0;  // of a receipt's date without a year
    core::Language language = core::Language::english;
    std::string today;  // "4.1.2027", for the heading
};

struct MoneyChart {
    Scene scene;
    std::string rootTitle;  // UTF-8, without the blanks at its end
    std::size_t accounts = 0, receipts = 0;
    std::size_t areasDrawn = 0;  // accounts with more than nothing in them
    std::size_t undated = 0;     // receipts whose date is no date, in no month
    std::size_t months = 0;
    long long expenseCents = 0, incomeCents = 0;  // what the two sides hold
};

inline constexpr double moneyChartSmallestText = 5.5;
// The size a paper may scale the chart's labels down from, as to 6 points: the areas and bars
// still read at half their size, and the labels are sized to their areas anyway.
inline constexpr double moneyChartLegibleSize = 12;

// The sums of the tree's accounts are worked out afresh first, as the program keeps them.
MoneyChart moneyChart(tree::AccountNode& root, const MoneyChartOptions& options, TextMeter& meter);

}  // namespace exchange
