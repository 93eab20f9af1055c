#include "accounts/account_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "accounts/sum_format.h"
#include "core/program_state.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/mouse.h"
#include "support/account_tree_builder.h"
#include "support/fresh_start.h"
#include "support/link_invariants.h"

namespace accounts {
namespace {

using testing::AccountTreeBuilder;
using tree::AccountNode;

using platform::machine;
core::TreeLinks<AccountNode>& links() {
    return core::state().accounts;
}

// The title without the blanks that pad its field. For an all-blank title the search gives npos,
// and npos + 1 is 0, so the whole text is erased and the result is empty.
std::string title(const AccountNode& node) {
    std::string text = core::nameFieldText(node.title);
    return text.erase(text.find_last_not_of(' ') + 1);
}

// A script line that expects the whole of a hint row to be blank.
std::string blankRowExpected(int row) {
    return "expect-text 1 " + std::to_string(row) + " \"" + std::string(80, ' ') + "\"\n";
}

// What one play of a script left behind. All three values are needed: a script can run to its end
// without an error while the form is still open.
struct FormRun {
    int status = 0;
    bool returned = false;  // the form ended by itself, not by the end of the script
    std::string errors;
};

// HOME(FOOD(BREAD 12, 5.50)): an income account over an expense account over one receipt.
// The form is opened on BREAD unless a test says otherwise.
class AccountForm : public ::testing::Test {
  protected:
    // The sums follow the form's own rule: FOOD is an expense account and holds its receipt's 5.50
    // as a negative amount, and HOME adds that up unchanged. A test that stores nothing can
    // therefore expect -5.50 in both.
    void SetUp() override {
        testsupport::freshStart(core::Program::saldoma);
        home = nodes.income(nullptr, "HOME");
        food = nodes.expense(home, "FOOD");
        bread = nodes.add(food, "BREAD", 12, 5.50);
        bread->explanation.set("rye bread");
        food->sum = testing::real48(-5.50);
        home->sum = testing::real48(-5.50);
        links().treeRoot = home;
        links().currentNode = bread;
    }
    // The front end is a local of runForm. Should an unexpected exception skip the detaching
    // there, this keeps the machine from pointing at a destroyed object in the next test.
    void TearDown() override { machine().setFrontEnd(nullptr); }

    // Plays the script into the form, as a person at the keyboard and the mouse.
    FormRun runForm(const std::string& scriptText) {
        platform::ParsedScript parsed = platform::parseScript(scriptText, "form.script");
        EXPECT_TRUE(parsed.script) << parsed.error;
        std::ostringstream errors;
        // A script that does not parse has already failed the test above; an empty one takes its
        // place so that the missing value is not read.
        platform::HeadlessFrontEnd frontEnd(parsed.script ? *parsed.script : platform::Script{},
                                            errors);
        machine().setFrontEnd(&frontEnd);
        FormRun run;
        // The end of the script while the form still waits for input arrives as an exception,
        // which leaves returned false and hands over the exit status.
        try {
            accountForm();
            run.returned = true;
        } catch (const platform::RunEnded& ended) {
            run.status = ended.exitStatus;
        }
        // The front end settles the final status from the one so far, so this has to come before
        // it is detached and before the error text is read.
        run.status = frontEnd.finish(machine(), run.status);
        machine().setFrontEnd(nullptr);
        run.errors = errors.str();
        return run;
    }

    // The form must have ended by itself with every line of the script played and held.
    void expectEnded(const FormRun& run) {
        // The error text goes into the message, so a failed script line shows up in the test's
        // output.
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_TRUE(run.errors.empty()) << run.errors;
        EXPECT_TRUE(run.returned) << "the form was still open at the end of the script";
    }

    // Whether a tone of exactly this pitch and length is among those the speaker reports up to the
    // present moment.
    bool played(int frequencyHz, std::uint64_t lengthMs) {
        auto tones = machine().speaker().tones(machine().clock().nowMs());
        return std::any_of(tones.begin(), tones.end(), [&](const platform::Tone& tone) {
            return tone.frequencyHz == frequencyHz && tone.lengthMs == lengthMs;
        });
    }

