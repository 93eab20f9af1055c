/*
 * Checks how SDL keyboard events become PC keys, each a character with a scan code. A key press
 * can reach the program both as a key-down and as text input, so the two conversions divide the
 * work: keyOfKeyDown gives nothing for keys that type a character, and keysOfText drops control
 * characters, which the key-down has already delivered. The scan code follows the key's place,
 * while the character follows the user's layout.
 */
#include "platform/sdl/keymap.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace platform {
namespace {

// Gives both sides of a comparison a readable form. The numbers keep control characters visible in
// a failure, and a missing key cannot equal a real one.
std::string describe(std::optional<Key> key) {
    if (!key) return "no key";
    return "(" + std::to_string(key->character) + ", " + std::to_string(key->scanCode) + ")";
}

// The keycode is what the layout puts on the key and the scancode is where the key sits. Both are
// needed, as Ctrl takes its letter from the first and its scan code from the second.
struct KeyDownCase {
    const char* what;
    SDL_Keycode keycode;
    SDL_Scancode scancode;
    std::uint16_t modifiers;
    std::optional<Key> expected;
};

// Keys without a character have character 0 and are known by scan code. For function keys the
// modifier picks the range: F1 is 59 plain, 84 with Shift and 94 with Ctrl, and F5 lies four
// further on, at 63 and 88. Ctrl with a letter gives its place in the alphabet, so C is 3 and Z is
// 26.
const KeyDownCase keyDownCases[] = {
    {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, Key{13, 28}},
    {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NUM, Key{13, 28}},
    {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE, Key{27, 1}},
    {"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_NONE, Key{8, 14}},
    {"Tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_NONE, Key{9, 15}},
    {"Shift+Tab is back-tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_LSHIFT, Key{0, 15}},
    {"Up", SDLK_UP, SDL_SCANCODE_UP, KMOD_NONE, Key{0, 72}},
    {"Down", SDLK_DOWN, SDL_SCANCODE_DOWN, KMOD_NONE, Key{0, 80}},
    {"Left", SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_NONE, Key{0, 75}},
    {"Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, KMOD_NONE, Key{0, 77}},
    {"Home", SDLK_HOME, SDL_SCANCODE_HOME, KMOD_NONE, Key{0, 71}},
    {"End", SDLK_END, SDL_SCANCODE_END, KMOD_NONE, Key{0, 79}},
    {"PgUp", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, KMOD_NONE, Key{0, 73}},
    {"PgDn", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, KMOD_NONE, Key{0, 81}},
    {"Ins", SDLK_INSERT, SDL_SCANCODE_INSERT, KMOD_NONE, Key{0, 82}},
    {"Del", SDLK_DELETE, SDL_SCANCODE_DELETE, KMOD_NONE, Key{0, 83}},
    {"cursor keys ignore Num Lock", SDLK_UP, SDL_SCANCODE_UP, KMOD_NUM, Key{0, 72}},
    {"F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_NONE, Key{0, 59}},
    {"F5", SDLK_F5, SDL_SCANCODE_F5, KMOD_NONE, Key{0, 63}},
    {"F9", SDLK_F9, SDL_SCANCODE_F9, KMOD_NONE, Key{0, 67}},
    {"F10", SDLK_F10, SDL_SCANCODE_F10, KMOD_NONE, Key{0, 68}},
    {"Shift+F5", SDLK_F5, SDL_SCANCODE_F5, KMOD_RSHIFT, Key{0, 88}},
    {"Shift+F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_LSHIFT, Key{0, 84}},
    {"Ctrl+F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_LCTRL, Key{0, 94}},
    {"Alt+F10", SDLK_F10, SDL_SCANCODE_F10, KMOD_LALT, Key{0, 113}},
    {"F11 was not on the PC", SDLK_F11, SDL_SCANCODE_F11, KMOD_NONE, std::nullopt},
    {"Ctrl+C", SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL, Key{3, 46}},
    {"Ctrl+A", SDLK_a, SDL_SCANCODE_A, KMOD_RCTRL, Key{1, 30}},
    {"Ctrl+Z", SDLK_z, SDL_SCANCODE_Z, KMOD_LCTRL, Key{26, 44}},
    {"Ctrl+Shift+C is still Ctrl+C", SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL | KMOD_LSHIFT, Key{3, 46}},
    // A layout that puts its letters elsewhere: the letter is the layout's, the scan code the
    // key's place.
    {"Ctrl with the letter of another layout", SDLK_a, SDL_SCANCODE_Q, KMOD_LCTRL, Key{1, 16}},
    {"Ctrl+Alt+C is no control key", SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL | KMOD_LALT, std::nullopt},
    {"keypad 8 without Num Lock is Up", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NONE, Key{0, 72}},
    {"keypad 0 without Num Lock is Ins", SDLK_KP_0, SDL_SCANCODE_KP_0, KMOD_NONE, Key{0, 82}},
    {"keypad point without Num Lock is Del", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, KMOD_NONE,
     Key{0, 83}},
    {"keypad 5 without Num Lock types nothing", SDLK_KP_5, SDL_SCANCODE_KP_5, KMOD_NONE,
     std::nullopt},
    // Keys whose character comes as text input give nothing here, so they arrive once.
    {"a letter comes as text", SDLK_a, SDL_SCANCODE_A, KMOD_NONE, std::nullopt},
    {"a capital comes as text", SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT, std::nullopt},
    {"Space comes as text", SDLK_SPACE, SDL_SCANCODE_SPACE, KMOD_NONE, std::nullopt},
    {"a digit comes as text", SDLK_1, SDL_SCANCODE_1, KMOD_NONE, std::nullopt},
    {"keypad 8 with Num Lock comes as text", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM, std::nullopt},
    {"a modifier alone is no key", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, std::nullopt},
};

TEST(KeyOfKeyDown, GivesThePcKeyOrLeavesItToTextInput) {
    for (const KeyDownCase& test : keyDownCases) {
        auto key = keyOfKeyDown(test.keycode, test.scancode, test.modifiers);
        // The row's description is printed on failure, since the loop gives no other hint of which
        // case broke.
        EXPECT_EQ(describe(key), describe(test.expected)) << test.what;
    }
}

struct ScanCodeCase {
    SDL_Scancode place;
    std::uint8_t expected;
};

TEST(PcScanCodeOf, FollowsTheUsLayoutByPlace) {
    // Letters are named by their place on a US keyboard, so the result does not change with the
    // layout. A key without a PC code here, such as F12, gives 0. Keypad 8 shares 72 with the Up
    // arrow.
    const ScanCodeCase cases[] = {
        {SDL_SCANCODE_A, 30},
        {SDL_SCANCODE_Z, 44},
        {SDL_SCANCODE_Q, 16},
        {SDL_SCANCODE_1, 2},
        {SDL_SCANCODE_0, 11},
        {SDL_SCANCODE_SPACE, 57},
        {SDL_SCANCODE_SEMICOLON, 39},       // ö on a Finnish keyboard
        {SDL_SCANCODE_APOSTROPHE, 40},      // ä
        {SDL_SCANCODE_LEFTBRACKET, 26},     // å
        {SDL_SCANCODE_NONUSBACKSLASH, 86},  // < and > beside the left Shift
        {SDL_SCANCODE_KP_8, 72},
        {SDL_SCANCODE_F12, 0},
        {SDL_SCANCODE_LGUI, 0},
    };
    for (const ScanCodeCase& test : cases)
        EXPECT_EQ(pcScanCodeOf(test.place), test.expected) << SDL_GetScancodeName(test.place);
}

struct TextCase {
    const char* utf8;
    std::uint8_t scanCode;
    // An empty list means that the text yields no key.
    std::vector<std::pair<int, int>> expected;  // (character, scan code)
};

TEST(KeysOfText, ConvertsToCodePage437AndDropsTheRest) {
    // The scan code goes with the first character of the text, even if that one is dropped: in the
    // euro sign followed by a, the euro takes the 6 with it and a gets 0. Characters are code page
    // bytes, so ä arrives as 132.
    const TextCase cases[] = {
        {"a", 30, {{'a', 30}}},
        {"A", 30, {{'A', 30}}},
        {" ", 57, {{32, 57}}},
        {"ä", 40, {{132, 40}}},
        {"ö", 39, {{148, 39}}},
        {"å", 26, {{134, 26}}},
        {"Ä", 40, {{142, 40}}},
        {"Ö", 39, {{153, 39}}},
        {"Å", 26, {{143, 26}}},
        {"€", 6, {}},  // no such character in the code page
        {"😀", 0, {}},
        {"é", 0, {{130, 0}}},  // typed with a dead key: no one key to name
        // An input method may send several characters at once; only the first was a key.
        {"ab", 30, {{'a', 30}, {'b', 0}}},
        {"€a", 6, {{'a', 0}}},
        // A control character would be a second delivery of a key read from its key-down.
        {"\r", 28, {}},
        {"\x7f", 83, {}},
    };
    for (const TextCase& test : cases) {
        std::vector<std::pair<int, int>> keys;
        // Keys are turned into pairs of int, which can be compared as a whole list and are printed
        // as numbers on failure.
        for (Key key : keysOfText(test.utf8, test.scanCode))
            keys.emplace_back(key.character, key.scanCode);
        EXPECT_EQ(keys, test.expected) << test.utf8;
    }
}

}  // namespace
}  // namespace platform
