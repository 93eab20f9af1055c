/*
 * Writes one character at a time to a graphics screen, at a cursor kept in Video and counted in
 * character cells. graphicsTeletype() either obeys a control code or paints a cell and advances;
 * both ways down to a new row go through nextRow, which scrolls once the last row is reached.
 */
#include "platform/graphics_teletype.h"

#include <algorithm>

#include "platform/fonts.h"

namespace platform {
namespace {

constexpr int characterWidth = 8;
constexpr std::uint8_t bell = 7, backspace = 8, lineFeed = 10, carriageReturn = 13;

// Row `y` of the glyph in the mode's font; the 14-line font is the 16-line one without its
// first and last rows, which are blank in every letter.
std::uint8_t glyphRow(std::uint8_t character, int height, int y) {
    // For the 14-line font, y from 0 to 13 reads rows 1 to 14 of the taller glyph.
    if (height == 8) return glyph8x8(character)[y];
    return glyph8x16(character)[height == 14 ? y + 1 : y];
}

// With 16-line characters, column 2 of row 1 covers x 16 to 23 and y 16 to 31.
void paintCell(Framebuffer& frame, CellPosition cell, std::uint8_t character, std::uint8_t colour) {
    const int height = graphicsCharacterHeight(frame);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t bits = glyphRow(character, height, y);
        for (int x = 0; x < characterWidth; ++x)
            frame.set(cell.column * characterWidth + x, cell.row * height + y,
                      (bits & (0x80 >> x)) ? colour : 0);
    }
}

void scrollUpOneRow(Framebuffer& frame) {
    const std::size_t rowBytes =
        static_cast<std::size_t>(graphicsCharacterHeight(frame)) * frame.width;
    auto& pixels = frame.pixels;
    // A frame no taller than one character row has nothing to move up, and the copy below would
    // start past its end.
    if (rowBytes >= pixels.size()) {
        std::fill(pixels.begin(), pixels.end(), 0);
        return;
    }
    // The ranges overlap, which std::copy allows here because the destination begins before the
    // source.
    std::copy(pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes), pixels.end(), pixels.begin());
    std::fill(pixels.end() - static_cast<std::ptrdiff_t>(rowBytes), pixels.end(), 0);
}

}  // namespace

int graphicsCharacterHeight(const Framebuffer& frame) {
    if (frame.height >= 480) return 16;
    if (frame.height >= 350) return 14;
    return 8;
}

void graphicsTeletype(Video& video, std::uint8_t character, std::uint8_t colour) {
    Framebuffer& frame = video.frame();
    CellPosition& cursor = video.graphicsCursor();
    const int columns = frame.width / characterWidth;
    // Division drops a partial row: 348 lines of 8-line characters give 43 rows and leave 4 lines
    // over.
    const int rows = frame.height / graphicsCharacterHeight(frame);
    auto nextRow = [&] {
        if (cursor.row + 1 < rows) {
            ++cursor.row;
        } else {
            scrollUpOneRow(frame);
        }
    };
    switch (character) {
        case bell:
            return;
        case backspace:
            // Backspace erases nothing and stops at column 0 instead of going back to the previous
            // row.
            cursor.column = std::max(cursor.column - 1, 0);
            return;
        case carriageReturn:
            cursor.column = 0;
            return;
        case lineFeed:
            // The column is kept, so starting a new line at the left also takes a carriage return.
            nextRow();
            break;
        default:
            paintCell(frame, cursor, character, video.storedColour(colour));
            // Wrapping happens at once, so the cursor is back inside the screen before the next
            // character.
            if (++cursor.column >= columns) {
                cursor.column = 0;
                nextRow();
            }
    }
    video.noteChange();
}

}  // namespace platform
