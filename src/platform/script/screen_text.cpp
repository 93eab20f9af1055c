/*
 * Turns rows of the text console into UTF-8 by trimming the blank end of a row and converting what
 * is left byte by byte, with line feeds added only when the whole screen is joined.
 */
#include "platform/script/screen_text.h"

#include "platform/cp437.h"

namespace platform {

std::string rowAsUtf8(const TextConsole& console, int row) {
    std::string cells = console.rowText(row);
    // Byte 0 shows as a blank just as byte 32 does.
    std::size_t end = cells.find_last_not_of(std::string_view(" \0", 2));
    // A row of blanks only gives npos and becomes empty. For "AB" followed by blanks the last
    // other byte is at index 1, so two bytes stay.
    cells.resize(end == std::string::npos ? 0 : end + 1);
    std::string utf8;
    for (char cell : cells) appendUtf8(utf8, unicodeOfCp437(static_cast<std::uint8_t>(cell)));
    return utf8;
}

std::string screenAsUtf8(const TextConsole& console) {
    std::string text;
    for (int row = 1; row <= console.rows(); ++row) text += rowAsUtf8(console, row) + "\n";
    return text;
}

}  // namespace platform
