#include "shell/start_up.h"

#include <string>

#include "core/program_state.h"
#include "platform/dos_files.h"
#include "platform/machine.h"
#include "shell/animations.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"
#include "shell/graphics_mode.h"
#include "shell/main_screen.h"
#include "shell/mouse.h"
#include "shell/program_hooks.h"
#include "shell/quit.h"
#include "shell/settings.h"
#include "shell/sounds.h"

namespace shell {
namespace {

using platform::machine;
using platform::screen;

// Without a mouse driver the user may stop and load one, or go on with the keyboard.
void askAboutMissingMouse() {
    drawBox(1, 12, 80, 23, 5, 0);
    screen().gotoXY(3, 13);
    screen().write(text("MOUSE PROBLEM !! Is the mouse driver loaded ? "));
    screen().gotoXY(3, 14);
    screen().write(text("EXIT and load the driver (type \"mouse\" +ENTER)"));
    screen().gotoXY(3, 18);
    screen().write(text("Exit?  Y/N  "));
    std::string answer = machine().readLine();
    // Only the first character counts, and an empty line means going on without a mouse.
    if (!answer.empty() && isYes(static_cast<std::uint8_t>(answer[0]))) closingSequence();
}

}  // namespace

void startUp() {
    // Saves killed part way in an earlier run may have left their temporary files here.
    platform::removeStaleTemporaries(".");
    mouseInit();
    machine().atProgramExit(mouseDone);
    registerGraphics();
    // Without a settings file the program runs on the defaults, but the user is told once
    // that changed settings will not be kept.
    if (!readSettings()) reportSettingsNotSaved();
    core::clearFileNameBuffers();
    core::state().editorTextChanged = false;
    core::state().addingRoot = false;
    core::state().addingChild = false;
    core::state().notesLoaded = false;
    runHook(hooks().allocateWorkRecords);
    detectGraphics();
    core::state().printCopy = false;
    core::state().treeChanged = false;
    core::state().menuIntroShown = core::state().speedUp;
    if (core::traits().showsTitleScreen && !core::state().speedUp) {
        titleScreen();
        fanfare();
    }
    runHook(hooks().loadHelp);
    core::state().treeHeapMark = machine().heap().mark();
    core::state().noTree = true;
    core::state().combining = false;
    core::state().nameFound = false;
    core::state().accounts.bookmark = {};
    if (!core::state().mousePresent) askAboutMissingMouse();
}

void mainLoop(const MenuTables& menus) {
    for (;;) {
        screen().setTextAttribute(7);
        screen().clearScreen();
        drawMainScreen();
        mouseShow();
        mouseXRange(0, core::state().screenMaxX);
        mouseYRange(0, core::state().screenMaxY);
        runMenuBar(menus);
        core::state().mainScreenNote.clear();
    }
}

}  // namespace shell
