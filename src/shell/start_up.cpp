#include "shell/start_up.h"

#include <string>

#include "platform/launch/launcher.h"
#include "platform/machine.h"
#include "shell/animations.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"
#include "shell/graphics_mode.h"
#include "shell/main_screen.h"
#include "shell/mouse.h"
#include "shell/program_hooks.h"
#include "shell/program_state.h"
#include "shell/quit.h"
#include "shell/settings.h"
#include "shell/sounds.h"

namespace shell {
namespace {

platform::Machine& pc() {
    return platform::machine();
}
platform::TextConsole& screen() {
    return pc().console();
}

// Without a mouse driver the user may stop and load one, or go on with the keyboard.
void askAboutMissingMouse() {
    drawBox(1, 12, 80, 23, 5, 0);
    screen().gotoXY(3, 13);
    screen().write(text("MOUSE PROBLEM !! Is the mouse driver loaded ? "));
    screen().gotoXY(3, 14);
    screen().write(text("EXIT and load the driver (type \"mouse\" +ENTER)"));
    screen().gotoXY(3, 18);
    screen().write(text("Exit?  Y/N  "));
    std::string answer = pc().readLine();
    if (!answer.empty() && isYes(static_cast<std::uint8_t>(answer[0]))) closingSequence();
}

}  // namespace

void startUp() {
    mouseInit();
    platform::atProgramExit(mouseDone);
    state().mousePresent = mouseState().mousePresent;
    registerGraphics();
    readSettings();
    clearFileNameBuffers();
    state().editorTextChanged = false;
    state().addingRoot = false;
    state().addingChild = false;
    state().notesLoaded = false;
    runHook(hooks().allocateWorkRecords);
    detectGraphics();
    state().printCopy = false;
    state().treeChanged = false;
    state().menuIntroShown = state().speedUp;
    if (isKantelvo() && !state().speedUp) {
        titleScreen();
        fanfare();
    }
    runHook(hooks().loadHelp);
    state().treeHeapMark = pc().heap().mark();
    state().noTree = true;
    state().combining = false;
    state().nameFound = false;
    state().accounts.bookmark = {};
    if (!state().mousePresent) askAboutMissingMouse();
}

void mainLoop(const MenuTables& menus) {
    for (;;) {
        screen().setTextAttribute(7);
        screen().clearScreen();
        drawMainScreen();
        mouseShow();
        mouseXRange(0, state().screenMaxX);
        mouseYRange(0, state().screenMaxY);
        runMenuBar(menus);
    }
}

}  // namespace shell
