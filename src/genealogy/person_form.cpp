#include "genealogy/person_form.h"

#include <optional>

#include "core/program_state.h"
#include "genealogy/person_form_accept.h"
#include "genealogy/person_form_fields.h"
#include "genealogy/person_memory.h"
#include "platform/colours.h"
#include "platform/machine.h"
#include "shell/mouse.h"
#include "tree/node_allocation.h"

namespace genealogy {
namespace {

using platform::colour::black;
using platform::colour::white;

// Keys that start the input of a field: digits, letters, the signs between them, and the CP437
// letters with diacritics from Ç (128) to Ö (153).
constexpr std::uint8_t firstInputKey = 48, lastInputKey = 153;

using platform::machine;
using platform::screen;

// The text cell under the pointer, 1-based.

bool inExitArea(shell::TextCell cell) {
    return cell.row >= 22 && cell.column <= 12;
}
bool inOkArea(shell::TextCell cell) {
    return cell.row >= 22 && cell.column >= 15 && cell.column <= 30;
}

bool isExtended(const platform::Key& key, std::uint8_t scanCode) {
    return key.character == 0 && key.scanCode == scanCode;
}

// Waits for a key (left in the buffer; nullopt after a left click instead). The screen is
// left alone while waiting, so an idle form costs nothing to present.
std::optional<platform::Key> waitForKeyOrClick() {
    for (;;) {
        if (std::optional<platform::Key> key = machine().peekKey()) return key;
        if (shell::leftReleased()) return std::nullopt;
    }
}

// What ends a stretch of the form's work in one part.
enum class Step { toFieldPart, toTextPage, accept, leave, redraw };

class PersonFormSession {
  public:
    explicit PersonFormSession(FormMode mode) : mode_(mode) {}

    bool run(tree::PersonNode& person);

  private:
    bool adding() const { return mode_ != FormMode::changePerson; }
    Step fieldPart();
    std::optional<Step> fieldKey(const platform::Key& key);
    Step textPage();
    std::optional<Step> textPageKey(std::uint8_t character);
    std::optional<Step> textPageClick();
    void enterTextPage();
    void drawChanged(TextPage::ChangedLines lines);
    void redraw();

