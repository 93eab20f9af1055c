#pragma once
// photoChooser: VIEW / PHOTOS. The pictures of the current directory (PCX pictures, and
// photographs of the kinds picture_files.h reads) in a list of names and dates, scrolled by holding
// the pointer at its top or bottom; a click, Enter or Space on a picture shows it.
#include <string>

#include "platform/dos_files.h"

namespace genealogy {

// A row of the list: the name (its first 19 characters) padded with blanks to 20 characters,
// then the file's date as day.month.year without leading zeros.
std::string photoListEntry(const platform::DirectoryEntry& file);

// Returns when Esc is pressed.
void photoChooser();

// The menu row: the chooser with a VGA-class driver (above 8), else the "VGA ?" notice.
void photosCommand();

}  // namespace genealogy
