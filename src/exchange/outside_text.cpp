#include "exchange/outside_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/cp437.h"

namespace exchange {
namespace {

// How the letters of Latin-1 (U+00C0..U+00FF) are made: the plain letter and the mark on it
// (g grave, a acute, c circumflex, t tilde, d diaeresis, r ring, s cedilla, - none). The
// letters without a mark stand for their closest letter themselves.
constexpr std::string_view latin1Letters =
    "AAAAAA?CEEEEIIIIDNOOOOOxOUUUUY??aaaaaa?ceeeeiiiidnooooo/ouuuuy?y";
constexpr std::string_view latin1Marks =
    "gactdr-sgacdgacd-tgactd--gacda--gactdr-sgacdgacd-tgactd--gacda-d";

// The closest letter of each letter of Latin Extended-A (U+0100..U+017F).
constexpr std::string_view extendedALetters =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOoRrRrRrSsSs"
    "Ss"
    "SsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";

// Characters whose closest form takes more than one letter, and signs that have a plain one.
struct Spelling {
    char32_t character;
    std::string_view closest;
};
constexpr std::array<Spelling, 27> spellings = {{
    {0x00DE, "TH"}, {0x00FE, "th"},  {0x0132, "IJ"}, {0x0133, "ij"}, {0x0152, "OE"}, {0x0153, "oe"},
    {0x0218, "S"},  {0x0219, "s"},   {0x021A, "T"},  {0x021B, "t"},  {0x02B9, "'"},  {0x02BA, "\""},
    {0x02BB, "'"},  {0x02BC, "'"},   {0x2010, "-"},  {0x2011, "-"},  {0x2012, "-"},  {0x2013, "-"},
    {0x2014, "-"},  {0x2018, "'"},   {0x2019, "'"},  {0x201A, "'"},  {0x201C, "\""}, {0x201D, "\""},
    {0x201E, "\""}, {0x2026, "..."}, {0x2044, "/"},
}};

bool isCombiningMark(char32_t character) {
    return (character >= 0x0300 && character <= 0x036F) ||
           (character >= 0xFE20 && character <= 0xFE2F);
}

char markLetter(char32_t mark) {
    switch (mark) {
        case 0x0300:
            return 'g';
        case 0x0301:
            return 'a';
        case 0x0302:
            return 'c';
        case 0x0303:
            return 't';
        case 0x0308:
            return 'd';
        case 0x030A:
            return 'r';
        case 0x0327:
            return 's';
        default:
            return 0;
    }
}

// The Latin-1 letter that a plain letter with the mark makes; nothing when there is none.
std::optional<char32_t> composed(char32_t letter, char32_t mark) {
    const char wanted = markLetter(mark);
    if (wanted == 0 || letter > 0x7F) return std::nullopt;
    for (std::size_t at = 0; at < latin1Letters.size(); ++at)
        if (latin1Letters[at] == static_cast<char>(letter) && latin1Marks[at] == wanted)
            return static_cast<char32_t>(0xC0 + at);
    return std::nullopt;
}

// The plain letter under a letter with marks, and the spellings above; empty when none.
std::string_view closestSpelling(char32_t character) {
    for (const Spelling& spelling : spellings)
        if (spelling.character == character) return spelling.closest;
    if (character >= 0xC0 && character <= 0xFF) {
        const std::size_t at = character - 0xC0;
        if (latin1Letters[at] != '?') return latin1Letters.substr(at, 1);
    }
    if (character >= 0x100 && character <= 0x17F)
        return extendedALetters.substr(character - 0x100, 1);
    return {};
}

void appendClosest(std::string& out, char32_t character) {
    if (character < 0x20 || character == 0x7F) {
        out += ' ';
    } else if (auto byte = platform::cp437OfUnicode(character)) {
        out += static_cast<char>(*byte);
    } else if (std::string_view closest = closestSpelling(character); !closest.empty()) {
        out += closest;
    } else {
        out += '?';
    }
}

bool isSpacingAccent(char32_t character) {
    return character == 0x00A8 || character == 0x00AF || character == 0x00B4 ||
           character == 0x00B8 || (character >= 0x02C6 && character <= 0x02DD);
}

}  // namespace

bool isPrintableAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char byte) { return byte >= 0x20 && byte < 0x7F; });
}

std::string toCp437ClosestLetters(std::string_view utf8) {
    if (isPrintableAscii(utf8)) return std::string(utf8);
    std::vector<char32_t> characters;
    characters.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t character = platform::decodeUtf8(utf8, at);
        if (!isCombiningMark(character)) {
            characters.push_back(character);
            continue;
        }
        // A mark joins the letter before it when the two make a letter of their own; otherwise
        // the bare letter is the closest.
        if (!characters.empty())
            if (auto joined = composed(characters.back(), character)) characters.back() = *joined;
    }
    std::string out;
    out.reserve(characters.size());
    for (char32_t character : characters) appendClosest(out, character);
    return out;
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    // Eight blanks at a time: the fields of the records are padded with many.
    constexpr std::uint64_t eightBlanks = 0x2020202020202020;
    std::size_t length = text.size();
    for (std::uint64_t eight = 0; length >= sizeof eight; length -= sizeof eight) {
        std::memcpy(&eight, text.data() + length - sizeof eight, sizeof eight);
        if (eight != eightBlanks) break;
    }
    while (length > 0 && text[length - 1] == ' ') --length;
    return text.substr(0, length);
}

std::string_view withoutOuterBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return withoutTrailingBlanks(text.substr(first));
}

void appendGlyph(std::string& utf8, char cp437) {
    if (cp437 >= 0x20 && cp437 < 0x7F)
        utf8 += cp437;
    else
        platform::appendUtf8(utf8, platform::unicodeOfCp437(static_cast<std::uint8_t>(cp437)));
}

std::string glyphsAsUtf8(std::string_view cp437) {
    std::string text;
    text.reserve(cp437.size());
    for (char byte : cp437) appendGlyph(text, byte);
    return text;
}

std::string withoutControls(std::string_view text) {
    std::string shown(text);
    for (char& character : shown)
        if (static_cast<unsigned char>(character) < 0x20 || character == 0x7f) character = '?';
    return shown;
}

std::string withoutSpacingAccents(std::string_view utf8) {
    if (isPrintableAscii(utf8)) return std::string(utf8);
    std::string kept;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t start = at;
        if (!isSpacingAccent(platform::decodeUtf8(utf8, at)))
            kept.append(utf8.substr(start, at - start));
    }
    return kept;
}

std::vector<std::string_view> blankSeparatedWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

}  // namespace exchange
