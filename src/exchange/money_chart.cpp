#include "exchange/money_chart.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "accounts/account_sums.h"
#include "accounts/sum_format.h"
#include "exchange/day_month_dates.h"
#include "exchange/journal_amounts.h"
#include "exchange/outside_text.h"
#include "exchange/treemap.h"
#include "tree/tree_walk.h"

namespace exchange {
namespace {

using tree::AccountNode;

constexpr std::uint32_t none = 0xFFFFFFFF;
constexpr double margin = 20;
constexpr double mapHeight = 560, smallestWidth = 900;
constexpr double barsHeight = 220, barWidth = 30, barGap = 4, monthGap = 14;
constexpr double headingSize = 16, sideSize = 11, labelSizes[] = {9, 7, moneyChartSmallestText};
constexpr double inset = 1.5;  // between an account's edge and the accounts inside it
constexpr int mostMonthsInRange = 240;
constexpr std::size_t mostInLegend = 24;
constexpr ChartColour black{0, 0, 0}, white{255, 255, 255}, axisGrey{110, 110, 110},
    containerGrey{96, 96, 96};

// Twelve colours told apart on paper and on a screen, one for each account under the root.
constexpr ChartColour topColours[] = {{31, 119, 180},  {255, 127, 14},  {44, 160, 44},
                                      {214, 39, 40},   {148, 103, 189}, {140, 86, 75},
                                      {227, 119, 194}, {0, 128, 128},   {188, 189, 34},
                                      {23, 190, 207},  {57, 59, 121},   {173, 73, 74}};

ChartColour shadeOf(std::size_t top, int depth) {
    const ChartColour base = topColours[top % std::size(topColours)];
    const double toWhite = std::min(0.7, 0.18 * depth);
    auto mix = [&](std::uint8_t component) {
        return static_cast<std::uint8_t>(component + (255 - component) * toWhite);
    };
    return {mix(base.red), mix(base.green), mix(base.blue)};
}

long long centsOf(const AccountNode& node) {
    return std::llround(tree::toDouble(node.sum) * 100);
}

enum Side { expenseSide = 0, incomeSide = 1 };

Side sideOf(const AccountNode& account) {
    return account.receiptNumber == tree::expenseAccountMark ? expenseSide : incomeSide;
}

// A rectangle of the treemap: an account, or the receipts that lie in the root itself.
struct Area {
    const AccountNode* node;
    std::uint32_t parent;  // none for an area directly on its side
    Side side;
    int depth;                // below the area on its side
    std::uint32_t group = 0;  // the area whose colour it has
    int shade = 0;            // its depth below that area
    bool container = false;   // an area alone on its level, drawn in grey around the groups
    long long own = 0;        // the receipts directly in it, in cents
    long long weight = 0;     // with those of the areas inside it
    ChartRect rect;
    std::vector<std::uint32_t> inside;
};

Area newArea(const AccountNode* node, std::uint32_t parent, Side side, int depth) {
    Area area{};
    area.node = node;
    area.parent = parent;
    area.side = side;
    area.depth = depth;
    return area;
}

struct Receipt {
    const AccountNode* node;
    std::uint32_t area;
};

std::string titleOf(const AccountNode& node) {
    return glyphsAsUtf8(withoutOuterBlanks(core::nameFieldView(node.title)));
}

std::string sumText(const AccountNode& node) {
    std::string sum = accounts::formatSum(node.sum);
    sum.erase(0, sum.find_first_not_of(' '));
    return sum;
}

class MoneyChartMaker {
  public:
    MoneyChartMaker(AccountNode& root, const MoneyChartOptions& options, TextMeter& meter)
        : root_(root), options_(options), meter_(meter) {}

    MoneyChart make() {
        chart_.rootTitle = titleOf(root_);
        collect();
        weigh();
        group();
        const double months = monthColumns();
        width_ = std::max(smallestWidth, months * (2 * barWidth + barGap + monthGap));
        const double top = heading();
        layOutSides({margin, top, width_, mapHeight});
        drawAreas();
        drawBars(top + mapHeight + 2 * margin);
        chart_.scene.width = width_ + 2 * margin;
        return std::move(chart_);
    }

  private:
    bool finnish() const { return options_.language == core::Language::finnish; }

