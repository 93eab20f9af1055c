// kantelvo: the family-tree program.
#include "core/program_state.h"
#include "exchange/family_conversions.h"
#include "genealogy/consanguinity.h"
#include "genealogy/descendant_report.h"
#include "genealogy/kinship_search.h"
#include "genealogy/name_lists.h"
#include "genealogy/person_card.h"
#include "genealogy/person_commands.h"
#include "genealogy/person_removal.h"
#include "genealogy/photo_chooser.h"
#include "genealogy/surname_change.h"
#include "platform/machine.h"
#include "programs/kantelvo_record_kind.h"
#include "programs/program_wiring.h"
#include "shell/animations.h"
#include "shell/bilingual.h"
#include "shell/list_writer.h"
#include "shell/menu_commands.h"
#include "shell/sounds.h"
#include "tree/reserves.h"
#include "view/view_commands.h"

namespace {

using shell::Menu;
using shell::MenuTables;

// In viewMenu white marks the three rows whose text begins with two asterisks; its other rows are
// grey.
constexpr int grey = 7, white = 15;

// The heading, in the language set at the time of the call, and a blank line come before the list.
// The row without a printer copy calls genealogy::livingList directly and gets no heading from
// here.
void printedLivingList() {
    shell::printListLine(shell::say("ALIVE :", "ELOSSA :"));
    shell::printListLine();
    genealogy::livingList();
}

void removeCommand() {
    // The run comes first because it leaves the cursor in column 2 of row 15, where removePerson
    // continues.
    shell::leftRunner(15);
    genealogy::removePerson();
}

// The running figure (also with speedUp), then the check from column 30 of row 15.
void consanguinityCommand() {
    shell::runningFigure();
    if (core::state().soundEffects) shell::fanfare();
    platform::screen().gotoXY(30, 15);
    genealogy::consanguinityCheck();
    // Wipes what the figure and the check wrote before control returns to the menu.
    platform::screen().clearScreen();
}

// Rows hold both languages because the tables are built once, while the language can still be
// switched later on the configuration screen.
Menu editMenu() {
    Menu menu;
    menu.colour = grey;
    menu.rows = {
        {4, "ADD A PERSON      ", "LISÄÄ HENKILÖITÄ  ", -1, genealogy::addPerson},
        {5, "CHANGE NOTES      ", "MUUTA TIETOJA     ", -1,
         [] {
             genealogy::changePersonByName();
             // The flag is set whenever the call returns, without asking whether a record was
             // altered.
             core::state().treeChanged = true;
         }},
        {6, "REMOVE            ", "POISTA HENKILÖITÄ ", -1, removeCommand},
        {7, "ADD NEW ROOT      ", "TEE UUSI JUURI    ", -1,
         [] {
             genealogy::addOlderRoot();
             core::state().treeChanged = true;
             // Holds the screen for one second before the menu takes over again.
             platform::machine().pauseMs(1000);
         }},
        {8, "text editor       ", "tekstieditori     ", -1, editor::textEditorCommand},
    };
    return menu;
}

// SEARCH and SEARCH + PRINT run the same searchPerson; only the wrapper differs. Wrappers and
// branch views are made while this table is built and run when their row is chosen.
Menu viewMenu() {
    Menu menu;
    menu.colour = grey;
    menu.rows = {
        {4, "SEARCH            ", "HAE  HENK.TIEDOT  ", grey,
         shell::withoutPrinterCopy(genealogy::searchPerson)},
        {5, "SEARCH + PRINT    ", "SAMA TULOSTETTUNA ", grey,
         shell::withPrinterCopy(genealogy::searchPerson)},
        {6, "** 9 BRANCHES     ", "** 9 SUKUH. GRAF. ", white,
         view::nineBranchCommand(programs::personRecordKind())},
        {7, "5 BRANCHES        ", "5 SUKUHAARAN GRAF.", grey,
         view::fiveBranchCommand(programs::personRecordKind())},
        {8, "LIST ON SCREEN    ", "SELAUS NÄYTÖLLÄ   ", grey, genealogy::listOnScreen},
        {9, "PHOTOS            ", "VALOKUVAT         ", grey, genealogy::photosCommand},
        {10, "** LIST SEARCH    ", "** HAKU LISTALTA  ", white,
         shell::inTemporaryHeap(genealogy::listSearchScreen, tree::listSearchReserve)},
        {11, "** BRANCH LIST    ", "** SUKUHAARALISTA ", white, genealogy::descendantReport},
    };
    return menu;
}

Menu extraMenu() {
    Menu menu;
    menu.colour = grey;
    menu.rows = {
        {4, "SEARCH BY STRING ", "HAE  NIMEN OSALLA", -1,
         shell::withoutPrinterCopy(genealogy::partNameSearch)},
        {5, "S B S + PRINT    ", "SAMA TULOSTETTUNA", -1,
         shell::withPrinterCopy(genealogy::partNameSearch)},
        {6, "ALPHAB. LIST     ", "AAKKOST.NIMET    ", -1,
         [] {
             // The flag is shared program state; clearing it keeps alphabeticalList from starting
             // with a value left by an earlier command.
             core::state().quietSearch = false;
             genealogy::alphabeticalList();
         }},
        {7, "ALPH.LIST,LIVING ", "ELÄVÄT LISTANA   ", -1,
         shell::withoutPrinterCopy(genealogy::livingList)},
        {8, "A L L + PRINT    ", "SAMA TULOSTETTUNA", -1,
         shell::withPrinterCopy(printedLivingList)},
        {9, "CONFIGURE        ", "MUUTA ASETUKSIA  ", -1, shell::configureCommand()},
        {10, "HELP             ", "OHJEITA          ", -1, shell::helpCommand},
        {11, "", "", -1, consanguinityCommand},
        {15, "", "", -1, genealogy::renameSurname},
    };
    return menu;
}

// Passed to the wiring as a function, not a finished table: runWiredProgram calls it after
// start-up and the opening of the start file, just before the main loop.
MenuTables menus() {
    return {shell::fileMenu(), editMenu(), viewMenu(), extraMenu()};
}

}  // namespace

int main(int argc, char** argv) {
    // The wiring object lives until this call returns, which matters because the hooks keep a
    // reference to it. Of the nine work records, allocateWorkRecords gives the first three to
    // currentNode, cursorNode and chosenParent, so the count cannot go below three.
    return programs::runWiredProgram<tree::PersonNode>(
        argc, argv,
        {{"kantelvo", "A family-tree program (English / Finnish).", programs::version,
          exchange::familyConversions(), ".SMP", tree::personRecordSize},
         core::Program::kantelvo,
         9,
         genealogy::firstRoot,
         view::nineBranchCommand(programs::personRecordKind()),
         menus});
}
