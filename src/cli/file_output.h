#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// Files in and out. A document reaches its name whole or not at all: it is written to a temporary file in
// the target's folder, made durable, and then given its name, never over an existing file unless asked to.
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

// A complete temporary file waiting to take its name: an unnamed file in the target's folder (which no
// crash can leave behind), or where the file system has none, a hidden named one beside the target.
struct PendingFile {
    std::string path;     // the name it is to take
    int fd = -1;          // the unnamed file, open until it has its name
    std::string tempPath; // the named temporary file, when there is no unnamed one
    dev_t device = 0;     // the file system it is on
};

struct Written {
    bool ok = false;
    std::string problem;
    bool nameTaken = false; // refused because the name is taken
};

enum class Durability {
    SyncEachFile, // fsync before the file takes its name: one document
    SyncLater,    // the caller syncs the file system once for many files (SyncFileSystems) first
};

// Writes `bytes` to a new temporary file for `path`. The file gets the permissions of a new file, or with
// `replace` those of the file it is to replace.
Written WriteTemporary(const std::string& path, std::string_view bytes, Durability durability, bool replace,
                       PendingFile& pending);

// Gives the temporary file its name: refused by the file system itself when the name is taken (so that two
// writers racing for one name cannot both win), unless `replace`. Removes the temporary file on failure.
Written Commit(PendingFile& pending, bool replace);

// Removes the temporary file.
void Discard(PendingFile& pending);

// Flushes every file system the pending files are on, so that all of them are on the disk before any takes
// its name: one sync for many files instead of one each. Returns 0, or the error number when it fails.
int SyncFileSystems(const std::vector<PendingFile>& pending);

// WriteTemporary and Commit for one document, synced on its own.
Written WriteFileSafely(const std::string& path, std::string_view bytes, bool replace);

// How many unnamed files may wait open at once: raises the limit of open files to what the system allows,
// and keeps a margin for everything else.
std::size_t OpenFilesForWaiting();

} // namespace quillmark::cli
