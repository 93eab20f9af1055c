/*
 * Converts text between UTF-8 and code page 437 by way of Unicode code points. toCp437 decodes one
 * code point at a time and looks it up in a reverse table; toUtf8 takes each byte's glyph from the
 * forward tables and encodes it. The reverse table is built from the forward ones, so a glyph is
 * changed in one place. Both directions let control codes below 0x20 through unchanged.
 */
#include "platform/cp437.h"

#include <array>
#include <unordered_map>

namespace platform {
namespace {

constexpr std::array<char32_t, 32> lowGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

constexpr std::array<char32_t, 128> highGlyphs = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// Built on the first call and shared by all later ones.
const std::unordered_map<char32_t, std::uint8_t>& reverseTable() {
    static const auto table = [] {
        std::unordered_map<char32_t, std::uint8_t> map;
        for (int byte = 0x20; byte < 0x7F; ++byte) map[static_cast<char32_t>(byte)] = byte;
        // Starts at 1, since byte 0 also shows a blank and U+0020 must map to 0x20.
        for (int byte = 1; byte < 0x20; ++byte) map.emplace(lowGlyphs[byte], byte);
        map.emplace(0x2302, 0x7F);
        for (int byte = 0x80; byte <= 0xFF; ++byte) map.emplace(highGlyphs[byte - 0x80], byte);
        return map;
    }();
    return table;
}

}  // namespace

char32_t unicodeOfCp437(std::uint8_t byte) {
    if (byte < 0x20) return lowGlyphs[byte];
    if (byte == 0x7F) return 0x2302;
    if (byte < 0x80) return byte;
    return highGlyphs[byte - 0x80];
}

std::optional<std::uint8_t> cp437OfUnicode(char32_t codePoint) {
    const auto& table = reverseTable();
    auto found = table.find(codePoint);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

char32_t decodeUtf8(std::string_view text, std::size_t& index) {
    auto byte = static_cast<std::uint8_t>(text[index]);
    // The leading bits tell how many bytes follow; -1 marks a byte that cannot begin a sequence,
    // such as a stray continuation byte. The caller must keep index below text.size().
    int extra = byte < 0x80         ? 0
                : (byte >> 5) == 6  ? 1
                : (byte >> 4) == 14 ? 2
                : (byte >> 3) == 30 ? 3
                                    : -1;
    if (extra == 0) {
        ++index;
        return byte;
    }
    // Also catches a sequence cut off by the end of the text: a lead byte of two at index 4 of 5
    // would need index 5.
    if (extra < 0 || index + extra >= text.size()) {
        ++index;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further bytes. For
    // C3 A4 that is 3, then 3 << 6 | 0x24 = 0xE4.
    char32_t code = byte & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        auto next = static_cast<std::uint8_t>(text[index + i]);
        if ((next & 0xC0) != 0x80) {
            // Steps over the lead byte only, so the byte that broke the sequence is decoded in its
            // own right.
            ++index;
            return 0xFFFD;
        }
        code = (code << 6) | (next & 0x3F);
    }
    index += extra + 1;
    return code;
}

// The shortest form is chosen by size: 0xE4 needs two bytes, 0xC0 | 3 and 0x80 | 0x24, which is C3
// A4.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string toCp437(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t index = 0;
    while (index < utf8.size()) {
        char32_t code = decodeUtf8(utf8, index);
        if (code < 0x20) {
            out += static_cast<char>(code);
            continue;
        }
        // U+FFFD is in no table, so malformed input vanishes here too.
        if (auto byte = cp437OfUnicode(code)) out += static_cast<char>(*byte);
    }
    return out;
}

std::string toUtf8(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size() * 2);
    for (char c : cp437) {
        auto byte = static_cast<std::uint8_t>(c);
        if (byte < 0x20) {
            // Not a full inverse of toCp437: U+263A becomes byte 0x01 there, but 0x01 stays a
            // control byte here.
            out += c;
        } else {
            appendUtf8(out, unicodeOfCp437(byte));
        }
    }
    return out;
}

}  // namespace platform
