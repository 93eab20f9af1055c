#pragma once
// The lines of a person's text that hold what the tree has no field for, as the GEDCOM import
// writes them ("sex: F", "born in: Turku", "married: 10.2.1840 in Turku (ALBERT LIND)") and as
// a person may type them in English or Finnish ("sukupuoli: N", "syntymäpaikka: Turku",
// "vihitty: ..."). The export turns them back into GEDCOM structures.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_state.h"

namespace exchange {

enum class FactLabel {
    sex,
    birthDate,
    deathDate,
    birthPlace,
    deathPlace,
    christening,
    burial,
    marriage,
    occupation,
    title,
    residence,
};

// The label a line of the fact begins with, in UTF-8, with the blank after its colon:
// "born in: " or "syntymäpaikka: ".
std::string factLabel(FactLabel fact, core::Language language);

// A sex as the line says it: M, F (Finnish N) or U.
std::string sexInLine(std::string_view gedcomSex, core::Language language);

// An event's date, place and, for a marriage, the spouse: each empty when the line has none.
struct EventLine {
    std::string date;  // CP437, in the fields' notation or as GEDCOM writes a date
    std::string place;
    std::string spouse;
};

struct PersonFacts {
    char sex = 0;  // 'M', 'F' or 'U'; 0 when no line says
    // The dates the date fields could not hold whole ("date of birth: @#DJULIAN@ ...").
    std::optional<std::string> birthDate, deathDate;
    std::string birthPlace, deathPlace;
    std::optional<EventLine> christening, burial;
    std::vector<EventLine> marriages;
    std::string occupation, title, residence;
};

// Reads a line into the facts; false when it is no fact line, and then it stays a note line.
bool readFactLine(std::string_view cp437, PersonFacts& facts);

}  // namespace exchange
