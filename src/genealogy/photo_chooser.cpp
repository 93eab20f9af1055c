#include "genealogy/photo_chooser.h"

#include <algorithm>
#include <vector>

#include "core/program_state.h"
#include "genealogy/picture_files.h"
#include "genealogy/show_photo.h"
#include "platform/colours.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"
#include "shell/menu_commands.h"
#include "shell/mouse.h"

namespace genealogy {
namespace {

using platform::machine;
using platform::screen;

using platform::colour::white;
constexpr int firstEntryRow = 4;  // the first file is list entry 4, shown on row 4
constexpr int entriesShown = 21;  // the top entry and the 20 after it
constexpr int lastHighlightedColumn = 40;
constexpr int nameWidth = 20;
constexpr int redrawPauseMs = 100;

// The list with the entry numbers of the original: entry 4 is files[0].
struct PhotoList {
    std::vector<platform::DirectoryEntry> files;
    int topEntry = firstEntryRow;
    int pointerY = 24;  // the pointer goes to (20, pointerY + 1) at every redraw

    int count() const { return firstEntryRow - 1 + static_cast<int>(files.size()); }
    const platform::DirectoryEntry* entry(int number) const {
        const int index = number - firstEntryRow;
        if (index < 0 || index >= static_cast<int>(files.size())) return nullptr;
        return &files[index];
    }
};

int rowOf(int pointerY) {
    return shell::cellRowAt(pointerY);
}

void redraw(const PhotoList& list) {
    shell::mouseMoveTo(20, list.pointerY + 1);
    screen().textColor(white);
    shell::writeAt(1, 1, shell::say("*** choose a foto-file", "*** valitse kuvatiedosto"));
    shell::writeAt(1, 2, "**  ESC=EXIT");
    for (int i = 0; i < entriesShown; ++i) {
        const platform::DirectoryEntry* file = list.entry(list.topEntry + i);
        if (!file) break;
        shell::writeAt(1, firstEntryRow + i, photoListEntry(*file).substr(0, 79));
    }
    machine().pauseMs(redrawPauseMs);
    machine().discardKeys();
}

void blankListRows() {
    for (int row = 3; row <= 25; ++row) {
        screen().gotoXY(1, row);
        screen().clearToEndOfLine();
    }
}

// Scrolls the list by one entry while the pointer rests at its bottom or top; false when the
// pointer is elsewhere or the list has come to its end.
bool scrolledAtEdge(PhotoList& list, int row) {
    if (row >= 23 && list.topEntry < list.count() - 5) {
        ++list.topEntry;
        list.pointerY = 176;
    } else if (row <= 3 && list.topEntry > firstEntryRow) {
        --list.topEntry;
        list.pointerY = 16;
    } else {
        return false;
    }
    blankListRows();
    return true;
}

// The picture on the pointer's row, shown; rows that show no picture only redraw.
void chooseAtPointer(PhotoList& list) {
    const int row = rowOf(shell::mouseY());
    const platform::DirectoryEntry* file =
        row >= firstEntryRow && row < firstEntryRow + entriesShown
            ? list.entry(list.topEntry + row - firstEntryRow)
            : nullptr;
    if (!file) return;
    list.pointerY = 8 * (row - 1);
    machine().discardKeys();
    showPhoto(file->name);
}

enum class Key { none, leave, choose };

Key readChooserKey() {
    if (!machine().keyPressed()) return Key::none;
    const std::uint8_t key = machine().readKey();
    if (key == platform::keys::escape) return Key::leave;
    if (key == platform::keys::enter || key == platform::keys::space) return Key::choose;
    if (key == 0) {
        const std::uint8_t scanCode = machine().readKey();
        if (scanCode == platform::scan::up)
            shell::mouseMoveTo(shell::mouseX(), shell::mouseY() - 8);
        if (scanCode == platform::scan::down)
            shell::mouseMoveTo(shell::mouseX(), shell::mouseY() + 8);
    }
    return Key::none;
}

// The PCX pictures by their names, as ever, and the photographs of the other kinds by their
// content, so a file named .jpg that is no picture is not listed.
std::vector<platform::DirectoryEntry> pictureFiles() {
    std::vector<platform::DirectoryEntry> pictures;
    for (platform::DirectoryEntry& file : platform::listFiles("*")) {
        if (platform::matchesPattern("*.PCX", file.name)) {
            pictures.push_back(std::move(file));
            continue;
        }
        const auto path = platform::findFile(file.name);
        if (path && photographKindOf(*path)) pictures.push_back(std::move(file));
    }
    return pictures;
}

}  // namespace

std::string photoListEntry(const platform::DirectoryEntry& file) {
    // A name longer than the column is shown in part; the file opens by its whole name.
    std::string entry = file.name.substr(0, nameWidth - 1);
    entry.resize(nameWidth, ' ');
    return entry + std::to_string(file.date.day) + "." + std::to_string(file.date.month) + "." +
           std::to_string(file.date.year);
}

void photoChooser() {
    screen().textColor(white);
    screen().clearScreen();
    PhotoList list;
    list.files = pictureFiles();
    shell::mouseXRange(8, core::state().screenMaxX);
    shell::mouseYRange(0, core::state().screenMaxY);
    shell::mouseShow();
    redraw(list);
    int highlighted = -1;
    // Each pass polls the keyboard and the pointer no more than four times, so a click is seen
    // in the pass after the one it came in.
    for (;;) {
        const Key key = readChooserKey();
        if (key == Key::leave) return;
        const int row = rowOf(shell::mouseY());
        if (row - 1 != highlighted) {
            shell::highlightRow(row - 1, 0, lastHighlightedColumn);
            if (highlighted >= 0) shell::restoreRow(highlighted, 0, lastHighlightedColumn);
            highlighted = row - 1;
        }
        if (scrolledAtEdge(list, row)) {
            redraw(list);
            highlighted = -1;
            continue;
        }
        const bool clicked = shell::leftReleased() || shell::rightReleased();
        if (!clicked && key != Key::choose) continue;
        // The redraw moves the pointer and writes only the rows that show files, so the row
        // highlighted now would keep its colours on a row without a file.
        if (highlighted >= 0) shell::restoreRow(highlighted, 0, lastHighlightedColumn);
        chooseAtPointer(list);
        redraw(list);
        highlighted = -1;
    }
}

void photosCommand() {
    if (core::state().graphDriver > 8) {
        photoChooser();
    } else {
        shell::vgaNotice();
    }
}

}  // namespace genealogy
