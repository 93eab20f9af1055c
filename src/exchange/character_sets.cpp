#include "exchange/character_sets.h"

#include <array>
#include <cstdint>
#include <optional>

#include "exchange/gedcom_lines.h"
#include "platform/cp437.h"

namespace exchange {
namespace {

using platform::appendUtf8;

constexpr char32_t replacement = 0xFFFD;
// In the tables below: a byte that stands for no character.
constexpr char32_t none = replacement;

enum class CharacterSet { utf8, utf16LittleEndian, utf16BigEndian, ansel, windows1252, cp437 };

std::uint8_t byteAt(std::string_view bytes, std::size_t index) {
    return static_cast<std::uint8_t>(bytes[index]);
}

bool startsWith(std::string_view bytes, std::string_view prefix) {
    return bytes.substr(0, prefix.size()) == prefix;
}

std::string utf16AsUtf8(std::string_view bytes, bool bigEndian) {
    std::string text;
    text.reserve(bytes.size() / 2);
    auto unit = [&](std::size_t at) -> char32_t {
        return bigEndian ? (byteAt(bytes, at) << 8) | byteAt(bytes, at + 1)
                         : (byteAt(bytes, at + 1) << 8) | byteAt(bytes, at);
    };
    std::size_t at = 0;
    while (at + 1 < bytes.size()) {
        char32_t code = unit(at);
        at += 2;
        if (code >= 0xD800 && code <= 0xDBFF && at + 1 < bytes.size()) {
            const char32_t low = unit(at);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                at += 2;
            }
        }
        appendUtf8(text, code >= 0xD800 && code <= 0xDFFF ? replacement : code);
    }
    return text;
}

// Windows-1252 differs from Latin-1 in 0x80..0x9F only; five of those bytes stand for nothing.
constexpr std::array<char32_t, 32> windows1252High = {
    0x20AC, none,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, none,   0x017D, none,    // 88..8F
    none,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, none,   0x017E, 0x0178,  // 98..9F
};

char32_t windows1252Character(std::uint8_t byte) {
    if (byte >= 0x80 && byte < 0xA0) return windows1252High[byte - 0x80];
    return byte;
}

// ANSEL's spacing characters from 0xA0 to 0xCF (0xA0 is none); GEDCOM adds the boxes at 0xBE
// and 0xBF and the sharp s at 0xCF.
constexpr std::array<char32_t, 48> anselSpacing = {
    none,   0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9,  // A0..A7
    0x00B7, 0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, none,    // A8..AF
    0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA,  // B0..B7
    0x0131, 0x00A3, 0x00F0, none,   0x01A1, 0x01B0, 0x25A1, 0x25A0,  // B8..BF
    0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF,  // C0..C7
    0x20AC, none,   none,   none,   none,   0x0065, 0x006F, 0x00DF,  // C8..CF
};

// ANSEL's combining marks from 0xE0 to 0xFE, written before the letter they go with.
constexpr std::array<char32_t, 31> anselMarks = {
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307,  // E0..E7
    0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310,  // E8..EF
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326,  // F0..F7
    0x031C, 0x032E, 0xFE22, 0xFE23, none,   none,   0x0313,          // F8..FE
};

std::string anselAsUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    std::string marks;  // waiting for their letter, as UTF-8
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const std::uint8_t byte = byteAt(bytes, at);
        if (byte >= 0xE0 && byte <= 0xFE) {
            appendUtf8(marks, anselMarks[byte - 0xE0]);
            continue;
        }
        if (byte < 0x80)
            text += static_cast<char>(byte);
        else if (byte >= 0xA0 && byte <= 0xCF)
            appendUtf8(text, anselSpacing[byte - 0xA0]);
        else
            appendUtf8(text, replacement);
        // Unicode writes a mark after its letter; a mark before a line end has none.
        if (byte != '\r' && byte != '\n') text += marks;
        marks.clear();
    }
    return text;
}

