// Files written whole or not at all: a new file, a replacement, a name kept, and failures that leave the
// folder exactly as it was, without a temporary file.
#include "file_size_limit.h"
#include "output/safe_write.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>

using namespace quillmark;
namespace fs = std::filesystem;

namespace {

using quillmark::test::FileSizeLimit;

constexpr std::string_view OLD_BYTES = "the document that was there\r";
const std::string NEW_BYTES = std::string(20000, 'n') + "the document written now\r";

std::string ReadAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& path, std::string_view bytes, fs::perms perms = fs::perms(0644))
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    fs::permissions(path, perms);
}

fs::perms PermissionsOf(const fs::path& path)
{
    return fs::symlink_status(path).permissions();
}

// Everything under `folder`, hidden files too: each name with its bytes (a folder or a link, with none).
std::map<std::string, std::string> Contents(const fs::path& folder)
{
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        contents[name] = entry.is_regular_file() && !entry.is_symlink() ? ReadAll(entry.path()) : "";
    }
    return contents;
}

// A folder of the test's own, open to every user (for the cases that act as one), removed at the end.
class SafeWriteTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "quillmark-safe-write-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _folder = pattern;
        fs::permissions(_folder, fs::perms(0755));
    }
    void TearDown() override
    {
        Empty();
        fs::remove(_folder);
    }

    // Removes everything in the folder, read-only folders too.
    void Empty()
    {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_folder))
            if (entry.is_directory() && !entry.is_symlink()) fs::permissions(entry.path(), fs::perms(0755));
        for (const fs::directory_entry& entry : fs::directory_iterator(_folder))
            fs::remove_all(entry.path());
    }

    fs::path _folder;
};

// The error number of `write` run where permissions apply: here for an ordinary user, and for root (who
// writes anywhere) in a child process that acts as the user "nobody". None when root cannot become nobody.
std::optional<int> ErrorAsOrdinaryUser(const std::function<int()>& write)
{
    if (::geteuid() != 0) return write();
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        constexpr int NOBODY = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0) ::_exit(255);
        ::_exit(std::min(write(), 254));
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255)
        return std::nullopt;
    return WEXITSTATUS(status);
}

TEST_F(SafeWriteTest, WritesANewFileOrAReplacementAsAsked)
{
    struct Case {
        const char* what;
        bool oldFile;
        ExistingFile existing;
        int error;
        std::string_view bytes; // in the file afterwards
    };
    const Case cases[] = {
        {"new file, names kept", false, ExistingFile::Refuse, 0, NEW_BYTES},
        {"new file, names replaced", false, ExistingFile::Replace, 0, NEW_BYTES},
        {"existing file kept", true, ExistingFile::Refuse, EEXIST, OLD_BYTES},
        {"existing file replaced", true, ExistingFile::Replace, 0, NEW_BYTES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path path = _folder / "QlMk,3.eps";
        fs::remove(path);
        if (c.oldFile) WriteFile(path, OLD_BYTES, fs::perms(0640));

        const SafeWriteResult written = WriteWholeFile(path.string(), NEW_BYTES, c.existing);
        EXPECT_EQ(written.ok, c.error == 0);
        EXPECT_EQ(written.error, c.error);
        if (c.error == EEXIST) EXPECT_EQ(written.reason, "the name is taken");
        EXPECT_EQ(ReadAll(path), c.bytes);
        // A replaced file keeps its permissions.
        if (c.oldFile) EXPECT_EQ(PermissionsOf(path), fs::perms(0640));
        // Nothing else: no temporary file, hidden or not.
        EXPECT_EQ(std::distance(fs::directory_iterator(_folder), fs::directory_iterator()), 1);
    }
}

// A replacement through a symbolic link replaces the file it points to, and the link stays; a link that
// leads nowhere still takes the name when the name is to be kept.
TEST_F(SafeWriteTest, ReplacesTheFileALinkPointsTo)
{
    fs::create_directory(_folder / "art");
    const fs::path document = _folder / "art" / "QlMk,3.eps";
    WriteFile(document, OLD_BYTES);
    const fs::path link = _folder / "current.eps";
    fs::create_symlink(document, link);

    ASSERT_TRUE(WriteWholeFile(link.string(), NEW_BYTES, ExistingFile::Replace).ok);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadAll(document), NEW_BYTES);

    const fs::path dangling = _folder / "gone.eps";
    fs::create_symlink(_folder / "nowhere.eps", dangling);
    EXPECT_EQ(WriteWholeFile(dangling.string(), NEW_BYTES, ExistingFile::Refuse).error, EEXIST);
    EXPECT_FALSE(fs::exists(_folder / "nowhere.eps"));
}