    // The sums afresh, from the leaves up; then an area for every account and the receipts
    // under each.
    void collect() {
        std::vector<AccountNode*> preorder;
        tree::forEachPreorder(&root_, [&](AccountNode& node) { preorder.push_back(&node); });
        for (auto node = preorder.rbegin(); node != preorder.rend(); ++node)
            if (accounts::isAccount(**node)) (*node)->sum = accounts::accountTotal(**node);
        std::map<const AccountNode*, std::uint32_t> areaOf;
        for (AccountNode* node : preorder) {
            if (!accounts::isAccount(*node)) ++chart_.receipts;
            if (node == &root_) {
                if (accounts::isAccount(*node)) ++chart_.accounts;
                continue;
            }
            const AccountNode& parent = *node->parent;
            // What lies below an entry counts in no account's sum: an account there is drawn on
            // its own, an entry there is not drawn.
            if (!accounts::isAccount(*node)) {
                if (&parent == &root_ || accounts::isAccount(parent))
                    receipts_.push_back({node, none});
                continue;
            }
            ++chart_.accounts;
            const Side side = sideOf(*node);
            // An account of the other kind than the one it lies in, as income inside an
            // expense account, is an area of its own on its own side.
            const bool onItsSide =
                &parent == &root_ || !accounts::isAccount(parent) || sideOf(parent) != side;
            const std::uint32_t parentArea = onItsSide ? none : areaOf.at(&parent);
            const std::uint32_t index = static_cast<std::uint32_t>(areas_.size());
            if (onItsSide)
                areas_.push_back(newArea(node, parentArea, side, 0));
            else
                areas_.push_back(newArea(node, parentArea, side, areas_[parentArea].depth + 1));
            if (!onItsSide) areas_[parentArea].inside.push_back(index);
            areaOf.emplace(node, index);
        }
        for (Receipt& receipt : receipts_) {
            const AccountNode* account = receipt.node->parent;
            if (account == &root_) {
                if (rootArea_ == none) {
                    rootArea_ = static_cast<std::uint32_t>(areas_.size());
                    areas_.push_back(newArea(&root_, none, sideOf(root_), 0));
                }
                receipt.area = rootArea_;
            } else {
                receipt.area = areaOf.at(account);
            }
            areas_[receipt.area].own += centsOf(*receipt.node);
        }
    }

    // Each area holds its own receipts and the areas inside it; the areas come after the area
    // they lie in, so the last are done first.
    void weigh() {
        for (Area& area : areas_) area.weight = area.own;
        for (std::size_t at = areas_.size(); at-- > 0;)
            if (areas_[at].parent != none) areas_[areas_[at].parent].weight += areas_[at].weight;
        for (const Area& area : areas_)
            if (area.parent == none && area.weight > 0)
                (area.side == expenseSide ? chart_.expenseCents : chart_.incomeCents) +=
                    area.weight;
    }

    // The colours go to the areas of each side, or, where a side holds one area alone (as
    // "EXPENSES" holding all the expense accounts), to the areas inside it.
    void group() {
        std::vector<std::uint32_t> level[2];
        for (std::uint32_t at = 0; at < areas_.size(); ++at)
            if (areas_[at].parent == none && areas_[at].weight > 0)
                level[areas_[at].side].push_back(at);
        for (std::vector<std::uint32_t>& groups : level) {
            while (groups.size() == 1) {
                Area& alone = areas_[groups[0]];
                std::vector<std::uint32_t> inside;
                for (std::uint32_t at : alone.inside)
                    if (areas_[at].weight > 0) inside.push_back(at);
                if (inside.empty()) break;
                alone.container = true;
                groups = std::move(inside);
            }
            for (std::uint32_t at : groups) groupColours_.emplace(at, groupColours_.size());
        }
        for (std::uint32_t at = 0; at < areas_.size(); ++at) {
            Area& area = areas_[at];
            area.group = at;
            if (groupColours_.count(at) || area.container || area.parent == none) continue;
            const Area& parent = areas_[area.parent];
            if (parent.container) continue;
            area.group = parent.group;
            area.shade = parent.shade + 1;
        }
    }

    ChartColour colourOf(const Area& area) const {
        const auto colour = groupColours_.find(area.group);
        if (colour == groupColours_.end()) return containerGrey;
        return shadeOf(colour->second, area.shade);
    }

    double heading() {
        Scene& scene = chart_.scene;
        const std::string title =
            chart_.rootTitle + "   " + (finnish() ? "menot: " : "expenses: ") +
            centsText(chart_.expenseCents) + (finnish() ? "   tulot: " : "   income: ") +
            centsText(chart_.incomeCents) + "   " + options_.today;
        const double baseline = margin + meter_.ascent(headingSize);
        scene.addText(margin, baseline, title, headingSize, meter_.width(title, headingSize, true),
                      true, black);
        return baseline + meter_.descent(headingSize) + 2 * meter_.ascent(sideSize) + 6;
    }

