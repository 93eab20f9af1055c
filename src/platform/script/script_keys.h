#pragma once
// The keys a script can press, as a PC keyboard with the US layout delivers them to the BIOS
// buffer: a (character, scan code) pair, character 0 for the extended keys.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/keyboard.h"

namespace platform {

// A named key of the script (Enter, Esc, F1, Shift+F5, Ctrl+C, ...), matched without regard
// to case; nothing for an unknown name.
std::optional<Key> namedKey(std::string_view name);

// The key that types this CP437 character: letters, digits and punctuation carry the scan
// code of their key on the US layout (shifted or not); characters with no key of their own
// (letters with accents, box drawing) come with scan code 0, as from Alt and the keypad.
Key keyOfCharacter(std::uint8_t character);

}  // namespace platform
