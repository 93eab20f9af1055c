// The demonstration data kept in data/demo/: the files load, and they are what a user of the
// programs would have made: names and titles as the name input stores them, children newest
// first, account sums that follow the account rule, receipts numbered in date order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "genealogy/consanguinity.h"
#include "platform/cp437.h"
#include "tree/nodes.h"
#include "tree/tree_file.h"

namespace tree {
namespace {

// The two file paths below are built from this string, so it must stay above them: constants in
// one source file are initialised in order.
const std::string demoFolder = std::string(KS_TEST_DATA_DIR) + "/../data/demo";
const std::string familyFile = demoFolder + "/kantelvo/SUKU.SMP";
const std::string householdFile = demoFolder + "/saldoma/KOTI.mkp";

// The root points into the deque, so a copy of this struct would still point to the nodes of the
// original.
template <typename Node>
struct LoadedTree {
    std::deque<Node> nodes;  // keeps the nodes at fixed addresses
    Node* root = nullptr;
    std::uint64_t records = 0;
};

// Fills an object passed in because the ASSERT macros need a function that returns void. A failure
// leaves only this function, not its caller, so the root then stays null.
template <typename Node>
void loadTree(const std::string& path, LoadedTree<Node>& loaded) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr) << path;
    const NodeMaker<Node> makeNode = [&loaded] { return &loaded.nodes.emplace_back(); };
    LoadLimits limits;
    // Reports 2^40 bytes free, so that a shortage of memory does not stop the load.
    limits.freeBytes = [] { return std::uint64_t{1} << 40; };
    const LoadResult<Node> result = readTreeFile<Node>(file, makeNode, limits);
    // Closed before the result is checked, so a failed load does not leave the file open.
    std::fclose(file);
    ASSERT_NE(result.root, nullptr) << path;
    loaded.root = result.root;
    loaded.records = result.records;
}

// Visits a node, then its children one level deeper, then its next sibling at the same depth.
// Callers name the Node type because it cannot be deduced from a lambda. A null node visits
// nothing, so a tree that failed to load passes silently unless the test checks its root or a
// count.
template <typename Node>
void forEachNode(Node* node, int depth, const std::function<void(Node&, int)>& visit) {
    for (; node; node = node->nextSibling) {
        visit(*node, depth);
        forEachNode(node->firstChild, depth + 1, visit);
    }
}

// Two blank records precede the data, so a file of 50 bytes with records of 10 holds 3. The file
// must have at least those two records, as the subtraction is unsigned.
std::uint64_t recordsInFile(const std::string& path, std::size_t recordSize) {
    return std::filesystem::file_size(path) / recordSize - 2;
}

// Stored names are CP437, one byte to a character, while literals here are UTF-8, where Ä takes
// two.
std::string cp437(std::string_view utf8) {
    return platform::toCp437(utf8);
}

// The name input upper-cases letters and turns the Finnish ä and ö into Ä and Ö.
bool storedAsNameInput(const core::NameField& name) {
    const std::string text = core::nameFieldText(name);
    // In CP437 this is two single bytes, so looking up one char is a sound test. In UTF-8, ä and Ä
    // share their first byte, and a proper capital would be refused. Blank names pass.
    const std::string lowerDotted = cp437("äö");
    for (char c : text)
        if ((c >= 'a' && c <= 'z') || lowerDotted.find(c) != std::string::npos) return false;
    return true;
}

struct Date {
    int day = 0, month = 0, year = 0;
};

// "d.m.yyyy" or "d.m", numbers without leading zeros.
bool parseDate(const std::string& text, bool withYear, Date& date) {
    std::vector<int> parts;
    std::size_t start = 0;
    // The <= lets the loop see an empty part after a final dot, so "3.12." is refused, as is an
    // empty text. For "3.12" the parts are "3" and "12"; start then becomes 5, past the size of 4,
    // and the loop ends.
    while (start <= text.size()) {
        // Without the min, a missing dot would give npos, and npos + 1 wraps to 0, which would
        // start the loop over.
        const std::size_t dot = std::min(text.find('.', start), text.size());
        const std::string part = text.substr(start, dot - start);
        if (part.empty() || part[0] == '0' ||
            part.find_first_not_of("0123456789") != std::string::npos)
            return false;
        parts.push_back(std::stoi(part));
        start = dot + 1;
    }
    if (parts.size() != (withYear ? 3u : 2u)) return false;
    // The date is written before its range is checked, so it counts only when the result is true.
    date = {parts[0], parts[1], withYear ? parts[2] : 0};
    return date.day >= 1 && date.day <= 31 && date.month >= 1 && date.month <= 12;
}

