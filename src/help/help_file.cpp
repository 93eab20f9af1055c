/*
 * Finds a help file and turns its bytes into a table of numbered lines. locateHelpFile yields a
 * path, and readHelpFile reads it in chunks, handing each to a LineCollector that fills a HelpText
 * until the table is full, a Ctrl-Z arrives or the bytes run out. The directory override sits in
 * the program state, so it affects only the lookups made after it is set.
 */
#include "help/help_file.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/program_state.h"
#include "platform/data_directory.h"
#include "platform/dos_files.h"

namespace help {
namespace {

constexpr char controlZ = 0x1A;

// Splits the bytes of a file into help lines as they arrive, one chunk at a time.
class LineCollector {
  public:
    explicit LineCollector(HelpText& text) : text_(text) {}

    bool full() const { return filled_ >= helpLineCount; }
    bool ended() const { return ended_ || full(); }

    void take(const char* bytes, std::size_t count) {
        for (std::size_t i = 0; i < count && !ended(); ++i) takeByte(bytes[i]);
    }

    // A last line without a line end still counts.
    void finish() {
        if (lineStarted_ && !full()) endLine();
    }

  private:
    // The carriage-return flag is a member, so a CR that ends one chunk and an LF that opens the
    // next still count as one line end. "a", CR, LF, LF, "b" gives three lines: "a", an empty one
    // and "b".
    void takeByte(char byte) {
        bool afterCarriageReturn = afterCarriageReturn_;
        afterCarriageReturn_ = false;
        if (byte == controlZ) {
            // Closes an unended line before the Ctrl-Z. The later finish() in readHelpFile then
            // finds no started line and adds nothing.
            finish();
            ended_ = true;
        } else if (byte == '\r') {
            endLine();
            afterCarriageReturn_ = true;
        } else if (byte == '\n') {
            if (!afterCarriageReturn) endLine();  // the LF of a CR LF pair ended nothing new
        } else {
            if (!lineStarted_) {
                current_.clear();
                lineStarted_ = true;
            }
            // Bytes past the width are dropped, but the line goes on to its line end, so a long
            // line never spills into the next number.
            if (current_.size() < helpLineWidth) current_ += byte;
        }
    }

    void endLine() {
        text_.lines[filled_++] = lineStarted_ ? current_ : std::string();
        current_.clear();
        lineStarted_ = false;
    }

    HelpText& text_;
    int filled_ = 0;
    std::string current_;
    bool lineStarted_ = false;
    bool afterCarriageReturn_ = false;
    bool ended_ = false;
};

bool isRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::optional<HelpText> readHelpFile(const std::string& path) {
    std::FILE* file = platform::openRegularFile(path);
    if (!file) return std::nullopt;
    HelpText text;
    LineCollector collector(text);
    std::array<char, 4096> chunk;
    while (!collector.ended()) {
        std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file);
        collector.take(chunk.data(), count);
        // A short count means the end of the file or a read error; ferror tells which, and must be
        // asked before the file is closed.
        if (count < chunk.size()) break;
    }
    // A directory opens but cannot be read: that is no help file.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    collector.finish();
    return text;
}

std::string installedDataDirectory() {
    const std::string& chosen = core::state().installedDataDirectory;
    if (!chosen.empty()) return chosen;
    return platform::installedDataDirectory();
}

void setInstalledDataDirectory(std::string directory) {
    core::state().installedDataDirectory = std::move(directory);
}

std::optional<std::string> locateHelpFile(std::string_view name) {
    if (name.empty()) return std::nullopt;
    if (auto here = platform::findFile(name)) return here;
    std::string directory = installedDataDirectory();
    if (directory.empty()) return std::nullopt;
    // The name is joined as it is spelt, so here, unlike in the current directory, the letter case
    // has to match on a case-sensitive file system.
    std::filesystem::path installed = std::filesystem::path(directory) / std::string(name);
    if (isRegularFile(installed)) return installed.string();
    return std::nullopt;
}

}  // namespace help
