/*
 * Judges one expectation of a script against the Video as it stands at the moment of the call, and
 * words the report for one that failed. The two public functions switch over the same kinds and
 * repeat the same guards on mode, rows and pixel bounds, so a new kind of expectation needs a case
 * in both. Neither keeps any state or changes the screen, so a report matches the verdict only if
 * nothing was drawn between the two calls. Script columns count from 1 and the strings of rowText
 * from 0, hence the column - 1 throughout.
 */
#include "platform/script/screen_checks.h"

#include "platform/cp437.h"
#include "platform/script/screen_text.h"

namespace platform {
namespace {

bool textShown(const Video& video) {
    return video.display() == DisplayKind::text;
}

// The cast to an unsigned byte comes before the lookup because char may be signed, and a byte such
// as 0xE1 would then arrive as a negative number. Quotes inside the text are not escaped, so the
// result is for reading, not for parsing.
std::string quotedUtf8(std::string_view cp437) {
    std::string utf8 = "\"";
    for (char byte : cp437) appendUtf8(utf8, unicodeOfCp437(static_cast<std::uint8_t>(byte)));
    return utf8 + "\"";
}

std::string shownKind(const Video& video) {
    if (textShown(video)) return "the text screen was shown";
    const Framebuffer& frame = video.frame();
    return "the graphics screen (" + std::to_string(frame.width) + " x " +
           std::to_string(frame.height) + ") was shown";
}

// A row below the last one is a mismatch, not an error, because the parser accepts rows up to 50
// whatever the screen has now. With column 5 and a text of two characters, the cells at indexes 4
// and 5 are compared. A text that would run past the end of the string compares unequal, since
// compare clips its range there.
bool textAt(const TextConsole& console, int column, int row, std::string_view text) {
    if (row > console.rows()) return false;
    std::string cells = console.rowText(row);
    return cells.compare(static_cast<std::size_t>(column - 1), text.size(), text) == 0;
}

bool textAnywhere(const TextConsole& console, std::string_view text) {
    // Searched row by row: a text broken over the end of a row is not what a person reads.
    for (int row = 1; row <= console.rows(); ++row)
        if (console.rowText(row).find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

bool expectationHolds(const ScriptCommand& expectation, const Video& video) {
    const TextConsole& console = video.text();
    switch (expectation.kind) {
        case CommandKind::expectText:
            return textShown(video) &&
                   textAt(console, expectation.column, expectation.row, expectation.text);
        case CommandKind::expectContains:
            return textShown(video) && textAnywhere(console, expectation.text);
        case CommandKind::expectAttr:
            // The row is tested first so that cellAt is not asked for a row the screen lacks; the
            // && stops there.
            return textShown(video) && expectation.row <= console.rows() &&
                   console.cellAt(expectation.column, expectation.row).attribute ==
                       expectation.value;
        case CommandKind::expectPixel: {
            const Framebuffer& frame = video.frame();
            int x = expectation.position->x, y = expectation.position->y;
            // The order matters: contains must hold before at reads the pixel, as the parser
            // limits coordinates only to 0..32767 and not to the frame. The position can be
            // dereferenced because the parser makes no expect-pixel command without one.
            return !textShown(video) && frame.contains(x, y) && frame.at(x, y) == expectation.value;
        }
        case CommandKind::expectMode:
            return video.display() == expectation.display;
        // Events, dumps and settings are not expectations and count as not held.
        default:
            return false;
    }
}

std::string describeScreenFor(const ScriptCommand& expectation, const Video& video) {
    const TextConsole& console = video.text();
    bool textExpected = expectation.kind == CommandKind::expectText ||
                        expectation.kind == CommandKind::expectContains ||
                        expectation.kind == CommandKind::expectAttr;
    // From here on the three text cases can rely on the text screen being shown, so they only have
    // to check rows.
    if (textExpected && !textShown(video)) return shownKind(video) + ", not the text screen\n";
    switch (expectation.kind) {
        case CommandKind::expectText: {
            int row = expectation.row, column = expectation.column;
            if (row > console.rows())
                return "the text screen has " + std::to_string(console.rows()) + " rows\n";
            std::string cells = console.rowText(row);
            // The excerpt is cut to the length of the expected text, so the two quoted strings
            // line up for comparison and keep their trailing blanks. The whole row follows with
            // its trailing blanks trimmed, which shows a text that is merely shifted by a column
            // or two.
            return "expected from column " + std::to_string(column) + ": " +
                   quotedUtf8(expectation.text) + "\nthe screen showed there: " +
                   quotedUtf8(cells.substr(static_cast<std::size_t>(column - 1),
                                           expectation.text.size())) +
                   "\nrow " + std::to_string(row) + " was: \"" + rowAsUtf8(console, row) + "\"\n";
        }
        case CommandKind::expectContains: {
            std::string report =
                "expected somewhere on the screen: " + quotedUtf8(expectation.text) +
                "\nthe text screen was:\n";
            for (int row = 1; row <= console.rows(); ++row) {
                std::string number = std::to_string(row);
                // Pads the row number to three places so that the bars line up: row 7 gets two
                // spaces before it, row 25 one. The subtraction is unsigned, so this relies on row
                // numbers of at most three digits.
                report += std::string(3 - number.size(), ' ') + number + "|" +
                          rowAsUtf8(console, row) + "\n";
            }
            return report;
        }
        case CommandKind::expectAttr: {
            if (expectation.row > console.rows())
                return "the text screen has " + std::to_string(console.rows()) + " rows\n";
            Cell cell = console.cellAt(expectation.column, expectation.row);
            return "expected attribute " + std::to_string(expectation.value) + ", the cell had " +
                   std::to_string(cell.attribute) + " (character " +
                   quotedUtf8(std::string(1, static_cast<char>(cell.character))) + ")\n";
        }
        case CommandKind::expectPixel: {
            if (textShown(video)) return shownKind(video) + ", not graphics\n";
            const Framebuffer& frame = video.frame();
            int x = expectation.position->x, y = expectation.position->y;
            // A pixel outside the frame gets its own message, with the frame's size, because there
            // is no colour to report for it.
            if (!frame.contains(x, y)) return shownKind(video) + "; the pixel lies outside it\n";
            return "expected colour " + std::to_string(expectation.value) +
                   ", the pixel had colour " + std::to_string(frame.at(x, y)) + "\n";
        }
        case CommandKind::expectMode:
            return shownKind(video) + "\n";
        default:
            return {};
    }
}

}  // namespace platform
