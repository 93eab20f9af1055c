#pragma once
// A fresh directory that is the current directory for the length of one test, and is removed
// with everything in it afterwards.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace testsupport {

class ScratchDirectory {
  public:
    ScratchDirectory() : previous_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "ks-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
        std::filesystem::current_path(path_);
    }
    ~ScratchDirectory() {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

inline void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// "line 0" to "line <count - 1>", each ending in the given line end.
inline std::string numberedLines(int count, std::string_view lineEnd = "\r\n") {
    std::string text;
    for (int i = 0; i < count; ++i) text += "line " + std::to_string(i) + std::string(lineEnd);
    return text;
}

}  // namespace testsupport
