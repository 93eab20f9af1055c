// The tidy tree and the squarified treemap as tables of small cases worked out by hand, and
// their rules over random trees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "exchange/tidy_tree.h"
#include "exchange/treemap.h"

namespace exchange {
namespace {

constexpr std::uint32_t root = noParent;

struct TidyCase {
    const char* name;
    std::vector<std::uint32_t> parents;
    std::vector<double> widths;
    std::vector<double> centres;
};

// Boxes of 10 with a gap of 2, so neighbours' centres stand 12 apart; worked out by hand.
TEST(TidyTree, PlacesSmallTreesWhereTheRulesPutThem) {
    const TidyCase cases[] = {
        {"one node", {root}, {10}, {5}},
        {"three children, the parent over the middle one",
         {root, 0, 0, 0},
         {10, 10, 10, 10},
         {17, 5, 17, 29}},
        // R, A with the children C and D, then B: B goes to A's right and nothing moves.
        {"a leaf beside a parent", {root, 0, 1, 1, 0}, {10, 10, 10, 10, 10}, {17, 11, 5, 17, 23}},
        // R, A with C D E, B with F G H: B's children push B right until F clears E.
        {"two families side by side",
         {root, 0, 1, 1, 1, 0, 5, 5, 5},
         std::vector<double>(9, 10),
         {35, 17, 5, 17, 29, 53, 41, 53, 65}},
        // Wide boxes keep their half widths apart: 30 and 10 stand (30 + 10) / 2 + 2 = 22 apart.
        {"boxes of different widths", {root, 0, 0}, {10, 30, 10}, {26, 15, 37}},
    };
    for (const TidyCase& c : cases) {
        const std::vector<double> centres = tidyCentres({c.widths, c.parents}, 2);
        ASSERT_EQ(centres.size(), c.centres.size()) << c.name;
        for (std::size_t at = 0; at < centres.size(); ++at)
            EXPECT_NEAR(centres[at], c.centres[at], 1e-9) << c.name << ", node " << at;
    }
}

// Between two large families the small ones in the middle are spread evenly, not pushed to
// one side: R with A (five children), B, C (leaves) and D (five children).
TEST(TidyTree, SpreadsSmallSubtreesEvenlyBetweenLargeOnes) {
    std::vector<std::uint32_t> parents{root, 0, 1, 1, 1, 1, 1, 0, 0, 0, 9, 9, 9, 9, 9};
    const std::vector<double> x =
        tidyCentres({std::vector<double>(parents.size(), 10), parents}, 2);
    EXPECT_NEAR(x[7] - x[1], x[8] - x[7], 1e-9);
    EXPECT_NEAR(x[8] - x[7], x[9] - x[8], 1e-9);
    EXPECT_GE(x[10] - x[6], 12 - 1e-9);  // the two families' children clear each other
}

struct RandomTree {
    std::vector<std::uint32_t> parents;
    std::vector<double> widths;
    std::vector<int> depths;
};

// A tree in preorder: each node's parent is one of the nodes on the path to the last one made.
RandomTree randomTree(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    RandomTree tree{{root}, {10}, {0}};
    std::vector<std::uint32_t> path{0};
    std::uniform_real_distribution<double> width(4, 60);
    for (std::uint32_t node = 1; node < size; ++node) {
        std::uniform_int_distribution<std::size_t> up(0, std::min<std::size_t>(path.size() - 1, 3));
        path.resize(path.size() - up(random));
        tree.parents.push_back(path.back());
        tree.widths.push_back(width(random));
        tree.depths.push_back(static_cast<int>(path.size()));
        path.push_back(node);
    }
    return tree;
}

TEST(TidyTree, KeepsItsRulesOnRandomTrees) {
    for (std::size_t size : {1, 2, 7, 60, 500, 10'000}) {
        const RandomTree tree = randomTree(size, static_cast<unsigned>(size));
        const std::vector<double> x = tidyCentres({tree.widths, tree.parents}, 3);
        // No two boxes of a row closer than their half widths and the gap.
        std::vector<std::vector<std::uint32_t>> rows;
        for (std::uint32_t node = 0; node < size; ++node) {
            rows.resize(std::max<std::size_t>(rows.size(), tree.depths[node] + 1));
            rows[tree.depths[node]].push_back(node);
        }
        for (const auto& row : rows)
            for (std::size_t at = 1; at < row.size(); ++at) {
                const std::uint32_t left = row[at - 1], right = row[at];
                EXPECT_GE(x[right] - x[left],
                          (tree.widths[left] + tree.widths[right]) / 2 + 3 - 1e-6)
                    << size << " nodes, row of " << left << " and " << right;
            }
        // Each parent centred over its first and last child, the leftmost box at 0.
        std::vector<std::uint32_t> first(size, root), last(size, root);
        for (std::uint32_t node = 1; node < size; ++node) {
            if (first[tree.parents[node]] == root) first[tree.parents[node]] = node;
            last[tree.parents[node]] = node;
        }
        double left = 1e300;
        for (std::uint32_t node = 0; node < size; ++node) {
            left = std::min(left, x[node] - tree.widths[node] / 2);
            if (first[node] != root) {
                EXPECT_NEAR(x[node], (x[first[node]] + x[last[node]]) / 2, 1e-6) << size;
            }
        }
        EXPECT_NEAR(left, 0, 1e-9);
    }
}

// A subtree laid out alone has the shape it has inside the whole tree.
TEST(TidyTree, DrawsASubtreeTheSameWhereverItStands) {
    const RandomTree tree = randomTree(3000, 77);
    const std::vector<double> whole = tidyCentres({tree.widths, tree.parents}, 3);
    for (std::uint32_t top : {1u, 40u, 700u}) {
        // The subtree of `top` is the run of nodes after it that are deeper than it.
        std::uint32_t end = top + 1;
        while (end < tree.parents.size() && tree.depths[end] > tree.depths[top]) ++end;
        TidyTree alone;
        for (std::uint32_t node = top; node < end; ++node) {
            alone.widths.push_back(tree.widths[node]);
            alone.parents.push_back(node == top ? root : tree.parents[node] - top);
        }
        const std::vector<double> own = tidyCentres(alone, 3);
        for (std::uint32_t node = top; node < end; ++node)
            EXPECT_NEAR(own[node - top] - own[0], whole[node] - whole[top], 1e-6) << top;
    }
}

TEST(TidyTree, LaysOutAChainAndAWideFamilyWithoutRecursion) {
    const std::size_t count = 100'000;
    std::vector<std::uint32_t> chain(count), family(count, 0);
    chain[0] = family[0] = root;
    for (std::uint32_t node = 1; node < count; ++node) chain[node] = node - 1;
    const std::vector<double> down = tidyCentres({std::vector<double>(count, 10), chain}, 2);
    EXPECT_TRUE(std::all_of(down.begin(), down.end(), [](double x) { return x == 5; }));
    const std::vector<double> wide = tidyCentres({std::vector<double>(count, 10), family}, 2);
    EXPECT_NEAR(wide[count - 1], 5 + 12.0 * (count - 2), 1e-6);
    EXPECT_NEAR(wide[0], (wide[1] + wide[count - 1]) / 2, 1e-6);
}

double areaOf(const ChartRect& rect) {
    return rect.width * rect.height;
}

bool overlap(const ChartRect& a, const ChartRect& b) {
    const double slack = 1e-6;
    return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width &&
           a.y + slack < b.y + b.height && b.y + slack < a.y + a.height;
}

TEST(Treemap, SplitsAsTheSquarifiedLayoutDoes) {
    // The paper's own example: 6, 6, 4, 3, 2, 2, 1 in a rectangle of 6 by 4. The two sixes take
    // the left half as a column, 4 and 3 a row at the top of what is left, then 2, 2 and 1 one
    // column each.
    const std::vector<double> weights{6, 6, 4, 3, 2, 2, 1};
    const std::vector<ChartRect> rects = squarified(weights, {0, 0, 6, 4});
    auto near = [](const ChartRect& got, ChartRect want) {
        return std::fabs(got.x - want.x) < 1e-9 && std::fabs(got.y - want.y) < 1e-9 &&
               std::fabs(got.width - want.width) < 1e-9 &&
               std::fabs(got.height - want.height) < 1e-9;
    };
    EXPECT_TRUE(near(rects[0], {0, 0, 3, 2}));
    EXPECT_TRUE(near(rects[1], {0, 2, 3, 2}));
    EXPECT_TRUE(near(rects[2], {3, 0, 12.0 / 7, 7.0 / 3}));
    EXPECT_TRUE(near(rects[3], {3 + 12.0 / 7, 0, 9.0 / 7, 7.0 / 3}));
    EXPECT_TRUE(near(rects[4], {3, 7.0 / 3, 1.2, 5.0 / 3}));
    EXPECT_TRUE(near(rects[6], {5.4, 7.0 / 3, 0.6, 5.0 / 3}));
    for (std::size_t at = 0; at < weights.size(); ++at)
        EXPECT_NEAR(areaOf(rects[at]), weights[at], 1e-9) << at;
}

TEST(Treemap, GivesNothingToWeightsOfNothing) {
    const std::vector<double> weights{0, -5, 3, NAN, 1};
    const std::vector<ChartRect> rects = squarified(weights, {10, 20, 8, 2});
    for (std::size_t at : {0, 1, 3}) EXPECT_EQ(areaOf(rects[at]), 0) << at;
    EXPECT_NEAR(areaOf(rects[2]), 12, 1e-9);
    EXPECT_NEAR(areaOf(rects[4]), 4, 1e-9);
    EXPECT_TRUE(squarified(std::vector<double>{}, {0, 0, 1, 1}).empty());
    EXPECT_EQ(areaOf(squarified(std::vector<double>{1}, {0, 0, 0, 5})[0]), 0);
}

TEST(Treemap, FillsItsAreaInProportionWithoutOverlapsOverRandomWeights) {
    std::mt19937 random(2027);
    for (std::size_t count : {1, 2, 5, 40, 300, 2000}) {
        std::lognormal_distribution<double> weight(0, 2);
        std::vector<double> weights(count);
        for (double& w : weights) w = weight(random);
        const ChartRect area{5, 7, 1000, 600};
        const std::vector<ChartRect> rects = squarified(weights, area);
        const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
        for (std::size_t at = 0; at < count; ++at) {
            // Within a pixel's worth of area of its share.
            EXPECT_NEAR(areaOf(rects[at]), weights[at] / total * areaOf(area), 1.0) << count;
            EXPECT_GE(rects[at].x, area.x - 1e-6);
            EXPECT_GE(rects[at].y, area.y - 1e-6);
            EXPECT_LE(rects[at].x + rects[at].width, area.x + area.width + 1e-6);
            EXPECT_LE(rects[at].y + rects[at].height, area.y + area.height + 1e-6);
        }
        for (std::size_t a = 0; a < count; ++a)
            for (std::size_t b = a + 1; b < count; ++b)
                ASSERT_FALSE(overlap(rects[a], rects[b])) << count << ": " << a << " and " << b;
    }
}

}  // namespace
}  // namespace exchange
