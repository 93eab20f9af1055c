/*
 * Turns facts about a person into labelled text lines and reads such lines back. One table of
 * labels serves both directions: factLabel looks a label up by its place, and readFactLine tries
 * the labels one after another against the start of a line. Lines are read in CP437 and the facts
 * keep those bytes, while the labels for writing come out in UTF-8. A line that is refused leaves
 * the facts as they were, so the caller can keep it as a note.
 */
#include "exchange/fact_lines.h"

#include "exchange/outside_text.h"

namespace exchange {
namespace {

using Fact = FactLabel;

// The rows of the table below must stay in the order of FactLabel, two for each fact with English
// first, because factLabel computes the row from the enum value. A hexadecimal escape takes every
// hex digit after it, so "\x84" has to end its string literal before the "a" of "aika".
struct Label {
    std::string_view text;
    Fact fact;
};

// In CP437 ("\x84" is ä), each fact in English and then in Finnish.
constexpr Label labels[] = {
    {"sex:", Fact::sex},
    {"sukupuoli:", Fact::sex},
    {"date of birth:", Fact::birthDate},
    {"syntym\x84"
     "aika:",
     Fact::birthDate},
    {"date of death:", Fact::deathDate},
    {"kuolinaika:", Fact::deathDate},
    {"born in:", Fact::birthPlace},
    {"syntym\x84"
     "paikka:",
     Fact::birthPlace},
    {"died in:", Fact::deathPlace},
    {"kuolinpaikka:", Fact::deathPlace},
    {"christened:", Fact::christening},
    {"kastettu:", Fact::christening},
    {"buried:", Fact::burial},
    {"haudattu:", Fact::burial},
    {"married:", Fact::marriage},
    {"vihitty:", Fact::marriage},
    {"occupation:", Fact::occupation},
    {"ammatti:", Fact::occupation},
    {"title:", Fact::title},
    {"arvonimi:", Fact::title},
    {"residence:", Fact::residence},
    {"asuinpaikka:", Fact::residence},
};

// Accepts whole words only, in either letter case. The Finnish "n" and "nainen" give F, so the N
// that sexInLine writes is read back as F.
std::optional<char> sexOf(std::string_view value) {
    std::string low(value);
    for (char& character : low)
        if (character >= 'A' && character <= 'Z') character = static_cast<char>(character + 32);
    if (low == "m" || low == "male" || low == "mies") return 'M';
    if (low == "f" || low == "female" || low == "n" || low == "nainen") return 'F';
    if (low == "u" || low == "unknown") return 'U';
    return std::nullopt;
}

// "10.2.1840 in Turku (ALBERT LIND)", each part left out as it may be.
EventLine eventOf(std::string_view text) {
    EventLine event;
    if (!text.empty() && text.back() == ')') {
        const std::size_t open = text.rfind(" (");
        if (open != std::string_view::npos) {
            // The 3 takes off the " (" and the ")". In "10.2.1840 in Turku (ALBERT LIND)" the text
            // has 32 characters and the " (" is at 18, so 11 characters from 20 on are the spouse.
            event.spouse = withoutOuterBlanks(text.substr(open + 2, text.size() - open - 3));
            text = withoutOuterBlanks(text.substr(0, open));
        }
    }
    // A line with a place and no date has no blank before its "in", so the search for " in " would
    // miss it and take the place for a date.
    if (text.substr(0, 3) == "in ") {
        event.place = withoutOuterBlanks(text.substr(3));
        return event;
    }
    const std::size_t in = text.find(" in ");
    // Without an " in " the position is npos, and the whole text becomes the date.
    event.date = withoutOuterBlanks(text.substr(0, in));
    if (in != std::string_view::npos) event.place = withoutOuterBlanks(text.substr(in + 4));
    return event;
}

}  // namespace

// The birth place has the enum value 3, so its labels are in rows 6 (English) and 7 (Finnish).
std::string factLabel(FactLabel fact, core::Language language) {
    const std::size_t at =
        2 * static_cast<std::size_t>(fact) + (language == core::Language::finnish ? 1 : 0);
    return glyphsAsUtf8(labels[at].text) + " ";
}

std::string sexInLine(std::string_view gedcomSex, core::Language language) {
    const std::string_view sex = withoutOuterBlanks(gedcomSex);
    if (language == core::Language::finnish && (sex == "F" || sex == "f")) return "N";
    return std::string(sex);
}

bool readFactLine(std::string_view cp437, PersonFacts& facts) {
    const std::string_view line = withoutOuterBlanks(cp437);
    // Every label ends in a colon: a line without one is no fact.
    if (line.find(':') == std::string_view::npos) return false;
    for (const Label& label : labels) {
        // Letter case counts here: "Sex: F" is no fact line. Each label has its only colon at its
        // end, so no label is the beginning of another and the order of the table does not affect
        // the match.
        if (line.substr(0, label.text.size()) != label.text) continue;
        const std::string_view value = withoutOuterBlanks(line.substr(label.text.size()));
        if (value.empty()) return false;
        switch (label.fact) {
            case Fact::sex: {
                const auto sex = sexOf(value);
                // The first line of a fact wins. A second one, or a value that is no known sex, is
                // refused and so not lost. The places, dates and events below keep the same rule.
                if (!sex || facts.sex) return false;
                facts.sex = *sex;
                return true;
            }
            case Fact::birthPlace:
            case Fact::deathPlace:
            case Fact::occupation:
            case Fact::title:
            case Fact::residence: {
                std::string& field = label.fact == Fact::birthPlace   ? facts.birthPlace
                                     : label.fact == Fact::deathPlace ? facts.deathPlace
                                     : label.fact == Fact::occupation ? facts.occupation
                                     : label.fact == Fact::title      ? facts.title
                                                                      : facts.residence;
                if (!field.empty()) return false;
                field = value;
                return true;
            }
            case Fact::birthDate:
            case Fact::deathDate: {
                auto& date = label.fact == Fact::birthDate ? facts.birthDate : facts.deathDate;
                if (date) return false;
                date = std::string(value);
                return true;
            }
            case Fact::christening:
            case Fact::burial: {
                auto& event = label.fact == Fact::christening ? facts.christening : facts.burial;
                if (event) return false;
                event = eventOf(value);
                return true;
            }
            case Fact::marriage:
                // Marriages are the exception: each line adds one, in the order of the lines.
                facts.marriages.push_back(eventOf(value));
                return true;
        }
    }
    return false;
}

}  // namespace exchange