// A record is 81 bytes: 80 of text and an end mark that the callers check. A file that cannot be
// opened gives no records and passes the size check here, so callers must also require a minimum
// number.
std::vector<std::string> notesRecords(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(bytes.size() % 81, 0u) << path;
    std::vector<std::string> records;
    for (std::size_t at = 0; at + 81 <= bytes.size(); at += 81)
        records.push_back(bytes.substr(at, 81));
    return records;
}

// In a blank line the first character that is not a space is the end mark at index 80; text in the
// last column gives 79.
bool blankLine(const std::string& record) {
    return record.find_first_not_of(' ') >= 80;
}

// The tree is loaded once and shared by the tests of this suite, so a test must not change its
// nodes.
class DemoFamily : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        family = new LoadedTree<PersonNode>;
        loadTree(familyFile, *family);
    }
    static void TearDownTestSuite() {
        delete family;
        family = nullptr;
    }
    static LoadedTree<PersonNode>* family;
};

LoadedTree<PersonNode>* DemoFamily::family = nullptr;

TEST_F(DemoFamily, HoldsAboutSixtyPersonsOverSixGenerations) {
    ASSERT_NE(family->root, nullptr);
    int persons = 0;
    int deepest = 0;
    forEachNode<PersonNode>(family->root, 1, [&](PersonNode&, int depth) {
        ++persons;
        deepest = std::max(deepest, depth);
    });
    EXPECT_GE(persons, 55);
    EXPECT_LE(persons, 65);
    EXPECT_EQ(deepest, 6);
    // The walk, the loader and the file size must give the same count, which shows that no record
    // was left out of the tree.
    EXPECT_EQ(family->records, static_cast<std::uint64_t>(persons));
    EXPECT_EQ(recordsInFile(familyFile, personRecordSize), static_cast<std::uint64_t>(persons));
}

TEST_F(DemoFamily, LeadingRecordsAreBlankPersons) {
    PersonNode blankPerson;
    clearPersonNode(blankPerson);
    std::array<std::uint8_t, personRecordSize> expected;
    toRecord(blankPerson, expected);
    std::ifstream file(familyFile, std::ios::binary);
    for (int record = 0; record < 2; ++record) {
        std::array<std::uint8_t, personRecordSize> stored;
        file.read(reinterpret_cast<char*>(stored.data()), stored.size());
        EXPECT_EQ(stored, expected) << "record " << record + 1;
    }
}

TEST_F(DemoFamily, NamesAreUniqueAndStoredAsTyped) {
    std::set<std::string> names;
    forEachNode<PersonNode>(family->root, 1, [&](PersonNode& person, int) {
        const std::string name = core::nameFieldText(person.name);
        EXPECT_FALSE(core::isBlankName(person.name));
        // insert reports false for a name already in the set. The consanguinity test below relies
        // on names being unique to tell persons apart.
        EXPECT_TRUE(names.insert(name).second) << platform::toUtf8(name);
        EXPECT_TRUE(storedAsNameInput(person.name)) << platform::toUtf8(name);
        EXPECT_TRUE(storedAsNameInput(person.otherParentName)) << platform::toUtf8(name);
        EXPECT_TRUE(storedAsNameInput(person.spouseName)) << platform::toUtf8(name);
    });
    // The name has 18 characters in CP437, and 12 spaces fill the field to 30.
    EXPECT_NE(names.find(cp437("HEIKKI PIHLAJAMÄKI") + std::string(12, ' ')), names.end());
}

// The parent's name is stored in the child's record too, so renaming a person in the data means
// changing the children as well. The root has no parent and is skipped.
TEST_F(DemoFamily, EveryPersonNamesItsTreeParent) {
    forEachNode<PersonNode>(family->root, 1, [&](PersonNode& person, int) {
        if (person.parent) {
            EXPECT_EQ(person.treeParentName, person.parent->name)
                << platform::toUtf8(core::nameFieldText(person.name));
        }
    });
}

