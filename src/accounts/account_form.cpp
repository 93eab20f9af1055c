#include "accounts/account_form.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "accounts/account_form_screen.h"
#include "accounts/account_sums.h"
#include "accounts/typed_numbers.h"
#include "core/program_state.h"
#include "platform/colours.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"
#include "shell/mouse.h"
#include "shell/sounds.h"
#include "tree/node_allocation.h"
#include "tree/nodes.h"
#include "tree/tree_links.h"

namespace accounts {
namespace {

using platform::Key;

// Date, title and explanation start with a digit, a letter, a sign between them, or a CP437
// letter with a diacritic up to Ö; Space and the signs below "0" never start input.
constexpr std::uint8_t firstTextCharacter = 48, lastTextCharacter = 153;
constexpr int dateLength = 15, explanationLength = 30;

constexpr int buttonFirstRow = 22, buttonLastRow = 25;
constexpr int exitFirstColumn = 1, exitLastColumn = 12;
constexpr int okFirstColumn = 15, okLastColumn = 30;

constexpr int acceptToneHz = 400, acceptToneMs = 100;
constexpr int noMemoryMs = 1500;
using platform::colour::black;
using platform::colour::white;

using platform::machine;
using platform::screen;

enum class Outcome { editing, accepted, left };

bool isExtended(Key key, std::uint8_t scanCode) {
    return key.character == 0 && key.scanCode == scanCode;
}

bool startsInput(int row, std::uint8_t character) {
    const bool digit = character >= '0' && character <= '9';
    switch (row) {
        case formRow::receiptNumber:
            return digit || character == '-';
        case formRow::sum:
            return digit;
        default:
            return character >= firstTextCharacter && character <= lastTextCharacter;
    }
}

FormValues valuesOf(const tree::AccountNode& node) {
    FormValues values;
    values.date = node.date.text();
    values.receiptNumber = node.receiptNumber;
    values.title = node.title;
    values.explanation = node.explanation.text();
    values.sum = node.sum;
    return values;
}

void store(const FormValues& values, tree::AccountNode& node) {
    node.date.set(values.date);
    node.receiptNumber = values.receiptNumber;
    node.title = values.title;
    node.explanation.set(values.explanation);
    node.sum = values.sum;
}

// New nodes head the list, so a child list runs from the newest entry to the oldest.
class AccountForm {
  public:
    explicit AccountForm(const tree::AccountNode& node) : values_(valuesOf(node)) {}

    Outcome run();
    const FormValues& values() const { return values_; }

  private:
    Outcome onFieldKey(Key key);
    Outcome onNoFieldKey(Key key);
    Outcome onClick();
    void select(int row);
    void clearField();
    void typeField();

