/*
 * Moves a person between its tree node and the form's copy, and draws and reads the form from that
 * copy. copyOfPerson fills the copy, drawPersonForm shows it, inputField and clearField change it
 * and redraw from it, and writePerson puts it back into a node. The fields table ties each screen
 * row to its labels and its member of the copy, so one drawing and one input routine serve names
 * and dates alike. Drawing leaves the screen colours changed, so a routine sets the colours it
 * needs before it writes.
 */
#include "genealogy/person_form_fields.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/colours.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"

namespace genealogy {
namespace {

using shell::say;

using platform::colour::black;
using platform::colour::blue;
using platform::colour::lightGrey;
using platform::colour::red;
using platform::colour::white;
constexpr int screenColumns = 80;
constexpr int dateWidth = 12;

using platform::machine;
using platform::screen;

// A field holds either a name or a date.
struct Field {
    int row;
    const char* english;
    const char* finnish;
    // Exactly one of the two member pointers is set; a null name marks the field as a date.
    core::NameField PersonFormCopy::*name;
    tree::PersonDate PersonFormCopy::*date;
};

// The entries stand in row order without gaps from nameRow, because fieldOnRow turns the row into
// an index: row 5 gives fields[3], the FATHER/MOTHER field.
constexpr std::array<Field, 6> fields = {{
    {2, "NAME            : ", "HENKILÖN NIMI   : ", &PersonFormCopy::name, nullptr},
    {3, "DATE OF BIRTH   : ", "SYNTYMÄAIKA     : ", nullptr, &PersonFormCopy::dateOfBirth},
    {4, "DATE OF DEATH   : ", "KUOLINAIKA      : ", nullptr, &PersonFormCopy::dateOfDeath},
    {5, "FATHER/MOTHER   : ", "ISÄ/ÄITI        : ", &PersonFormCopy::treeParentName, nullptr},
    {6, "MOTHER/FATHER   : ", "ÄITI/ISÄ        : ", &PersonFormCopy::otherParentName, nullptr},
    {7, "SPOUSE          : ", "PUOLISON NIMI   : ", &PersonFormCopy::spouseName, nullptr},
}};

const Field& fieldOnRow(int row) {
    // Rows outside the fields are pulled to the nearest one, so the index stays within 0 to 5: row
    // 1 gives the name, row 9 the spouse.
    return fields[std::clamp(row, nameRow, spouseRow) - nameRow];
}

std::string lineText(const TextPage::Line& line) {
    return std::string(line.begin(), line.end());
}

void drawField(const PersonFormCopy& copy, const Field& field) {
    useFormColours();
    screen().gotoXY(1, field.row);
    screen().write(say(field.english, field.finnish));
    screen().gotoXY(valueColumn, field.row);
    if (field.name) {
        screen().write(core::nameFieldText(copy.*field.name));
    } else {
        screen().writeRightAligned((copy.*field.date).text(), dateWidth);
    }
}

// A whole row back to the black of the cleared screen.
void blankRow(int row) {
    screen().textBackground(black);
    screen().gotoXY(1, row);
    screen().write(std::string(screenColumns, ' '));
}

int modeColour(FormMode mode) {
    switch (mode) {
        case FormMode::addingRoot:
            return red;
        case FormMode::addingChild:
            return blue;
        case FormMode::changePerson:
            break;
    }
    return white;
}

}  // namespace

PersonFormCopy copyOfPerson(const tree::PersonNode& person) {
    // The order must follow the members of PersonFormCopy; four of them are NameFields, so two
    // swapped names would still compile.
    PersonFormCopy copy{person.name,
                        person.dateOfBirth,
                        person.dateOfDeath,
                        person.treeParentName,
                        person.otherParentName,
                        person.spouseName,
                        TextPage()};
    for (int line = 1; line <= TextPage::lineCount; ++line) {
        TextPage::Line text;
        // Page lines count from 1 and freeText from 0; all 80 bytes are taken without regard to
        // the line's length byte.
        std::copy_n(person.freeText[line - 1].bytes.begin(), TextPage::columnCount, text.begin());
        copy.textPage.setLine(line, text);
    }
    return copy;
}

void writePerson(const PersonFormCopy& copy, tree::PersonNode& person) {
    person.name = copy.name;
    person.dateOfBirth = copy.dateOfBirth;
    person.dateOfDeath = copy.dateOfDeath;
    person.treeParentName = copy.treeParentName;
    person.otherParentName = copy.otherParentName;
    person.spouseName = copy.spouseName;
    for (int line = 1; line <= TextPage::lineCount; ++line) {
        const TextPage::Line& text = copy.textPage.line(line);
        std::copy(text.begin(), text.end(), person.freeText[line - 1].bytes.begin());
    }
}

void useFormColours() {
    screen().textColor(black);
    screen().textBackground(lightGrey);
}

void drawPersonForm(const PersonFormCopy& copy, FormMode mode) {
    screen().textBackground(black);
    screen().textColor(modeColour(mode));
    screen().clearScreen();
    const bool adding = mode != FormMode::changePerson;
    if (adding) {
        // Written before the fields, while the mode's colour on black is still set; drawField
        // switches to black on light grey.
        screen().gotoXY(10, 9);
        screen().write(say("free text, 10 lines:", "vapaamuot.tekstiä, 10 riviä: "));
    }
    for (const Field& field : fields) drawField(copy, field);
    for (int line = 1; line <= TextPage::lineCount; ++line) drawTextLine(copy.textPage, line);
    if (adding) writeBottomLine(black, mode == FormMode::addingRoot);
}

void drawTextLine(const TextPage& page, int line) {
    useFormColours();
    screen().gotoXY(1, line + textPageFirstRow - 1);
    screen().write(lineText(page.line(line)));
}

void writeBottomLine(int textColour, bool rootMarker) {
    screen().textColor(textColour);
    screen().textBackground(lightGrey);
    screen().gotoXY(1, 22);
    screen().write(say("Exit = Esc ▐▐", "POISTU=ESC   ▐▐ "));
    screen().write(say(" OK = F9    ", "  OK = F9   "));
    if (rootMarker)
        screen().write(
            say("                         the ROOT ", "                           JUURI "));
}

void clearField(PersonFormCopy& copy, int row) {
    const Field& field = fieldOnRow(row);
    if (field.name) {
        copy.*field.name = core::blankNameField();
    } else {
        (copy.*field.date).set(" ");
    }
    drawField(copy, field);
}

void inputField(PersonFormCopy& copy, int row) {
    const Field& field = fieldOnRow(row);
    screen().textBackground(red);
    screen().gotoXY(valueColumn, field.row);
    // The blanks paint the input area red, 30 columns for a name or 12 for a date, and the cursor
    // then returns to its start.
    screen().write(std::string(field.name ? core::nameFieldLength : dateWidth, ' '));
    screen().gotoXY(valueColumn, field.row);
    if (field.name) {
        core::NameField typed = core::blankNameField();
        shell::nameInput(typed);
        if (!core::isBlankName(typed)) copy.*field.name = typed;
    } else {
        std::string typed = machine().readLine(dateWidth);
        // A blank date is not taken here; clearField is what removes a date.
        if (!typed.empty() && typed[0] != ' ') (copy.*field.date).set(typed);
    }
    // A long name is echoed past its field and may run onto the next row: both rows are
    // written again from scratch.
    for (int redrawn = field.row; redrawn <= field.row + 1; ++redrawn) {
        blankRow(redrawn);
        // After the spouse on row 7, row 8 is only blanked: fieldOnRow would pull 8 back to 7 and
        // draw the spouse a second time.
        if (redrawn <= spouseRow) drawField(copy, fieldOnRow(redrawn));
    }
}

}  // namespace genealogy
