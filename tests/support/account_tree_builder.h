#pragma once
// Small account trees for the tests, kept in the builder itself rather than the node heap, so a
// tree of a hundred thousand receipts costs no heap reserve.
#include <cstdint>
#include <deque>
#include <string_view>
#include <unordered_map>

#include "core/short_string.h"
#include "tree/nodes.h"
#include "tree/real48.h"

namespace accounts::testing {

inline tree::Real48 real48(double value) {
    return tree::fromDouble(value).value();
}

class AccountTreeBuilder {
  public:
    // A node put last in the parent's child list, so a list reads in the order it was built;
    // nullptr as the parent makes a root.
    // Pre: the parent's child list was built here only.
    tree::AccountNode* add(tree::AccountNode* parent, std::string_view title,
                           std::int16_t receiptNumber, double sum = 0.0) {
        tree::AccountNode* node = &nodes_.emplace_back();
        tree::clearAccountNode(*node, 3, 11);
        node->title = core::toNameField(title);
        node->receiptNumber = receiptNumber;
        node->sum = real48(sum);
        if (!parent) return node;
        node->parent = parent;
        tree::AccountNode*& last = lastChild_[parent];
        node->prevSibling = last;
        (last ? last->nextSibling : parent->firstChild) = node;
        last = node;
        return node;
    }

    tree::AccountNode* income(tree::AccountNode* parent, std::string_view title) {
        return add(parent, title, tree::incomeAccountMark);
    }
    tree::AccountNode* expense(tree::AccountNode* parent, std::string_view title) {
        return add(parent, title, tree::expenseAccountMark);
    }

  private:
    std::deque<tree::AccountNode> nodes_;
    std::unordered_map<tree::AccountNode*, tree::AccountNode*> lastChild_;
};

}  // namespace accounts::testing
