#include "editor/editor_file.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/program_state.h"
#include "editor/editor_screen.h"
#include "editor/notes_editor.h"
#include "platform/dos_files.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/sounds.h"
#include "tree/file_names.h"

namespace editor {
namespace {

using core::state;

constexpr int messageColumn = 30;
constexpr int messageWidth = 50;
constexpr int failureShownMs = 2000;
// Below the window, clear of the save message and the captions: on the 43-row screen the
// only row between them.
int keptLinesNoteRow(int screenRows) {
    return std::min(windowRows + 2, screenRows - 2);
}

// The program keeps the name of the notes file being edited in its first notes-name buffer.
std::string& notesFileNameBuffer() {
    return state().notesFileNames[0];
}

// The name formed when the file was read. When that buffer was blanked since (a new tree keeps
// the unsaved text), the notes go beside the tree as it is named now.
std::string nameToSaveUnder() {
    std::string name = tree::trimmedName(notesFileNameBuffer());
    if (name.empty()) name = tree::notesFileName(state().currentFileName);
    return name;
}

// Columns 79 and 80 are not looked at: a line with text only there does not end the text.
constexpr int lastTextColumn = 78;

// On the 43-row screen the message stands in the window's last row, whose line comes back.
void blankMessage(const tree::NotesText& text, int row) {
    if (row <= windowRows)
        writeWindowRow(text, notesTop(), row);
    else
        writeStatus(messageColumn, row, std::string(messageWidth, ' '));
}

}  // namespace

bool loadNotes(tree::NotesText& text) {
    std::string name = tree::notesFileName(state().currentFileName);
    if (platform::isTakenByNonFile(name)) return false;
    notesFileNameBuffer() = tree::nameBuffer(name);
    text.clear();
    if (auto path = platform::findFile(name)) {
        // A file that is there but cannot be read is left alone, not made empty.
        if (std::FILE* file = platform::openRegularFile(*path)) {
            tree::readNotes(file, text, text.lineCount() - 1);
            std::fclose(file);
        }
    } else {
        platform::AtomicFileWriter made(name);
        made.commit();
    }
    if (core::traits().tracksNotesLoaded) state().notesLoaded = true;
    return true;
}

void tellOfKeptLines(const tree::NotesText& text, int screenRows) {
    std::string name = nameToSaveUnder();
    if (!text.hasKeptRecords() || state().longNotesToldFor == name) return;
    state().longNotesToldFor = name;
    std::string shown = std::to_string(text.keptAfterLine());
    writeStatus(
        1, keptLinesNoteRow(screenRows),
        shell::say(
            "This notes file has more than " + shown + " lines: the rest is not shown but kept.",
            "Tekstitiedostossa on yli " + shown + " riviä: loput eivät näy, mutta ne säilyvät."));
}

void saveNotes(const tree::NotesText& text, int screenRows) {
    platform::Machine& pc = platform::machine();
    int row = screenRows - 3;
    std::string name = nameToSaveUnder();
    writeStatus(messageColumn, row, shell::say("Saving file: ", "Talletan tiedoston: ") + name);
    pc.pauseMs(1000);
    bool saved = tree::writeNotesFile(name, text, lastTextColumn);
    blankMessage(text, row);
    if (saved) {
        state().editorTextChanged = false;
        return;
    }
    writeStatus(messageColumn, row,
                shell::say("the notes were NOT saved !", "tekstiä EI talletettu !"));
    shell::warningSound();
    pc.pauseMs(failureShownMs);
    blankMessage(text, row);
}

}  // namespace editor
