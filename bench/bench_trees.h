#pragma once
// The large trees the benchmarks work on, built in memory: a family of persons over about ten
// generations, a chain of persons one generation each, and a household's accounts with their
// receipts.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tree/nodes.h"
#include "tree/tree_links.h"

namespace bench {

using tree::AccountNode;
using tree::PersonNode;

// Every node a tree holds, kept in one vector so the links stay valid.
template <typename Node>
struct BuiltTree {
    std::vector<Node> nodes;
    Node blank;
};

// Generation after generation, each person with 0 to 6 children (3 on average), until the
// tree holds `count` persons: about ten generations below the root.
inline BuiltTree<PersonNode> makeFamily(std::size_t count) {
    BuiltTree<PersonNode> family;
    tree::clearPersonNode(family.blank);
    family.nodes.resize(count);
    std::mt19937 random(1934);
    std::uniform_int_distribution<int> childCount(0, 6);
    std::size_t made = 1;
    for (std::size_t index = 0; index < count; ++index) {
        PersonNode& person = family.nodes[index];
        if (index == 0) tree::clearPersonNode(person);
        person.name = core::toNameField("PERSON " + std::to_string(index));
        person.spouseName = core::toNameField("SPOUSE OF " + std::to_string(index));
        person.freeText[0].set("lived in the village of " + std::to_string(index % 97));
        person.dateOfBirth.set(std::to_string(1 + index % 28) + ".3.1890");
        // The last person made so far always has a child, so the family never dies out early.
        int children = index == 0 ? 4 : childCount(random);
        if (made == index + 1) children = std::max(children, 1);
        for (; children > 0 && made < count; --children) {
            PersonNode& next = family.nodes[made++];
            tree::clearPersonNode(next);
            next.treeParentName = person.name;
            tree::linkAsFirstChild(person, next);
        }
    }
    return family;
}

// One person in each generation: `count` generations, the root first.
inline BuiltTree<PersonNode> makeChain(std::size_t count) {
    BuiltTree<PersonNode> chain;
    tree::clearPersonNode(chain.blank);
    chain.nodes.resize(count);
    for (std::size_t index = 0; index < count; ++index) {
        PersonNode& person = chain.nodes[index];
        tree::clearPersonNode(person);
        person.name = core::toNameField("GENERATION " + std::to_string(index));
        if (index > 0) tree::linkAsFirstChild(chain.nodes[index - 1], person);
    }
    return chain;
}

// Income and expense accounts under the root, 100 sub-accounts in each, and about a thousand
// receipts in each sub-account.
inline BuiltTree<AccountNode> makeAccounts(std::size_t count) {
    BuiltTree<AccountNode> accounts;
    tree::clearAccountNode(accounts.blank, 1, 1);
    accounts.nodes.resize(count);
    std::size_t made = 0;
    auto make = [&](AccountNode* parent, std::int16_t number,
                    const std::string& title) -> AccountNode& {
        AccountNode& node = accounts.nodes[made++];
        tree::clearAccountNode(node, 1 + made % 28, 1 + made % 12);
        node.receiptNumber = number;
        node.title = core::toNameField(title);
        node.explanation.set("entry " + std::to_string(made));
        node.sum = tree::fromDouble(static_cast<double>(made % 1000) + 0.25).value();
        if (parent) tree::linkAsFirstChild(*parent, node);
        return node;
    };
    AccountNode& root = make(nullptr, tree::incomeAccountMark, "HOUSEHOLD");
    std::vector<AccountNode*> subAccounts;
    for (int account = 0; account < 10; ++account) {
        const std::int16_t mark = account < 5 ? tree::incomeAccountMark : tree::expenseAccountMark;
        AccountNode& top = make(&root, mark, "ACCOUNT " + std::to_string(account));
        for (int sub = 0; sub < 100; ++sub)
            subAccounts.push_back(&make(&top, mark, "SUB ACCOUNT " + std::to_string(sub)));
    }
    // Receipt numbers run from 1 to 30000 and start again, as they fit a 16-bit number.
    std::int16_t receipt = 0;
    while (made < count) {
        receipt = static_cast<std::int16_t>(receipt % 30000 + 1);
        make(subAccounts[made % subAccounts.size()], receipt, "RECEIPT " + std::to_string(receipt));
    }
    return accounts;
}

}  // namespace bench
