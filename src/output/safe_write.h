#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

// Files that reach their name whole or not at all. The bytes go to a file without a name in the target's
// folder (or, where the file system has no unnamed files, a hidden one beside the target), are synced to the
// disk and only then given the name. A failure leaves no file behind, and whatever had the name as it was.
// POSIX only: the window, the command line and the tests write through here.
namespace quillmark {

// What to do when the name is taken.
enum class ExistingFile {
    // Keep what has the name: the file system itself refuses the name (EEXIST), so that two writers racing
    // for one name cannot both win.
    Refuse,
    // Replace the file (through a symbolic link, the file it points to), which keeps its permissions. A file
    // this process may not write to is locked against changes and stays (EACCES).
    Replace,
};

// When the new file must be on the disk.
enum class Durability {
    BeforeNaming, // before it takes its name, so that a crash cannot lose both the old file and the new
    Later,        // the caller syncs the file systems once it is done with many files
};

struct SafeWriteResult {
    bool ok = false;
    int error = 0;           // the system's error number when not ok
    std::string_view reason; // the step that failed, in a few words ("writing", "the name is taken")
};

// Writes `bytes` as the file `path`, synced to the disk before it takes the name.
SafeWriteResult WriteWholeFile(const std::string& path, std::string_view bytes, ExistingFile existing);

// The steps of WriteWholeFile, for a caller that writes many files and syncs them together. Each returns 0
// or the system's error number.

// Writes every byte to `fd`, again after an interrupted write; a write that takes no byte is a full disk.
int WriteAll(int fd, std::string_view bytes);

// A file written for a name it does not have yet.
struct PendingFile {
    std::string path;       // the name it is to take: for a replacement, the file a symbolic link points to
    int fd = -1;            // open until it is named (or, when it has a hidden name, until it is written)
    std::string hiddenPath; // the hidden name beside `path`; empty for a file without a name
};

// Makes the file that is to take the name `path`: without a name, or with a hidden one. For a replacement
// it has the permissions of the file it replaces.
int OpenPendingFile(const std::string& path, ExistingFile existing, PendingFile& file);

// Writes `bytes`, syncs them with BeforeNaming, and closes a file that has a hidden name.
int WritePendingFile(PendingFile& file, std::string_view bytes, Durability durability);

// Gives the written file its name (for an unnamed replacement, through a hidden name for the moment of the
// rename), and closes it. On failure the file is removed.
int NamePendingFile(PendingFile& file, ExistingFile existing);

// Closes and removes the file.
void DiscardPendingFile(PendingFile& file);

// The process that made the hidden file `fileName` (".quillmark-PID-N.tmp"); none when it is no such file.
// A hidden file whose process is gone was left by a run killed outright.
std::optional<pid_t> HiddenFileWriter(std::string_view fileName);

} // namespace quillmark
