/*
 * Turns script input into BIOS key pairs in two ways: by name, through a fixed table, and by
 * character code, through keyboard rows where a key's scan code is the row's first code plus its
 * position. The name lookup gives nothing when no entry matches; the character lookup still
 * answers, falling back to scan code 0. Both scan constant tables and keep no state.
 */
#include "platform/script/script_keys.h"

#include <array>
#include <cctype>
#include <string>

namespace platform {
namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};

// Names must be lower case here, since namedKey lowers only its argument. The array size must
// match the entries: a larger one would add empty names that an empty argument matches.
constexpr std::array<NamedKey, 27> namedKeys = {{
    {"enter", {13, scan::enter}},  {"esc", {27, scan::escape}},
    {"space", {32, scan::space}},  {"backspace", {8, scan::backspace}},
    {"tab", {9, scan::tab}},       {"up", {0, scan::up}},
    {"down", {0, scan::down}},     {"left", {0, scan::left}},
    {"right", {0, scan::right}},   {"home", {0, scan::home}},
    {"end", {0, scan::end}},       {"pgup", {0, scan::pageUp}},
    {"pgdn", {0, scan::pageDown}}, {"ins", {0, scan::insert}},
    {"del", {0, scan::del}},       {"f1", {0, scan::f1}},
    {"f2", {0, scan::f2}},         {"f3", {0, scan::f3}},
    {"f4", {0, scan::f4}},         {"f5", {0, scan::f5}},
    {"f6", {0, scan::f6}},         {"f7", {0, scan::f7}},
    {"f8", {0, scan::f8}},         {"f9", {0, scan::f9}},
    {"f10", {0, scan::f10}},       {"shift+f5", {0, scan::shiftF5}},
    {"ctrl+c", {3, 46}},
}};

// Scan codes of the US layout by key row; each key types the unshifted and the shifted
// character at the same position of these two strings.
struct KeyRow {
    std::uint8_t firstScanCode;
    std::string_view unshifted;
    std::string_view shifted;
};

// Both strings of a row need the same length, because the lookup takes its bound from the
// unshifted one alone.
constexpr std::array<KeyRow, 5> keyRows = {{
    {2, "1234567890-=", "!@#$%^&*()_+"},
    {16, "qwertyuiop[]", "QWERTYUIOP{}"},
    {30, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {43, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {57, " ", " "},
}};

}  // namespace

std::optional<Key> namedKey(std::string_view name) {
    std::string lower;
    // The cast matters because tolower is undefined for negative values other than EOF, which a
    // signed char can hold.
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const NamedKey& entry : namedKeys)
        if (entry.name == lower) return entry.key;
    return std::nullopt;
}

Key keyOfCharacter(std::uint8_t character) {
    switch (character) {
        case keys::enter:
            return {keys::enter, scan::enter};
        case keys::escape:
            return {keys::escape, scan::escape};
        case keys::backspace:
            return {keys::backspace, scan::backspace};
        case keys::tab:
            return {keys::tab, scan::tab};
        default:
            break;
    }
    for (const KeyRow& row : keyRows) {
        for (std::size_t i = 0; i < row.unshifted.size(); ++i) {
            // '%' stands at index 4 of the row that starts at 2, so it comes back with scan code
            // 6.
            if (static_cast<std::uint8_t>(row.unshifted[i]) == character ||
                static_cast<std::uint8_t>(row.shifted[i]) == character)
                return {character, static_cast<std::uint8_t>(row.firstScanCode + i)};
        }
    }
    return {character, 0};
}

}  // namespace platform
