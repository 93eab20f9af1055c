#pragma once
// The help file of one language: a plain DOS text file whose lines are shown by number. Only the
// first 201 lines and the first 80 characters of each are kept; whatever bytes the file holds
// are taken as they are.
#include <optional>
#include <string>
#include <string_view>

#include "core/help_text.h"

namespace help {

using core::helpLineCount;
using core::helpLineWidth;
using core::HelpText;
using core::unfilledLineWidth;

// Reads the help file at a file-system path; nothing when it cannot be opened or read.
// Lines end at LF, CR LF or a lone CR; Ctrl-Z ends the file, as in any DOS text file.
std::optional<HelpText> readHelpFile(const std::string& path);

// Where the installed help files lie: share/kantelvo-saldoma beside the bin folder of the
// running executable. Empty when the executable's path cannot be read.
std::string installedDataDirectory();
// Tests put the installed directory somewhere of their own (kept in the program state, so a
// reset restores the default); an empty text restores the default.
void setInstalledDataDirectory(std::string directory);

// The path of the help file of that name: in the current directory in any letter case first,
// then in the installed data directory, so a user who starts the program in a folder of their
// own still has help. Nothing when neither holds it.
std::optional<std::string> locateHelpFile(std::string_view name);

}  // namespace help