    void layOutSides(const ChartRect& map) {
        const double total = static_cast<double>(chart_.expenseCents + chart_.incomeCents);
        const double expenseWidth =
            total > 0 ? map.width * static_cast<double>(chart_.expenseCents) / total : 0;
        const ChartRect sides[2] = {
            {map.x, map.y, expenseWidth, map.height},
            {map.x + expenseWidth, map.y, map.width - expenseWidth, map.height}};
        for (Side side : {expenseSide, incomeSide}) {
            const std::string name = side == expenseSide ? (finnish() ? "MENOT " : "EXPENSES ")
                                                         : (finnish() ? "TULOT " : "INCOME ");
            const std::string label =
                name + centsText(side == expenseSide ? chart_.expenseCents : chart_.incomeCents);
            const double labelWidth = meter_.width(label, sideSize, true);
            if (sides[side].width >= labelWidth || total <= 0)
                chart_.scene.addText(sides[side].x, map.y - 4, label, sideSize, labelWidth, true,
                                     black);
            std::vector<std::uint32_t> onSide;
            for (std::uint32_t at = 0; at < areas_.size(); ++at)
                if (areas_[at].parent == none && areas_[at].side == side) onSide.push_back(at);
            place(onSide, sides[side], 0);
        }
        // Then the areas inside each, from the outside in.
        for (std::uint32_t at = 0; at < areas_.size(); ++at) {
            const Area& area = areas_[at];
            if (area.inside.empty() || area.weight <= 0) continue;
            ChartRect room{area.rect.x + inset, area.rect.y + inset, area.rect.width - 2 * inset,
                           area.rect.height - 2 * inset};
            // Room for the account's own label above the accounts inside it.
            const double labelLine = meter_.ascent(labelSizes[0]) + meter_.descent(labelSizes[0]);
            if (room.height > 4 * labelLine) {
                room.y += labelLine;
                room.height -= labelLine;
            }
            place(area.inside, room, std::max<long long>(0, area.own));
        }
    }

    // Rectangles in proportion to the areas' weights within `room`, with `rest` left for the
    // receipts of the area around them.
    void place(const std::vector<std::uint32_t>& which, const ChartRect& room, long long rest) {
        std::vector<double> weights;
        weights.reserve(which.size() + 1);
        for (std::uint32_t at : which) weights.push_back(static_cast<double>(areas_[at].weight));
        if (rest > 0) weights.push_back(static_cast<double>(rest));
        const std::vector<ChartRect> rects = squarified(weights, room);
        for (std::size_t at = 0; at < which.size(); ++at) areas_[which[at]].rect = rects[at];
    }

    void drawAreas() {
        Scene& scene = chart_.scene;
        for (const Area& area : areas_) {
            if (area.weight <= 0 || area.rect.width <= 0 || area.rect.height <= 0) continue;
            ++chart_.areasDrawn;
            const ChartColour fill = colourOf(area);
            scene.addBox(area.rect, fill, white, 0.5);
            label(area, fill);
        }
    }

    // The title and the sum in the largest size that fits: on two lines, or on one.
    void label(const Area& area, ChartColour fill) {
        const std::string title = titleOf(*area.node);
        // The sum of the root's own receipts is theirs; an account's is what it holds.
        const std::string sum = area.node == &root_ ? centsText(area.own) : sumText(*area.node);
        const ChartRect& rect = area.rect;
        const double room = rect.width - 2 * inset;
        for (double size : labelSizes) {
            const double line = meter_.ascent(size) + meter_.descent(size);
            // Every letter is wider than a fifth of its size: most rectangles of a large tree
            // are ruled out before anything is measured.
            if (line > rect.height - inset || (title.size() + 1) * size * 0.2 > room) continue;
            const double titleWidth = meter_.width(title, size, true);
            const double sumWidth = meter_.width(sum, size, false);
            const double lightness = 0.3 * fill.red + 0.59 * fill.green + 0.11 * fill.blue;
            const ChartColour ink = lightness > 150 ? black : white;
            const double baseline = rect.y + inset + meter_.ascent(size);
            if (titleWidth <= room && sumWidth <= room && 2 * line <= rect.height - inset &&
                area.inside.empty()) {
                chart_.scene.addText(rect.x + inset, baseline, title, size, titleWidth, true, ink);
                chart_.scene.addText(rect.x + inset, baseline + line, sum, size, sumWidth, false,
                                     ink);
                return;
            }
            const double blank = meter_.width(" ", size, false);
            if (titleWidth + blank + sumWidth <= room) {
                chart_.scene.addText(rect.x + inset, baseline, title, size, titleWidth, true, ink);
                chart_.scene.addText(rect.x + inset + titleWidth + blank, baseline, sum, size,
                                     sumWidth, false, ink);
                return;
            }
        }
    }

