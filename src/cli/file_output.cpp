#include "cli/file_output.h"

#include "cli/arguments.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string.h>

namespace quillmark::cli {

namespace {

std::string Failed(std::string_view path, int error)
{
    return Quote(path) + ": " + SystemReason(error);
}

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

    int get() const { return _fd; }
    int release()
    {
        const int fd = _fd;
        _fd = -1;
        return fd;
    }

private:
    int _fd;
};

bool WriteAll(int fd, std::string_view bytes, int& error)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            error = wrote < 0 ? errno : ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// A hidden file beside `path`, new (O_EXCL), with the permissions of a new file.
int CreateNamedTemporary(const std::string& path, std::string& tempPath)
{
    static std::atomic<unsigned> counter{0};
    const std::string stem = FolderOf(path) + "/.quillmark-" + std::to_string(::getpid()) + '-';
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = stem + std::to_string(counter++) + ".tmp";
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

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
    FileDescriptor closer(standardInput ? -1 : fd);
    struct stat info {};
    if (::fstat(fd, &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            read.problem = Failed(path, EISDIR);
            return read;
        }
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
    return ::lstat(path.c_str(), &info) == 0;
}

bool FolderHasEntries(const std::string& folder)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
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

Written WriteTemporary(const std::string& path, std::string_view bytes, Durability durability, bool replace,
                       PendingFile& pending)
{
    pending = PendingFile{};
    pending.path = path;
    // An unnamed file cannot take a name that is taken: a replacement goes through a named one.
    int fd = -1;
    if (!replace) {
        fd = ::open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        // Without support in the file system (or the kernel) the named file does the same.
        if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return {false, Failed(path, errno)};
    }
    if (fd < 0) {
        fd = CreateNamedTemporary(path, pending.tempPath);
        // The temporary file's own name means nothing to the user: the failure is the document's.
        if (fd < 0) return {false, Failed(path, errno)};
    }
    FileDescriptor file(fd);
    auto fail = [&](int error) {
        if (!pending.tempPath.empty()) ::unlink(pending.tempPath.c_str());
        pending.tempPath.clear();
        return Written{false, Failed(path, error)};
    };

    // A replaced document keeps its permissions, as a save in the window keeps them.
    struct stat existing {};
    if (replace && ::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
        ::fchmod(fd, existing.st_mode & 07777) != 0)
        return fail(errno);

    int error = 0;
    if (!WriteAll(fd, bytes, error)) return fail(error);
    if (durability == Durability::SyncEachFile && ::fsync(fd) != 0) return fail(errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) return fail(errno);
    pending.device = info.st_dev;
    if (pending.tempPath.empty()) {
        pending.fd = file.release();
    } else if (::close(file.release()) != 0) {
        return fail(errno);
    }
    return {true, {}};
}

Written Commit(PendingFile& pending, bool replace)
{
    int error = 0;
    if (pending.fd >= 0) {
        // Linking the descriptor itself is allowed to its opener on recent kernels (and to root on any);
        // elsewhere the link goes through /proc, which costs a path lookup more.
        static std::atomic<bool> emptyPathRefused{false};
        int linked = -1;
        if (!emptyPathRefused) {
            linked = ::linkat(pending.fd, "", AT_FDCWD, pending.path.c_str(), AT_EMPTY_PATH);
            if (linked != 0 && (errno == EPERM || errno == ENOENT || errno == EINVAL))
                emptyPathRefused = true;
        }
        if (linked != 0 && emptyPathRefused) {
            char procPath[64];
            std::snprintf(procPath, sizeof procPath, "/proc/self/fd/%d", pending.fd);
            linked = ::linkat(AT_FDCWD, procPath, AT_FDCWD, pending.path.c_str(), AT_SYMLINK_FOLLOW);
        }
        if (linked == 0) {
            Discard(pending);
            return {true, {}};
        }
        error = errno;
    } else if (replace) {
        if (::rename(pending.tempPath.c_str(), pending.path.c_str()) == 0) {
            pending.tempPath.clear();
            return {true, {}};
        }
        error = errno;
    } else if (::renameat2(AT_FDCWD, pending.tempPath.c_str(), AT_FDCWD, pending.path.c_str(),
                           RENAME_NOREPLACE) == 0) {
        pending.tempPath.clear();
        return {true, {}};
    } else {
        error = errno;
        // A file system without RENAME_NOREPLACE refuses a taken name with a hard link all the same.
        if ((error == EINVAL || error == ENOSYS) &&
            ::link(pending.tempPath.c_str(), pending.path.c_str()) == 0) {
            Discard(pending);
            return {true, {}};
        }
        if (error == EINVAL || error == ENOSYS) error = errno;
    }
    Discard(pending);
    if (error == EEXIST) return {false, Quote(pending.path) + " exists (--force replaces it)", true};
    return {false, Failed(pending.path, error)};
}

void Discard(PendingFile& pending)
{
    if (pending.fd >= 0) ::close(pending.fd);
    pending.fd = -1;
    if (!pending.tempPath.empty()) ::unlink(pending.tempPath.c_str());
    pending.tempPath.clear();
}

int SyncFileSystems(const std::vector<PendingFile>& pending)
{
    std::vector<dev_t> synced;
    for (const PendingFile& file : pending) {
        if (std::find(synced.begin(), synced.end(), file.device) != synced.end()) continue;
        const int fd = file.fd >= 0 ? file.fd : ::open(file.tempPath.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return errno;
        FileDescriptor closer(file.fd >= 0 ? -1 : fd);
        if (::syncfs(fd) != 0) return errno;
        synced.push_back(file.device);
    }
    return 0;
}

Written WriteFileSafely(const std::string& path, std::string_view bytes, bool replace)
{
    PendingFile pending;
    const Written written = WriteTemporary(path, bytes, Durability::SyncEachFile, replace, pending);
    if (!written.ok) return written;
    return Commit(pending, replace);
}

std::size_t OpenFilesForWaiting()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 16;
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    // Half of what is left after the descriptors anything else may hold.
    const rlim_t reserve = 64;
    return limit.rlim_cur > 2 * reserve ? static_cast<std::size_t>((limit.rlim_cur - reserve) / 2) : 16;
}

} // namespace quillmark::cli