    FormMode mode_;
    PersonFormCopy copy_{};
    bool inTextPage_ = false;
    int fieldRow_ = nameRow;
};

bool PersonFormSession::run(tree::PersonNode& person) {
    core::ProgramState& state = core::state();
    copy_ = copyOfPerson(person);
    if (state.fromTreeView && mode_ == FormMode::addingChild && state.persons.chosenParent) {
        copy_.treeParentName = state.persons.chosenParent->name;
        copy_.otherParentName = state.persons.chosenParent->spouseName;
    }
    drawPersonForm(copy_, mode_);
    if (adding()) {
        shell::mouseMoveTo(20, 30);
    } else {
        shell::mouseMoveTo(100, 100);
        enterTextPage();
    }
    shell::mouseShow();
    for (;;) {
        switch (inTextPage_ ? textPage() : fieldPart()) {
            case Step::toFieldPart:
                inTextPage_ = false;
                break;
            case Step::toTextPage:
                enterTextPage();
                break;
            case Step::accept:
                if (acceptPersonForm(copy_, mode_, inTextPage_)) return true;
                redraw();
                break;
            case Step::leave:
                return false;
            case Step::redraw:
                redraw();
                break;
        }
    }
}

// The adding modes start again at NAME; a change goes on in the text page.
void PersonFormSession::redraw() {
    drawPersonForm(copy_, mode_);
    if (adding()) {
        inTextPage_ = false;
        fieldRow_ = nameRow;
    } else {
        enterTextPage();
    }
}

void PersonFormSession::enterTextPage() {
    writeBottomLine(white, false);
    copy_.textPage.moveTo(1, 1);
    inTextPage_ = true;
}

// Keys are judged before they are read: a key that starts an input stays in the buffer as its
// first character.
Step PersonFormSession::fieldPart() {
    for (;;) {
        screen().gotoXY(valueColumn, fieldRow_);
        const std::optional<platform::Key> key = waitForKeyOrClick();
        if (key) {
            if (std::optional<Step> step = fieldKey(*key)) return *step;
            continue;
        }
        const shell::TextCell cell = shell::pointerCell();
        if (inExitArea(cell)) return Step::leave;
        if (inOkArea(cell)) return Step::accept;
        // Row 1 selects no field: the form waits there for a click or a key that moves on.
        if (cell.row > spouseRow) return Step::toTextPage;
        fieldRow_ = cell.row;
    }
}

std::optional<Step> PersonFormSession::fieldKey(const platform::Key& key) {
    const bool onSpouse = fieldRow_ == spouseRow;
    // Row 1, reached by a click, holds no field to type into or clear.
    const bool onField = fieldRow_ >= nameRow;
    // On SPOUSE every key but Up, F9 and Esc ends with the move to the text page.
    const std::optional<Step> afterwards =
        onSpouse ? std::optional(Step::toTextPage) : std::nullopt;
    if (onField && key.character >= firstInputKey && key.character <= lastInputKey) {
        inputField(copy_, fieldRow_);
        if (!onSpouse) ++fieldRow_;
        return afterwards;
    }
    machine().consumeHeadKey();
    if (key.character == platform::keys::enter || isExtended(key, platform::scan::down)) {
        if (!onSpouse) ++fieldRow_;
        return afterwards;
    }
    if (isExtended(key, platform::scan::up)) {
        if (fieldRow_ > nameRow) --fieldRow_;
        return std::nullopt;
    }
    if (isExtended(key, platform::scan::f9)) return Step::accept;
    if (key.character == platform::keys::escape) return Step::leave;
    if (onField && key.character == platform::keys::space) clearField(copy_, fieldRow_);
    return afterwards;
}

Step PersonFormSession::textPage() {
    for (;;) {
        const TextPage& page = copy_.textPage;
        screen().gotoXY(page.cursorColumn(), page.cursorLine() + textPageFirstRow - 1);
        std::optional<Step> step =
            waitForKeyOrClick() ? textPageKey(machine().readKey()) : textPageClick();
        if (step) return *step;
    }
}

std::optional<Step> PersonFormSession::textPageKey(std::uint8_t character) {
    TextPage& page = copy_.textPage;
    switch (character) {
        case 0:
            break;
        case platform::keys::escape:
        case platform::keys::controlC:
            return Step::leave;
        case platform::keys::enter:
            drawChanged(page.splitLine());
            return std::nullopt;
        case platform::keys::backspace:
            drawChanged(page.backspace());
            return std::nullopt;
        default:
            drawChanged(page.type(character));
            return std::nullopt;
    }
    switch (machine().readKey()) {
        case platform::scan::left:
            page.left();
            return std::nullopt;
        case platform::scan::right:
            page.right();
            return std::nullopt;
        case platform::scan::up:
            page.up();
            return std::nullopt;
        case platform::scan::down:
            page.down();
            return std::nullopt;
        case platform::scan::del:
            drawChanged(page.deleteAtCursor());
            return std::nullopt;
        case platform::scan::f9:
            return Step::accept;
        default:
            return Step::redraw;
    }
}

// A click above the page goes back to the field part on the clicked row. Only clicks on the
// page's own rows move the text cursor; the rows around it leave it alone.
std::optional<Step> PersonFormSession::textPageClick() {
    const shell::TextCell cell = shell::pointerCell();
    if (inExitArea(cell)) return Step::leave;
    if (inOkArea(cell)) return Step::accept;
    if (cell.row <= spouseRow) {
        fieldRow_ = cell.row;
        return Step::toFieldPart;
    }
    const int line = cell.row - textPageFirstRow + 1;
    if (line >= 1 && line <= TextPage::lineCount) copy_.textPage.moveTo(line, cell.column);
    return std::nullopt;
}

void PersonFormSession::drawChanged(TextPage::ChangedLines lines) {
    for (int line = lines.first; line <= lines.last; ++line) drawTextLine(copy_.textPage, line);
}

FormMode currentMode() {
    const core::ProgramState& state = core::state();
    if (state.addingRoot) return FormMode::addingRoot;
    if (state.addingChild) return FormMode::addingChild;
    return FormMode::changePerson;
}

void leaveForm() {
    core::state().addingChild = false;
    core::state().addingRoot = false;
    screen().textColor(white);
    screen().textBackground(black);
    screen().clearScreen();
}

}  // namespace

bool personForm() {
    screen().setCursorShape(5, 7);
    const FormMode mode = currentMode();
    tree::PersonNode*& currentNode = core::state().persons.currentNode;
    if (mode != FormMode::changePerson) {
        tree::PersonNode* person = tree::newPersonNode();
        if (!person) {
            // Only reached when a caller skipped the reserve test: nothing to type into.
            noMoreRecordsMessage();
            leaveForm();
            return false;
        }
        currentNode = person;
    }
    bool accepted = currentNode && PersonFormSession(mode).run(*currentNode);
    leaveForm();
    return accepted;
}

}  // namespace genealogy
