#pragma once
// Where a program works when the command line names a path: a directory is worked in, a tree
// file's directory is worked in and the file opened there. Nothing is created or changed.
#include <string>

#include "platform/machine.h"

namespace platform {

// Checks the path and makes its directory (or itself, for a directory) the current directory.
// Returns the file to open, or its problem; a directory gives no file. `treeExtension` is the
// program's (".SMP", ".mkp"), matched in any letter case. `problemLine` gets a line for
// standard error when the path cannot be used.
StartFile enterStartPlace(const std::string& path, const std::string& treeExtension,
                          std::size_t recordSize, std::string& problemLine);

}  // namespace platform
