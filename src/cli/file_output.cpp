/*
 * Reads whole input files under a size limit and writes documents through safe_write's pending
 * files: open one, write it, then name it, refusing a taken name for new documents or renaming
 * over it for replacements. Every failure becomes the quoted path and the system's reason.
 * FileSystems keeps one open folder for each device written to, so that one syncfs per file system
 * can flush a whole run at its end; add and sync share its list under one mutex.
 */
#include "cli/file_output.h"

#include "cli/arguments.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>
#include <string.h>

namespace quillmark::cli {

namespace {

std::string Failed(std::string_view path, int error)
{
    return Quote(path) + ": " + SystemReason(error);
}

// "a/b.eps" gives "a", "b.eps" gives "." and "/b.eps" gives "/".
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Closes the descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor()
    {
        if (_fd >= 0) ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

private:
    int _fd;
};

} // namespace

std::string SystemReason(int error)
{
    char buffer[256];
    // The GNU strerror_r, which is safe in the worker threads and returns the text (not always in buffer).
    return ::strerror_r(error, buffer, sizeof buffer);
}

FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes)
{
    FileRead read;
    const bool standardInput = path == "-";
    const int fd = standardInput ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        read.problem = Failed(path, errno);
        return read;
    }
    // Standard input is handed -1, so the closer leaves it open.
    FileDescriptor closer(standardInput ? -1 : fd);
    struct stat info {};
    if (::fstat(fd, &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            read.problem = Failed(path, EISDIR);
            return read;
        }
        // Reserves only for a regular file within the limit, so an oversized or growing input is
        // refused before it is stored, not allocated up front.
        if (S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) <= maxBytes)
            read.bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            read.problem = Failed(path, errno);
            return read;
        }
        if (got == 0) break;
        // With maxBytes 100, 90 bytes held and 20 more read, 110 exceeds the limit: the bytes read
        // so far are dropped and only the problem is returned.
        if (read.bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            read.problem = Quote(path) + ": longer than " + std::to_string(maxBytes) + " bytes";
            read.bytes.clear();
            return read;
        }
        read.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return read;
}

bool NameTaken(const std::string& path)
{
    struct stat info {};
    // lstat does not follow a link, so a dangling link counts as taken; any other lstat failure
    // reads as free.
    return ::lstat(path.c_str(), &info) == 0;
}

bool FolderHasEntries(const std::string& folder)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    // An unreadable folder reports entries, so callers treat it as not empty.
    if (!dir) return true;
    bool any = false;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            any = true;
            break;
        }
    }
    ::closedir(dir);
    return any;
}

void RemoveStaleTemporaries(const std::string& folder)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::optional<pid_t> writer = HiddenFileWriter(entry->d_name);
        // kill with signal 0 only tests the process; only ESRCH (no such process) removes the
        // file, so one owned by a live process of another user, which gives EPERM, is kept, and
        // this run's own files are skipped.
        if (writer && *writer != ::getpid() && ::kill(*writer, 0) != 0 && errno == ESRCH)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

std::string NotWritten(std::string_view path, int error, ExistingFile existing)
{
    if (error == EEXIST && existing == ExistingFile::Refuse)
        return Quote(path) + " exists (--force replaces it)";
    return Failed(path, error);
}

Written WriteNewFile(const std::string& path, std::string_view bytes, Durability durability)
{
    // The pending file's own name means nothing to the user: any failure is the document's.
    PendingFile file;
    int error = OpenPendingFile(path, ExistingFile::Refuse, file);
    // The bytes are written before the file is named, so the name appears only with the whole
    // document.
    if (error == 0 && (error = WritePendingFile(file, bytes, durability)) != 0) DiscardPendingFile(file);
    if (error == 0) error = NamePendingFile(file, ExistingFile::Refuse);
    if (error == 0) return {true, {}};
    // nameTaken lets callers tell a refused name from other failures.
    return {false, NotWritten(path, error, ExistingFile::Refuse), error == EEXIST};
}

Written WriteReplacement(const std::string& path, std::string_view bytes, Durability durability,
                         Replacement& replacement)
{
    // Resets the replacement, so a call reuses it without keeping an earlier path.
    replacement = Replacement{path, {}};
    int error = OpenPendingFile(path, ExistingFile::Replace, replacement.file);
    if (error == 0 && (error = WritePendingFile(replacement.file, bytes, durability)) != 0)
        DiscardPendingFile(replacement.file);
    if (error == 0) return {true, {}};
    // Failed and not NotWritten: replacing was asked for, so no --force hint fits.
    return {false, Failed(path, error)};
}

Written PutInPlace(Replacement& replacement)
{
    if (const int error = NamePendingFile(replacement.file, ExistingFile::Replace))
        return {false, Failed(replacement.path, error)};
    return {true, {}};
}

void Discard(Replacement& replacement)
{
    DiscardPendingFile(replacement.file);
}

FileSystems::~FileSystems()
{
    for (const auto& [device, fd] : _open)
        ::close(fd);
}

int FileSystems::add(const std::string& path)
{
    const std::string folder = FolderOf(path);
    std::lock_guard lock(_mutex);
    // Consecutive files in one folder skip the open and fstat; this catches only a repeat of the
    // last folder.
    if (folder == _lastFolder) return 0;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    _lastFolder = folder;
    for (const auto& [device, held] : _open) {
        // One descriptor is kept for each device: a second folder on a known file system is closed
        // again.
        if (device == info.st_dev) {
            ::close(fd);
            return 0;
        }
    }
    _open.emplace_back(info.st_dev, fd);
    return 0;
}

int FileSystems::sync()
{
    std::lock_guard lock(_mutex);
    // Stops at the first failure, so the file systems after it are not synced.
    for (const auto& [device, fd] : _open)
        if (::syncfs(fd) != 0) return errno;
    return 0;
}

} // namespace quillmark::cli
