/*
 * Checks the path named on the command line and moves the process into the directory it stands
 * for. A directory is simply entered; a file must pass the tests of kind, ending, size,
 * readability and name before it is handed back for opening. Each failure fills problemLine for
 * the launcher to print, and for a file also returns the kind of problem for the program.
 */
#include "platform/launch/start_place.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/cp437.h"

namespace platform {
namespace {

bool endsWithIgnoringCase(const std::string& name, const std::string& ending) {
    if (name.size() < ending.size()) return false;
    for (std::size_t i = 0; i < ending.size(); ++i) {
        // Lines the ending up with the tail of the name: for "FAMILY.smp" and ".SMP" the
        // comparison starts at index 6.
        char a = name[name.size() - ending.size() + i], b = ending[i];
        if (std::tolower(static_cast<unsigned char>(a)) !=
            std::tolower(static_cast<unsigned char>(b)))
            return false;
    }
    return true;
}

StartFile problem(StartFileProblem kind, const std::string& name) {
    return {toCp437(name), kind};
}

}  // namespace

StartFile enterStartPlace(const std::string& path, const std::string& treeExtension,
                          std::size_t recordSize, std::string& problemLine) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path given(path);
    const std::string name = given.filename().string();
    if (fs::is_directory(given, error)) {
        fs::current_path(given, error);
        if (error) problemLine = "cannot work in " + path + ": " + error.message();
        // The empty name tells the launcher that there is no start file to set, also when the
        // directory could not be entered.
        return {};
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        problemLine = path + ": " + std::strerror(errno);
        return problem(StartFileProblem::missing, name);
    }
    // The size must hold three records: with a record size of 100, a file of 299 bytes is refused
    // and one of 300 passes.
    const bool treeFile = S_ISREG(info.st_mode) && endsWithIgnoringCase(name, treeExtension) &&
                          static_cast<std::size_t>(info.st_size) >= 3 * recordSize;
    if (!treeFile) {
        problemLine = path + ": not a tree file of this program (" + treeExtension + ")";
        return problem(StartFileProblem::notATreeFile, name);
    }
    // Checked here, so a file that cannot be read is told of before anything else happens. Root
    // opens any file, so a file without read permission counts as unreadable all the same.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0 || (info.st_mode & 0444) == 0) {
        problemLine = path + ": " + std::strerror(descriptor < 0 ? errno : EACCES);
        if (descriptor >= 0) ::close(descriptor);
        return problem(StartFileProblem::unreadable, name);
    }
    ::close(descriptor);
    // Comes after stat and open because a relative path would no longer lead to the file once the
    // directory has changed. A bare file name has no parent, and the process stays where it is.
    if (given.has_parent_path()) fs::current_path(given.parent_path(), error);
    if (error) {
        problemLine = "cannot work in " + given.parent_path().string() + ": " + error.message();
        return problem(StartFileProblem::unreadable, name);
    }
    const std::string dosName = toCp437(name);
    // A character that CP437 lacks does not survive the way there and back, so a changed name
    // means the file could not be found again under its CP437 name.
    if (toUtf8(dosName) != name) {
        problemLine = path + ": its name has characters the programs cannot show";
        return problem(StartFileProblem::unreadable, name);
    }
    return {dosName, StartFileProblem::none};
}

}  // namespace platform
