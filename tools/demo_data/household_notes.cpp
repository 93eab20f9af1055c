#include "household_notes.h"

namespace demo {

// What a household writes beside its accounts: how the accounts are kept and what to remember
// next year. Lines stay within 78 columns, the part the editor looks at for the end of the text.
const std::vector<std::string_view>& householdNotes() {
    static const std::vector<std::string_view> lines = {
        "KOTITALOUDEN TILIT - MUISTIINPANOT / HOUSEHOLD ACCOUNTS - NOTES",
        "",
        "Näin tilit pidetään:",
        "  - Tulot TULOT-tilin alle, menot MENOT-tilin alle. Pääsumma KOTITALOUS",
        "    näyttää vuoden säästön (tulot miinus menot).",
        "  - Jokainen kuitti saa oman numeronsa päivämääräjärjestyksessä.",
        "  - Ruokakaupan kuitit lasketaan yhteen kerran kuussa.",
        "",
        "How the accounts are kept:",
        "  - Income goes under TULOT, expenses under MENOT; the main account",
        "    KOTITALOUS shows the savings of the year (income minus expenses).",
        "  - Every receipt gets its own number, in date order.",
        "  - The grocery receipts are added up once a month.",
        "",
        "Ensi vuonna / Next year:",
        "  - Vuokra nousi syyskuussa 3 %: budjetoi 3245 kuussa.",
        "  - Talvirenkaat ostettu, kesärenkaat vaihdettava keväällä.",
        "  - The car needs a service again at 45 000 km.",
        "  - Tarkista sähkösopimus: kesän laskut olivat pienet.",
    };
    return lines;
}

}  // namespace demo
