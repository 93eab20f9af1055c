#include "platform/sdl/keymap.h"

#include <span>

#include "platform/cp437.h"

namespace platform {
namespace {

struct ScanCodePair {
    SDL_Scancode place;
    std::uint8_t scanCode;
};

// Set 1 make codes of the PC keyboard by key position, row by row.
// clang-format off
constexpr ScanCodePair scanCodes[] = {
    {SDL_SCANCODE_ESCAPE, 1},
    {SDL_SCANCODE_1, 2}, {SDL_SCANCODE_2, 3}, {SDL_SCANCODE_3, 4}, {SDL_SCANCODE_4, 5},
    {SDL_SCANCODE_5, 6}, {SDL_SCANCODE_6, 7}, {SDL_SCANCODE_7, 8}, {SDL_SCANCODE_8, 9},
    {SDL_SCANCODE_9, 10}, {SDL_SCANCODE_0, 11}, {SDL_SCANCODE_MINUS, 12},
    {SDL_SCANCODE_EQUALS, 13}, {SDL_SCANCODE_BACKSPACE, 14},
    {SDL_SCANCODE_TAB, 15}, {SDL_SCANCODE_Q, 16}, {SDL_SCANCODE_W, 17}, {SDL_SCANCODE_E, 18},
    {SDL_SCANCODE_R, 19}, {SDL_SCANCODE_T, 20}, {SDL_SCANCODE_Y, 21}, {SDL_SCANCODE_U, 22},
    {SDL_SCANCODE_I, 23}, {SDL_SCANCODE_O, 24}, {SDL_SCANCODE_P, 25},
    {SDL_SCANCODE_LEFTBRACKET, 26}, {SDL_SCANCODE_RIGHTBRACKET, 27}, {SDL_SCANCODE_RETURN, 28},
    {SDL_SCANCODE_A, 30}, {SDL_SCANCODE_S, 31}, {SDL_SCANCODE_D, 32}, {SDL_SCANCODE_F, 33},
    {SDL_SCANCODE_G, 34}, {SDL_SCANCODE_H, 35}, {SDL_SCANCODE_J, 36}, {SDL_SCANCODE_K, 37},
    {SDL_SCANCODE_L, 38}, {SDL_SCANCODE_SEMICOLON, 39}, {SDL_SCANCODE_APOSTROPHE, 40},
    {SDL_SCANCODE_GRAVE, 41}, {SDL_SCANCODE_BACKSLASH, 43}, {SDL_SCANCODE_NONUSHASH, 43},
    {SDL_SCANCODE_NONUSBACKSLASH, 86}, {SDL_SCANCODE_Z, 44}, {SDL_SCANCODE_X, 45},
    {SDL_SCANCODE_C, 46}, {SDL_SCANCODE_V, 47}, {SDL_SCANCODE_B, 48}, {SDL_SCANCODE_N, 49},
    {SDL_SCANCODE_M, 50}, {SDL_SCANCODE_COMMA, 51}, {SDL_SCANCODE_PERIOD, 52},
    {SDL_SCANCODE_SLASH, 53},
    {SDL_SCANCODE_SPACE, 57},
    {SDL_SCANCODE_F1, 59}, {SDL_SCANCODE_F2, 60}, {SDL_SCANCODE_F3, 61}, {SDL_SCANCODE_F4, 62},
    {SDL_SCANCODE_F5, 63}, {SDL_SCANCODE_F6, 64}, {SDL_SCANCODE_F7, 65}, {SDL_SCANCODE_F8, 66},
    {SDL_SCANCODE_F9, 67}, {SDL_SCANCODE_F10, 68},
    {SDL_SCANCODE_HOME, 71}, {SDL_SCANCODE_UP, 72}, {SDL_SCANCODE_PAGEUP, 73},
    {SDL_SCANCODE_LEFT, 75}, {SDL_SCANCODE_RIGHT, 77}, {SDL_SCANCODE_END, 79},
    {SDL_SCANCODE_DOWN, 80}, {SDL_SCANCODE_PAGEDOWN, 81}, {SDL_SCANCODE_INSERT, 82},
    {SDL_SCANCODE_DELETE, 83},
    {SDL_SCANCODE_KP_7, 71}, {SDL_SCANCODE_KP_8, 72}, {SDL_SCANCODE_KP_9, 73},
    {SDL_SCANCODE_KP_MINUS, 74}, {SDL_SCANCODE_KP_4, 75}, {SDL_SCANCODE_KP_5, 76},
    {SDL_SCANCODE_KP_6, 77}, {SDL_SCANCODE_KP_PLUS, 78}, {SDL_SCANCODE_KP_1, 79},
    {SDL_SCANCODE_KP_2, 80}, {SDL_SCANCODE_KP_3, 81}, {SDL_SCANCODE_KP_0, 82},
    {SDL_SCANCODE_KP_PERIOD, 83}, {SDL_SCANCODE_KP_MULTIPLY, 55},
    // The keypad's slash and Enter report the main keys' codes to the BIOS's first keyboard
    // function.
    {SDL_SCANCODE_KP_DIVIDE, 53}, {SDL_SCANCODE_KP_ENTER, 28},
};
// clang-format on

struct ExtendedKey {
    SDL_Keycode keycode;
    std::uint8_t scanCode;
};

// Cursor keys and the keypad without Num Lock, which the BIOS reports as character 0.
constexpr ExtendedKey cursorKeys[] = {
    {SDLK_UP, scan::up},         {SDLK_DOWN, scan::down},         {SDLK_LEFT, scan::left},
    {SDLK_RIGHT, scan::right},   {SDLK_HOME, scan::home},         {SDLK_END, scan::end},
    {SDLK_PAGEUP, scan::pageUp}, {SDLK_PAGEDOWN, scan::pageDown}, {SDLK_INSERT, scan::insert},
    {SDLK_DELETE, scan::del},
};
constexpr ExtendedKey keypadCursorKeys[] = {
    {SDLK_KP_8, scan::up},       {SDLK_KP_2, scan::down},     {SDLK_KP_4, scan::left},
    {SDLK_KP_6, scan::right},    {SDLK_KP_7, scan::home},     {SDLK_KP_1, scan::end},
    {SDLK_KP_9, scan::pageUp},   {SDLK_KP_3, scan::pageDown}, {SDLK_KP_0, scan::insert},
    {SDLK_KP_PERIOD, scan::del},
};

// The BIOS gives F1..F10 one run of scan codes each alone and with Shift, Ctrl or Alt.
constexpr std::uint8_t functionKeyBase = scan::f1, shiftFunctionKeyBase = 84,
                       ctrlFunctionKeyBase = 94, altFunctionKeyBase = 104;

std::optional<std::uint8_t> scanCodeIn(std::span<const ExtendedKey> table, SDL_Keycode keycode) {
    for (const ExtendedKey& key : table)
        if (key.keycode == keycode) return key.scanCode;
    return std::nullopt;
}

std::optional<Key> functionKey(SDL_Keycode keycode, std::uint16_t modifiers) {
    if (keycode < SDLK_F1 || keycode > SDLK_F10) return std::nullopt;
    auto index = static_cast<std::uint8_t>(keycode - SDLK_F1);
    std::uint8_t base = functionKeyBase;
    if (modifiers & KMOD_SHIFT)
        base = shiftFunctionKeyBase;
    else if (modifiers & KMOD_CTRL)
        base = ctrlFunctionKeyBase;
    else if (modifiers & KMOD_ALT)
        base = altFunctionKeyBase;
    return Key{0, static_cast<std::uint8_t>(base + index)};
}

}  // namespace

std::uint8_t pcScanCodeOf(SDL_Scancode scancode) {
    for (const ScanCodePair& pair : scanCodes)
        if (pair.place == scancode) return pair.scanCode;
    return 0;
}

std::optional<Key> keyOfKeyDown(SDL_Keycode keycode, SDL_Scancode scancode,
                                std::uint16_t modifiers) {
    switch (keycode) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key{13, scan::enter};
        case SDLK_ESCAPE:
            return Key{27, scan::escape};
        case SDLK_BACKSPACE:
            return Key{8, scan::backspace};
        case SDLK_TAB:
            // Shift+Tab is the PC's back-tab, an extended key.
            if (modifiers & KMOD_SHIFT) return Key{0, scan::tab};
            return Key{9, scan::tab};
        default:
            break;
    }
    if (auto key = functionKey(keycode, modifiers)) return key;
    if (auto code = scanCodeIn(cursorKeys, keycode)) return Key{0, *code};
    // With Num Lock on the keypad types digits, which come as text input.
    if (!(modifiers & KMOD_NUM))
        if (auto code = scanCodeIn(keypadCursorKeys, keycode)) return Key{0, *code};
    // Ctrl with a letter types the control character of that letter (Ctrl+C is 3). Text input
    // carries no control characters, so this is the only road for them.
    bool ctrlOnly = (modifiers & KMOD_CTRL) && !(modifiers & KMOD_ALT);
    if (ctrlOnly && keycode >= SDLK_a && keycode <= SDLK_z)
        return Key{static_cast<std::uint8_t>(keycode - SDLK_a + 1), pcScanCodeOf(scancode)};
    return std::nullopt;
}

std::vector<Key> keysOfText(std::string_view utf8, std::uint8_t scanCode) {
    std::vector<Key> keys;
    std::size_t index = 0;
    bool first = true;
    while (index < utf8.size()) {
        char32_t codePoint = decodeUtf8(utf8, index);
        std::uint8_t keyScanCode = first ? scanCode : std::uint8_t{0};
        first = false;
        // Text input never carries controls; one that slipped through would be a second
        // delivery of a key already read from its key-down.
        if (codePoint < 0x20 || codePoint == 0x7F) continue;
        if (auto byte = cp437OfUnicode(codePoint)) {
            keys.push_back({*byte, keyScanCode});
        }
    }
    return keys;
}

}  // namespace platform
