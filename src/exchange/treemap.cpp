/*
 * Divides a rectangle into boxes with areas in proportion to the weights. The usable weights are
 * sorted from the largest down and scaled to areas; each turn of the loop gathers one row, places
 * it along the shorter side and cuts it off the rectangle that is left.
 */
#include "exchange/treemap.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace exchange {
namespace {

// The worst aspect ratio of a row of areas from `smallest` to `largest` adding up to `sum`,
// laid along a side of length `side`.
double worstRatio(double smallest, double largest, double sum, double side) {
    // A box of area a is sum / side thick and a * side / sum long, so the largest and the smallest
    // area give the two extremes of the ratio.
    const double sideSquared = side * side, sumSquared = sum * sum;
    return std::max(sideSquared * largest / sumSquared, sumSquared / (sideSquared * smallest));
}

}  // namespace

std::vector<ChartRect> squarified(std::span<const double> weights, const ChartRect& area) {
    std::vector<ChartRect> placed(weights.size(), ChartRect{area.x, area.y, 0, 0});
    std::vector<std::size_t> order;
    double total = 0;
    for (std::size_t at = 0; at < weights.size(); ++at)
        if (weights[at] > 0 && std::isfinite(weights[at])) {
            // A NaN fails the comparison with 0 and is left out, as infinity is; their boxes keep
            // the empty default.
            order.push_back(at);
            total += weights[at];
        }
    if (order.empty() || area.width <= 0 || area.height <= 0 || !std::isfinite(total))
        return placed;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return weights[a] > weights[b]; });
    const double scale = area.width * area.height / total;
    ChartRect left = area;
    std::size_t start = 0;
    while (start < order.size()) {
        const double side = std::min(left.width, left.height);
        double sum = weights[order[start]] * scale;
        const double largest = sum;
        double smallest = sum;
        std::size_t end = start + 1;
        while (end < order.size()) {
            const double next = weights[order[end]] * scale;
            // Areas 4, 4 and 1 in a 3 by 3 square: the first alone has ratio 2.25, two together
            // 1.78, all three 9, so the row ends after two.
            if (worstRatio(std::min(smallest, next), largest, sum + next, side) >
                worstRatio(smallest, largest, sum, side))
                break;
            smallest = std::min(smallest, next);
            sum += next;
            ++end;
        }
        const bool last = end == order.size();
        // A row along the shorter side: a column at the left of a wide area, else a row at
        // its top.
        const bool column = left.width >= left.height;
        // The last row takes all the thickness left, and the last box of a row the rest of its
        // side, so that rounding leaves no strip uncovered.
        const double thickness =
            last ? (column ? left.width : left.height) : sum / (column ? left.height : left.width);
        double along = column ? left.y : left.x;
        for (std::size_t at = start; at < end; ++at) {
            const double length =
                at + 1 == end ? (column ? left.y + left.height : left.x + left.width) - along
                              : weights[order[at]] * scale / thickness;
            placed[order[at]] = column ? ChartRect{left.x, along, thickness, length}
                                       : ChartRect{along, left.y, length, thickness};
            along += length;
        }
        if (column) {
            left.x += thickness;
            left.width -= thickness;
        } else {
            left.y += thickness;
            left.height -= thickness;
        }
        start = end;
    }
    return placed;
}

}  // namespace exchange
