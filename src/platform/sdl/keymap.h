#pragma once
// The PC keyboard as the window sees it: SDL key events turned into the (character, scan code)
// pairs that the BIOS keyboard buffer holds. Keys that type a character arrive as text input
// and are converted from UTF-8 to CP437; the rest (controls, cursor and function keys, Ctrl
// combinations) are read from the key-down event. Each key goes by one road only, so no key
// reaches the buffer twice.
#include <SDL_keyboard.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace platform {

// The key a key-down event stands for when it types no text: Enter, Esc, Backspace, Tab, the
// extended keys (character 0), Ctrl with a letter. Nothing for keys whose character comes as
// text input (letters, digits, punctuation, Space, the keypad digits with Num Lock on) and for
// keys the PC did not report (modifiers alone, keys beyond F10, the keypad 5 without Num Lock).
std::optional<Key> keyOfKeyDown(SDL_Keycode keycode, SDL_Scancode scancode,
                                std::uint16_t modifiers);

// The scan code of the key at this place on a US keyboard, 0 where the PC keyboard had none.
std::uint8_t pcScanCodeOf(SDL_Scancode scancode);

// One key for each character of a text-input event that code page 437 has; the first one
// carries the scan code of the key that was pressed, later ones (from an input method) 0.
std::vector<Key> keysOfText(std::string_view utf8, std::uint8_t scanCode);

}  // namespace platform
