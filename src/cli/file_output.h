#pragma once

#include "output/safe_write.h"

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>
#include <vector>

// Files in and out. A document reaches its name whole or not at all, as WriteWholeFile writes it, never over
// an existing file unless asked to; a run of many documents takes the same steps and syncs them together.
// Every failure names the file and gives the system's reason.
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

// Removes the hidden files that runs killed outright (SIGKILL, a crash) left in the folder: those whose
// process is gone (HiddenFileWriter). A run leaves one at most, for the moment between naming a replacement
// and renaming it over its file.
void RemoveStaleTemporaries(const std::string& folder);

struct Written {
    bool ok = false;
    std::string problem;
    bool nameTaken = false; // refused because the name is taken
};

// The message for a document that could not be written to `path`: "\"name\": reason", or for a name that is
// taken and to be kept, that --force replaces it.
std::string NotWritten(std::string_view path, int error, ExistingFile existing);

// Writes `bytes` as the new file `path`. A name that is taken is refused by the file system itself, so that
// two writers racing for one name cannot both win.
Written WriteNewFile(const std::string& path, std::string_view bytes, Durability durability);

// A complete file waiting to replace what has the name `path`: a file without a name in its folder, held
// open (so that nothing is left of it if the program is killed), or where the file system has no such
// files, a hidden file beside `path`.
struct Replacement {
    std::string path; // as the user gave it
    PendingFile file;
};

// Writes `bytes` to a file beside `path` without a name, with the permissions of the file that has the name
// now. It must be on the disk before it replaces that file, so that a crash cannot lose both: synced here
// with BeforeNaming, otherwise by the caller (FileSystems::sync of the folder of `replacement.file.path`,
// which a symbolic link may put elsewhere).
Written WriteReplacement(const std::string& path, std::string_view bytes, Durability durability,
                         Replacement& replacement);

// Gives the replacement its name, over the file that has it: an unnamed file takes a hidden name just for
// the rename. Removes the file on failure.
Written PutInPlace(Replacement& replacement);

// Closes and removes the file.
void Discard(Replacement& replacement);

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
