#include "accounts/account_sums.h"

#include <cmath>

#include "shell/sounds.h"
#include "tree/tree_walk.h"

namespace accounts {
namespace {

constexpr int levelTickHz = 200, levelTickMs = 30;

// Whole cents as a double: every whole number of cents below 2^53 is exact, and adding them
// stays exact while the total does; a long long would overflow on the largest real48 sums.
double centsOf(tree::Real48 sum) {
    return std::round(tree::toDouble(sum) * 100.0);
}

// The largest magnitude a real48 holds, for a total that went beyond it.
tree::Real48 largestSum(bool negative) {
    tree::Real48 largest{{255, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}};
    if (negative) largest.bytes[5] |= 0x80;
    return largest;
}

tree::Real48 sumOfCents(double cents) {
    if (cents == 0.0) return tree::Real48{};
    if (auto sum = tree::fromDouble(cents / 100.0)) return *sum;
    return largestSum(cents < 0.0);
}

double childrenCents(const tree::AccountNode& parent) {
    double total = 0.0;
    tree::forEachChild(parent,
                       [&](const tree::AccountNode& child) { total += centsOf(child.sum); });
    return total;
}

}  // namespace

tree::Real48 childrenTotal(const tree::AccountNode& parent) {
    return sumOfCents(childrenCents(parent));
}

tree::Real48 accountTotal(const tree::AccountNode& account) {
    double total = childrenCents(account);
    if (account.receiptNumber == tree::expenseAccountMark) total = -std::fabs(total);
    return sumOfCents(total);
}

void recomputeSumsAbove(tree::AccountNode& node, LevelTicks ticks) {
    for (tree::AccountNode* below = &node; tree::AccountNode* parent = below->parent;
         below = parent) {
        if (ticks == LevelTicks::sound) shell::beep(levelTickHz, levelTickMs);
        parent->sum = accountTotal(*parent);
    }
}

void updateSums(tree::AccountNode* node) {
    if (!node) return;
    while (node->firstChild) node = node->firstChild;
    // An account without children holds nothing, whatever was typed for it. This holds for a
    // root without children too, which the climb below never reaches.
    if (isAccount(*node)) node->sum = tree::Real48{};
    recomputeSumsAbove(*node, LevelTicks::sound);
}

}  // namespace accounts