    // The months the bars show: every month from the first dated receipt's to the last's, or
    // when that is more than twenty years only those with receipts.
    double monthColumns() {
        for (const Receipt& receipt : receipts_) {
            auto date = readDayMonthDate(receipt.node->date.text());
            if (date && !date->year && date->day > daysInMonth(date->month, options_.defaultYear))
                date.reset();
            if (!date) {
                ++chart_.undated;
                continue;
            }
            const long month = date->year.value_or(options_.defaultYear) * 12L + date->month - 1;
            const Area& area = areas_[receipt.area];
            monthly_[month][{area.side, area.group}] += centsOf(*receipt.node);
        }
        if (monthly_.empty()) return 0;
        const long first = monthly_.begin()->first, last = monthly_.rbegin()->first;
        if (last - first < mostMonthsInRange)
            for (long month = first; month <= last; ++month) monthly_[month];
        chart_.months = monthly_.size();
        return static_cast<double>(monthly_.size());
    }

    void drawBars(double top) {
        Scene& scene = chart_.scene;
        const double totalSize = 6, axisSize = 7;
        const double totalLine = meter_.ascent(totalSize) + meter_.descent(totalSize);
        const double bottom = top + totalLine + barsHeight;
        long long tallest = 1;
        for (const auto& [month, parts] : monthly_) {
            long long stacks[2] = {0, 0};
            for (const auto& [key, cents] : parts) stacks[key.first] += std::max(0LL, cents);
            tallest = std::max({tallest, stacks[0], stacks[1]});
        }
        const double perCent = barsHeight / static_cast<double>(tallest);
        scene.addLine({{margin, bottom}, {margin + width_, bottom}}, axisGrey, 0.6);
        double x = margin;
        for (const auto& [month, parts] : monthly_) {
            for (Side side : {expenseSide, incomeSide}) {
                const double left = x + (side == expenseSide ? 0 : barWidth + barGap);
                double y = bottom;
                long long total = 0;
                for (const auto& [key, cents] : parts) {
                    if (key.first != side) continue;
                    total += cents;
                    if (cents <= 0) continue;
                    const double height = static_cast<double>(cents) * perCent;
                    scene.addBox({left, y - height, barWidth, height}, colourOf(areas_[key.second]),
                                 white, 0.3);
                    y -= height;
                }
                const std::string text = centsText(total);
                const double width = meter_.width(text, totalSize, false);
                scene.addText(left + (barWidth - width) / 2, y - 2 - meter_.descent(totalSize),
                              text, totalSize, width, false, black);
            }
            const std::string name =
                std::to_string(month % 12 + 1) + "." + std::to_string(month / 12);
            const double width = meter_.width(name, axisSize, false);
            scene.addText(x + barWidth + barGap / 2 - width / 2,
                          bottom + 2 + meter_.ascent(axisSize), name, axisSize, width, false,
                          black);
            x += 2 * barWidth + barGap + monthGap;
        }
        chart_.scene.height =
            legend(bottom + 4 + 2 * (meter_.ascent(axisSize) + meter_.descent(axisSize))) + margin;
    }

    // The colours of the largest groups, with their titles; the bars of each
    // month stand expenses first, then income.
    double legend(double top) {
        Scene& scene = chart_.scene;
        const double size = 8, line = meter_.ascent(size) + meter_.descent(size);
        const std::string key = finnish()
                                    ? "Kuukausittain: menot vasemmalla, tulot oikealla."
                                    : "Each month: expenses on the left, income on the right.";
        scene.addText(margin, top + meter_.ascent(size), key, size, meter_.width(key, size, false),
                      false, black);
        std::vector<std::uint32_t> tops;
        for (const auto& [at, colour] : groupColours_) tops.push_back(at);
        std::stable_sort(tops.begin(), tops.end(), [&](std::uint32_t a, std::uint32_t b) {
            return areas_[a].weight > areas_[b].weight;
        });
        if (tops.size() > mostInLegend) tops.resize(mostInLegend);
        double x = margin, y = top + line + 4;
        for (std::uint32_t at : tops) {
            const std::string title = titleOf(*areas_[at].node);
            const double width = meter_.width(title, size, false);
            if (x + line + 4 + width > margin + width_ && x > margin) {
                x = margin;
                y += line + 4;
            }
            scene.addBox({x, y, line, line}, colourOf(areas_[at]), white, 0);
            scene.addText(x + line + 3, y + meter_.ascent(size), title, size, width, false, black);
            x += line + 3 + width + 14;
        }
        return y + line;
    }

    AccountNode& root_;
    const MoneyChartOptions& options_;
    TextMeter& meter_;
    MoneyChart chart_;
    std::vector<Area> areas_;
    std::vector<Receipt> receipts_;
    std::uint32_t rootArea_ = none;
    std::map<std::uint32_t, std::size_t> groupColours_;  // of the areas that have colours
    double width_ = smallestWidth;
    // The cents of each month, by side and the area on that side that they lie in.
    std::map<long, std::map<std::pair<int, std::uint32_t>, long long>> monthly_;
};

}  // namespace

MoneyChart moneyChart(AccountNode& root, const MoneyChartOptions& options, TextMeter& meter) {
    return MoneyChartMaker(root, options, meter).make();
}

}  // namespace exchange
