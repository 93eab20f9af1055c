/*
 * Draws the account and receipt form on the text console from one table that gives each field's
 * row, labels and hints in both languages. Values are padded to the width of their area, so
 * writing one covers whatever stood there before. The console's colours and cursor are shared
 * state that these functions leave changed: blanking ends with the cursor at the start of the
 * value, ready for typing, while drawing values and handling hints ends in black on light grey.
 */
#include "accounts/account_form_screen.h"

#include <array>
#include <string_view>

#include "accounts/sum_format.h"
#include "platform/colours.h"
#include "platform/machine.h"
#include "shell/bilingual.h"

namespace accounts {
namespace {

using shell::say;

using platform::colour::black;
using platform::colour::blue;
using platform::colour::lightGrey;
using platform::colour::red;
using platform::colour::white;
constexpr int numberWidth = 12, textWidth = 30;
constexpr int labelColumn = 1, hintRow = 15, bottomRow = 22;

using platform::screen;

struct FieldTexts {
    int row;
    std::string_view englishLabel, finnishLabel;
    // A hint of up to two lines; an empty first line means the field has none.
    std::array<std::string_view, 2> englishHint, finnishHint;
};

// The entries stand in row order without gaps, because fieldOn finds them by position. A new field
// needs its row constant and its entry in the same place. Labels are padded to 18 characters,
// which ends them before the value area at column 20.
constexpr std::array<FieldTexts, 5> fields = {{
    {formRow::date, "DATE            : ", "PÄIVÄYS         : ", {}, {}},
    {formRow::receiptNumber,
     "RECEIPT NR      : ",
     "KUITINNUMERO    : ",
     {"type the RECEIPT NUMBER",
      "If you are making an income ACCOUNT, type 0, if an expense ACCOUNT,type -1"},
     {"Näppäile kuitinnumero", "jos perustat summatilin, laita numeroksi 0, menotilille -1 "}},
    {formRow::title,
     "TITLE           : ",
     "OTSIKKO         : ",
     {" title: max 30 characters ", ""},
     {" otsikko: max 30 merkkiä  ", ""}},
    {formRow::explanation,
     "EXPLANATION     : ",
     "SELITYS         : ",
     {" more explanation: max 30 characters ", ""},
     {" lisäselityksiä: max 30 merkkiä  ", ""}},
    {formRow::sum, "SUM             : ", "SUMMA           : ", {}, {}},
}};

// Pre: isFieldRow(row). Row 4 gives index 4 - 2 = 2, the title; noField, 7, would give 5, one past
// the last entry.
const FieldTexts& fieldOn(int row) {
    return fields[row - formRow::date];
}

void formColours() {
    screen().textColor(black);
    screen().textBackground(lightGrey);
}

std::string displayText(int row, const FormValues& values) {
    switch (row) {
        case formRow::date:
            return rightAligned(values.date, textWidth);
        case formRow::receiptNumber:
            return rightAligned(std::to_string(values.receiptNumber), numberWidth);
        case formRow::title:
            return core::nameFieldText(values.title);
        case formRow::explanation:
            return rightAligned(values.explanation, textWidth);
        default:
            return rightAligned(formatSum(values.sum), numberWidth);
    }
}

// Writing the blanks moves the cursor, hence the second gotoXY. The given background stays set, so
// what is typed next appears on it until formColours is called again.
void blankValueIn(int row, int background) {
    screen().textColor(black);
    screen().textBackground(background);
    screen().gotoXY(valueColumn, row);
    screen().write(std::string(valueWidth(row), ' '));
    screen().gotoXY(valueColumn, row);
}

}  // namespace

// The receipt number and sum cover columns 20 to 31, the other fields columns 20 to 49.
int valueWidth(int row) {
    return row == formRow::receiptNumber || row == formRow::sum ? numberWidth : textWidth;
}

void drawForm(const FormValues& values) {
    screen().textColor(white);
    screen().textBackground(black);
    screen().clearScreen();
    // Set after clearScreen, so that only the labels, values and bottom line are light grey and
    // the rest of the screen stays black.
    formColours();
    for (const FieldTexts& field : fields) {
        screen().gotoXY(labelColumn, field.row);
        screen().write(say(field.englishLabel, field.finnishLabel));
        writeValue(field.row, values);
    }
    screen().gotoXY(labelColumn, bottomRow);
    screen().write(say("Exit = Esc ▐▐", "POISTU=ESC   ▐▐ "));
    screen().write(say(" OK = F9    ", "  OK = F9   "));
}

void writeValue(int row, const FormValues& values) {
    formColours();
    screen().gotoXY(valueColumn, row);
    screen().write(displayText(row, values));
}

void blankValue(int row) {
    blankValueIn(row, lightGrey);
}

void blankValueForInput(int row) {
    blankValueIn(row, red);
}

void writeHint(int row) {
    const FieldTexts& field = fieldOn(row);
    screen().textColor(blue);
    screen().textBackground(lightGrey);
    for (std::size_t line = 0; line < field.englishHint.size(); ++line) {
        std::string_view english = field.englishHint[line], finnish = field.finnishHint[line];
        // Tested for each line on the English text alone, so a Finnish hint needs an English one
        // beside it. The title's hint has an empty second line and fills row 15 only; row 16 keeps
        // what it held, so a longer earlier hint has to be erased first.
        if (english.empty()) continue;
        screen().gotoXY(labelColumn, hintRow + static_cast<int>(line));
        screen().write(say(english, finnish));
    }
    formColours();
}

void eraseHint() {
    // The blanks take the form's background, so both rows end up light grey, not the black
    // drawForm gave them.
    formColours();
    for (int row = hintRow; row <= hintRow + 1; ++row) {
        screen().gotoXY(labelColumn, row);
        screen().write(std::string(platform::TextConsole::columns, ' '));
    }
}

}  // namespace accounts
