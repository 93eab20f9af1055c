/*
 * Checks person names in both directions between GEDCOM NAME values, where slashes enclose the
 * surname, and the name field of the tree, which is in capitals, in CP437 and of limited length.
 * The helpers convert to and from UTF-8, so the tables can be read as plain text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/gedcom_values.h"
#include "platform/cp437.h"

namespace exchange {
namespace {

std::string nameOf(const char* gedcom) {
    std::string name = platform::toUtf8(core::nameFieldText(nameFromGedcom(gedcom)));
    // For a name of blanks the search gives npos, and npos + 1 is 0, so the result is empty.
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

std::string gedcomOf(const char* name) {
    std::string gedcom;
    appendGedcomName(gedcom, core::toNameField(platform::toCp437(name)));
    return gedcom;
}

// Long names lose from the given names, the last ones first, and the surname stays whole.
// WILHELMINA H. VAN ORANJE-NASSAU would take 31 characters, one more than the longest name
// expected here, so even the initial goes. Accents stay where CP437 has the capital, as in Ü and
// Ñ, but not in Ó or Ë.
TEST(GedcomNames, NamesFromOtherProgramsAsTheTreeKeepsThem) {
    struct Case {
        const char* gedcom;
        const char* name;
    };
    for (const Case& c : std::vector<Case>{
             {"John /Smith/", "JOHN SMITH"},
             {"Roger  Mortimer", "ROGER MORTIMER"},
             {"  Roger   /Mortimer/  ", "ROGER MORTIMER"},
             {"John/Smith/", "JOHN SMITH"},
             {"John/Smith", "JOHN SMITH"},
             {"/Smith/ John", "SMITH JOHN"},
             {"François /Müller/", "FRANÇOIS MÜLLER"},
             {"Åsa Ærø /Núñez/", "ÅSA ÆRO NUÑEZ"},
             {"José /Gómez/", "JOSÉ GOMEZ"},
             {"Zoë /Straße/", "ZOE STRASSE"},
             {"Mary /O\u00b4Neil/", "MARY ONEIL"},
             {"AC\u2044DC /Band/", "AC/DC BAND"},
             {"Charlotte Augusta Louisa /Hanover/", "CHARLOTTE AUGUSTA L. HANOVER"},
             {"Elizabeth Georgiana Adelaide /Hanover/", "ELIZABETH GEORGIANA A. HANOVER"},
             {"Marie Caroline Ferdinande Louise /de Bourbon-Sicile/",
              "MARIE C. F. DE BOURBON-SICILE"},
             {"Wilhelmina Helena Pauline Maria /van Oranje-Nassau/",
              "WILHELMINA VAN ORANJE-NASSAU"},
             {"Maximilianus Bartholomaeus /Vonderschulenburgerhausen/",
              "M. VONDERSCHULENBURGERHAUSEN"},
             {"Karl /Lind/ 1855", "KARL LIND 1855"},
             {"", "NN"},
             {"//", "NN"},
         })
        EXPECT_EQ(nameOf(c.gedcom), c.name) << c.gedcom;
}

// A slash inside a name would read as a surname mark, so it's written as U+2044 and turned back on
// reading. A number at the end stays outside the surname.
TEST(GedcomNames, NamesOfTheTreeAsNameValues) {
    struct Case {
        const char* name;
        const char* gedcom;
    };
    for (const Case& c : std::vector<Case>{
             {"MATTI JUHANI VIRTANEN", "MATTI JUHANI /VIRTANEN/"},
             {"MATTI", "/MATTI/"},
             {"JOHN BEAUFORT 1403", "JOHN /BEAUFORT/ 1403"},
             {"ATHELSTAN 2", "/ATHELSTAN/ 2"},
             {"AC/DC BAND", "AC\u2044DC /BAND/"},
             {"ANNA/LIISA", "/ANNA\u2044LIISA/"},
         }) {
        EXPECT_EQ(gedcomOf(c.name), c.gedcom) << c.name;
        EXPECT_EQ(nameOf(c.gedcom), c.name) << c.gedcom;
    }
}

}  // namespace
}  // namespace exchange
