#include "platform/dos_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <ctime>

#include "platform/cp437.h"

namespace platform {
namespace {

char fold(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

bool wildcardMatch(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || fold(pattern[p]) == fold(name[n]))) {
            ++p, ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++, starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1, n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::optional<struct stat> statOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return info;
}

CalendarDate dateOf(const struct stat& info) {
    std::tm local{};
    localtime_r(&info.st_mtime, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

template <typename Visit>
void forEachOrdinaryFile(Visit visit) {
    DIR* directory = ::opendir(".");
    if (!directory) return;
    while (dirent* entry = ::readdir(directory)) {
        std::string name = entry->d_name;
        if (name.empty() || name[0] == '.') continue;
        auto info = statOf(name);
        if (!info || !S_ISREG(info->st_mode)) continue;
        visit(name, *info);
    }
    ::closedir(directory);
}

// A name the programs can show and open again: every character is in the code page (so the
// name converts back to the very same file), and none is a control that would move the cursor
// where the name is written.
bool isDosName(const std::string& dosName, const std::string& hostName) {
    return toUtf8(dosName) == hostName &&
           std::none_of(dosName.begin(), dosName.end(),
                        [](char byte) { return static_cast<unsigned char>(byte) < 0x20; });
}

}  // namespace

bool matchesPattern(std::string_view pattern, std::string_view name) {
    return wildcardMatch(pattern, name);
}

std::vector<DirectoryEntry> listFiles(std::string_view pattern) {
    std::vector<DirectoryEntry> entries;
    std::string patternUtf8 = toUtf8(pattern);
    forEachOrdinaryFile([&](const std::string& name, const struct stat& info) {
        if (!wildcardMatch(patternUtf8, name)) return;
        std::string dosName = toCp437(name);
        if (!isDosName(dosName, name)) return;
        entries.push_back({dosName, static_cast<std::uint64_t>(info.st_size), dateOf(info)});
    });
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    return entries;
}

std::optional<std::string> findFile(std::string_view dosName) {
    std::string wanted = toUtf8(dosName);
    if (wanted.empty()) return std::nullopt;
    if (wanted.find('/') != std::string::npos) {
        auto info = statOf(wanted);
        if (info && !S_ISDIR(info->st_mode)) return wanted;
        return std::nullopt;
    }
    auto exact = statOf(wanted);
    if (exact && S_ISREG(exact->st_mode)) return wanted;
    std::optional<std::string> found;
    forEachOrdinaryFile([&](const std::string& name, const struct stat&) {
        if (!found && equalIgnoringCase(name, wanted)) found = name;
    });
    return found;
}

std::string pathForWriting(std::string_view dosName) {
    if (auto existing = findFile(dosName)) return *existing;
    return toUtf8(dosName);
}

std::optional<CalendarDate> fileDate(std::string_view dosName) {
    auto path = findFile(dosName);
    if (!path) return std::nullopt;
    return fileDate(HostPath{*path});
}

std::optional<CalendarDate> fileDate(const HostPath& path) {
    auto info = statOf(path.path);
    if (!info) return std::nullopt;
    return dateOf(*info);
}

AtomicFileWriter::AtomicFileWriter(std::string_view dosName) : target_(pathForWriting(dosName)) {
    open();
}

AtomicFileWriter::AtomicFileWriter(const HostPath& path) : target_(path.path) {
    open();
}

void AtomicFileWriter::open() {
    auto existing = statOf(target_);
    // A file nobody may write to is read-only, as the DOS attribute made it: writing it fails
    // there, so the rename must not replace it here.
    if (existing && (existing->st_mode & 0222) == 0) return;
    temporary_ = target_ + ".tmp-XXXXXX";
    int descriptor = ::mkstemp(temporary_.data());
    if (descriptor < 0) return;
    ::fchmod(descriptor, existing ? (existing->st_mode & 07777) : 0644);
    file_ = ::fdopen(descriptor, "wb");
    if (!file_) {
        ::close(descriptor);
        ::unlink(temporary_.c_str());
        return;
    }
    ok_ = true;
}

AtomicFileWriter::~AtomicFileWriter() {
    if (file_) {
        std::fclose(file_);
        ::unlink(temporary_.c_str());
    }
}

bool AtomicFileWriter::write(const void* data, std::size_t bytes) {
    if (!ok_) return false;
    if (std::fwrite(data, 1, bytes, file_) != bytes) ok_ = false;
    written_ += bytes;
    if (ok_ && written_ - writebackStarted_ >= writebackStep) startWriteback();
    return ok_;
}

// Hands the bytes written since the last call to the disk without waiting for them, so a large
// file is mostly on the disk by the time commit() waits for it. Whether the disk has them is
// still decided by the fsync of commit(), so a file system that cannot start writeback early
// only loses the head start.
void AtomicFileWriter::startWriteback() {
    if (std::fflush(file_) != 0) {
        ok_ = false;
        return;
    }
    ::sync_file_range(::fileno(file_), static_cast<off_t>(writebackStarted_),
                      static_cast<off_t>(written_ - writebackStarted_), SYNC_FILE_RANGE_WRITE);
    writebackStarted_ = written_;
}

bool AtomicFileWriter::commit() {
    if (!ok_) return false;
    bool flushed = std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
    bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    ok_ = false;
    if (!flushed || !closed || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        ::unlink(temporary_.c_str());
        return false;
    }
    return true;
}

}  // namespace platform
