#include "cli/file_output.h"

#include "cli/arguments.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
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

// Returns 0, or the error number.
int WriteAll(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return wrote < 0 ? errno : ENOSPC;
        done += static_cast<std::size_t>(wrote);
    }
    return 0;
}

constexpr std::string_view TEMPORARY_PREFIX = ".quillmark-";
constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";

// The next hidden name beside `path` for this process: ".quillmark-PID-N.tmp", whose process id tells a
// later run whether the file's writer is gone.
std::string TemporaryName(const std::string& path)
{
    static std::atomic<unsigned> counter{0};
    return FolderOf(path) + '/' + std::string(TEMPORARY_PREFIX) + std::to_string(::getpid()) + '-' +
           std::to_string(counter++) + std::string(TEMPORARY_SUFFIX);
}

// A file without a name in the folder of `path`, or -1 with errno set.
int OpenUnnamed(const std::string& path)
{
    return ::open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

// Whether the error of OpenUnnamed says that the file system (or the kernel) has no unnamed files.
bool NoUnnamedFiles(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// A hidden file beside `path`, new (O_EXCL), with the permissions of a new file.
int CreateNamedTemporary(const std::string& path, std::string& tempPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = TemporaryName(path);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Linking an unnamed file's descriptor is allowed to its opener on recent kernels (and to root on any);
// elsewhere the link goes through /proc, which costs a path lookup more. Returns 0 or the error number.
int LinkUnnamed(int fd, const std::string& path)
{
    static std::atomic<bool> emptyPathRefused{false};
    if (!emptyPathRefused) {
        if (::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0) return 0;
        if (errno != EPERM && errno != ENOENT && errno != EINVAL) return errno;
        emptyPathRefused = true;
    }
    char procPath[64];
    std::snprintf(procPath, sizeof procPath, "/proc/self/fd/%d", fd);
    return ::linkat(AT_FDCWD, procPath, AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// Gives the unnamed file `fd` a hidden name beside `path`, set in `tempPath`. Returns 0 or the error number.
int LinkUnderTemporaryName(int fd, const std::string& path, std::string& tempPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = TemporaryName(path);
        const int error = LinkUnnamed(fd, tempPath);
        if (error == EEXIST) continue;
        if (error != 0) tempPath.clear();
        return error;
    }
    tempPath.clear();
    return EEXIST;
}

// Gives the named temporary file the name `path` when the name is free. Returns 0 or the error number.
int RenameWhereFree(const std::string& tempPath, const std::string& path)
{
    if (::renameat2(AT_FDCWD, tempPath.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return 0;
    const int error = errno;
    if (error != EINVAL && error != ENOSYS) return error;
    // A file system without RENAME_NOREPLACE refuses a taken name with a hard link all the same.
    if (::link(tempPath.c_str(), path.c_str()) != 0) return errno;
    ::unlink(tempPath.c_str());
    return 0;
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

void RemoveStaleTemporaries(const std::string& folder)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (!name.starts_with(TEMPORARY_PREFIX) || !name.ends_with(TEMPORARY_SUFFIX)) continue;
        name.remove_prefix(TEMPORARY_PREFIX.size());
        name.remove_suffix(TEMPORARY_SUFFIX.size());
        // "PID-N"
        pid_t pid = 0;
        const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
        const std::string_view count = name.substr(static_cast<std::size_t>(end - name.data()));
        if (ec != std::errc{} || pid <= 0 || pid == ::getpid() || count.size() < 2 || count.front() != '-' ||
            count.find_first_not_of("0123456789", 1) != std::string_view::npos)
            continue;
        if (::kill(pid, 0) != 0 && errno == ESRCH) ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

Written WriteNewFile(const std::string& path, std::string_view bytes, Durability durability)
{
    std::string tempPath;
    int fd = OpenUnnamed(path);
    // Without support in the file system (or the kernel) a hidden named file does the same.
    if (fd < 0 && !NoUnnamedFiles(errno)) return {false, Failed(path, errno)};
    // The temporary file's own name means nothing to the user: the failure is the document's.
    if (fd < 0 && (fd = CreateNamedTemporary(path, tempPath)) < 0) return {false, Failed(path, errno)};
    FileDescriptor file(fd);

    const int error = [&] {
        if (const int failed = WriteAll(fd, bytes)) return failed;
        if (durability == Durability::BeforeNaming && ::fsync(fd) != 0) return errno;
        if (tempPath.empty()) return LinkUnnamed(fd, path);
        if (::close(file.release()) != 0) return errno;
        return RenameWhereFree(tempPath, path);
    }();
    if (error == 0) return {true, {}};
    if (!tempPath.empty()) ::unlink(tempPath.c_str());
    if (error == EEXIST) return {false, Quote(path) + " exists (--force replaces it)", true};
    return {false, Failed(path, error)};
}

Written WriteReplacement(const std::string& path, std::string_view bytes, Durability durability,
                         Replacement& replacement)
{
    replacement = Replacement{path, -1, {}};
    // Unnamed until it replaces the file, so that a run killed before then leaves nothing behind.
    int fd = OpenUnnamed(path);
    if (fd < 0 && !NoUnnamedFiles(errno)) return {false, Failed(path, errno)};
    if (fd < 0 && (fd = CreateNamedTemporary(path, replacement.tempPath)) < 0) {
        const int error = errno;
        replacement.tempPath.clear();
        return {false, Failed(path, error)};
    }
    FileDescriptor file(fd);
    const int error = [&] {
        // A replaced document keeps its permissions, as a save in the window keeps them.
        struct stat existing {};
        if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
            ::fchmod(fd, existing.st_mode & 07777) != 0)
            return errno;
        if (const int failed = WriteAll(fd, bytes)) return failed;
        if (durability == Durability::BeforeNaming && ::fsync(fd) != 0) return errno;
        if (replacement.tempPath.empty()) {
            replacement.fd = file.release();
            return 0;
        }
        return ::close(file.release()) == 0 ? 0 : errno;
    }();
    if (error == 0) return {true, {}};
    Discard(replacement);
    return {false, Failed(path, error)};
}

Written PutInPlace(Replacement& replacement)
{
    // The hidden name lasts from the link to the rename, the next call.
    int error = replacement.fd >= 0
                    ? LinkUnderTemporaryName(replacement.fd, replacement.path, replacement.tempPath)
                    : 0;
    if (error == 0 && ::rename(replacement.tempPath.c_str(), replacement.path.c_str()) != 0) error = errno;
    if (error == 0) replacement.tempPath.clear();
    Discard(replacement);
    if (error != 0) return {false, Failed(replacement.path, error)};
    return {true, {}};
}

void Discard(Replacement& replacement)
{
    if (replacement.fd >= 0) ::close(replacement.fd);
    replacement.fd = -1;
    if (!replacement.tempPath.empty()) ::unlink(replacement.tempPath.c_str());
    replacement.tempPath.clear();
}

Written WriteDocumentFile(const std::string& path, std::string_view bytes, bool replace)
{
    if (!replace || !NameTaken(path)) {
        const Written written = WriteNewFile(path, bytes, Durability::BeforeNaming);
        // A name taken while the file was written is replaced all the same, as asked.
        if (written.ok || !written.nameTaken || !replace) return written;
    }
    Replacement replacement;
    const Written written = WriteReplacement(path, bytes, Durability::BeforeNaming, replacement);
    return written.ok ? PutInPlace(replacement) : written;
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
    for (const auto& [device, fd] : _open)
        if (::syncfs(fd) != 0) return errno;
    return 0;
}

} // namespace quillmark::cli
