#pragma once
// Dates between GEDCOM and the date fields of the person records, which hold 12 characters.
// The fields say what a GEDCOM date means in a short notation a person reads at once:
//   5.3.1850   a day            3.1850     a month        1850       a year
//   ~1850      about (ABT, CAL, EST)      <1850  before    >1850  after
//   1880-1885  between (BET ... AND ...)  1880..1885  from ... to (FROM, TO alone: 1880.. ..1885)
//   1731/32    a dual year      J22.2.1731  the Julian calendar
// and the export reads those, the same forms typed in either language ("n. 1850", "noin 1850",
// "ennen 1850", "1850 jälkeen", "abt 1850", "1850?" ...), as GEDCOM dates.
#include <optional>
#include <string>
#include <string_view>

namespace exchange {

struct FieldDate {
    std::string text;   // CP437, at most 12 characters
    bool whole = true;  // false when the field could not say all the date says
};

// A DATE value (UTF-8, its "@@" already made "@") as a date field's text: in the notation
// above, a date phrase "(...)" as its text; a date that does not fit keeps its years (the
// calendar dropped first, then days and months), and one that no rule reads is cut.
FieldDate fieldDateOfGedcom(std::string_view value);

// "JAN" to "DEC" for 1 to 12.
const char* monthAbbreviation(int month);

// A date field's text (CP437) as a DATE value; nothing when no rule reads it.
std::optional<std::string> gedcomDateOfField(std::string_view cp437);

}  // namespace exchange
