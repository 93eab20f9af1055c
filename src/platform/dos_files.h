#pragma once
// DOS file-name semantics on Linux: plain names (CP437) are matched case-insensitively in the
// current directory, listings by pattern hold ordinary files only, and replacing a file goes
// through a temporary file so the old one survives a failed write.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace platform {

struct DirectoryEntry {
    std::string name;  // CP437
    std::uint64_t sizeBytes = 0;
    CalendarDate date;
};

// True when a DOS pattern ("*.SMP", "A?.DOC") matches the name, ignoring case.
bool matchesPattern(std::string_view pattern, std::string_view name);

// Ordinary, visible files of the current directory that match the pattern, sorted by name. A
// name with a character outside the code page, or a control character, is not listed: it could
// not be shown as it is, and opening it by the name shown would miss it or find another file.
std::vector<DirectoryEntry> listFiles(std::string_view pattern);

// The path of an existing file of that name in any letter case (an exact match wins);
// nothing when there is none. Names with a directory part are used as they are.
std::optional<std::string> findFile(std::string_view dosName);

// The path to create a file under: the existing file of that name in any case, else the
// name as given.
std::string pathForWriting(std::string_view dosName);

std::optional<CalendarDate> fileDate(std::string_view dosName);

// A path of the host system, as a command line gives it: used as it is, with no matching of
// letter case and no conversion from CP437.
struct HostPath {
    std::string path;
};

std::optional<CalendarDate> fileDate(const HostPath& path);

// Writes a file through a temporary beside it: commit() flushes it to disk and renames it over
// the target; a writer that is not committed removes its temporary and leaves the target as it
// was. A target without any write permission is not replaced: the writer is not ok.
class AtomicFileWriter {
  public:
    explicit AtomicFileWriter(std::string_view dosName);
    explicit AtomicFileWriter(const HostPath& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool ok() const { return ok_; }
    bool write(const void* data, std::size_t bytes);
    bool commit();

  private:
    static constexpr std::uint64_t writebackStep = 4 << 20;

    void open();
    void startWriteback();

    std::string target_;
    std::string temporary_;
    std::FILE* file_ = nullptr;
    bool ok_ = false;
    std::uint64_t written_ = 0;
    std::uint64_t writebackStarted_ = 0;  // the bytes before it are handed to the disk
};

}  // namespace platform