TEST_F(SafeWriteTest, AFailedWriteLeavesTheFolderAsItWas)
{
    enum class Setup { None, OldFile, Folder, UnderAFile, ReadOnlyFolder, LockedFile };
    struct Case {
        const char* what;
        const char* name; // in the test's folder
        Setup setup;
        ExistingFile existing;
        int error;
    };
    const Case cases[] = {
        {"into a folder that does not exist", "missing/QlMk,3.eps", Setup::None, ExistingFile::Replace,
         ENOENT},
        {"under a file", "notes.txt/QlMk,3.eps", Setup::UnderAFile, ExistingFile::Replace, ENOTDIR},
        {"onto a folder, names kept", "QlMk,3.eps", Setup::Folder, ExistingFile::Refuse, EEXIST},
        // Fails at the rename, once the file has had a hidden name.
        {"onto a folder, names replaced", "QlMk,3.eps", Setup::Folder, ExistingFile::Replace, EISDIR},
        {"name too long",
         "QlMk,77777777777777777777777777777777777777777777777777777777777777777777777777777777"
         "77777777777777777777777777777777777777777777777777777777777777777777777777777777"
         "77777777777777777777777777777777777777777777777777777777777777777777777777777777"
         "777777777777777777777777777777777777.eps",
         Setup::OldFile, ExistingFile::Replace, ENAMETOOLONG},
        {"into a read-only folder", "ro/QlMk,3.eps", Setup::ReadOnlyFolder, ExistingFile::Replace, EACCES},
        {"over a file locked against changes", "open/QlMk,3.eps", Setup::LockedFile, ExistingFile::Replace,
         EACCES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Empty();
        const fs::path path = _folder / c.name;
        switch (c.setup) {
        case Setup::None:
            break;
        case Setup::OldFile:
            WriteFile(_folder / "QlMk,3.eps", OLD_BYTES);
            break;
        case Setup::Folder:
            fs::create_directory(path);
            break;
        case Setup::UnderAFile:
            WriteFile(path.parent_path(), "notes\n");
            break;
        case Setup::ReadOnlyFolder:
            fs::create_directory(path.parent_path());
            WriteFile(path, OLD_BYTES);
            fs::permissions(path.parent_path(), fs::perms(0555));
            break;
        case Setup::LockedFile:
            // A folder anyone may write into: only the file's own permissions stand in the way.
            fs::create_directory(path.parent_path());
            fs::permissions(path.parent_path(), fs::perms(0777));
            WriteFile(path, OLD_BYTES, fs::perms(0444));
            break;
        }
        const auto before = Contents(_folder);

        const bool permissions = c.setup == Setup::ReadOnlyFolder || c.setup == Setup::LockedFile;
        SafeWriteResult written;
        std::optional<int> error;
        if (permissions) {
            // Root writes anywhere: the permissions bite only on an ordinary user.
            error = ErrorAsOrdinaryUser(
                [&] { return WriteWholeFile(path.string(), NEW_BYTES, c.existing).error; });
            if (!error) {
                GTEST_LOG_(INFO) << c.what << ": skipped, as root cannot act as an ordinary user here";
                continue;
            }
        } else {
            written = WriteWholeFile(path.string(), NEW_BYTES, c.existing);
            EXPECT_FALSE(written.ok);
            EXPECT_FALSE(written.reason.empty());
            error = written.error;
        }
        EXPECT_EQ(*error, c.error);
        EXPECT_EQ(Contents(_folder), before);
    }
}

// A write cut short at any point, from the first byte to the last, leaves the old file and no other.
TEST_F(SafeWriteTest, AWriteCutShortLeavesTheOldFile)
{
    const fs::path path = _folder / "QlMk,3.eps";
    WriteFile(path, OLD_BYTES);
    const rlim_t size = NEW_BYTES.size();
    for (const ExistingFile existing : {ExistingFile::Replace, ExistingFile::Refuse}) {
        for (const rlim_t room : {rlim_t(0), rlim_t(1), size / 2, size - 1}) {
            SCOPED_TRACE(room);
            const fs::path target = existing == ExistingFile::Replace ? path : _folder / "new.eps";
            SafeWriteResult written;
            {
                const FileSizeLimit limit(room);
                written = WriteWholeFile(target.string(), NEW_BYTES, existing);
            }
            EXPECT_FALSE(written.ok);
            EXPECT_EQ(written.error, EFBIG);
            EXPECT_EQ(written.reason, "writing to the disk");
            EXPECT_EQ(Contents(_folder),
                      (std::map<std::string, std::string>{{"QlMk,3.eps", std::string(OLD_BYTES)}}));
        }
    }
    const FileSizeLimit limit(size);
    EXPECT_TRUE(WriteWholeFile(path.string(), NEW_BYTES, ExistingFile::Replace).ok);
    EXPECT_EQ(ReadAll(path), NEW_BYTES);
}

// Only the hidden files this program makes name their writer: the cleaning of those left by killed runs
// removes nothing else.
TEST(SafeWriteNames, HiddenFileWriter)
{
    struct Case {
        std::string_view name;
        std::optional<pid_t> writer;
    };
    const Case cases[] = {
        {".quillmark-4321-0.tmp", 4321},       {".quillmark-7-123.tmp", 7},
        {".quillmark-4321.tmp", std::nullopt}, {".quillmark-4321-.tmp", std::nullopt},
        {".quillmark-0-1.tmp", std::nullopt},  {".quillmark-12-3a.tmp", std::nullopt},
        {"quillmark-12-3.tmp", std::nullopt},  {".quillmark-12-3.eps", std::nullopt},
        {"QlMk,3.eps", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HiddenFileWriter(c.name), c.writer);
    }
}

} // namespace