std::string eightBitAsUtf8(std::string_view bytes, char32_t (*character)(std::uint8_t)) {
    std::string text;
    text.reserve(bytes.size());
    for (char byte : bytes) appendUtf8(text, character(static_cast<std::uint8_t>(byte)));
    return text;
}

char32_t cp437Character(std::uint8_t byte) {
    // Control bytes stay controls here, so line ends end lines.
    if (byte < 0x20) return byte;
    return platform::unicodeOfCp437(byte);
}

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        if (byteAt(bytes, at) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t start = at;
        if (platform::decodeUtf8(bytes, at) == replacement && at == start + 1) return false;
    }
    return true;
}

// The character set a CHAR value names, in any letter case and with or without blanks and
// hyphens ("UTF-8", "IBM PC", "ANSI").
std::optional<CharacterSet> characterSetNamed(std::string_view value) {
    std::string name;
    for (char character : value)
        if (character != ' ' && character != '-' && character != '_')
            name += static_cast<char>(character >= 'a' && character <= 'z' ? character - 32
                                                                           : character);
    if (name == "UTF8" || name == "UNICODE" || name == "ASCII") return CharacterSet::utf8;
    if (name == "ANSEL") return CharacterSet::ansel;
    if (name == "ANSI" || name == "WINDOWS1252" || name == "CP1252" || name == "ISO88591" ||
        name == "LATIN1")
        return CharacterSet::windows1252;
    if (name == "IBMPC" || name == "IBMWINDOWS" || name == "IBMDOS" || name == "CP437" ||
        name == "MSDOS")
        return CharacterSet::cp437;
    return std::nullopt;
}

// The CHAR line of the header, which comes before the second record.
std::optional<CharacterSet> declaredCharacterSet(std::string_view bytes) {
    GedcomLineReader lines(bytes);
    GedcomLine line;
    bool first = true;
    while (lines.next(line)) {
        if (line.level == 0 && !first) break;
        first = false;
        if (line.level == 1 && line.tag == "CHAR") return characterSetNamed(line.value);
    }
    return std::nullopt;
}

CharacterSet characterSetOf(std::string_view bytes) {
    if (startsWith(bytes, "\xFF\xFE")) return CharacterSet::utf16LittleEndian;
    if (startsWith(bytes, "\xFE\xFF")) return CharacterSet::utf16BigEndian;
    if (bytes.size() >= 2 && bytes[0] == '0' && bytes[1] == '\0')
        return CharacterSet::utf16LittleEndian;
    if (bytes.size() >= 2 && bytes[0] == '\0' && bytes[1] == '0')
        return CharacterSet::utf16BigEndian;
    if (startsWith(bytes, "\xEF\xBB\xBF")) return CharacterSet::utf8;
    if (auto declared = declaredCharacterSet(bytes)) return *declared;
    return isValidUtf8(bytes) ? CharacterSet::utf8 : CharacterSet::ansel;
}

}  // namespace

std::string gedcomTextAsUtf8(std::string bytes) {
    const CharacterSet set = characterSetOf(bytes);
    switch (set) {
        case CharacterSet::utf16LittleEndian:
        case CharacterSet::utf16BigEndian: {
            const bool marked = startsWith(bytes, "\xFF\xFE") || startsWith(bytes, "\xFE\xFF");
            return utf16AsUtf8(std::string_view(bytes).substr(marked ? 2 : 0),
                               set == CharacterSet::utf16BigEndian);
        }
        case CharacterSet::ansel:
            return anselAsUtf8(bytes);
        case CharacterSet::windows1252:
            return eightBitAsUtf8(bytes, windows1252Character);
        case CharacterSet::cp437:
            return eightBitAsUtf8(bytes, cp437Character);
        case CharacterSet::utf8:
            break;
    }
    if (startsWith(bytes, "\xEF\xBB\xBF")) bytes.erase(0, 3);
    return bytes;
}

}  // namespace exchange
