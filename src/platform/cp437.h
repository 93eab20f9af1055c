#pragma once
// Code page 437 is the character set of everything the programs show, read, store and print.
// Source texts are UTF-8; these helpers convert at the edges.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The Unicode code point that the glyph of a CP437 byte shows (0x01..0x1F are the PC's graphic
// characters, 0 and 0x20 are blanks).
char32_t unicodeOfCp437(std::uint8_t byte);

// The CP437 byte for a code point, or nothing when the code page has no such character.
std::optional<std::uint8_t> cp437OfUnicode(char32_t codePoint);

// UTF-8 to CP437; characters the code page lacks are dropped.
std::string toCp437(std::string_view utf8);

// CP437 to UTF-8. Control bytes below 0x20 are kept as they are, so line ends survive.
std::string toUtf8(std::string_view cp437);

// Decodes one UTF-8 sequence starting at text[index]; advances index. Malformed bytes decode as
// U+FFFD one byte at a time.
char32_t decodeUtf8(std::string_view text, std::size_t& index);

void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace platform
