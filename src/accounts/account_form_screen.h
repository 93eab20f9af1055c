#pragma once
// The screen of the account and receipt form: five labelled fields, the hints of three of them,
// and the Exit and OK line. Values are written at column 20 of the field's row.
#include <cstdint>
#include <string>

#include "core/short_string.h"
#include "tree/real48.h"

namespace accounts {

// The values the form works on; written into the node only when the form is accepted.
struct FormValues {
    std::string date;  // at most 15 characters
    std::int16_t receiptNumber = 0;
    core::NameField title = core::blankNameField();
    std::string explanation;  // at most 30 characters
    tree::Real48 sum{};
};

// Text rows of the fields. Rows from noFieldRow on select no field.
namespace formRow {
constexpr int date = 2, receiptNumber = 3, title = 4, explanation = 5, sum = 6;
constexpr int noField = 7;
}  // namespace formRow

inline bool isFieldRow(int row) {
    return row >= formRow::date && row <= formRow::sum;
}

inline constexpr int valueColumn = 20;

// Columns of a field's value area: the numbers take 12, the texts 30.
int valueWidth(int row);

// Clears the screen white on black and draws every label, value and the bottom line in black
// on light grey.
void drawForm(const FormValues& values);
// The value in its display form, over the whole value area.
void writeValue(int row, const FormValues& values);
// Blanks the value area: on light grey when a field is cleared, on red before it is typed.
void blankValue(int row);
void blankValueForInput(int row);

// The hint of the field on `row`, in blue on light grey at rows 15 and 16; fields without one
// write nothing.
void writeHint(int row);
// Rows 15 and 16 become 80 blanks each.
void eraseHint();

}  // namespace accounts
