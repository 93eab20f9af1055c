/*
 * Gives the data directory from the environment variable when that is set and not empty, else from
 * the executable's path: /opt/x/bin/prog gives /opt/x/share/kantelvo-saldoma.
 */
#include "platform/data_directory.h"

#include <cstdlib>
#include <filesystem>

namespace platform {

std::string installedDataDirectory() {
    if (const char* named = std::getenv("KANTELVO_SALDOMA_DATA"); named && *named) return named;
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || executable.empty()) return {};
    return (executable.parent_path().parent_path() / "share" / "kantelvo-saldoma").string();
}

}  // namespace platform
