#include "output/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace quillmark {
namespace {

constexpr std::string_view HIDDEN_PREFIX = ".quillmark-";
constexpr std::string_view HIDDEN_SUFFIX = ".tmp";
constexpr int NAME_ATTEMPTS = 100;

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The file a replacement is for: the one a symbolic link at `path` points to, so that the link stays a
// link; `path` itself when it is no link, or one that leads nowhere.
std::string ReplacedFile(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    const std::unique_ptr<char, decltype(&std::free)> target(::realpath(path.c_str(), nullptr), &std::free);
    return target ? std::string(target.get()) : path;
}

// The next hidden name beside `path` for this process: ".quillmark-PID-N.tmp", whose process id tells a
// later run whether the file's writer is gone.
std::string HiddenName(const std::string& path)
{
    static std::atomic<unsigned> counter{0};
    return FolderOf(path) + '/' + std::string(HIDDEN_PREFIX) + std::to_string(::getpid()) + '-' +
           std::to_string(counter++) + std::string(HIDDEN_SUFFIX);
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

// A new hidden file beside `path`, with the permissions of a new file; -1 with errno set.
int CreateHidden(const std::string& path, std::string& hiddenPath)
{
    for (int attempt = 0; attempt < NAME_ATTEMPTS; ++attempt) {
        hiddenPath = HiddenName(path);
        const int fd = ::open(hiddenPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Linking an unnamed file's descriptor is allowed to its opener on recent kernels (and to root on any);
// elsewhere the link goes through /proc, which costs a path lookup more.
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

// Gives the unnamed file a hidden name beside `path`, set in `hiddenPath`.
int LinkUnderHiddenName(int fd, const std::string& path, std::string& hiddenPath)
{
    for (int attempt = 0; attempt < NAME_ATTEMPTS; ++attempt) {
        hiddenPath = HiddenName(path);
        const int error = LinkUnnamed(fd, hiddenPath);
        if (error == EEXIST) continue;
        if (error != 0) hiddenPath.clear();
        return error;
    }
    hiddenPath.clear();
    return EEXIST;
}

// Gives the hidden file the name `path` when the name is free.
int RenameWhereFree(const std::string& hiddenPath, const std::string& path)
{
    if (::renameat2(AT_FDCWD, hiddenPath.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return 0;
    const int error = errno;
    if (error != EINVAL && error != ENOSYS) return error;
    // A file system without RENAME_NOREPLACE refuses a taken name with a hard link all the same.
    if (::link(hiddenPath.c_str(), path.c_str()) != 0) return errno;
    ::unlink(hiddenPath.c_str());
    return 0;
}

int GiveName(PendingFile& file, ExistingFile existing)
{
    const bool replace = existing == ExistingFile::Replace;
    bool taken = false;
    if (replace) {
        // The rename would pass over the file's own permissions: they are asked as a write into it would ask.
        if (::faccessat(AT_FDCWD, file.path.c_str(), W_OK, AT_EACCESS) == 0)
            taken = true;
        else if (errno != ENOENT)
            return errno;
    }
    if (file.hiddenPath.empty()) {
        if (!taken) {
            const int error = LinkUnnamed(file.fd, file.path);
            // A name taken while the file was written is replaced all the same, as asked.
            if (error != EEXIST || !replace) return error;
        }
        // A link never replaces a file: the hidden name lasts from the link to the rename.
        if (const int error = LinkUnderHiddenName(file.fd, file.path, file.hiddenPath)) return error;
    }
    if (!replace) return RenameWhereFree(file.hiddenPath, file.path);
    return ::rename(file.hiddenPath.c_str(), file.path.c_str()) == 0 ? 0 : errno;
}

} // namespace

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

int OpenPendingFile(const std::string& path, ExistingFile existing, PendingFile& file)
{
    file = PendingFile{existing == ExistingFile::Replace ? ReplacedFile(path) : path, -1, {}};
    // Unnamed until it is complete, so that a process killed before then leaves nothing behind. Without
    // support in the file system (or the kernel) a hidden named file does the same but for the name.
    int fd = OpenUnnamed(file.path);
    if (fd < 0 && !NoUnnamedFiles(errno)) return errno;
    if (fd < 0 && (fd = CreateHidden(file.path, file.hiddenPath)) < 0) {
        const int error = errno;
        file.hiddenPath.clear();
        return error;
    }
    file.fd = fd;
    if (existing == ExistingFile::Replace) {
        // A replaced file keeps its permissions.
        struct stat old {};
        if (::stat(file.path.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
            ::fchmod(fd, old.st_mode & 07777) != 0) {
            const int error = errno;
            DiscardPendingFile(file);
            return error;
        }
    }
    return 0;
}

int WritePendingFile(PendingFile& file, std::string_view bytes, Durability durability)
{
    if (const int error = WriteAll(file.fd, bytes)) return error;
    // Bytes a file system only took into its cache can still find no room on the disk.
    if (durability == Durability::BeforeNaming && ::fsync(file.fd) != 0) return errno;
    if (file.hiddenPath.empty()) return 0;
    // A hidden file is closed at once, so that many can wait for their names; its close can still fail.
    const int fd = file.fd;
    file.fd = -1;
    return ::close(fd) == 0 ? 0 : errno;
}

int NamePendingFile(PendingFile& file, ExistingFile existing)
{
    const int error = GiveName(file, existing);
    if (error == 0) file.hiddenPath.clear();
    DiscardPendingFile(file);
    return error;
}

void DiscardPendingFile(PendingFile& file)
{
    if (file.fd >= 0) ::close(file.fd);
    file.fd = -1;
    if (!file.hiddenPath.empty()) ::unlink(file.hiddenPath.c_str());
    file.hiddenPath.clear();
}

SafeWriteResult WriteWholeFile(const std::string& path, std::string_view bytes, ExistingFile existing)
{
    PendingFile file;
    if (const int error = OpenPendingFile(path, existing, file))
        return {false, error, "no new file could be made in the folder"};
    if (const int error = WritePendingFile(file, bytes, Durability::BeforeNaming)) {
        DiscardPendingFile(file);
        return {false, error, "writing to the disk"};
    }
    if (const int error = NamePendingFile(file, existing)) {
        const bool taken = error == EEXIST && existing == ExistingFile::Refuse;
        return {false, error, taken ? "the name is taken" : "naming the file"};
    }
    return {true, 0, {}};
}

std::optional<pid_t> HiddenFileWriter(std::string_view fileName)
{
    if (!fileName.starts_with(HIDDEN_PREFIX) || !fileName.ends_with(HIDDEN_SUFFIX)) return std::nullopt;
    fileName.remove_prefix(HIDDEN_PREFIX.size());
    fileName.remove_suffix(HIDDEN_SUFFIX.size());
    // "PID-N"
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(fileName.data(), fileName.data() + fileName.size(), pid);
    const std::string_view count = fileName.substr(static_cast<std::size_t>(end - fileName.data()));
    if (ec != std::errc{} || pid <= 0 || count.size() < 2 || count.front() != '-' ||
        count.find_first_not_of("0123456789", 1) != std::string_view::npos)
        return std::nullopt;
    return pid;
}

} // namespace quillmark
