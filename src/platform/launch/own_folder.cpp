/*
 * Finds the documents folder and makes the program's own folder in it the current directory. The
 * desktop tool is asked first and HOME is the fallback; if no folder can be found or entered, the
 * caller gets a line to print and the current directory stays as it was.
 */
#include "platform/launch/own_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

// The command is fixed: nothing from outside the program goes into it.
std::string documentsFolderOfXdg() {
    std::FILE* pipe = ::popen("xdg-user-dir DOCUMENTS 2>/dev/null", "r");
    if (!pipe) return {};
    std::string answer;
    char block[512];
    while (std::fgets(block, sizeof block, pipe)) answer += block;
    const int status = ::pclose(pipe);
    // A missing tool shows up here, not at popen: the shell starts, fails to find the command and
    // exits with a nonzero status.
    if (status != 0) return {};
    while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
    return answer;
}

}  // namespace

std::string documentsFolder() {
    const char* home = std::getenv("HOME");
    const std::string named = documentsFolderOfXdg();
    // xdg-user-dir answers the home folder itself when no documents folder is set up.
    if (!named.empty() && (!home || std::filesystem::path(named) != std::filesystem::path(home)))
        return named;
    if (!home || !*home) return {};
    return (std::filesystem::path(home) / "Documents").string();
}

std::optional<OwnFolder> enterOwnFolder(const std::string& program, std::string& problemLine) {
    const std::string documents = documentsFolder();
    if (documents.empty()) {
        problemLine = "no home folder: working in the current directory";
        return std::nullopt;
    }
    OwnFolder folder{(std::filesystem::path(documents) / program).string(), false};
    std::error_code error;
    // Has to be asked before the folder is created; the launcher offers the demo data only when
    // this is true.
    folder.madeNow = !std::filesystem::exists(folder.path, error);
    std::filesystem::create_directories(folder.path, error);
    // A folder that already exists is no error for create_directories, so later starts come
    // through here as well.
    if (!error) std::filesystem::current_path(folder.path, error);
    if (error) {
        problemLine = "cannot work in " + folder.path + ": " + error.message();
        return std::nullopt;
    }
    return folder;
}

}  // namespace platform
