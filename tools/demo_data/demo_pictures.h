#pragma once
// The demonstration photographs of kantelvo, drawn here: the farmhouse of the family in 16
// colours (TALO.PCX, with texts on its points in TALO.nim), a lake at sunset in 256 colours
// (JARVI.PCX) and the emigrant ship in two (LAIVA.PCX).
#include <string>

namespace demo {

// Writes the pictures and the label file into the folder; false when a file could not be
// written.
bool writeDemoPictures(const std::string& folder);

}  // namespace demo
