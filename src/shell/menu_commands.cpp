/*
 * Supplies the FILE menu and the commands behind it, wrappers that give other commands a printer
 * copy or a temporary heap, and two start-up steps. The work on trees is done by hooks each
 * program installs; the code here checks that a needed hook exists and keeps noTree, treeChanged,
 * notesLoaded and the lastViewNode pointers in step around the call. The wrappers take a command
 * and return a new one, so their checks are made when the row is chosen, not when the menu is
 * built. Messages of openStartFile reach the user through mainScreenNote, which the main screen
 * draws.
 */
#include "shell/menu_commands.h"

#include <string>

#include "core/program_state.h"
#include "core/scoped_flag.h"
#include "platform/colours.h"
#include "platform/dos_files.h"
#include "platform/machine.h"
#include "shell/animations.h"
#include "shell/bilingual.h"
#include "shell/configuration_screen.h"
#include "shell/console_helpers.h"
#include "shell/program_hooks.h"
#include "shell/quit.h"
#include "shell/settings.h"
#include "shell/sounds.h"

namespace shell {
namespace {

using platform::machine;
using platform::screen;

using platform::colour::brown;

void writeMark(int column, int row) {
    writeAt(column, row, brown, std::string(1, static_cast<char>(omegaMark)));
}

// Messages of a new tree, one a line.
void newTreeMessages() {
    const core::ProgramTraits& traits = core::traits();
    if (traits.newTreeMessagesOnAClearScreen) {
        screen().textBackground(0);
        screen().textColor(15);
        screen().clearScreen();
    }
    screen().writeLine(say(traits.newTreeLine1));
    screen().writeLine(say(traits.newTreeLine2));
    screen().writeLine(say("press  ENTER", "PAINA ENTER"));
    machine().readLine();
}

void newCommand() {
    if (!hooks().firstRoot) return;
    screen().clearScreen();
    // The old tree goes before the first person is asked for, so when firstRoot gives up there is
    // no tree to return to and noTree is set.
    runHook(hooks().discardTree);
    if (core::traits().newClearsFileNames) core::clearFileNameBuffers();
    if (!hooks().firstRoot()) {
        core::state().noTree = true;
        return;
    }
    newTreeMessages();
    core::state().noTree = false;
    if (core::traits().tracksNotesLoaded) core::state().notesLoaded = false;
    runHook(hooks().nineBranchView);
    screen().clearScreen();
}

void waitAnimation() {
    // Sixteen steps of 130 ms, about two seconds. The text is 24 characters long, so from column
    // 55 it ends at 78 and stays within the row.
    for (int position = 40; position <= 55; ++position) {
        std::string figure =
            position % 2 ? text("══╤╤╤╤╤╤╤o   wait.......") : text("╤╤╤╤╤╤╤══Ö   wait.......");
        writeAt(position, 25, brown, figure);
        machine().pauseMs(130);
        writeAt(position - 1, 25, brown, std::string(12, ' '));
    }
}

void openCommand() {
    if (!hooks().openFile) return;
    // The question comes before anything is reset, so a user who backs out keeps the present tree
    // and view.
    if (core::state().treeChanged && !askToSaveChanges(SaveQuestion::open)) return;
    if (!core::state().speedUp) waitAnimation();
    // These point to nodes of the tree that is about to be replaced, so they are dropped before
    // the file is opened.
    core::state().persons.lastViewNode = nullptr;
    core::state().accounts.lastViewNode = nullptr;
    if (core::traits().tracksNotesLoaded) core::state().notesLoaded = false;
    hooks().openFile();
    core::state().treeChanged = false;
}

void saveCommand(bool underCurrentName) {
    // The saveDialog hook is run without arguments, so the choice between SAVE and SAVE AS travels
    // in the state and must be set first.
    core::state().saveUnderCurrentName = underCurrentName;
    if (core::state().noTree) {
        leftRunner(15);
        writeAt(2, 15, "no tree");
        warningSound();
        return;
    }
    // A name that begins with a blank means the tree has no file yet, and SAVE then does nothing.
    if (underCurrentName && core::state().currentFileName[0] == ' ') return;
    runHook(hooks().saveDialog);
    if (underCurrentName) machine().pauseMs(1000);
    screen().clearScreen();
}

void switchLanguageAndHelp() {
    switchLanguage();
    // Loaded after the switch, so the help is read with the new language in force.
    runHook(hooks().loadHelp);
}

}  // namespace

Menu fileMenu() {
    Menu menu;
    menu.colour = 3;
    // Texts are padded to 16 characters, the width blankMenuAreas wipes for this menu. Row 10 is a
    // blank line without a command, and row 11 names the other language in that language.
    menu.rows = {
        {4, "NEW             ", "UUSI            ", -1, newCommand},
        {5, "OPEN            ", "AVAA            ", -1, openCommand},
        {6, "SAVE            ", "TALLENNA        ", -1, [] { saveCommand(true); }},
        {7, "SAVE AS         ", "TALL. NIMELLÄ   ", -1, [] { saveCommand(false); }},
        {8, "HELP            ", "OHJEITA         ", -1, helpCommand},
        {9, "QUIT            ", "LOPETUS         ", -1, quitCommand},
        {10, "                ", "                ", -1, nullptr},
        {11, "suomeksi?       ", "english?        ", -1, switchLanguageAndHelp},
    };
    return menu;
}

Command whenPrinterReady(Command command) {
    return [command] {
        // The printer is tried even when `command` is empty; only the call is skipped.
        if (printerReady() && command) command();
    };
}

Command withPrinterCopy(Command command) {
    return whenPrinterReady([command] {
        // The flag covers just this call, so a later list does not print by accident. `command`
        // must not be empty here: the outer wrapper's test sees only this lambda.
        core::ScopedFlag printing(core::state().printCopy);
        command();
    });
}

Command withoutPrinterCopy(Command command) {
    return [command] {
        // Cleared for good, not put back afterwards.
        core::state().printCopy = false;
        command();
    };
}

Command inTemporaryHeap(Command command, std::uint64_t bytesNeeded) {
    return [command, bytesNeeded] {
        // Exactly bytesNeeded free is enough. This test comes before the one for an empty command,
        // so the notice can appear for a row that would run nothing.
        if (machine().heap().freeBytes() < bytesNeeded) {
            // The low four bits of the attribute are the text colour, so the notice keeps the
            // colour in use.
            writeAt(15, 15, screen().textAttribute() & 15, "NOT enough memory !");
            machine().pauseMs(1500);
            return;
        }
        if (!command) return;
        // What the command allocates after the mark is given back in one go at the release, so it
        // must leave no pointer to that memory behind.
        platform::HeapMark mark = machine().heap().mark();
        {
            core::ScopedFlag quiet(core::state().quietSearch);
            command();
        }
        machine().heap().release(mark);
        screen().clearScreen();
    };
}

void runningFigure() {
    screen().textColor(brown);
    for (int i = 1; i <= 50; ++i) {
        // Each step wipes the column drawn in the step before: i = 1 draws at 17 and i = 2 clears
        // 17 and draws at 18. The last figure stands at 66, where the mark then replaces it.
        writeAt(15 + i, 15, brown, " ");
        writeAt(16 + i, 15, brown, std::string(1, static_cast<char>(i % 2 ? 214 : 211)));
        machine().pauseMs(50);
    }
    writeMark(66, 15);
}

Command configureCommand() {
    return [] {
        // With speedUp set the screen opens at once, without the animation and its sounds.
        if (!core::state().speedUp) {
            screen().textColor(brown);
            walkingFigure(15, 1, 14, 90);
            writeAt(15, 15, brown, " ");
            runningFigure();
            fanfare();
            fanfare();
        }
        configurationScreen();
    };
}

void helpCommand() {
    if (core::state().helpAvailable) runHook(hooks().helpScreen);
}

void vgaNotice() {
    writeAt(40, 15, 140, "    VGA ?   ");
    machine().pauseMs(1000);
}

void offerDemoData() {
    const std::string& demo = machine().demoOffer();
    // With nothing to offer it returns before the screen is touched.
    if (demo.empty()) return;
    const std::string folder = platform::currentDirectory();
    screen().textBackground(0);
    screen().textColor(15);
    screen().clearScreen();
    screen().writeLine(say("This folder is your own for the program's files:",
                           "Tämä kansio on omasi ohjelman tiedostoille:"));
    // A path is the same in both languages; say still gives it the conversion the other texts get.
    screen().writeLine(say(folder, folder));
    screen().writeLine();
    screen().write(say("Copy the demonstration data into it ?  Y/N ",
                       "Kopioidaanko esimerkkiaineisto siihen ?  K/E "));
    std::uint8_t key = machine().readKey();
    // An extended key arrives as two reads; the second must be taken here or it would answer the
    // next prompt. Such a key counts as no.
    if (key == 0) machine().readKey();
    screen().writeLine();
    if (!isYes(key)) return;
    const int copied = platform::copyNewFiles(demo);
    screen().writeLine(say("copied " + std::to_string(copied) + " files",
                           "kopioitu " + std::to_string(copied) + " tiedostoa"));
    machine().pauseMs(1000);
}

void openStartFile() {
    const std::optional<platform::StartFile>& start = machine().startFile();
    if (!start || !hooks().openNamedFile) return;
    const std::string& name = start->dosName;
    std::string problem;
    switch (start->problem) {
        case platform::StartFileProblem::missing:
            problem = say(": no such file", ": tiedostoa ei ole");
            break;
        case platform::StartFileProblem::notATreeFile:
            problem = say(": not a tree file of this program", ": ei tämän ohjelman tiedosto");
            break;
        case platform::StartFileProblem::unreadable:
            problem = say(": the file cannot be read", ": tiedostoa ei voi lukea");
            break;
        case platform::StartFileProblem::none:
            // Only this case touches the program's tree state; the others just set a message.
            core::state().persons.lastViewNode = nullptr;
            core::state().accounts.lastViewNode = nullptr;
            if (core::traits().tracksNotesLoaded) core::state().notesLoaded = false;
            if (!hooks().openNamedFile(name))
                problem = say(": the file cannot be opened", ": tiedostoa ei voi avata");
            core::state().treeChanged = false;
            break;
    }
    // The name is cut so that the note fits its row: 40 characters and the longest message, 33,
    // make 73, which from column 3 end at 75.
    if (!problem.empty()) core::state().mainScreenNote = name.substr(0, 40) + problem;
}

}  // namespace shell
