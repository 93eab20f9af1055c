#pragma once
// The accounts and receipts of the demonstration household, in the order a user would have
// entered them: the accounts at the start of the year, every account after the one it belongs
// to, then the receipts as they came.
#include <cstdint>
#include <string_view>
#include <vector>

namespace demo {

struct HouseholdAccount {
    std::string_view title;        // upper case, as the title input stores it
    std::string_view explanation;  // free text
    std::int16_t mark;             // 0 an income account, -1 an expense account
    std::string_view parent;       // title of an earlier account; empty for the root
};

struct HouseholdReceipt {
    std::string_view account;  // title of the account the receipt is entered under
    int day;
    int month;
    std::string_view title;
    std::string_view explanation;
    double amount;  // as typed: positive, also for an expense
};

const std::vector<HouseholdAccount>& householdAccounts();
const std::vector<HouseholdReceipt>& householdReceipts();

}  // namespace demo
