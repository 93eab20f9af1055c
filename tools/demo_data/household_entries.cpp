/*
 * Holds one year of a household's bookkeeping as two fixed tables: a tree of accounts and the
 * receipts entered under its leaves. The tables are joined by text alone, since an account names
 * its parent by title and a receipt names its account by title, so renaming a title means changing
 * it in each place that refers to it. Each table is built on the first call of its function and
 * shared, read-only, by later calls. The texts are views of string literals, which live as long as
 * the program, so there is nothing to free.
 */
#include "household_entries.h"

namespace demo {

namespace {

// The root has this mark too, although MENOT below it is an expense account: the year's result
// counts as income, with the expenses taken from it.
constexpr std::int16_t income = 0;
// Each account carries its own mark, so a new account under MENOT must be given this one
// explicitly. Receipt amounts are positive on both sides, so the mark is what tells money going
// out from money coming in.
constexpr std::int16_t expense = -1;

}  // namespace

// A family of four: one salary, child benefit for two children, a savings account. Income
// accounts hold what comes in, expense accounts what goes out, so the root shows the year's
// savings.
const std::vector<HouseholdAccount>& householdAccounts() {
    // A parent has to stand above its children, so that a reader going through the list once
    // already knows every parent it meets: VUOKRA names ASUMINEN, which names MENOT, which names
    // KOTITALOUS, each found further up. The root is the single entry with an empty parent and
    // comes first. Titles are used as keys and must therefore stay unique. The accounts in the
    // middle, such as ASUMINEN and RUOKA, only gather their children; the receipts below all go to
    // accounts that have none.
    static const std::vector<HouseholdAccount> accounts = {
        {"KOTITALOUS", "tulot ja menot koko vuodelta", income, ""},
        {"TULOT", "palkat, tuet ja korot", income, "KOTITALOUS"},
        {"MENOT", "kaikki menot", expense, "KOTITALOUS"},
        {"PALKKA", "nettopalkka", income, "TULOT"},
        {"LAPSILISÄ", "kaksi lasta", income, "TULOT"},
        {"KOROT", "säästötili", income, "TULOT"},
        {"MUUT TULOT", "veronpalautus ym.", income, "TULOT"},
        {"ASUMINEN", "vuokra, sähkö ja vesi", expense, "MENOT"},
        {"RUOKA", "kaupasta ja torilta", expense, "MENOT"},
        {"LIIKENNE", "bussi ja auto", expense, "MENOT"},
        {"VAPAA-AIKA", "harrastukset ja lomat", expense, "MENOT"},
        {"VUOKRA", "kolmio, 78 m2", expense, "ASUMINEN"},
        {"SÄHKÖ", "kahden kuukauden laskut", expense, "ASUMINEN"},
        {"VESI", "neljännesvuosittain", expense, "ASUMINEN"},
        {"RUOKAKAUPPA", "kuukauden ostokset", expense, "RUOKA"},
        {"TORI", "kesän marjat ja kalat", expense, "RUOKA"},
        {"BUSSI", "koululaisten kortit", expense, "LIIKENNE"},
        {"AUTO", "huolto, bensa ja renkaat", expense, "LIIKENNE"},
        {"HARRASTUKSET", "uinti, opisto, jalkapallo", expense, "VAPAA-AIKA"},
        {"LOMA", "mökki ja matkat", expense, "VAPAA-AIKA"},
    };
    // The reference stays good until the static objects are destroyed at exit, so a caller may
    // keep it, and views taken from the entries, without copying.
    return accounts;
}

// Every amount is a whole number of quarters, which the 6-byte sums hold exactly: the totals then
// come out the same whatever order or precision a program adds them in.
const std::vector<HouseholdReceipt>& householdReceipts() {
    // Day comes before month, so 25, 1 is 25 January; both are plain ints, and swapping them would
    // still compile. No year is stored, and the latest February date is the 28th, so the dates are
    // valid in any year. A new amount must end in .00, .25, .50 or .75: 11118.75 is 44475 quarters
    // and exact in binary, while 0.10 would be rounded. Some figures hang together: July's salary
    // is 7412.50 and half as much again, and 3 % on a rent of 3150.00 gives 3244.50, entered as
    // 3245.00, the figure the household notes repeat.
    static const std::vector<HouseholdReceipt> receipts = {
        {"PALKKA", 25, 1, "PALKKA TAMMIKUU", "tilisiirto", 7412.50},
        {"PALKKA", 25, 2, "PALKKA HELMIKUU", "tilisiirto", 7412.50},
        {"PALKKA", 25, 3, "PALKKA MAALISKUU", "ylityöt helmikuulta", 7690.25},
        {"PALKKA", 25, 4, "PALKKA HUHTIKUU", "tilisiirto", 7412.50},
        {"PALKKA", 25, 5, "PALKKA TOUKOKUU", "tilisiirto", 7412.50},
        {"PALKKA", 25, 6, "PALKKA KESÄKUU", "tilisiirto", 7412.50},
        {"PALKKA", 25, 7, "PALKKA HEINÄKUU + LOMARAHA", "lomaraha 50 %", 11118.75},
        {"PALKKA", 25, 8, "PALKKA ELOKUU", "tilisiirto", 7412.50},
        {"PALKKA", 25, 9, "PALKKA SYYSKUU", "tilisiirto", 7412.50},
        {"PALKKA", 25, 10, "PALKKA LOKAKUU", "tilisiirto", 7412.50},
        {"PALKKA", 25, 11, "PALKKA MARRASKUU", "ylityöt lokakuulta", 7580.00},
        {"PALKKA", 20, 12, "PALKKA JOULUKUU", "maksettu ennen joulua", 7412.50},

        {"LAPSILISÄ", 26, 1, "LAPSILISÄ TAMMIKUU", "kaksi lasta", 1090.00},
        {"LAPSILISÄ", 26, 2, "LAPSILISÄ HELMIKUU", "kaksi lasta", 1090.00},
        {"LAPSILISÄ", 26, 3, "LAPSILISÄ MAALISKUU", "kaksi lasta", 1090.00},
        {"LAPSILISÄ", 26, 4, "LAPSILISÄ HUHTIKUU", "kaksi lasta", 1090.00},
        {"LAPSILISÄ", 26, 5, "LAPSILISÄ TOUKOKUU", "kaksi lasta", 1090.00},
        {"LAPSILISÄ", 26, 6, "LAPSILISÄ KESÄKUU", "kaksi lasta", 1090.00},
        {"LAPSILISÄ", 26, 7, "LAPSILISÄ HEINÄKUU", "kaksi lasta", 1090.00},
        {"LAPSILISÄ", 26, 8, "LAPSILISÄ ELOKUU", "kaksi lasta", 1090.00},
        {"LAPSILISÄ", 26, 9, "LAPSILISÄ SYYSKUU", "kaksi lasta", 1090.00},
        {"LAPSILISÄ", 26, 10, "LAPSILISÄ LOKAKUU", "kaksi lasta", 1090.00},
        {"LAPSILISÄ", 26, 11, "LAPSILISÄ MARRASKUU", "kaksi lasta", 1090.00},
        {"LAPSILISÄ", 22, 12, "LAPSILISÄ JOULUKUU", "kaksi lasta", 1090.00},

        {"KOROT", 30, 6, "KORKO TAMMI-KESÄKUU", "säästötili", 143.25},
        {"KOROT", 31, 12, "KORKO HEINÄ-JOULUKUU", "säästötili", 151.50},
        {"MUUT TULOT", 8, 12, "VERONPALAUTUS", "verotus valmistui", 2314.75},

        {"VUOKRA", 1, 1, "VUOKRA TAMMIKUU", "tilisiirto", 3150.00},
        {"VUOKRA", 1, 2, "VUOKRA HELMIKUU", "tilisiirto", 3150.00},
        {"VUOKRA", 1, 3, "VUOKRA MAALISKUU", "tilisiirto", 3150.00},
        {"VUOKRA", 1, 4, "VUOKRA HUHTIKUU", "tilisiirto", 3150.00},
        {"VUOKRA", 1, 5, "VUOKRA TOUKOKUU", "tilisiirto", 3150.00},
        {"VUOKRA", 1, 6, "VUOKRA KESÄKUU", "tilisiirto", 3150.00},
        {"VUOKRA", 1, 7, "VUOKRA HEINÄKUU", "tilisiirto", 3150.00},
        {"VUOKRA", 1, 8, "VUOKRA ELOKUU", "tilisiirto", 3150.00},
        {"VUOKRA", 1, 9, "VUOKRA SYYSKUU", "vuokrankorotus 3 %", 3245.00},
        {"VUOKRA", 1, 10, "VUOKRA LOKAKUU", "tilisiirto", 3245.00},
        {"VUOKRA", 1, 11, "VUOKRA MARRASKUU", "tilisiirto", 3245.00},
        {"VUOKRA", 1, 12, "VUOKRA JOULUKUU", "tilisiirto", 3245.00},

        {"SÄHKÖ", 15, 2, "SÄHKÖLASKU 1/6", "joulu-tammikuu", 612.25},
        {"SÄHKÖ", 15, 4, "SÄHKÖLASKU 2/6", "helmi-maaliskuu", 548.75},
        {"SÄHKÖ", 15, 6, "SÄHKÖLASKU 3/6", "huhti-toukokuu", 301.50},
        {"SÄHKÖ", 15, 8, "SÄHKÖLASKU 4/6", "kesä-heinäkuu", 276.00},
        {"SÄHKÖ", 15, 10, "SÄHKÖLASKU 5/6", "elo-syyskuu", 389.25},
        {"SÄHKÖ", 15, 12, "SÄHKÖLASKU 6/6", "loka-marraskuu, lukema 14230", 574.50},

        {"VESI", 20, 3, "VESIMAKSU 1. NELJÄNNES", "arviolasku", 268.50},
        {"VESI", 20, 6, "VESIMAKSU 2. NELJÄNNES", "arviolasku", 271.25},
        {"VESI", 20, 9, "VESIMAKSU 3. NELJÄNNES", "arviolasku", 259.75},
        {"VESI", 20, 12, "VESIMAKSU 4. NELJÄNNES", "tasaus mittarin mukaan", 266.00},

        {"RUOKAKAUPPA", 31, 1, "RUOKAOSTOKSET TAMMIKUU", "kuukauden kuitit yhteensä", 2315.75},
        {"RUOKAKAUPPA", 28, 2, "RUOKAOSTOKSET HELMIKUU", "kuukauden kuitit yhteensä", 2198.50},
        {"RUOKAKAUPPA", 31, 3, "RUOKAOSTOKSET MAALISKUU", "kuukauden kuitit yhteensä", 2402.25},
        {"RUOKAKAUPPA", 30, 4, "RUOKAOSTOKSET HUHTIKUU", "pääsiäinen mukana", 2287.00},
        {"RUOKAKAUPPA", 31, 5, "RUOKAOSTOKSET TOUKOKUU", "kuukauden kuitit yhteensä", 2356.75},
        {"RUOKAKAUPPA", 21, 6, "JUHANNUSRUOAT", "mökille mukaan", 612.50},
        {"RUOKAKAUPPA", 30, 6, "RUOKAOSTOKSET KESÄKUU", "kuukauden kuitit yhteensä", 2120.50},
        {"RUOKAKAUPPA", 31, 7, "RUOKAOSTOKSET HEINÄKUU", "osa ajasta mökillä", 1985.25},
        {"RUOKAKAUPPA", 31, 8, "RUOKAOSTOKSET ELOKUU", "kuukauden kuitit yhteensä", 2240.00},
        {"RUOKAKAUPPA", 30, 9, "RUOKAOSTOKSET SYYSKUU", "kuukauden kuitit yhteensä", 2389.50},
        {"RUOKAKAUPPA", 31, 10, "RUOKAOSTOKSET LOKAKUU", "kuukauden kuitit yhteensä", 2411.75},
        {"RUOKAKAUPPA", 30, 11, "RUOKAOSTOKSET MARRASKUU", "kuukauden kuitit yhteensä", 2298.25},
        {"RUOKAKAUPPA", 21, 12, "JOULURUOAT", "kinkku ja laatikot", 1184.75},
        {"RUOKAKAUPPA", 31, 12, "RUOKAOSTOKSET JOULUKUU", "kuukauden kuitit yhteensä", 2650.00},

        {"TORI", 28, 6, "TORI: UUDET PERUNAT", "5 kg", 45.50},
        {"TORI", 5, 7, "TORI: MANSIKAT", "10 litraa pakastimeen", 180.00},
        {"TORI", 14, 8, "TORI: KANTARELLIT", "2 litraa", 60.00},
        {"TORI", 9, 9, "TORI: PUOLUKAT", "20 litraa", 150.00},
        {"TORI", 5, 10, "TORI: SILAKAT", "silakkamarkkinat", 42.75},

        {"BUSSI", 2, 1, "BUSSIKORTIT KEVÄTKAUSI", "kaksi koululaista", 780.00},
        {"BUSSI", 15, 8, "BUSSIKORTIT SYYSKAUSI", "kaksi koululaista", 820.00},
        {"AUTO", 12, 4, "AUTON HUOLTO", "30 000 km huolto", 1245.50},
        {"AUTO", 26, 5, "KATSASTUS", "meni läpi", 310.00},
        {"AUTO", 3, 7, "BENSIINI LOMAMATKALLE", "Saimaalle ja takaisin", 486.25},
        {"AUTO", 20, 10, "TALVIRENKAAT", "nastarenkaat, asennus", 1680.00},

        {"HARRASTUKSET", 10, 1, "UIMAHALLIN SARJALIPPU", "koko perhe, 20 kertaa", 250.00},
        {"HARRASTUKSET", 20, 5, "JALKAPALLOKOULU", "kesäkausi, Ville", 450.00},
        {"HARRASTUKSET", 2, 9, "KANSALAISOPISTO", "akvarellit, syyskausi", 395.00},
        {"LOMA", 27, 2, "JUNALIPUT LAPPIIN", "hiihtoloma", 1350.75},
        {"LOMA", 1, 7, "MÖKKIVUOKRA", "kaksi viikkoa Saimaalla", 2400.00},
        {"LOMA", 17, 7, "HUVIPUISTO", "koko perhe", 520.00},
    };
    // The receipts are grouped by account and run in date order only within a group: the rent of 1
    // January stands after the salary of 20 December. A caller that wants them by date has to sort
    // by month and then day. As a check after changing an amount, the income receipts now add up
    // to 108791.00 and the expenses to 82566.25, which leaves savings of 26224.75.
    return receipts;
}

}  // namespace demo
