// saldoma: the bookkeeping program.
#include "accounts/account_card.h"
#include "accounts/account_roots.h"
#include "accounts/branch_report.h"
#include "accounts/entry_list.h"
#include "accounts/node_lists.h"
#include "accounts/receipt_change.h"
#include "core/program_state.h"
#include "exchange/account_conversions.h"
#include "platform/machine.h"
#include "programs/program_wiring.h"
#include "programs/saldoma_record_kind.h"
#include "shell/bilingual.h"
#include "shell/list_writer.h"
#include "shell/menu_commands.h"
#include "shell/sounds.h"
#include "tree/reserves.h"
#include "view/view_commands.h"

namespace {

using shell::Menu;
using shell::MenuTables;

constexpr int grey = 7, white = 15;

// The nine-branch view of the VIEW menu starts with no search result pending.
void nineBranchRow() {
    core::state().nameFound = false;
    view::nineBranchCommand(programs::accountRecordKind())();
}

void addNewRoot() {
    accounts::addAccountRootAbove();
    core::state().treeChanged = true;
    platform::machine().pauseMs(1000);
    platform::screen().clearScreen();
}

void changeNotes() {
    accounts::changeByReceiptNumber();
    core::state().treeChanged = true;
}

// The list of every node has a fanfare of its own before its totals; the menu row plays one
// more once the list has been left.
void listOnScreen() {
    accounts::listAllNodes();
    if (core::state().soundEffects) shell::fanfare();
}

// The printer copy of the list of every node has its own heading, the same in both languages.
void printedListOfAllNodes() {
    shell::printListLine(shell::text("LUETTELO HENKILÖISTÄ:"));
    shell::printListLine();
    accounts::listAllNodes();
}

Menu editMenu() {
    Menu menu;
    menu.colour = grey;
    menu.rows = {
        {4, "CHANGE NOTES      ", "MUUTA TIETOJA     ", -1, changeNotes},
        {5, "ADD NEW ROOT      ", "TEE UUSI JUURI    ", -1, addNewRoot},
        {6, "text editor       ", "tekstieditori     ", -1, editor::textEditorCommand},
    };
    return menu;
}

Menu viewMenu() {
    Menu menu;
    menu.colour = grey;
    menu.rows = {
        {4, "** 9 BRANCHES     ", "** 9 SUKUH. GRAF. ", white, nineBranchRow},
        {5, "5 BRANCHES        ", "5 SUKUHAARAN GRAF.", grey,
         view::fiveBranchCommand(programs::accountRecordKind())},
        {6, "LIST ON SCREEN    ", "SELAUS NÄYTÖLLÄ   ", grey,
         shell::withoutPrinterCopy(listOnScreen)},
        {7, "LIST + PRINT      ", "SAMA TULOSTETTUNA ", grey,
         shell::withPrinterCopy(printedListOfAllNodes)},
        {8, "** LIST SEARCH    ", "** HAKU LISTALTA  ", white,
         shell::inTemporaryHeap(accounts::accountCardScreen, 2 * tree::cardAreaBytes)},
        {9, "** BRANCH LIST    ", "** TILIHAARALISTA ", white, accounts::accountBranchReport},
        {10, "ENTRY LIST        ", "TILIT JA VIENNIT  ", white, accounts::entriesByNumber},
    };
    return menu;
}

Menu extraMenu() {
    Menu menu;
    menu.colour = grey;
    menu.rows = {
        {4, "SEARCH BY STRING ", "HAE  NIMEN OSALLA", -1,
         shell::withoutPrinterCopy(accounts::searchByTitlePart)},
        {5, "S B S + PRINT    ", "SAMA TULOSTETTUNA", -1,
         shell::withPrinterCopy(accounts::searchByTitlePart)},
        {6, "ALPHAB. LIST     ", "AAKKOST.NIMET    ", -1, accounts::alphabeticalTitles},
        {7, "CONFIGURE        ", "MUUTA ASETUKSIA  ", -1, shell::configureCommand()},
        {8, "HELP             ", "OHJEITA          ", -1, shell::helpCommand},
    };
    return menu;
}

MenuTables menus() {
    return {shell::fileMenu(), editMenu(), viewMenu(), extraMenu()};
}

}  // namespace

int main(int argc, char** argv) {
    // Ten work records: the nine of both programs and one more that saldoma's modules take.
    return programs::runWiredProgram<tree::AccountNode>(
        argc, argv,
        {{"saldoma", "A household bookkeeping program (English / Finnish).", programs::version,
          exchange::accountConversions(), ".mkp", tree::accountRecordSize},
         core::Program::saldoma,
         10,
         accounts::makeAccountRoot,
         view::nineBranchCommand(programs::accountRecordKind()),
         menus});
}