TEST_F(DemoFamily, DatesAreTypedDatesAndChildrenComeYoungestFirst) {
    int living = 0;
    forEachNode<PersonNode>(family->root, 1, [&](PersonNode& person, int) {
        const std::string name = platform::toUtf8(core::nameFieldText(person.name));
        Date born;
        EXPECT_TRUE(parseDate(person.dateOfBirth.text(), true, born)) << name;
        // Twelve spaces are an empty date of death, which counts the person as living.
        if (person.dateOfDeath.text() == std::string(12, ' ')) {
            ++living;
        } else {
            Date died;
            EXPECT_TRUE(parseDate(person.dateOfDeath.text(), true, died)) << name;
            // The ties compare year, then month, then day, so 31.12.1899 comes before 1.1.1900.
            EXPECT_LT(std::tie(born.year, born.month, born.day),
                      std::tie(died.year, died.month, died.day))
                << name;
        }
        // Comparing each child with the next one is enough to order the whole list. The comparison
        // is strict, so siblings born on the same day would fail.
        if (person.nextSibling) {
            Date elder;
            ASSERT_TRUE(parseDate(person.nextSibling->dateOfBirth.text(), true, elder));
            EXPECT_GT(std::tie(born.year, born.month, born.day),
                      std::tie(elder.year, elder.month, elder.day))
                << name;
        }
    });
    EXPECT_GE(living, 10);
}

TEST_F(DemoFamily, ManyPersonsHaveFreeTextAtFullWidth) {
    int withText = 0;
    forEachNode<PersonNode>(family->root, 1, [&](PersonNode& person, int) {
        bool any = false;
        for (const FreeTextLine& line : person.freeText) {
            // The width is checked on blank lines too; a person counts once, however many lines
            // hold text.
            EXPECT_EQ(line.textLength(), 80u);
            if (line.text().find_first_not_of(' ') != std::string::npos) any = true;
        }
        if (any) ++withText;
    });
    EXPECT_GE(withText, 25);
}

TEST_F(DemoFamily, ConsanguinityCheckFindsTheRecordedCases) {
    std::set<std::string> cases;
    for (const PersonNode* person : genealogy::checkBranch(family->root))
        cases.insert(platform::toUtf8(core::nameFieldText(person->name)));
    // The padding is counted in CP437 bytes: MARTTI PIHLAJAMÄKI is 18 there and gets 12 spaces,
    // whereas its 19 UTF-8 bytes would give one too few.
    const auto padded = [](std::string name) {
        return name + std::string(30 - cp437(name).size(), ' ');
    };
    const std::set<std::string> expected = {padded("MARTTI PIHLAJAMÄKI"), padded("DOROTHY JOHNSON"),
                                            padded("ROBERT PIHLAJAMAKI"),
                                            padded("RUTH PIHLAJAMAKI")};
    EXPECT_EQ(cases, expected);
}

TEST(DemoFamilyNotes, EndWithOneBlankLineAfterTheText) {
    const std::vector<std::string> records = notesRecords(demoFolder + "/kantelvo/SUKU.doc");
    // Stops the test on a short file, since the lines below use the last two records.
    ASSERT_GE(records.size(), 20u);
    for (const std::string& record : records) EXPECT_EQ(record.back(), '#');
    EXPECT_TRUE(blankLine(records.back()));
    EXPECT_FALSE(blankLine(records[records.size() - 2]));
}

class DemoHousehold : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        household = new LoadedTree<AccountNode>;
        loadTree(householdFile, *household);
    }
    static void TearDownTestSuite() {
        delete household;
        household = nullptr;
    }
    static LoadedTree<AccountNode>* household;
};

LoadedTree<AccountNode>* DemoHousehold::household = nullptr;

// The receipt number also tells the kind of node: two reserved marks stand for accounts, and
// another value is a receipt's own number.
bool isAccount(const AccountNode& node) {
    return node.receiptNumber == incomeAccountMark || node.receiptNumber == expenseAccountMark;
}

// Each account is compared with its direct children only. As child accounts are checked in their
// own visit, this covers the sums of the whole tree.
TEST_F(DemoHousehold, EveryAccountSumFollowsItsChildren) {
    ASSERT_NE(household->root, nullptr);
    int accounts = 0;
    forEachNode<AccountNode>(household->root, 1, [&](AccountNode& node, int) {
        if (!isAccount(node)) {
            EXPECT_EQ(node.firstChild, nullptr) << "a receipt has children";
            return;
        }
        ++accounts;
        double total = 0;
        for (const AccountNode* child = node.firstChild; child; child = child->nextSibling)
            total += toDouble(child->sum);
        // Receipts are positive but an expense account is kept negative: receipts of 10 and 20
        // give -30, and a parent over accounts of -30 and -12 gives -42. An empty account gives
        // -0.0, which equals 0.
        if (node.receiptNumber == expenseAccountMark) total = -std::fabs(total);
        EXPECT_EQ(toDouble(node.sum), total) << platform::toUtf8(core::nameFieldText(node.title));
    });
    EXPECT_GE(accounts, 15);
}

