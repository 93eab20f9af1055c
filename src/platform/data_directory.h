#pragma once
// Where the installed data of both programs lie: the help files and the demo data, in
// share/kantelvo-saldoma/ beside the bin/ of the executable (in the build tree as after
// installation), or where KANTELVO_SALDOMA_DATA names when the installation was moved.
#include <string>

namespace platform {

// Empty when it cannot be told.
std::string installedDataDirectory();

}  // namespace platform
