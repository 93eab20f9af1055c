#pragma once
// Names are keys compared case-sensitively, so every name is stored in capitals: the name input
// folds what is typed, and names read from other programs' files are folded the same way.
#include <cstdint>

namespace core {

// a..z, ä and ö become capitals; every other CP437 character stays as it is.
std::uint8_t upperCasedNameCharacter(std::uint8_t character);

}  // namespace core