    FormValues values_;
    int row_ = formRow::receiptNumber;
};

Outcome AccountForm::run() {
    drawForm(values_);
    // A click that opened the form from the tree view must not act here.
    shell::clearMouseEvents();
    shell::mouseShow();
    select(formRow::receiptNumber);
    for (;;) {
        Outcome outcome = Outcome::editing;
        // The key is judged before it is read: one that starts input stays in the buffer and
        // becomes the first character of the typed line.
        if (std::optional<Key> key = machine().peekKey())
            outcome = isFieldRow(row_) ? onFieldKey(*key) : onNoFieldKey(*key);
        else if (shell::leftReleased())
            outcome = onClick();
        if (outcome != Outcome::editing) return outcome;
    }
}

Outcome AccountForm::onFieldKey(Key key) {
    if (key.character == platform::keys::escape) {
        machine().consumeHeadKey();
        return Outcome::left;
    }
    if (isExtended(key, platform::scan::f9)) {
        machine().consumeHeadKey();
        return Outcome::accepted;
    }
    if (startsInput(row_, key.character)) {
        typeField();
        eraseHint();
        select(row_ + 1);
        return Outcome::editing;
    }
    machine().consumeHeadKey();
    eraseHint();
    if (key.character == platform::keys::enter || isExtended(key, platform::scan::down)) {
        select(row_ + 1);
    } else if (isExtended(key, platform::scan::up)) {
        if (row_ > formRow::date) select(row_ - 1);
    } else if (key.character == platform::keys::space) {
        clearField();
    }
    return Outcome::editing;
}

Outcome AccountForm::onNoFieldKey(Key key) {
    machine().consumeHeadKey();
    if (key.character == platform::keys::escape) return Outcome::left;
    if (isExtended(key, platform::scan::f9)) return Outcome::accepted;
    if (isExtended(key, platform::scan::up)) {
        select(row_ - 1);
    } else if (isExtended(key, platform::scan::down)) {
        if (row_ < std::numeric_limits<int>::max()) select(row_ + 1);
    }
    return Outcome::editing;
}

Outcome AccountForm::onClick() {
    const auto [column, row] = shell::pointerCell();
    if (row >= buttonFirstRow && row <= buttonLastRow) {
        if (column >= exitFirstColumn && column <= exitLastColumn) return Outcome::left;
        if (column >= okFirstColumn && column <= okLastColumn) return Outcome::accepted;
    }
    // The hint of the field left behind would otherwise stay under the next one.
    if (isFieldRow(row_)) eraseHint();
    select(isFieldRow(row) ? row : formRow::noField);
    return Outcome::editing;
}

void AccountForm::select(int row) {
    row_ = row;
    if (isFieldRow(row)) writeHint(row);
    screen().gotoXY(valueColumn, row);
}

void AccountForm::clearField() {
    switch (row_) {
        case formRow::date:
            values_.date.assign(dateLength, ' ');
            break;
        case formRow::receiptNumber:
            values_.receiptNumber = tree::incomeAccountMark;
            break;
        case formRow::title:
            values_.title = core::blankNameField();
            break;
        case formRow::explanation:
            values_.explanation.assign(explanationLength, ' ');
            break;
        default:
            values_.sum = tree::Real48{};
            break;
    }
    blankValue(row_);
}

// Text that is no value of the field, an empty line and a line that begins with a blank
// leave the field as it was; so does 0 in the number fields, since Space is the way to 0.
void AccountForm::typeField() {
    blankValueForInput(row_);
    switch (row_) {
        case formRow::date: {
            std::string line = machine().readLine(dateLength);
            if (!line.empty() && line.front() != ' ') values_.date = line;
            break;
        }
        case formRow::receiptNumber: {
            std::optional<std::int16_t> number =
                typedReceiptNumber(machine().readLine(valueWidth(row_)));
            if (number && *number != 0) values_.receiptNumber = *number;
            break;
        }
        case formRow::title: {
            core::NameField title = core::blankNameField();
            shell::nameInput(title);
            if (!core::isBlankName(title)) values_.title = title;
            break;
        }
        case formRow::explanation: {
            std::string line = machine().readLine(explanationLength);
            if (!line.empty() && line.front() != ' ') values_.explanation = line;
            break;
        }
        default: {
            std::optional<double> typed = typedDecimal(machine().readLine(valueWidth(row_)));
            // A sum too large for a real48 is no sum either.
            std::optional<tree::Real48> sum = typed ? tree::fromDouble(*typed) : std::nullopt;
            if (sum && !tree::isZero(*sum)) values_.sum = *sum;
            break;
        }
    }
    // The line input may have run past the value area (the title's has no length limit), so
    // the whole form is drawn again.
    drawForm(values_);
}

void accept(const FormValues& values, tree::AccountNode& node) {
    core::ProgramState& state = core::state();
    store(values, node);
    if (state.addingChild) {
        shell::beep(acceptToneHz, acceptToneMs);
        node.firstChild = nullptr;  // a new entry or account has nothing below it yet
        if (state.accounts.chosenParent) tree::linkAsFirstChild(*state.accounts.chosenParent, node);
        state.addingChild = false;
    }
    updateSums(&node);
    state.treeChanged = true;
}

void leave() {
    core::state().addingChild = false;
    screen().textColor(white);
    screen().textBackground(black);
    screen().clearScreen();
    platform::Graphics& graphics = machine().graphics();
    if (graphics.initialised()) graphics.setGraphicsMode(graphics.mode());
}

void reportNoMemory() {
    screen().gotoXY(15, 15);
    screen().write(shell::text("NOT enough memory !"));
    machine().pauseMs(noMemoryMs);
}

}  // namespace

void accountForm() {
    core::ProgramState& state = core::state();
    tree::AccountNode* const previousNode = state.accounts.currentNode;
    screen().setCursorShape(5, 7);
    if (state.addingChild) {
        // saldoma sets no memory reserve; a full heap refuses the new node instead.
        tree::AccountNode* node = tree::newAccountNode();
        if (!node) reportNoMemory();
        state.accounts.currentNode = node;
    }
    if (tree::AccountNode* node = state.accounts.currentNode) {
        AccountForm form(*node);
        if (form.run() == Outcome::accepted) {
            accept(form.values(), *node);
        } else {
            state.accounts.currentNode = previousNode;
        }
    } else {
        state.accounts.currentNode = previousNode;
    }
    leave();
}

}  // namespace accounts
