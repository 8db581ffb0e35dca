#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>
#include <vector>

// Files in and out. A document reaches its name whole or not at all: it is written to a file without a name
// in the target's folder (or a hidden one beside the target, where the file system has no unnamed files) and
// named when complete, never over an existing file unless asked to. Every failure names the file and gives
// the system's reason.
namespace quillmark::cli {

// The system's text for an error number ("No space left on device").
std::string SystemReason(int error);

struct FileRead {
    std::string bytes;
    std::string problem; // "\"name\": reason" when the file could not be read whole
};

// The file at `path` ("-" for standard input), refused when it is longer than `maxBytes`.
FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes);

// Whether something (a file, a folder, a dangling link) already has the name `path`.
bool NameTaken(const std::string& path);

// Whether the folder holds anything (a folder that cannot be read counts as holding something).
bool FolderHasEntries(const std::string& folder);

// Removes the hidden temporary files that runs killed outright (SIGKILL, a crash) left in the folder: those
// whose process is gone. A run leaves one at most, for the moment between naming a replacement and
// renaming it over its file.
void RemoveStaleTemporaries(const std::string& folder);

struct Written {
    bool ok = false;
    std::string problem;
    bool nameTaken = false; // refused because the name is taken
};

enum class Durability {
    BeforeNaming, // on the disk before it takes its name: a single document, as the window saves one
    Later,        // the caller syncs the file systems when it is done with many files (FileSystems)
};

// Writes `bytes` as the new file `path`. A name that is taken is refused by the file system itself, so that
// two writers racing for one name cannot both win.
Written WriteNewFile(const std::string& path, std::string_view bytes, Durability durability);

// A complete file waiting to replace what has the name `path`: a file without a name in its folder, held
// open (so that nothing is left of it if the program is killed), or where the file system has no such
// files, a hidden file beside `path`.
struct Replacement {
    std::string path;
    int fd = -1;          // the unnamed file
    std::string tempPath; // the hidden file
};

// Writes `bytes` to a file beside `path` without a name, with the permissions of the file that has the name
// now. It must be on the disk before it replaces that file, so that a crash cannot lose both: synced here
// with BeforeNaming, otherwise by the caller (FileSystems::sync).
Written WriteReplacement(const std::string& path, std::string_view bytes, Durability durability,
                         Replacement& replacement);

// Gives the replacement its name, over the file that has it: an unnamed file takes a hidden name just for
// the rename. Removes the file on failure.
Written PutInPlace(Replacement& replacement);

// Closes and removes the file.
void Discard(Replacement& replacement);

// One document, on the disk before it takes its name: a new file, or with `replace`, the replacement of a
// file that has the name.
Written WriteDocumentFile(const std::string& path, std::string_view bytes, bool replace);

// The file systems that files were written to, synced together once they are all written: one sync for a
// whole run instead of one for each file. Safe to use from many threads.
class FileSystems {
public:
    FileSystems() = default;
    ~FileSystems();
    FileSystems(const FileSystems&) = delete;
    FileSystems& operator=(const FileSystems&) = delete;

    // Notes the file system that `path` is on. Returns 0, or the error number when it cannot be found.
    int add(const std::string& path);
    // Flushes every file system noted to the disk. Returns 0, or the error number of the first failure.
    int sync();

private:
    std::mutex _mutex;
    std::vector<std::pair<dev_t, int>> _open; // a file system, and a descriptor of a folder on it
    std::string _lastFolder;                  // the folder of the last file noted, known to be held
};

} // namespace quillmark::cli
