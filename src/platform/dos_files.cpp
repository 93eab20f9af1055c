/*
 * Finds files by code page 437 names among UTF-8 host names, and replaces files so that the target
 * holds either the old contents or the complete new ones. AtomicFileWriter settles its target when
 * constructed, sends every write to a temporary in the target's directory and renames it over the
 * target in commit(); destroyed without a commit, it leaves the target alone. A lock on the
 * temporary marks its writer as alive, which is how removeStaleTemporaries knows what to spare.
 * Relative names depend on the current directory, so it must stay the same from a writer's
 * construction to its commit.
 */
#include "platform/dos_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>

#include "platform/cp437.h"

namespace platform {
namespace {

char fold(char c) {
    // toupper is undefined for negative values other than EOF, hence the cast to unsigned char.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

bool wildcardMatch(std::string_view pattern, std::string_view name) {
    // starP and starN remember the last '*' and where in the name its match began, so a mismatch
    // can be retried without recursion.
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || fold(pattern[p]) == fold(name[n]))) {
            ++p, ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++, starN = n;
        } else if (starP != std::string_view::npos) {
            // Lets the last '*' swallow one more character and retries what follows it. With
            // "*.PCX" and "a.b.pcx" the first dot fits but 'b' is not 'P', so the star grows until
            // it covers "a.b".
            p = starP + 1, n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// Follows symbolic links, so a link to a regular file counts as that file and a link to nothing as
// absent.
std::optional<struct stat> statOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return info;
}

CalendarDate dateOf(const struct stat& info) {
    std::tm local{};
    localtime_r(&info.st_mtime, &local);
    // tm_year counts from 1900 and tm_mon from 0, so January 1990 arrives as 90 and 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

template <typename Visit>
void forEachOrdinaryFile(Visit visit) {
    DIR* directory = ::opendir(".");
    if (!directory) return;
    while (dirent* entry = ::readdir(directory)) {
        std::string name = entry->d_name;
        // Leaves out "." and ".." along with the hidden files.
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

constexpr char temporaryMark[] = ".tmp-";
constexpr std::size_t temporaryMarkLength = sizeof temporaryMark - 1;
// Has to equal the number of X's in openNamed's template, or isTemporaryName would no longer
// recognise the temporaries made there.
constexpr std::size_t temporarySuffixLength = 6;

bool isTemporaryName(std::string_view name) {
    const std::size_t mark = name.rfind(temporaryMark);
    // Something must stand before the mark: "A.TXT.tmp-a1B2c3" is a temporary's name,
    // ".tmp-a1B2c3" is not.
    if (mark == std::string_view::npos || mark == 0) return false;
    std::string_view suffix = name.substr(mark + temporaryMarkLength);
    return suffix.size() == temporarySuffixLength &&
           std::all_of(suffix.begin(), suffix.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

std::string randomSuffix() {
    static constexpr char letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 generator{std::random_device{}()};
    // The upper bound is inclusive and the array ends in a zero byte: 63 bytes give the indexes 0
    // to 61.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    std::string suffix;
    for (std::size_t i = 0; i < temporarySuffixLength; ++i) suffix += letters[pick(generator)];
    return suffix;
}

// The temporary must lie on the target's file system, since neither a link nor a rename can cross
// to another. "a/b" gives "a", "/b" gives "/" and "b" gives ".".
std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// After a rename the directory entry itself must reach the disk for the new file to survive
// a power cut.
void syncDirectory(const std::string& directory) {
    int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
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
        // toCp437 drops what the code page lacks, so "a€.txt" becomes "a.txt", does not convert
        // back to the host name and is left out.
        if (!isDosName(dosName, name)) return;
        entries.push_back({dosName, static_cast<std::uint64_t>(info.st_size), dateOf(info)});
    });
    // readdir promises no order. The names are compared by byte value, so "Z" comes before "a".
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    return entries;
}

std::optional<std::string> findFile(std::string_view dosName) {
    std::string wanted = toUtf8(dosName);
    if (wanted.empty()) return std::nullopt;
    // A name with a slash is taken exactly as spelt; the search in any letter case covers the
    // current directory only.
    if (wanted.find('/') != std::string::npos) {
        auto info = statOf(wanted);
        if (info && S_ISREG(info->st_mode)) return wanted;
        return std::nullopt;
    }
    // The exact spelling goes first, so of two files that differ only in letter case the one asked
    // for is found.
    auto exact = statOf(wanted);
    if (exact && S_ISREG(exact->st_mode)) return wanted;
    std::optional<std::string> found;
    forEachOrdinaryFile([&](const std::string& name, const struct stat&) {
        if (!found && equalIgnoringCase(name, wanted)) found = name;
    });
    return found;
}

std::string pathForWriting(std::string_view dosName) {
    // Keeps the spelling on disk: writing "talo.txt" where "TALO.TXT" exists replaces that file
    // instead of adding a second.
    if (auto existing = findFile(dosName)) return *existing;
    return toUtf8(dosName);
}

bool isSameFile(std::string_view firstDosName, std::string_view secondDosName) {
    auto first = findFile(firstDosName), second = findFile(secondDosName);
    if (!first || !second) return false;
    auto firstInfo = statOf(*first), secondInfo = statOf(*second);
    // An inode number is unique only within its device, so both must agree. Hard links and
    // symbolic links to one file compare as the same.
    return firstInfo && secondInfo && firstInfo->st_dev == secondInfo->st_dev &&
           firstInfo->st_ino == secondInfo->st_ino;
}

bool isTakenByNonFile(std::string_view dosName) {
    if (findFile(dosName)) return false;
    struct stat info {};
    // lstat looks at the name itself, so a directory or a link to nothing counts as taken.
    return ::lstat(toUtf8(dosName).c_str(), &info) == 0;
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
    struct stat name {};
    // A rename onto a link would replace the link and leave the file it names untouched, so the
    // target is resolved first.
    if (::lstat(target_.c_str(), &name) == 0 && S_ISLNK(name.st_mode)) {
        // Written through: the file the link names is replaced, beside itself.
        char* resolved = ::realpath(target_.c_str(), nullptr);
        if (!resolved) return fail("a link to nothing");
        target_ = resolved;
        std::free(resolved);
    }
    auto existing = statOf(target_);
    if (existing && !S_ISREG(existing->st_mode)) return fail("not a regular file");
    // A file nobody may write to is read-only, as the DOS attribute made it: writing it fails
    // there, so the rename must not replace it here.
    if (existing && (existing->st_mode & 0222) == 0) return fail("the file is read-only");
    directory_ = directoryOf(target_);
    removeStaleTemporaries(directory_);
    // A replaced file hands its permission bits on, and a new one gets 0644. The fchmod after
    // opening sets them whatever the umask is.
    const mode_t mode = existing ? (existing->st_mode & 07777) : 0644;
    // openUnnamed records no failure, because openNamed still gets its turn; only a failure of the
    // latter ends the attempt.
    if (!openUnnamed(mode) && !openNamed(mode)) return;
    ok_ = true;
}

// A temporary without a name, linked in by commit() once complete.
bool AtomicFileWriter::openUnnamed(mode_t mode) {
#ifdef O_TMPFILE
    // Linking it in needs /proc (or a privilege few processes have): without /proc the
    // temporary is named from the start.
    if (::access("/proc/self/fd", X_OK) != 0) return false;
    int descriptor = ::open(directory_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (descriptor < 0) return false;
    ::fchmod(descriptor, mode);
    // Held for as long as the file is written, so the name it is given for the rename is
    // never taken for a dead writer's.
    ::flock(descriptor, LOCK_EX);
    file_ = ::fdopen(descriptor, "wb");
    // fdopen takes over the descriptor only when it succeeds.
    if (!file_) ::close(descriptor);
    return file_ != nullptr;
#else
    (void)mode;
    return false;
#endif
}

bool AtomicFileWriter::openNamed(mode_t mode) {
    // mkostemp writes the chosen letters over the X's in this very string, which then holds the
    // real name.
    temporary_ = target_ + temporaryMark + "XXXXXX";
    int descriptor = ::mkostemp(temporary_.data(), O_CLOEXEC);
    if (descriptor < 0) {
        temporary_.clear();
        failWithErrno();
        return false;
    }
    ::flock(descriptor, LOCK_EX);
    ::fchmod(descriptor, mode);
    file_ = ::fdopen(descriptor, "wb");
    if (!file_) {
        // The reason is taken before close and unlink can change errno.
        failWithErrno();
        ::close(descriptor);
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return false;
    }
    return true;
}

// Gives the unnamed temporary a name of the temporaries' kind beside the target.
bool AtomicFileWriter::linkUnnamed() {
    const int descriptor = ::fileno(file_);
    const std::string procPath = "/proc/self/fd/" + std::to_string(descriptor);
    // Another name is tried only when the last one was taken; any other error would just repeat.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = target_ + temporaryMark + randomSuffix();
        int linked = ::linkat(descriptor, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH);
        // The direct link may be refused for want of privilege, so the same file is then linked
        // through its /proc entry.
        if (linked != 0 && errno != EEXIST)
            linked =
                ::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
        if (linked == 0) {
            // From here on the temporary counts as named, and commit() can rename it or unlink it.
            temporary_ = name;
            return true;
        }
        if (errno != EEXIST) break;
    }
    failWithErrno();
    return false;
}

void AtomicFileWriter::fail(std::string why) {
    ok_ = false;
    // The first reason is kept, since later failures tend to follow from it.
    if (failure_.empty()) failure_ = std::move(why);
}

void AtomicFileWriter::failWithErrno() {
    fail(std::strerror(errno));
}

AtomicFileWriter::~AtomicFileWriter() {
    // A file still open here was not committed. Closing it is enough for an unnamed temporary; a
    // named one must be unlinked too.
    if (file_) {
        std::fclose(file_);
        if (!temporary_.empty()) ::unlink(temporary_.c_str());
    }
}

bool AtomicFileWriter::write(const void* data, std::size_t bytes) {
    if (!ok_) return false;
    // A failure clears ok_, so later writes and commit() return false and a file with a gap never
    // replaces the target.
    if (std::fwrite(data, 1, bytes, file_) != bytes) failWithErrno();
    written_ += bytes;
    if (ok_ && written_ - writebackStarted_ >= writebackStep) startWriteback();
    return ok_;
}

// Hands the bytes written since the last call to the disk without waiting for them, so a large
// file is mostly on the disk by the time commit() waits for it. Whether the disk has them is
// still decided by the fsync of commit(), so a file system that cannot start writeback early
// only loses the head start.
void AtomicFileWriter::startWriteback() {
    // sync_file_range knows only what the kernel holds, so the stdio buffer has to be emptied
    // first.
    if (std::fflush(file_) != 0) {
        failWithErrno();
        return;
    }
    ::sync_file_range(::fileno(file_), static_cast<off_t>(writebackStarted_),
                      static_cast<off_t>(written_ - writebackStarted_), SYNC_FILE_RANGE_WRITE);
    writebackStarted_ = written_;
}

bool AtomicFileWriter::commit() {
    if (!ok_) return false;
    // A writer commits once: a further write() or commit() returns false before it can touch the
    // closed file.
    ok_ = false;
    // The contents must be on the disk before the rename, or a power cut could leave the target's
    // name on an incomplete file.
    const bool flushed = std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
    if (!flushed) failWithErrno();
    // Each step runs only when the one before it succeeded, so the rename needs both synced
    // contents and a named temporary.
    const bool named = flushed && (!temporary_.empty() || linkUnnamed());
    const bool renamed = named && ::rename(temporary_.c_str(), target_.c_str()) == 0;
    if (named && !renamed) failWithErrno();
    // The lock goes with the file, only once the temporary's name is gone.
    const bool closed = std::fclose(file_) == 0;
    // Keeps the destructor from closing the file a second time.
    file_ = nullptr;
    if (!renamed) {
        if (!temporary_.empty()) ::unlink(temporary_.c_str());
        return false;
    }
    temporary_.clear();
    // The new file already stands under the target's name here, yet a failed close is still
    // reported as false.
    if (!closed) failWithErrno();
    syncDirectory(directory_);
    return closed;
}

namespace {

bool copiedThroughWriter(const std::string& source, const std::string& target) {
    std::FILE* file = openRegularFile(source);
    if (!file) return false;
    AtomicFileWriter writer(HostPath{target});
    char block[1 << 16];
    std::size_t got = 0;
    bool written = writer.ok();
    while (written && (got = std::fread(block, 1, sizeof block, file)) > 0)
        written = writer.write(block, got);
    // fread returns 0 at the end and on an error alike. After an error there is no commit, and the
    // writer's destructor discards the partial copy.
    const bool read = std::ferror(file) == 0;
    std::fclose(file);
    return written && read && writer.commit();
}

}  // namespace

int copyNewFiles(const std::string& fromDirectory) {
    DIR* listing = ::opendir(fromDirectory.c_str());
    if (!listing) return 0;
    int copied = 0;
    while (dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name.empty() || name[0] == '.') continue;
        struct stat here {};
        // What the current directory already holds is never overwritten; with lstat even a link to
        // nothing counts as present.
        if (::lstat(name.c_str(), &here) == 0) continue;
        // A subdirectory is refused by openRegularFile, so it is passed over and not counted.
        if (copiedThroughWriter(fromDirectory + "/" + name, name)) ++copied;
    }
    ::closedir(listing);
    return copied;
}

std::string currentDirectory() {
    char* path = ::getcwd(nullptr, 0);
    if (!path) return {};
    std::string directory = path;
    // getcwd allocated this buffer with malloc, so it is released with free.
    std::free(path);
    return directory;
}

void removeStaleTemporaries(const std::string& directory) {
    DIR* listing = ::opendir(directory.c_str());
    if (!listing) return;
    const uid_t user = ::geteuid();
    while (dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (!isTemporaryName(name)) continue;
        const std::string path = directory + "/" + name;
        struct stat info {};
        // Only the user's own regular files qualify; a link that merely bears such a name is left
        // alone.
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != user)
            continue;
        // The lock belongs to this fresh opening of the file, so a live writer in this same
        // process also keeps its temporary from being deleted.
        int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0) continue;
        // A live writer holds its temporary locked.
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) ::unlink(path.c_str());
        ::close(descriptor);
    }
    ::closedir(listing);
}

std::FILE* openRegularFile(const std::string& path) {
    // Without O_NONBLOCK, opening a named pipe that nobody writes to would hang. The flag is taken
    // off again once fstat has shown a regular file.
    int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        // Set after the close, which could change errno, so the caller finds a definite reason.
        errno = EINVAL;
        return nullptr;
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(descriptor, "rb");
    if (!file) ::close(descriptor);
    return file;
}

}  // namespace platform
