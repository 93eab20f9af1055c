/*
 * Checks the conversion between GEDCOM date values and the short notation of the date fields, in
 * both directions. fieldDateOfGedcom gives the field text and a flag, whole, that is false when
 * the text doesn't carry the full meaning of the value. gedcomDateOfField goes the other way and
 * may give nothing. The last test chains the two, so a change to the notation has to be made on
 * both sides.
 */
#include "exchange/gedcom_dates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace exchange {
namespace {

// Two rows show the limit of 12 characters at work. With its J the double-year date J22.2.1731/32
// would take 13, so the J goes and whole is false. The phrase about the summer is cut after its
// twelfth character. Values that no rule reads, such as 31 FEB 1850, keep their words and are not
// whole either.
TEST(GedcomDates, GedcomDatesInTheFieldsNotation) {
    struct Case {
        const char* gedcom;
        const char* field;
        bool whole;
    };
    for (const Case& c : std::vector<Case>{
             {"5 MAR 1850", "5.3.1850", true},
             {"@#DGREGORIAN@ 5 mar 1850", "5.3.1850", true},
             {"MAR 1850", "3.1850", true},
             {"1850", "1850", true},
             {"ABT 1850", "~1850", true},
             {"CAL 1850", "~1850", true},
             {"EST 1850", "~1850", true},
             {"ABT    APR 1156", "~4.1156", true},
             {"BEF 1093", "<1093", true},
             {"AFT 12 JUN 1880", ">12.6.1880", true},
             {"BET 1880 AND 1885", "1880-1885", true},
             {"BET 1 JAN 1880 AND 31 DEC 1885", "1880-1885", false},
             {"FROM 1880 TO 1885", "1880..1885", true},
             {"FROM 1880", "1880..", true},
             {"TO 3 MAY 1885", "..3.5.1885", true},
             {"1731/32", "1731/32", true},
             {"22 FEB 1731/32", "22.2.1731/32", true},
             {"@#DJULIAN@ 22 FEB 1731", "J22.2.1731", true},
             {"@#DJULIAN@ 22 FEB 1731/32", "22.2.1731/32", false},
             {"INT 1850 (about when the war ended)", "1850", true},
             {"(the summer of the fire)", "the summer o", false},
             {"(n. 1850)", "n. 1850", true},
             {"@#DFRENCH R@ 2 PLUV 1", "2 PLUV 1", false},
             {"@#DHEBREW@ 1 TSH 5765", "1 TSH 5765", false},
             {"@#DUNKNOWN@ 1 JAN 1", "1 JAN 1", false},
             {"@#DUNKNOWN@", "@#DUNKNOWN@", false},
             {"BET AND", "BET AND", false},
             {"31 FEB 1850", "31 FEB 1850", false},
             {"1850 B.C.", "1850 B.C.", false},
             {"", "", true},
         }) {
        const FieldDate field = fieldDateOfGedcom(c.gedcom);
        EXPECT_EQ(field.text, c.field) << c.gedcom;
        EXPECT_EQ(field.whole, c.whole) << c.gedcom;
        EXPECT_LE(field.text.size(), 12u) << c.gedcom;
    }
}

TEST(GedcomDates, FieldsAndTypedDatesAsGedcomDates) {
    struct Case {
        const char* field;
        const char* gedcom;  // empty: no rule reads it
    };
    for (const Case& c : std::vector<Case>{
             {"5.3.1850", "5 MAR 1850"},
             {" 05.03.1850 ", "5 MAR 1850"},
             {"3.1850", "MAR 1850"},
             {"1850", "1850"},
             {"~1850", "ABT 1850"},
             {"n. 1850", "ABT 1850"},
             {"noin 1850", "ABT 1850"},
             {"NOIN 3.1850", "ABT MAR 1850"},
             {"abt 1850", "ABT 1850"},
             {"about 1850", "ABT 1850"},
             {"c. 1850", "ABT 1850"},
             {"ca 1850", "ABT 1850"},
             {"circa 1850", "ABT 1850"},
             {"1850?", "ABT 1850"},
             {"<1093", "BEF 1093"},
             {"ennen 1093", "BEF 1093"},
             {"before 1093", "BEF 1093"},
             {"bef. 1093", "BEF 1093"},
             {">1880", "AFT 1880"},
             {"1880 j\x84lkeen", "AFT 1880"},
             {"after 1880", "AFT 1880"},
             {"1880-1885", "BET 1880 AND 1885"},
             {"1.1.1880 - 31.12.1885", "BET 1 JAN 1880 AND 31 DEC 1885"},
             {"1880..1885", "FROM 1880 TO 1885"},
             {"1880..", "FROM 1880"},
             {"..1885", "TO 1885"},
             {"1731/32", "1731/32"},
             {"22.2.1731/32", "22 FEB 1731/32"},
             {"J22.2.1731", "@#DJULIAN@ 22 FEB 1731"},
             {"3.11", ""},
             {"29.2.1900", ""},
             {"12", ""},
             {"?", ""},
             {"kev\x84ll\x84", ""},
             {"noin", ""},
             {"1850-", ""},
         }) {
        const auto gedcom = gedcomDateOfField(c.field);
        EXPECT_EQ(gedcom.value_or(""), c.gedcom) << c.field;
    }
}

// The notation of the fields comes back as it was.
TEST(GedcomDates, TheFieldsNotationComesBack) {
    // Spellings that merge can't be in this list: n. 1850 becomes ABT 1850, which comes back as
    // ~1850.
    for (const char* field :
         {"5.3.1850", "3.1850", "1850", "~1850", "<1093", ">12.6.1880", "1880-1885", "1880..1885",
          "1880..", "..3.5.1885", "1731/32", "22.2.1731/32", "J22.2.1731", "~J1700"}) {
        const auto gedcom = gedcomDateOfField(field);
        // Stops the test before the next line dereferences an empty result.
        ASSERT_TRUE(gedcom) << field;
        EXPECT_EQ(fieldDateOfGedcom(*gedcom).text, field) << *gedcom;
    }
}

}  // namespace
}  // namespace exchange
