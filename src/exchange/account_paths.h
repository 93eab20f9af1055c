#pragma once
// The account names that the journal and the CSV give the nodes of an account tree: "income:"
// or "expenses:" by the kind of the account, then the titles from the root down, joined by ":".
#include <cstddef>
#include <string>
#include <vector>

#include "tree/nodes.h"

namespace exchange {

// Follows a preorder walk (each node with its depth) and names the account of the node last
// entered.
class AccountPaths {
  public:
    void enter(const tree::AccountNode& node, std::size_t depth);

    // For an account its own name, for a receipt the name of the account it lies in.
    const std::string& account() const { return account_; }
    // True when that account is an expense account.
    bool isExpense() const { return expense_; }

  private:
    std::vector<std::string> titles_;  // "KOTI:MENOT" for each depth of the path, in UTF-8
    std::vector<bool> expenses_;       // the kind of the nearest account at each depth
    std::string account_;
    bool expense_ = false;
};

// A title as one part of an account name: blanks at the ends dropped, a run of blanks inside
// made one blank (two blanks end an account name), ":" (which parts names) made "-".
std::string accountNamePart(const core::NameField& title);

// An amount of two decimals ("12.50", "-3.00") with the other sign; zero stays "0.00".
std::string negatedAmount(const std::string& amount);

}  // namespace exchange
