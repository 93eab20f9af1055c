#pragma once
// DOS file-name semantics on Linux: plain names (CP437) are matched case-insensitively in the
// current directory, listings by pattern hold ordinary files only, and replacing a file goes
// through a temporary file so the old one survives a failed write.
#include <sys/types.h>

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

// True when something that is not a regular file, or a link to none, has that name: a
// directory, a FIFO, a device, a socket or a dangling link. Such a name is neither read nor
// written.
bool isTakenByNonFile(std::string_view dosName);

std::optional<CalendarDate> fileDate(std::string_view dosName);

// True when both names find one existing file (the same file, through any link or case).
bool isSameFile(std::string_view firstDosName, std::string_view secondDosName);

// A path of the host system, as a command line gives it: used as it is, with no matching of
// letter case and no conversion from CP437.
struct HostPath {
    std::string path;
};

std::optional<CalendarDate> fileDate(const HostPath& path);

// Writes a file through a temporary beside it: commit() flushes it to disk, renames it over the
// target and flushes the directory, so a completed write survives a power cut. Where the file
// system allows it the temporary has no name until it is complete, so a write killed part way
// leaves nothing behind; elsewhere it is named "TARGET.tmp-XXXXXX" and held locked, so that
// removeStaleTemporaries can tell a dead writer's file from a live one. A writer that is not
// committed removes its temporary and leaves the target as it was.
//
// The target is replaced only when it is a regular file or not there: a name taken by a
// directory, a FIFO, a device or a socket is left alone, as is a file without any write
// permission (read-only, as the DOS attribute made it). A symbolic link to a regular file is
// written through: its target is replaced and the link stays. A link to nothing is left alone,
// so a write never creates a file where a planted link points.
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
    // Why the writer is not ok, or why commit() failed, in a few words ("No space left on
    // device", "not a regular file").
    const std::string& failure() const { return failure_; }

  private:
    static constexpr std::uint64_t writebackStep = 4 << 20;

    void open();
    bool openUnnamed(mode_t mode);
    bool openNamed(mode_t mode);
    bool linkUnnamed();
    void fail(std::string why);
    void failWithErrno();
    void startWriteback();

    std::string target_;
    std::string directory_;
    std::string temporary_;  // empty while the temporary has no name
    std::FILE* file_ = nullptr;
    bool ok_ = false;
    std::string failure_;
    std::uint64_t written_ = 0;
    std::uint64_t writebackStarted_ = 0;  // the bytes before it are handed to the disk
};

// Copies every regular file of `fromDirectory` (a host path) into the current directory
// through the writer, leaving alone every name the current directory already has; returns how
// many files were copied.
int copyNewFiles(const std::string& fromDirectory);

// The current directory as a host path, for showing; empty when it cannot be told.
std::string currentDirectory();

// Removes the temporary files that writes of these programs left in `directory` when they were
// killed: names "X.tmp-" followed by six letters or digits, regular files of this user that no
// live writer holds locked. Nothing else is touched.
void removeStaleTemporaries(const std::string& directory);

// A regular file opened for reading; null, with errno set, when it cannot be opened, and with
// errno EINVAL when the name is taken by something other than a regular file (opening a FIFO
// would wait for a writer for ever).
std::FILE* openRegularFile(const std::string& path);

}  // namespace platform
