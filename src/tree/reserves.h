#pragma once
// Free-memory reserves, in bytes of free node heap. The tree has no fixed size limit: it grows
// until free memory reaches one of these.
#include <cstddef>

namespace tree {

// kantelvo, before and after each record read while loading or combining: no further record is
// read unless free memory is above it.
inline constexpr std::size_t loadReserve = 3100;

// kantelvo, once after a file was opened or combined: below it the user is told the file was too
// big to load whole.
inline constexpr std::size_t tooBigWarningReserve = 4000;

// kantelvo, before a person is added from the menu or by pointer: below it the addition is refused.
inline constexpr std::size_t addReserve = 2200;

// Both programs, before the list-search screen, which works in a temporary heap region.
inline constexpr std::size_t listSearchReserve = 52000;

// saldoma's list-search screen allocates two work areas of this size and is refused below twice it.
inline constexpr std::size_t cardAreaBytes = 48800;

// When the main screen is drawn: below it the free memory is shown in the bottom line.
inline constexpr std::size_t mainScreenMemoryShownBelow = 150000;

// When a tree view is drawn: below it the free memory is shown in the view.
inline constexpr std::size_t viewMemoryShownBelow = 100000;

}  // namespace tree
