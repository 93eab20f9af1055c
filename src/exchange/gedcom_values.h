#pragma once
// The values of GEDCOM lines and the fields of person records, each way: texts, names, dates
// and notes. GEDCOM values are UTF-8 with "@" written "@@"; record fields are CP437.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/short_string.h"
#include "exchange/gedcom_dates.h"
#include "tree/nodes.h"

namespace exchange {

// CP437 text as a line value, added to a GEDCOM text: UTF-8, with every "@" doubled.
void appendGedcomValue(std::string& gedcom, std::string_view cp437);

// A NAME value for a name field with text, added to a GEDCOM text: its last word is the
// surname ("MATTI /VIRTANEN/"; a name of one word is all surname).
// Pre: the name has text.
void appendGedcomName(std::string& gedcom, const core::NameField& name);

// A name field for a NAME value as written (with "@@"): the text without its slashes ("John
// /Smith/" is JOHN SMITH), in CP437 with the closest letters, upper-cased as the name input does
// it, cut to 30 characters. A name without text is "NN", the genealogist's name for a name not
// known.
// `shortened`, when given, tells whether the name had to be shortened to fit.
core::NameField nameFromGedcom(std::string_view value, bool* shortened = nullptr);

// The DATE value for a date field's text: a GEDCOM date where the field's notation or what a
// person types reads as one (see gedcom_dates.h), else the text as a date phrase in
// parentheses, "(3.11)".
// Pre: the date has text.
std::string gedcomDateValue(std::string_view cp437);

// True when the DATE value written for a date field does not bring the field's text back on
// import, so the text goes with it ("n. 1850" is written ABT 1850, which comes back as ~1850).
bool dateNeedsItsText(std::string_view cp437, std::string_view written);

// A date field's text for a DATE value as written (with "@@"), see fieldDateOfGedcom.
FieldDate dateFromGedcom(std::string_view value);

// The first four-digit number in a date: the year, in most dates.
std::optional<std::string> yearOfDate(std::string_view text);

// Ten lines of free text for the lines of notes: each in CP437, a line longer than 80
// characters wrapped at its last blank within them (or cut at 80), every line padded with
// blanks to 80 as the person form keeps them. Returns true when lines with text were left out.
bool fillFreeText(const std::vector<std::string>& noteLinesUtf8,
                  std::array<tree::FreeTextLine, tree::freeTextLineCount>& freeText);

}  // namespace exchange
