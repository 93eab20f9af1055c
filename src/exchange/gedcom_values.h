#pragma once
// The values of GEDCOM lines and the fields of person records, each way: texts, names, dates
// and notes. GEDCOM values are UTF-8 with "@" written "@@"; record fields are CP437.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/short_string.h"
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
core::NameField nameFromGedcom(std::string_view value);

// A DATE value for a date as typed, added to a GEDCOM text: "5 MAR 1850" for 5.3.1850, any
// other text as a date phrase in parentheses, "(ABT 1850)".
// Pre: the date has text.
void appendGedcomDate(std::string& gedcom, std::string_view cp437);

// A date field's text for a DATE value as written: "d.m.yyyy" for a date of day, month and year,
// the text of a date phrase without its parentheses, else the value; CP437, at most 12 characters.
std::string dateFromGedcom(std::string_view value);

// The first four-digit number in a date: the year, in most dates.
std::optional<std::string> yearOfDate(std::string_view text);

// Ten lines of free text for the lines of notes: each in CP437, a line longer than 80
// characters wrapped at its last blank within them (or cut at 80), every line padded with
// blanks to 80 as the person form keeps them. Returns true when lines with text were left out.
bool fillFreeText(const std::vector<std::string>& noteLinesUtf8,
                  std::array<tree::FreeTextLine, tree::freeTextLineCount>& freeText);

}  // namespace exchange