TEST_F(DemoHousehold, RootHoldsIncomeMinusExpenses) {
    const AccountNode* root = household->root;
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->receiptNumber, incomeAccountMark);
    double income = 0, expenses = 0;
    for (const AccountNode* child = root->firstChild; child; child = child->nextSibling) {
        if (child->receiptNumber == incomeAccountMark) income += toDouble(child->sum);
        if (child->receiptNumber == expenseAccountMark) expenses += toDouble(child->sum);
    }
    EXPECT_GT(income, 0);
    EXPECT_LT(expenses, 0);
    // Expenses are already negative, so adding them subtracts. A receipt directly under the root
    // would be in neither total and would break this equality.
    EXPECT_EQ(toDouble(root->sum), income + expenses);
    EXPECT_GT(toDouble(root->sum), 0) << "the year ends with savings";
}

TEST_F(DemoHousehold, ExpenseAccountsNestThreeLevels) {
    int deepestExpense = 0;
    forEachNode<AccountNode>(household->root, 1, [&](AccountNode& node, int depth) {
        if (node.receiptNumber == expenseAccountMark)
            deepestExpense = std::max(deepestExpense, depth);
    });
    // The root is depth 1, so depth 4 means three levels of expense accounts. Receipts under them
    // are not counted.
    EXPECT_EQ(deepestExpense, 4) << "root, all expenses, a group, a leaf account";
}

TEST_F(DemoHousehold, AboutEightyReceiptsNumberedInDateOrder) {
    std::vector<std::tuple<int, int, int>> receipts;  // number, month, day
    std::set<int> numbers;
    std::uint64_t nodes = 0;
    forEachNode<AccountNode>(household->root, 1, [&](AccountNode& node, int) {
        ++nodes;
        Date date;
        // Checked before accounts are left out, so they need a valid date as well.
        EXPECT_TRUE(parseDate(node.date.text(), false, date)) << node.date.text();
        if (isAccount(node)) return;
        EXPECT_GT(node.receiptNumber, 0);
        EXPECT_GT(toDouble(node.sum), 0);
        EXPECT_TRUE(numbers.insert(node.receiptNumber).second) << node.receiptNumber;
        receipts.emplace_back(node.receiptNumber, date.month, date.day);
    });
    EXPECT_GE(receipts.size(), 75u);
    EXPECT_LE(receipts.size(), 85u);
    EXPECT_EQ(*numbers.begin(), 1);
    // With no number repeated, a smallest of 1 and a largest equal to the count, the numbers run
    // from 1 without a gap.
    EXPECT_EQ(*numbers.rbegin(), static_cast<int>(receipts.size()));
    std::sort(receipts.begin(), receipts.end());
    // Sorted by number, neighbours may share a date but not go back: receipts 4 and 5 can both be
    // from 3.2.
    for (std::size_t i = 1; i < receipts.size(); ++i)
        EXPECT_LE(std::tie(std::get<1>(receipts[i - 1]), std::get<2>(receipts[i - 1])),
                  std::tie(std::get<1>(receipts[i]), std::get<2>(receipts[i])))
            << "receipt " << std::get<0>(receipts[i]);
    EXPECT_EQ(household->records, nodes);
    EXPECT_EQ(recordsInFile(householdFile, accountRecordSize), nodes);
}

TEST_F(DemoHousehold, TitlesAreStoredAsTypedAndNewestEntriesComeFirst) {
    forEachNode<AccountNode>(household->root, 1, [&](AccountNode& node, int) {
        EXPECT_FALSE(core::isBlankName(node.title));
        EXPECT_TRUE(storedAsNameInput(node.title))
            << platform::toUtf8(core::nameFieldText(node.title));
        // Only receipts standing next to each other are compared, so an account between two
        // receipts starts a new run.
        if (!isAccount(node) && node.nextSibling && !isAccount(*node.nextSibling)) {
            EXPECT_GT(node.receiptNumber, node.nextSibling->receiptNumber);
        }
    });
}

TEST(DemoHouseholdNotes, EndWithTheLastLineOfText) {
    const std::vector<std::string> records = notesRecords(demoFolder + "/saldoma/KOTI.doc");
    ASSERT_GE(records.size(), 10u);
    for (const std::string& record : records) EXPECT_EQ(record.back(), '#');
    // Unlike the family's notes, these end in a line with text, so the data shows both endings.
    EXPECT_FALSE(blankLine(records.back()));
}

}  // namespace
}  // namespace tree
