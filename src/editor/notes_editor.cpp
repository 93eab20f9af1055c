#include "editor/notes_editor.h"

#include <algorithm>

#include "core/program_state.h"
#include "editor/editor_file.h"
#include "editor/editor_keys.h"
#include "editor/editor_print.h"
#include "editor/editor_screen.h"
#include "editor/editor_session.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/mouse.h"
#include "tree/file_names.h"

namespace editor {
namespace {

using core::state;

using platform::machine;
using platform::screen;

// Rows of the text mode with the 8-pixel font: 43 on the EGA, 50 on the VGA. The other
// adapters have no such mode of their own; the emulated screen gives them the VGA's.
int eightPixelFontRows() {
    int adapter = 0, mode = 0;
    machine().graphics().detect(adapter, mode);
    namespace driver = platform::driver;
    bool ega = adapter == driver::ega || adapter == driver::ega64 || adapter == driver::egaMono;
    return ega ? 43 : 50;
}

constexpr int pointerStartX = 100, pointerStartY = 100;
constexpr int pointerScrollPauseMs = 20;
int pointerRow() {
    return shell::cellRowAt(shell::mouseY());
}
int pointerColumn() {
    return std::min(shell::cellColumnAt(shell::mouseX()), 80);
}

void refuseWithReason(const std::string& reason) {
    if (screen().whereX() != 1) screen().writeLine();
    screen().writeLine(reason);
    screen().writeLine(shell::say("press any key", "paina jotain näppäintä"));
    machine().readLine();
}

void refuseUnnamedTree() {
    refuseWithReason(shell::say("save your data first", "tallenna tiedot ensin"));
}

// A directory, a FIFO or a dangling link has the notes file's name: it is left alone.
void refuseNotesName() {
    const std::string name = tree::notesFileName(state().currentFileName);
    refuseWithReason(shell::say(name + " is not a file: the notes cannot be kept there",
                                name + " ei ole tiedosto: muistiinpanoja ei voi tallettaa siihen"));
}

void placeCursor(const Session& session) {
    showPosition(session.cursorLine, session.cursorColumn, session.cursorRow(), session.screenRows);
    screen().gotoXY(session.cursorColumn, session.cursorRow());
}

// Captions and window written afresh, the cursor at the window's first line, the pointer in the
// middle of the text, no block and nothing to paste.
void startScreenCycle(Session& session) {
    screen().setTextAttribute(windowAttribute);
    writeCaptions(session.screenRows);
    writeWindow(session.text, notesTop());
    session.cursorLine = notesTop();
    session.cursorColumn = 1;
    shell::mouseShow();
    shell::mouseMoveTo(pointerStartX, pointerStartY);
    session.block = {};
    session.cut.ready = false;
    shell::clearMouseEvents();
    placeCursor(session);
}

// Follows a drag from the press to the release. The block's last row only grows, and the row
// the pointer reaches is the one below the block, so a drag that does not go down marks
// nothing. The cursor goes where the button was released.
void markBlock(Session& session) {
    if (session.block.marked)
        shadeRows(session.block.firstRow, session.block.lastRow - 1, windowAttribute);
    session.block = {};
    int firstRow = pointerRow();
    int lastRow = firstRow;
    while (!shell::leftReleased()) {
        int row = std::min(pointerRow(), windowRows);
        if (row <= lastRow) continue;
        lastRow = row;
        if (lastRow < windowRows) shadeRows(firstRow, lastRow - 1, blockAttribute);
    }
    if (lastRow > firstRow) {
        session.block = {true, firstRow, lastRow, notesTop() + firstRow - 1,
                         notesTop() + lastRow - 2};
    }
    // A release below the window leaves the cursor in its last row.
    int row = std::clamp(pointerRow(), 1, windowRows);
    session.cursorLine = notesTop() + row - 1;
    session.cursorColumn = pointerColumn();
    placeCursor(session);
    shell::mouseState().mouseEvents = 0;
}

// The pointer resting below the window or in its first row scrolls the text a line at a time,
// unless a block is marked (its rows would no longer show its lines).
void scrollByPointer(Session& session) {
    if (!state().mousePresent || session.block.marked) return;
    int row = pointerRow();
    if (row > windowRows && notesTop() < session.lineCount() - windowRows) {
        ++notesTop();
        ++session.cursorLine;
        scrollWindowUp(session.text, notesTop());
    } else if (row == 1 && notesTop() > 1) {
        --notesTop();
        --session.cursorLine;
        scrollWindowDown(session.text, notesTop());
    } else {
        return;
    }
    placeCursor(session);
    machine().pauseMs(pointerScrollPauseMs);
}

AfterKey editUntilPrintOrLeave(Session& session) {
    for (;;) {
        if (shell::leftPressed()) markBlock(session);
        scrollByPointer(session);
        if (!machine().keyPressed()) continue;
        AfterKey after = actOnKey(session);
        if (after != AfterKey::editing) return after;
        placeCursor(session);
    }
}

}  // namespace

int& notesTop() {
    return state().notesTop;
}

bool treeHasFileName() {
    return !state().currentFileName.empty() && state().currentFileName[0] != ' ';
}

void notesEditor() {
    if (!treeHasFileName()) {
        refuseUnnamedTree();
        return;
    }
    tree::NotesText& text = tree::notesText();
    if (!state().editorTextChanged && !loadNotes(text)) {
        refuseNotesName();
        return;
    }

    int rememberedRows = screen().rows();
    std::uint8_t rememberedAttribute = screen().textAttribute();
    bool pointerWasShown = machine().mouse().visible();
    machine().video().setTextMode(eightPixelFontRows());
    Session session(text, screen().rows());
    tellOfKeptLines(text, session.screenRows);
    // The window always shows 40 lines of the text.
    notesTop() = std::clamp(notesTop(), 1, text.lineCount() - windowRows + 1);
    for (;;) {
        startScreenCycle(session);
        if (editUntilPrintOrLeave(session) == AfterKey::leave) break;
        printNotes(text);
    }
    if (!pointerWasShown) shell::mouseHide();
    machine().video().setTextMode(rememberedRows);
    screen().setTextAttribute(rememberedAttribute);
}

void textEditorCommand() {
    screen().clearScreen();
    if (treeHasFileName()) notesEditor();
    screen().clearScreen();
}

}  // namespace editor