    AccountTreeBuilder nodes;
    AccountNode* home = nullptr;
    AccountNode* food = nullptr;
    AccountNode* bread = nullptr;
};

TEST_F(AccountForm, OpensOnTheReceiptNumberWithEveryValueAndItsHint) {
    struct Case {
        core::Language language;
        std::string script;
    };
    const Case cases[] = {
        {core::Language::english,
         "expect-text 1 2 \"DATE            : \"\n"
         "expect-text 20 2 \"                          3.11\"\n"
         "expect-text 1 3 \"RECEIPT NR      : \"\n"
         "expect-text 20 3 \"          12\"\n"
         "expect-text 1 4 \"TITLE           : \"\n"
         "expect-text 20 4 \"BREAD                         \"\n"
         "expect-text 1 5 \"EXPLANATION     : \"\n"
         "expect-text 20 5 \"                     rye bread\"\n"
         "expect-text 1 6 \"SUM             : \"\n"
         "expect-text 20 6 \"        5.50\"\n"
         "expect-text 1 15 \"type the RECEIPT NUMBER\"\n"
         "expect-text 1 16 \"If you are making an income ACCOUNT, type 0, if an expense "
         "ACCOUNT,type -1\"\n"
         "expect-text 1 22 \"Exit = Esc ▐▐ OK = F9    \"\n"
         // Black on light grey, the hint blue on light grey, the rest of the screen black.
         "expect-attr 1 2 112\nexpect-attr 31 6 112\nexpect-attr 32 6 15\nexpect-attr 1 15 113\n"
         "expect-attr 19 2 15\nexpect-attr 50 4 15\n"
         "dump-png account_form.png\n"
         "key Esc\n"},
        {core::Language::finnish,
         "expect-text 1 2 \"PÄIVÄYS         : \"\n"
         "expect-text 1 3 \"KUITINNUMERO    : \"\n"
         "expect-text 1 4 \"OTSIKKO         : \"\n"
         "expect-text 1 5 \"SELITYS         : \"\n"
         "expect-text 1 6 \"SUMMA           : \"\n"
         "expect-text 1 15 \"Näppäile kuitinnumero\"\n"
         "expect-text 1 16 \"jos perustat summatilin, laita numeroksi 0, menotilille -1 \"\n"
         "expect-text 1 22 \"POISTU=ESC   ▐▐   OK = F9   \"\n"
         "key Esc\n"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.language));
        core::state().language = test.language;
        expectEnded(runForm(test.script));
    }
    EXPECT_EQ(machine().console().cursorStartLine(), 5);
    EXPECT_EQ(machine().console().cursorEndLine(), 7);
}

TEST_F(AccountForm, KeysMoveBetweenTheFieldsAndTheHintsFollow) {
    // The path is receipt number, title, explanation, back to the receipt number, then the date,
    // whose hint row is blank. Enter after the typed date moves on to the receipt number again.
    FormRun run = runForm(
        "key Enter\n"
        "expect-text 1 15 \" title: max 30 characters \"\n" +
        blankRowExpected(16) +
        "key Down\n"
        "expect-text 1 15 \" more explanation: max 30 characters \"\n"
        "key Up x2\n"
        "expect-text 1 15 \"type the RECEIPT NUMBER\"\n"
        "key Up\n" +
        blankRowExpected(15) +
        // Up on the date stays there: the typed line is the date.
        "key Up\n"
        "type \"9.9\"\n"
        "key Enter\n"
        "expect-text 20 2 \"                           9.9\"\n"
        "expect-text 1 15 \"type the RECEIPT NUMBER\"\n"
        "key Esc\n");
    expectEnded(run);
    // The typed 9.9 was shown on the form but held apart from the node, which keeps its date until
    // the form is accepted.
    EXPECT_EQ(bread->date.text(), "3.11") << "Esc stores nothing";
    EXPECT_FALSE(core::state().treeChanged);
}

TEST_F(AccountForm, TypedFieldsAreStoredCutToTheirWidthOnAcceptance) {
    FormRun run = runForm(
        "key Up\n"
        "type \"24.12.2026 evening\"\n"
        "key Enter\n"
        "type \"17\"\n"
        "key Enter\n"
        "type \"milk ja ölj and some more text here\"\n"
        // While a field is typed its value area is red; the title's line input may echo past
        // it, and the form is drawn again afterwards.
        "expect-attr 20 4 64\nexpect-attr 49 4 64\n"
        "key Enter\n"
        "expect-text 20 4 \"MILK JA ÖLJ AND SOME MORE TEXT\"\n"
        "expect-attr 20 4 112\nexpect-attr 50 4 15\nexpect-text 50 4 \" \"\n"
        "type \"two litres of the best organic milk\"\n"
        "key Enter\n"
        "type \"2.40\"\n"
        "key Enter\n"
        "key F9\n");
    expectEnded(run);
    // The date keeps 15 characters, the title and the explanation 30 each. The title is also put
    // into capitals, while the explanation stays as typed.
    EXPECT_EQ(bread->date.text(), "24.12.2026 even");
    EXPECT_EQ(bread->receiptNumber, 17);
    EXPECT_EQ(core::nameFieldText(bread->title), shell::text("MILK JA ÖLJ AND SOME MORE TEXT"));
    EXPECT_EQ(bread->explanation.text(), "two litres of the best organic");
    EXPECT_EQ(formatSum(bread->sum), "      2.40");
    // Acceptance carries the new sum upward: BREAD's 2.40 becomes -2.40 in the expense account
    // FOOD, and HOME takes that over.
    EXPECT_EQ(formatSum(food->sum), "     -2.40");
    EXPECT_EQ(formatSum(home->sum), "     -2.40");
    EXPECT_TRUE(core::state().treeChanged);
    EXPECT_EQ(links().currentNode, bread);
}

TEST_F(AccountForm, TheReceiptNumberTakesOnlyANonZeroSixteenBitNumber) {
    struct Case {
        const char* keys;
        int receiptNumber;
        const char* sum;  // an account's sum is its children's total: 0 without children
    };
    // The range is -32768 to 32767. A refused entry leaves the 12 in place, and a trailing blank
    // is enough to refuse one. Typing -1 or clearing to 0 turns the receipt into an account
    // without children, so its 5.50 gives way to 0.00; -32768 is negative too but marks no
    // account, and the sum stays.
    const Case cases[] = {
        {"type \"0\"\nkey Enter\n", 12, "      5.50"},
        {"type \"70000\"\nkey Enter\n", 12, "      5.50"},
        {"type \"-32769\"\nkey Enter\n", 12, "      5.50"},
        {"type \"7 \"\nkey Enter\n", 12, "      5.50"},
        {"type \"-\"\nkey Enter\n", 12, "      5.50"},
        {"type \"-32768\"\nkey Enter\n", -32768, "      5.50"},
        {"type \"a5\"\nkey Enter\n", 5, "      5.50"},  // a letter does not start a number
        {"type \"-1\"\nkey Enter\n", -1, "      0.00"},
        {"key Space\n", 0, "      0.00"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.keys);
        // The same node serves all the cases, so what the case before stored has to be put back.
        bread->receiptNumber = 12;
        bread->sum = testing::real48(5.50);
        expectEnded(runForm(std::string(test.keys) + "key F9\n"));
        EXPECT_EQ(bread->receiptNumber, test.receiptNumber);
        EXPECT_EQ(formatSum(bread->sum), test.sum);
    }
}

TEST_F(AccountForm, TheSumTakesOnlyANonZeroDecimalNumberStartedByADigit) {
    struct Case {
        const char* keys;
        const char* sum;
    };
    // A character that cannot start a sum is dropped and the rest is still read: "-3" gives 3.00
    // and ".5" gives 5.00. Once started, the whole text must be a number, so "7,25" and "7.25 "
    // change nothing. A typed 0 is refused, and Space is the way to clear a sum.
    const Case cases[] = {
        {"type \"7.25\"\nkey Enter\n", "      7.25"},
        {"type \"7,25\"\nkey Enter\n", "      5.50"},  // a decimal comma is no number
        {"type \"7.25 \"\nkey Enter\n", "      5.50"},
        {"type \"0\"\nkey Enter\n", "      5.50"},
        {"type \"1e999\"\nkey Enter\n", "      5.50"},  // too large for a sum
        {"type \"-3\"\nkey Enter\n", "      3.00"},     // "-" does not start a sum
        {"type \".5\"\nkey Enter\n", "      5.00"},     // nor does "."
        {"key Space\n", "      0.00"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.keys);
        bread->sum = testing::real48(5.50);
        // Three steps down from the receipt number pass the title and the explanation and reach
        // the sum.
        expectEnded(runForm("key Down x3\n" + std::string(test.keys) + "key F9\n"));
        EXPECT_EQ(formatSum(bread->sum), test.sum);
        // FOOD is an expense account: it holds its receipts' total as a negative amount.
        std::string expense = formatSum(tree::fromDouble(-tree::toDouble(bread->sum)).value());
        // With 7.25 typed, FOOD holds -7.25. HOME has no other child and adds up FOOD's already
        // negative sum, so it shows the same amount.
        EXPECT_EQ(formatSum(food->sum), expense);
        EXPECT_EQ(formatSum(home->sum), expense);
    }
}

TEST_F(AccountForm, SpaceClearsEachFieldAndBlanksItsValue) {
    // Space clears the field but does not leave it, so a Down follows each one to reach the next.
    FormRun run = runForm(
        "key Up\nkey Space\n"
        "expect-text 20 2 \"" +
        std::string(30, ' ') +
        "\"\n"
        "key Down\nkey Space\nkey Down\nkey Space\nkey Down\nkey Space\nkey Down\nkey Space\n"
        "expect-text 20 6 \"            \"\nexpect-attr 20 6 112\n"
        "expect-text 20 4 \"" +
        std::string(30, ' ') +
        "\"\n"
        "key F9\n");
    expectEnded(run);
    // A cleared text field holds blanks to its full width, 15 for the date and 30 for the
    // explanation, and not an empty text.
    EXPECT_EQ(bread->date.text(), std::string(15, ' '));
    EXPECT_EQ(bread->receiptNumber, 0);
    EXPECT_TRUE(core::isBlankName(bread->title));
    EXPECT_EQ(bread->explanation.text(), std::string(30, ' '));
    EXPECT_TRUE(tree::isZero(bread->sum));
}

TEST_F(AccountForm, EnterOnTheSumLeavesNoFieldSelectedUntilUpReturnsToIt) {
    // Steps past the sum are counted: two more down need two up to get back to where Enter left
    // off, and one more Up reaches the sum. The 8 typed in between goes nowhere, which the
    // unchanged 5.50 shows.
    FormRun run = runForm(
        "key Down x3\n"
        "key Enter\n"
        "key Down x2\nkey Up x2\n"  // further away and back: still no field
        "type \"8\"\n"
        "expect-text 20 6 \"        5.50\"\n"
        "key Up\n"
        "type \"4\"\n"
        "expect-attr 25 6 64\n"
        "key Enter\n"
        "key F9\n");
    expectEnded(run);
    EXPECT_EQ(formatSum(bread->sum), "      4.00");
}

TEST_F(AccountForm, AClickSelectsTheFieldOnItsRowOrNoField) {
    // Clicks are given in pixels, eight to a text cell: y 24 is row 24 / 8 + 1 = 4, y 40 is row 6
    // and y 80 is row 11. Enter on the sum leaves no field selected, so the second click on its
    // row is needed before the 6 can be typed.
    FormRun run = runForm(
        "click 160 24\n"  // the title row
        "expect-text 1 15 \" title: max 30 characters \"\n" +
        blankRowExpected(16) +
        "click 160 40\n"  // the sum row
        "type \"4\"\n"
        "key Enter\n"
        "click 100 40\n"  // the sum row again, anywhere on it
        "type \"6\"\n"
        "key Enter\n"
        "click 160 80\n"  // row 11: no field
        "type \"9\"\n"
        "key F9\n");
    expectEnded(run);
    // The 6 replaced the earlier 4, and the 9 typed after the click on row 11 reached no field.
    EXPECT_EQ(formatSum(bread->sum), "      6.00");
    EXPECT_EQ(title(*bread), "BREAD");
}

TEST_F(AccountForm, EndsByKeyOrClickAndGoesBackToTheGraphicsOfTheView) {
    struct Case {
        const char* ending;
        bool accepted;
    };
    // The clicks take opposite corners of the two areas, columns 1 to 12 and 15 to 30 on rows 22
    // to 25. The click in the gap between them must not close the form, so that case needs an Esc
    // after it.
    const Case cases[] = {
        {"key Esc\n", false},
        {"click 0 168\n", false},   // Exit area: column 1, row 22
        {"click 88 192\n", false},  // column 12, row 25
        {"key F9\n", true},
        {"click 112 168\n", true},           // OK area: column 15, row 22
        {"click 232 192\n", true},           // column 30, row 25
        {"click 96 168\nkey Esc\n", false},  // column 13 is neither
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.ending);
        int driver = platform::driver::vga, mode = 2;
        machine().graphics().init(driver, mode, " ");
        // The graphics mode is started and then left, as when a view opens the form: the text
        // screen shows, but there is a mode to go back to.
        machine().graphics().restoreTextMode();
        // An accepted case sets the changed mark and the sum, so both are put back before each
        // ending is tried.
        core::state().treeChanged = false;
        bread->sum = testing::real48(5.50);

        // A new sum is typed before each ending, so that storing and leaving give different
        // results: 9.00 against 5.50.
        expectEnded(runForm("key Down x3\ntype \"9\"\nkey Enter\n" + std::string(test.ending)));

        EXPECT_EQ(formatSum(bread->sum), test.accepted ? "      9.00" : "      5.50");
        EXPECT_EQ(core::state().treeChanged, test.accepted);
        EXPECT_EQ(machine().video().display(), platform::DisplayKind::graphics);
        EXPECT_EQ(machine().graphics().mode(), 2);
        EXPECT_EQ(machine().console().textAttribute(), 15) << "white on black";
    }
}

