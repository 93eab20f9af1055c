// saldoma: the bookkeeping program.
#include "editor/notes_editor.h"
#include "help/help_viewer.h"
#include "platform/launch/launcher.h"
#include "programs/program_version.h"
#include "shell/menu_commands.h"
#include "shell/program_hooks.h"
#include "shell/program_state.h"
#include "shell/start_up.h"
#include "accounts/account_roots.h"
#include "platform/machine.h"
#include "tree/file_chooser.h"
#include "tree/node_allocation.h"
#include "tree/save_dialog.h"
#include "tree/tree_discard.h"

namespace {

using shell::Menu;
using shell::MenuTables;

constexpr int grey = 7, white = 15;
// The account card screen allocates two work areas of this size.
constexpr std::uint64_t cardAreaBytes = 48800;

void addNewRoot() {
    accounts::addAccountRootAbove();
    shell::state().treeChanged = true;
    platform::machine().pauseMs(1000);
    platform::machine().console().clearScreen();
}

Menu editMenu() {
    Menu menu;
    menu.colour = grey;
    menu.rows = {
        {4, "CHANGE NOTES      ", "MUUTA TIETOJA     ", -1, nullptr},
        {5, "ADD NEW ROOT      ", "TEE UUSI JUURI    ", -1, addNewRoot},
        {6, "text editor       ", "tekstieditori     ", -1, editor::textEditorCommand},
    };
    return menu;
}

Menu viewMenu() {
    Menu menu;
    menu.colour = grey;
    menu.rows = {
        {4, "** 9 BRANCHES     ", "** 9 SUKUH. GRAF. ", white, nullptr},
        {5, "5 BRANCHES        ", "5 SUKUHAARAN GRAF.", grey, nullptr},
        {6, "LIST ON SCREEN    ", "SELAUS NÄYTÖLLÄ   ", grey, nullptr},
        {7, "LIST + PRINT      ", "SAMA TULOSTETTUNA ", grey, shell::whenPrinterReady(nullptr)},
        {8, "** LIST SEARCH    ", "** HAKU LISTALTA  ", white, shell::inTemporaryHeap(nullptr, 2 * cardAreaBytes)},
        {9, "** BRANCH LIST    ", "** TILIHAARALISTA ", white, nullptr},
        {10, "ENTRY LIST        ", "TILIT JA VIENNIT  ", white, nullptr},
    };
    return menu;
}

Menu extraMenu() {
    Menu menu;
    menu.colour = grey;
    menu.rows = {
        {4, "SEARCH BY STRING ", "HAE  NIMEN OSALLA", -1, nullptr},
        {5, "S B S + PRINT    ", "SAMA TULOSTETTUNA", -1, shell::whenPrinterReady(nullptr)},
        {6, "ALPHAB. LIST     ", "AAKKOST.NIMET    ", -1, nullptr},
        {7, "CONFIGURE        ", "MUUTA ASETUKSIA  ", -1, shell::configureCommand()},
        {8, "HELP             ", "OHJEITA          ", -1,
         [] {
             if (shell::state().helpAvailable) help::helpScreen();
         }},
    };
    return menu;
}

MenuTables menus() { return {shell::fileMenu(), editMenu(), viewMenu(), extraMenu()}; }

// Nine work records, and the one more that the modules take while they start.
void allocateWorkRecords() {
    auto& links = shell::state().accounts;
    for (int i = 0; i < 10; ++i) links.workRecords[i] = tree::newAccountNode();
    links.currentNode = links.workRecords[0];
    links.cursorNode = links.workRecords[1];
    links.chosenParent = links.workRecords[2];
}

void run() {
    shell::resetState(shell::Program::saldoma);
    shell::hooks() = {};
    shell::hooks().loadHelp = help::loadHelp;
    shell::hooks().helpScreen = help::helpScreen;
    shell::hooks().allocateWorkRecords = allocateWorkRecords;
    shell::hooks().saveDialog = tree::saveDialog<tree::AccountNode>;
    shell::hooks().openFile = tree::chooseAndLoad<tree::AccountNode>;
    shell::hooks().discardTree = tree::discardTree;
    shell::hooks().notesEditor = editor::notesEditor;
    shell::hooks().firstRoot = accounts::makeAccountRoot;
    shell::startUp();
    shell::mainLoop(menus());
}

}  // namespace

int main(int argc, char** argv) {
    return platform::runProgram(argc, argv,
                                {"saldoma", "A household bookkeeping program (English / Finnish).", programs::version},
                                run);
}
