/*
 * Holds the text of the notes as a fixed list, one entry for each line and in the order of the
 * file. writeFamily() passes the list to writeNotesFile() after the tree has been saved, and it
 * becomes SUKU.doc. The notes mention persons, years and results of the kinship check as plain
 * text; buildFamily() does not compare them with the tree, so a change to the family has to be
 * carried over by hand.
 */
#include "family_notes.h"

namespace demo {

// Research notes as a family researcher keeps them beside the tree: sources, open questions and
// a to-do list, in both languages of the program. Lines stay within 78 columns, the part of a
// line that the editor looks at when it finds the end of the text.
const std::vector<std::string_view>& familyNotes() {
    // Every entry needs its comma: without one, the compiler joins two neighbouring strings into a
    // single line and reports nothing. When checking the width, count characters and not bytes,
    // since Ä and ä take two bytes each in UTF-8.
    static const std::vector<std::string_view> lines = {
        "PIHLAJAMÄEN SUKU - TUTKIMUSMUISTIINPANOT / RESEARCH NOTES",
        "==========================================================",
        "",
        "Lähteet / Sources",
        "  - Seurakunnan rippikirjat 1840-1920 ja syntyneiden luettelot.",
        "  - Muuttaneiden luettelot 1887 (Erkki Heikinpoika, Amerikkaan).",
        "  - Passenger list, Hanko - Hull - Liverpool - New York, May 1887.",
        "  - U.S. census 1900, 1910, 1920 and 1930, Houghton County, Michigan.",
        "  - Erkin kirjeet kotiin 1888-1930 (kopiot Jamesilta, Minneapolis).",
        "  - Hilma Koskelan muistelmat, käsin kirjoitettu vihko, 1955.",
        "",
        "Avoimet kysymykset",
        "  1. Juuren isä Juho Heikinpoika: syntymävuosi 1790 on arvio, kuolinvuosi",
        "     1848 haudattujen luettelosta. Tarkista rippikirja 1790-1800.",
        "  2. Martin äiti: rippikirjassa 'Selma Pihlajamäki', mutta Oskarin vaimo",
        "     oli Selma Korpi. Luultavasti sama henkilö miehensä sukunimellä.",
        "     Sukurutsaustarkistus ilmoittaa Martin - tämä on odotettua.",
        "  3. Kustaan tytär Anna-Liisa: Vaasan vuodet 1919-1935 tutkimatta.",
        "",
        "Open questions (American branch)",
        "  1. Dorothy Johnson: the 1930 census index gives William Pihlajamaki as",
        "     her father. William was her uncle and head of the household; her",
        "     father was probably Arthur Johnson. Order the original census page.",
        "  2. John Pihlajamaki married his cousin Hanna Niemi, named after his",
        "     mother. The kinship check reports Robert and Ruth for this reason.",
        "  3. Did Eric (Erkki) naturalize? Look for the papers in Houghton County.",
        "",
        "Tehtävää / To do",
        "  - Valokuvat Lyydian albumista skannattava ja nimettävä.",
        "  - Scan the photographs from Lyydia's album and label them.",
        "  - Kysy Jukalta aitan oven kaiverrus (Erkki 1886?).",
        "  - Ask Kevin for the photos of the granary door.",
        "  - Sukukokous kesällä Pihlajamäellä: tulosta jälkeläisluettelo.",
        "",
        "Nimien kirjoitusasu / Spelling of names",
        "  Amerikan haaran nimet on kirjoitettu kuten amerikkalaisissa lähteissä:",
        "  PIHLAJAMAKI ilman pisteitä. Names of the American branch are written as",
        "  in the American records, without the dots over the A.",
    };
    // The list is static, so it is built on the first call and the reference stays valid until the
    // program ends.
    return lines;
}

}  // namespace demo