TEST_F(AccountForm, StaysInTextModeWithoutTheGraphicsLibrary) {
    // No graphics mode was started in this test, so there is none to return to; the form must
    // still end and leave its second row blank.
    expectEnded(runForm("key Esc\n"));
    EXPECT_EQ(machine().video().display(), platform::DisplayKind::text);
    EXPECT_EQ(machine().console().rowText(2), std::string(80, ' '));
}

TEST_F(AccountForm, ASumTypedForAnAccountIsReplacedByItsChildrensTotal) {
    AccountNode* empty = nodes.income(home, "EMPTY");
    struct Case {
        AccountNode* account;
        const char* sum;
    };
    // FOOD has one receipt of 5.50 and is an expense account, which gives -5.50; EMPTY has no
    // children and gets 0.00. The typed 100 must reach neither of them, nor HOME above.
    const Case cases[] = {{food, "     -5.50"}, {empty, "      0.00"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(title(*test.account));
        links().currentNode = test.account;
        expectEnded(runForm("key Down x3\ntype \"100\"\nkey Enter\nkey F9\n"));
        EXPECT_EQ(formatSum(test.account->sum), test.sum);
        EXPECT_EQ(formatSum(home->sum), "     -5.50");
    }
}

// The form opened to add a node under FOOD. The current node is still BREAD, which shows whether a
// test moved it.
class AddingAccountForm : public AccountForm {
  protected:
    void SetUp() override {
        // The base part runs first: it resets the program state and makes the FOOD that is stored
        // below.
        AccountForm::SetUp();
        links().chosenParent = food;
        core::state().addingChild = true;
    }
};

TEST_F(AddingAccountForm, ANodeAcceptedUntypedIsAnIncomeAccountDatedTodayAtTheHeadOfTheList) {
    expectEnded(runForm("key F9\n"));
    AccountNode* added = links().currentNode;
    // The checks below describe a new node, so the test stops here if the current node is still
    // the old one.
    ASSERT_NE(added, bread);
    platform::CalendarDate today = machine().clock().today();
    // The date is day and month without a year or leading zeros: the third of November is written
    // 3.11.
    EXPECT_EQ(added->date.text(), std::to_string(today.day) + "." + std::to_string(today.month));
    EXPECT_EQ(added->receiptNumber, tree::incomeAccountMark);
    EXPECT_TRUE(core::isBlankName(added->title));
    EXPECT_TRUE(tree::isZero(added->sum));
    EXPECT_EQ(food->firstChild, added);
    EXPECT_EQ(added->nextSibling, bread);
    EXPECT_EQ(tree::findLinkFault(home), "");
    EXPECT_FALSE(core::state().addingChild);
    EXPECT_TRUE(core::state().treeChanged);
    // The tone of 400 Hz for 100 ms goes with a node that was added; leaving with Esc must not
    // sound it.
    EXPECT_TRUE(played(400, 100));
}

TEST_F(AddingAccountForm, EachNewNodeGoesBeforeTheNodesEnteredEarlier) {
    for (const char* typed : {"milk", "eggs"}) {
        // Acceptance clears this mark, so it is set again for the second node. The chosen parent
        // is not set again and must still be FOOD.
        core::state().addingChild = true;
        // The script types number, title and sum; the lone Enter between title and sum passes over
        // the explanation.
        expectEnded(runForm("type \"3\"\nkey Enter\ntype \"" + std::string(typed) +
                            "\"\nkey Enter\nkey Enter\ntype \"2.50\"\nkey Enter\nkey F9\n"));
    }
    std::vector<std::string> titles;
    for (AccountNode* child = food->firstChild; child; child = child->nextSibling)
        titles.push_back(title(*child));
    EXPECT_EQ(titles, (std::vector<std::string>{"EGGS", "MILK", "BREAD"}));
    EXPECT_EQ(tree::findLinkFault(home), "");
    // The receipts add up to 5.50 + 2.50 + 2.50 = 10.50, held as a negative amount in the expense
    // account.
    EXPECT_EQ(formatSum(food->sum), "    -10.50");
    EXPECT_EQ(formatSum(home->sum), "    -10.50");
}

TEST_F(AddingAccountForm, LeavingChangesNeitherTheListNorTheCurrentNode) {
    expectEnded(runForm("type \"3\"\nkey Enter\ntype \"milk\"\nkey Enter\nkey Esc\n"));
    EXPECT_EQ(food->firstChild, bread);
    // BREAD is still the head of the list in both directions: no node points to it from before.
    EXPECT_EQ(bread->prevSibling, nullptr);
    EXPECT_EQ(links().currentNode, bread);
    EXPECT_FALSE(core::state().treeChanged);
    EXPECT_FALSE(played(400, 100));
}

TEST_F(AddingAccountForm, AFullHeapRefusesTheNewNode) {
    // With no room on the heap the new node cannot be made. The script presses no key, so after
    // the message the form must end without one.
    machine().heap().setCapacity(0);
    expectEnded(runForm("expect-text 15 15 \"NOT enough memory !\"\n"));
    EXPECT_EQ(food->firstChild, bread);
    EXPECT_EQ(links().currentNode, bread);
    EXPECT_FALSE(core::state().treeChanged);
}

}  // namespace
}  // namespace accounts
