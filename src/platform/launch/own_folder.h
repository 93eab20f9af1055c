#pragma once
// Where a program started from the desktop without a file works: a folder of the person's own,
// "kantelvo" or "saldoma" in the documents folder, made at the first such start, so that the
// settings, trees and notes are not scattered in the home folder.
#include <optional>
#include <string>

namespace platform {

// The documents folder as xdg-user-dir names it, or the home folder's "Documents" when that
// tool is missing or names none; empty without a home folder.
std::string documentsFolder();

struct OwnFolder {
    std::string path;
    bool madeNow = false;  // the folder did not exist before this start
};

// Makes the program's folder in the documents folder when it is missing and works there;
// nothing when it cannot be made (the program then works in the current directory), with the
// reason in `problemLine`.
std::optional<OwnFolder> enterOwnFolder(const std::string& program, std::string& problemLine);

}  // namespace platform
