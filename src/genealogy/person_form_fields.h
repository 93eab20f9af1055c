#pragma once
// The person form's working copies and its screen: the six fields with their labels, the text
// page, the bottom line, and the input of one field.
#include "genealogy/person_form_text_page.h"
#include "tree/nodes.h"

namespace genealogy {

enum class FormMode { changePerson, addingChild, addingRoot };

// The form's copy of a person; the node itself changes only when the form is accepted.
struct PersonFormCopy {
    core::NameField name;
    tree::PersonDate dateOfBirth;
    tree::PersonDate dateOfDeath;
    core::NameField treeParentName;
    core::NameField otherParentName;
    core::NameField spouseName;
    TextPage textPage;
};

// Screen rows of the form.
inline constexpr int nameRow = 2;
inline constexpr int spouseRow = 7;
inline constexpr int textPageFirstRow = 10;  // text line n is on row n + 9
inline constexpr int valueColumn = 20;

PersonFormCopy copyOfPerson(const tree::PersonNode& person);
// Only the 80 characters of each text line go back; each line keeps its length byte.
void writePerson(const PersonFormCopy& copy, tree::PersonNode& person);

// Black on light grey, the colours of everything the form writes.
void useFormColours();

// The whole form on a cleared screen; the adding modes also get the heading of the text page
// and the bottom line.
void drawPersonForm(const PersonFormCopy& copy, FormMode mode);
void drawTextLine(const TextPage& page, int line);
// "Exit = Esc" and "OK = F9" on row 22, over the Exit and OK pointer areas.
void writeBottomLine(int textColour, bool rootMarker);

// Space on a field: a name becomes 30 blanks, a date the one blank that means "no date".
void clearField(PersonFormCopy& copy, int row);
// Reads the field on a red background, starting with the key waiting in the keyboard buffer.
// An empty input, or one that begins with a blank, keeps the old value.
void inputField(PersonFormCopy& copy, int row);

}  // namespace genealogy
