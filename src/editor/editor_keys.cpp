/*
 * Carries out one keystroke at a time on a Session: actOnKey reads the key, a handler changes the
 * text through the editor_lines functions, and the rows that differ are written again. The
 * cursor's row is not stored but worked out from cursorLine and notesTop, so a handler that moves
 * one must mind the other. The returned AfterKey tells the editing loop whether to place the
 * cursor and go on, print or leave.
 */
#include "editor/editor_keys.h"

#include <algorithm>

#include "core/program_state.h"
#include "editor/editor_file.h"
#include "editor/editor_screen.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "shell/sounds.h"

namespace editor {
namespace {

constexpr int lastColumn = tree::notesLineLength;
constexpr int cutToneHz = 220, cutToneMs = 220;

// While this is set, entering the editor again keeps the text in memory instead of reading the
// file; a successful save clears it.
void markChanged() {
    core::state().editorTextChanged = true;
}

void rewriteCursorRow(const Session& session) {
    writeWindowRow(session.text, notesTop(), session.cursorRow());
}

void cursorUp(Session& session) {
    if (session.cursorLine <= 1) return;
    if (session.cursorRow() == 1) {
        --notesTop();
        scrollWindowDown(session.text, notesTop());
    }
    --session.cursorLine;
}

// After the last column the cursor goes on at the start of the next line.
void cursorRight(Session& session) {
    if (session.cursorColumn < lastColumn) {
        ++session.cursorColumn;
    } else if (session.cursorLine < session.lineCount()) {
        session.cursorColumn = 1;
        cursorDown(session);
    }
}

// The window moves by its height; the cursor keeps its row.
void pageUp(Session& session) {
    int row = session.cursorRow();
    notesTop() = std::max(notesTop() - windowRows, 1);
    writeWindow(session.text, notesTop());
    session.cursorLine = notesTop() + row - 1;
}

void pageDown(Session& session) {
    // With 200 lines the last top that still pages is 119, which gives 159; the lines after 198
    // are then reached by cursorDown.
    if (notesTop() >= session.lineCount() - 2 * windowRows) return;
    notesTop() += windowRows;
    writeWindow(session.text, notesTop());
    session.cursorLine += windowRows;
}

void typeCharacter(Session& session, std::uint8_t character) {
    markChanged();
    insertCharacter(session.text, session.cursorLine, session.cursorColumn,
                    static_cast<char>(character));
    // Before the cursor moves: from column 80 cursorRight goes to the next line, and the wrong row
    // would be rewritten.
    rewriteCursorRow(session);
    cursorRight(session);
}

// In the window's last row Enter changes nothing but still counts as a change.
void splitAtCursor(Session& session) {
    markChanged();
    if (session.cursorRow() >= windowRows) return;
    splitLine(session.text, session.cursorLine, session.cursorColumn);
    writeWindow(session.text, notesTop());
    session.cursorColumn = 1;
    ++session.cursorLine;
}

void backspaceAtCursor(Session& session) {
    markChanged();
    if (session.cursorColumn <= 1) return;
    --session.cursorColumn;
    removeCharacter(session.text, session.cursorLine, session.cursorColumn);
    rewriteCursorRow(session);
}

void cutMarkedBlock(Session& session) {
    shell::beep(cutToneHz, cutToneMs);
    cutBlock(session.text, session.block.firstLine, session.block.lastLine, session.cut);
    // The lines after the block have moved up, so its numbers no longer fit; writing the whole
    // window also removes the shading.
    session.block = {};
    writeWindow(session.text, notesTop());
}

// A marked block goes first, wherever the cursor is. With only blanks from column 11 on, the next
// line's first 70 characters are drawn up to it.
void deleteAtCursor(Session& session) {
    markChanged();
    if (session.block.marked) {
        cutMarkedBlock(session);
    } else if (restIsBlank(session.text, session.cursorLine, session.cursorColumn)) {
        joinNextLine(session.text, session.cursorLine, session.cursorColumn);
        writeWindow(session.text, notesTop());
    } else {
        removeCharacter(session.text, session.cursorLine, session.cursorColumn);
        rewriteCursorRow(session);
    }
}

// Pasting leaves editorTextChanged as it was.
void pasteBelowCursor(Session& session) {
    // Setting up the screen clears cut.ready, so lines cut before a printout cannot be pasted
    // after it.
    if (!session.cut.pastable()) return;
    pasteLines(session.text, session.cursorLine, session.cut);
    writeWindow(session.text, notesTop());
}

AfterKey actOnExtendedKey(Session& session, std::uint8_t scanCode) {
    namespace scan = platform::scan;
    switch (scanCode) {
        case scan::f8:
            pasteBelowCursor(session);
            break;
        case scan::f9:
            saveNotes(session.text, session.screenRows);
            break;
        case scan::f10:
            // Printing is left to the caller, which sets up the screen again afterwards because
            // the print box covers the window.
            return AfterKey::print;
        case scan::up:
            cursorUp(session);
            break;
        case scan::down:
            cursorDown(session);
            break;
        case scan::left:
            if (session.cursorColumn > 1) --session.cursorColumn;
            break;
        case scan::right:
            cursorRight(session);
            break;
        case scan::pageUp:
            pageUp(session);
            break;
        case scan::pageDown:
            pageDown(session);
            break;
        case scan::del:
            deleteAtCursor(session);
            break;
        default:
            break;  // the other extended keys mean nothing here
    }
    return AfterKey::editing;
}

}  // namespace

void cursorDown(Session& session) {
    // Stopping here also keeps the window within the text: from row 40 it scrolls only when
    // another line follows.
    if (session.cursorLine >= session.lineCount()) return;
    if (session.cursorRow() >= windowRows) {
        ++notesTop();
        scrollWindowUp(session.text, notesTop());
    }
    ++session.cursorLine;
}

AfterKey actOnKey(Session& session) {
    platform::Machine& pc = platform::machine();
    std::uint8_t key = pc.readKey();
    switch (key) {
        case 0:
            // The second code is read at once; left waiting, it would be taken for a typed
            // character by the next call.
            return actOnExtendedKey(session, pc.readKey());
        case platform::keys::escape:
        case platform::keys::controlC:
            return AfterKey::leave;
        case platform::keys::enter:
            splitAtCursor(session);
            break;
        case platform::keys::backspace:
            backspaceAtCursor(session);
            break;
        default:
            typeCharacter(session, key);
            break;
    }
    return AfterKey::editing;
}

}  // namespace editor
