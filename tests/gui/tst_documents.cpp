// Opening and saving documents: every bad file gives its message, and a failed save loses nothing.

#include "document_fixtures.h"
#include "documents/document_file.h"
#include "file_size_limit.h"
#include "writers/eps/document_reader.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <vector>

using namespace quillmark;
using namespace quillmark::fixtures;

namespace {

using quillmark::test::FileSizeLimit;

// A tmpfs of a few pages mounted on a folder, where the machine allows it (root, or a user namespace that
// grants mounts); unmounted when the test is done.
class SmallDisk {
public:
    // The tmpfs options are built as text: a size of 65536 with 16 files gives
    // "size=65536,nr_inodes=16", and with files at 0 the inode count is left to the tmpfs default.
    // A refused mount, such as one made without the right to mount, only leaves mounted() false;
    // nothing is thrown.
    SmallDisk(const QString& folder, qint64 sizeBytes, int files = 0) : _folder(QFile::encodeName(folder))
    {
        QByteArray options = "size=" + QByteArray::number(sizeBytes);
        if (files > 0) options += ",nr_inodes=" + QByteArray::number(files);
        _mounted =
            ::mount("tmpfs", _folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        // MNT_DETACH detaches the mount even if a file on it is still open. Nothing is unmounted
        // when the mount never succeeded.
        if (_mounted) ::umount2(_folder.constData(), MNT_DETACH);
    }
    // Copies are refused because each copy would unmount the same folder again when destroyed.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return _mounted; }
    // The remount keeps nosuid and nodev and adds read-only; files already written stay readable,
    // and the result says whether the kernel allowed it.
    bool makeReadOnly()
    {
        return ::mount(nullptr, _folder.constData(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                       nullptr) == 0;
    }

private:
    QByteArray _folder;
    bool _mounted = false;
};

// Writes until the file system refuses: whatever is saved next finds no room.
void FillDisk(const QString& path)
{
    // Unbuffered, each write reaches the file system at once, so a refused or short write shows up
    // on the very call that caused it.
    QFile filler(path);
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    // Whole 4096-byte blocks go first; the loop ends on the first write that returns less than a
    // block, including -1.
    while (filler.write(block) == block.size()) {
    }
    // Single bytes then use up whatever room is left after the last whole block. The filler file
    // stays in the folder.
    const QByteArray byte(1, 'x');
    while (filler.write(byte) == 1) {
    }
}

// Makes files until the file system has no entry left for another, however much space it has.
void FillFileEntries(const QString& folder)
{
    // Each QFile closes as it goes out of scope, so only the file entries run out, not open
    // descriptors; the loop ends on the first file that cannot be created.
    for (int n = 0;; ++n) {
        QFile file(folder + QStringLiteral("/entry%1").arg(n));
        if (!file.open(QIODevice::WriteOnly)) return;
    }
}

// While it lives, this process has no file descriptor left: every file it opens fails with EMFILE.
class NoFreeFileDescriptors {
public:
    NoFreeFileDescriptors()
    {
        getrlimit(RLIMIT_NOFILE, &_saved);
        rlimit limit = _saved;
        // The soft limit is lowered to at most 256, so the loop below stops after a few hundred
        // opens rather than at a hard limit that may be very large; a limit that is already lower
        // is kept.
        limit.rlim_cur = std::min<rlim_t>(_saved.rlim_cur, 256);
        setrlimit(RLIMIT_NOFILE, &limit);
        // Descriptors of /dev/null are taken until open fails; O_CLOEXEC keeps them from passing
        // into any child process.
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            _taken.push_back(fd);
    }
    ~NoFreeFileDescriptors()
    {
        // All the taken descriptors are closed and the saved limits are put back, so later tests
        // open files as before.
        for (const int fd : _taken)
            ::close(fd);
        setrlimit(RLIMIT_NOFILE, &_saved);
    }
    NoFreeFileDescriptors(const NoFreeFileDescriptors&) = delete;
    NoFreeFileDescriptors& operator=(const NoFreeFileDescriptors&) = delete;

private:
    rlimit _saved{};
    std::vector<int> _taken;
};

// Each enum names how a row of the matching data function prepares its case: the file to open, the
// fault a save meets, or what stands in the way of a save.
enum class BadFile { Content, Folder, Missing, NoPermission, DanglingLink, Pipe, Sparse };
enum class SaveFault { FolderWithoutPermission, ReadOnlyDisk, FullDisk, FileSizeLimit, NoFileEntries };
enum class SaveTarget {
    MissingFolder,
    Folder,
    ReadOnlyDocument,
    UnderAFile,
    SystemFolder,
    LongName,
    NoFileDescriptors
};

} // namespace

// These declarations let the types be QTest columns and be read back with QFETCH.
Q_DECLARE_METATYPE(quillmark::CodeModel)
Q_DECLARE_METATYPE(BadFile)
Q_DECLARE_METATYPE(SaveFault)
Q_DECLARE_METATYPE(SaveTarget)

class tst_Documents : public QObject {
    Q_OBJECT

private slots:
    void goodDocumentReadsBack_data();
    void goodDocumentReadsBack();
    void badFile_data();
    void badFile();
    void savesOverExistingDocument();
    void nonAsciiNameRoundTrip();
    void failedSaveLosesNothing_data();
    void failedSaveLosesNothing();
    void writeCutShortLeavesNoTemporaryFile();
    void saveErrorInWords_data();
    void saveErrorInWords();
    void saveRefused_data();
    void saveRefused();
};

void tst_Documents::goodDocumentReadsBack_data()
{
    QTest::addColumn<CodeModel>("model");

    // MakeModel with no colour gives the part its default colour, black as the row name says, and
    // the start-up dimensions.
    QTest::newRow("3 in black, start-up dimensions") << MakeModel({{"3"}});
    QTest::newRow("12 and 345") << MakeModel({{"12"}, {"345"}});
    CodeModel wide = MakeModel({{"65534", {255, 0, 0}},
                                {"1", {0, 255, 0}},
                                {"65534", {0, 0, 255}},
                                {"7", {12, 34, 56}},
                                {"65534", {255, 255, 255}}});
    // The dimensions are stored as the text typed, a negative guard bar value included, and must
    // come back as the same text.
    wide.magText = "500";
    wide.heightText = "100";
    wide.guardBarText = "-100";
    wide.marginText = "5";
    QTest::newRow("five parts, five colours, largest magnification") << wide;
    CodeModel fractions = MakeModel({{"100"}});
    fractions.magText = "87.5";
    fractions.guardBarText = "12.25";
    QTest::newRow("dimensions with fractions") << fractions;
}

// The document is written byte for byte by the fixtures and read back by ReadDocumentFile. Success
// means a model and an empty problem, and the model read must equal the one written in every
// field.
void tst_Documents::goodDocumentReadsBack()
{
    QFETCH(CodeModel, model);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Carton.eps"));
    QVERIFY(WriteBytes(path, Bytes(MakeDocument(model))));

    const OpenResult read = ReadDocumentFile(path);
    QVERIFY2(read.model.has_value(), qPrintable(read.problem));
    QVERIFY(read.problem.isEmpty());
    QVERIFY(*read.model == model);
}

void tst_Documents::badFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<BadFile>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("size"); // of a sparse file
    QTest::addColumn<QString>("message");

    // Every expected message has the same form, the file name in quotes followed by the reason.
    // The size defaults to 0 and matters only to sparse rows.
    auto row = [](const char* name, const QString& fileName, BadFile kind, const QByteArray& content,
                  const QString& why, qint64 size = 0) {
        QTest::newRow(name) << fileName << kind << content << size
                            << QStringLiteral("“%1” could not be opened. %2").arg(fileName, why);
    };
    // All content rows share one file name and differ only in the bytes written.
    auto content = [&row](const char* name, const std::string& bytes, const QString& why) {
        row(name, QStringLiteral("Carton.eps"), BadFile::Content, Bytes(bytes), why);
    };

    const QString notOurs = QStringLiteral("The file is not a Quillmark document.");
    const QString shorter =
        QStringLiteral("The document is incomplete: the file is shorter than its header says.");
    const std::string good = MakeDocument({{"3"}});
    // The PostScript is taken to start after the 30-byte header and the preview, so its offset is
    // 30 plus the length of the preview.
    const std::size_t postscriptStart = 30 + SplitDosEps(good)->tiff.size();
    const std::size_t settings = SettingsOffset(good);

    row("empty file", QStringLiteral("Empty.eps"), BadFile::Content, {},
        QStringLiteral("The file is empty."));
    row("a folder", QStringLiteral("Artwork"), BadFile::Folder, {},
        QStringLiteral("It is a folder, not a document."));
    row("a missing file", QStringLiteral("Gone.eps"), BadFile::Missing, {},
        QStringLiteral("The file does not exist."));
    row("a file without read permission", QStringLiteral("Locked.eps"), BadFile::NoPermission, Bytes(good),
        QStringLiteral("You do not have permission to read it."));
    row("a link to a file that is gone", QStringLiteral("Link.eps"), BadFile::DanglingLink, {},
        QStringLiteral("It is a link to a file that no longer exists."));
    row("a pipe", QStringLiteral("Pipe.eps"), BadFile::Pipe, {},
        QStringLiteral("It is a pipe or a device, not a document."));
    // One byte over MAX_DOCUMENT_BYTES is refused for its size. The next row, exactly at the
    // limit, passes the size check and is refused only for its content, which reads as zeros, so
    // the limit is inclusive.
    row("larger than any document", QStringLiteral("Huge.eps"), BadFile::Sparse, {},
        QStringLiteral("The file is too large to be a Quillmark document."), qint64(MAX_DOCUMENT_BYTES) + 1);
    row("as large as a document may be, not one", QStringLiteral("Zeros.eps"), BadFile::Sparse, {}, notOurs,
        qint64(MAX_DOCUMENT_BYTES));

    content("text, not a document", "Pharmacode 1234\n", notOurs);
    content("plain EPS without the DOS EPS header", PostScriptOf(good), notOurs);
    content("DOS EPS from another program", WithPostScript(good, "%!PS-Adobe-3.0 EPSF-3.0\r%%EOF"), notOurs);
    // The length 16 is given explicitly because the bytes include NULs, at which a plain C string
    // would end.
    content("PNG image", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), notOurs);
    row("non-ASCII name, not a document", QStringLiteral("Étiquette – 日本.eps"), BadFile::Content,
        "Pharmacode", notOurs);

    // Ten bytes end inside the 30-byte header, so the file cannot be recognised. From 30 bytes on,
    // the header is whole and promises more than is there, which the following rows show at
    // several cut points.
    content("cut off inside the header", good.substr(0, 10), notOurs);
    content("cut off after the header", good.substr(0, 30), shorter);
    content("cut off inside the preview", good.substr(0, 130), shorter);
    content("cut off at the PostScript", good.substr(0, postscriptStart), shorter);
    content("cut off inside the settings", good.substr(0, settings + 40), shorter);
    content("cut off one byte short", good.substr(0, good.size() - 1), shorter);
    // WithPostScript rebuilds the header to match the shortened PostScript, so the file length
    // agrees with the header. The cut, 40 bytes into the settings as in the row above, must then
    // be found in the PostScript itself.
    content("cut off inside the settings, header made to fit",
            WithPostScript(good, PostScriptOf(good).substr(0, settings - postscriptStart + 40)),
            QStringLiteral("The document is incomplete: its PostScript program is cut off."));
    const std::string postscript = PostScriptOf(good);
    // This row drops the last three bytes of the PostScript, again with a header made to fit.
    content("cut off before %%EOF, header made to fit",
            WithPostScript(good, postscript.substr(0, postscript.size() - 3)),
            QStringLiteral("The document is incomplete: its PostScript program is cut off."));
}

void tst_Documents::badFile()
{
    QFETCH(QString, fileName);
    QFETCH(BadFile, kind);
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    QFETCH(QString, message);

    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    // Each kind prepares the path in its own way; Missing creates nothing.
    switch (kind) {
    case BadFile::Content:
        QVERIFY(WriteBytes(path, content));
        break;
    case BadFile::Folder:
        QVERIFY(QDir(dir.path()).mkdir(fileName));
        break;
    case BadFile::Missing:
        break;
    case BadFile::NoPermission:
        QVERIFY(WriteBytes(path, content));
        // WriteOwner alone leaves no read bit for anyone.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        QVERIFY(OpenToAll(dir.path()));
        break;
    case BadFile::DanglingLink:
        // The link points to a file in the same folder that is never made.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere.eps")), path));
        break;
    case BadFile::Pipe:
        // Opening a FIFO for reading blocks until a writer opens it, and no writer ever does here,
        // so the test only ends if the pipe is refused without such a blocking open.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case BadFile::Sparse: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // resize makes a file of that length without writing its bytes, and the file reads as
        // zeros.
        QVERIFY(file.resize(size));
        break;
    }
    }

    std::optional<OrdinaryUser> user; // root reads any file: permissions bite only on an ordinary user
    if (kind == BadFile::NoPermission) {
        user.emplace();
        if (!user->active()) QSKIP("running as root, and not allowed to act as an ordinary user");
    }
    const OpenResult read = ReadDocumentFile(path);
    // user.reset() comes straight after the read, so only ReadDocumentFile runs as the ordinary
    // user.
    user.reset();
    QVERIFY(!read.model.has_value());
    QCOMPARE(read.problem, message);
    // Only content rows are compared, since the other kinds have no bytes of their own to check.
    if (kind == BadFile::Content) QCOMPARE(ReadBytes(path), content); // reading changes nothing
}

void tst_Documents::savesOverExistingDocument()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QlMk,3.eps"));
    QVERIFY(WriteBytes(path, Bytes(MakeDocument({{"3"}}))));
    const std::string updated = MakeDocument({{"3"}, {"4", {255, 0, 0}}});

    const SaveResult saved = WriteDocumentFile(path, updated);
    QVERIFY2(saved.ok, qPrintable(saved.problem));
    QVERIFY(saved.problem.isEmpty());
    QCOMPARE(ReadBytes(path), Bytes(updated));
    // QDir::Hidden adds hidden files to the listing, so no temporary or leftover file of the save,
    // hidden or not, may remain beside the document.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("QlMk,3.eps")});
}

void tst_Documents::nonAsciiNameRoundTrip()
{
    QTemporaryDir dir;
    // Both the folder and the file name hold non-ASCII characters, so the path has to survive
    // conversion to and from the platform's file names.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Étiquettes")));
    const QString path = dir.filePath(QStringLiteral("Étiquettes/Étiquette – 日本 7.eps"));
    const CodeModel model = MakeModel({{"7", {0, 128, 255}}, {"65534"}});

    const SaveResult saved = WriteDocumentFile(path, MakeDocument(model));
    QVERIFY2(saved.ok, qPrintable(saved.problem));
    QVERIFY(QFileInfo::exists(path));
    const OpenResult read = ReadDocumentFile(path);
    QVERIFY2(read.model.has_value(), qPrintable(read.problem));
    QVERIFY(*read.model == model);
}

void tst_Documents::failedSaveLosesNothing_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<SaveFault>("fault");
    QTest::addColumn<QString>("why");

    const QString permission = QStringLiteral("You do not have permission to write into the folder “%1”.");
    const QString readOnly = QStringLiteral("The disk is read-only.");
    const QString full = QStringLiteral("The disk is full.");
    // A limit on this process, not a full disk: the system's own reason.
    const QString tooLarge = QStringLiteral("The file could not be written (File too large).");
    const QString ascii = QStringLiteral("Artwork");
    const QString other = QStringLiteral("Étiquettes");

    // Each fault is tried with an ASCII folder and file name and, apart from running out of file
    // entries, with non-ASCII ones; the folder name appears in the permission message.
    QTest::newRow("folder without write permission")
        << ascii << QStringLiteral("QlMk,3.eps") << SaveFault::FolderWithoutPermission
        << permission.arg(ascii);
    QTest::newRow("read-only disk") << ascii << QStringLiteral("QlMk,3.eps") << SaveFault::ReadOnlyDisk
                                    << readOnly;
    QTest::newRow("full disk") << ascii << QStringLiteral("QlMk,3.eps") << SaveFault::FullDisk << full;
    QTest::newRow("file size limit") << ascii << QStringLiteral("QlMk,3.eps") << SaveFault::FileSizeLimit
                                     << tooLarge;
    // Full of files, with space left: the system's reason says it is full all the same.
    QTest::newRow("no file entries left")
        << ascii << QStringLiteral("QlMk,3.eps") << SaveFault::NoFileEntries << full;
    QTest::newRow("non-ASCII name, folder without write permission")
        << other << QStringLiteral("Étiquette – 日本 3.eps") << SaveFault::FolderWithoutPermission
        << permission.arg(other);
    QTest::newRow("non-ASCII name, read-only disk")
        << other << QStringLiteral("Étiquette – 日本 3.eps") << SaveFault::ReadOnlyDisk << readOnly;
    QTest::newRow("non-ASCII name, full disk")
        << other << QStringLiteral("Étiquette – 日本 3.eps") << SaveFault::FullDisk << full;
    QTest::newRow("non-ASCII name, file size limit")
        << other << QStringLiteral("Étiquette – 日本 3.eps") << SaveFault::FileSizeLimit << tooLarge;
}

void tst_Documents::failedSaveLosesNothing()
{
    QFETCH(QString, folderName);
    QFETCH(QString, fileName);
    QFETCH(SaveFault, fault);
    QFETCH(QString, why);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(folderName));
    const QString folder = dir.filePath(folderName);
    const QString path = folder + QLatin1Char('/') + fileName;
    const QByteArray old = Bytes(MakeDocument({{"3"}}));
    const std::string replacement = MakeDocument({{"65534", {255, 0, 0}}, {"65534", {0, 0, 255}}});

    std::optional<SmallDisk> disk;
    // Only these three faults need a small disk of their own, and it is mounted on the folder
    // before anything is written there.
    if (fault == SaveFault::ReadOnlyDisk || fault == SaveFault::FullDisk ||
        fault == SaveFault::NoFileEntries) {
        // Every disk gets 64 KiB of space; the limit of 16 inodes applies only when entries are to
        // run out while space is left.
        disk.emplace(folder, 64 * 1024, fault == SaveFault::NoFileEntries ? 16 : 0);
        // The words for a full disk are checked without one by saveErrorInWords.
        if (!disk->mounted()) QSKIP("this machine allows no mount for a small disk");
    }
    // The old document is written after the mount, so it lies on the small disk; if it were
    // written before, the mount would hide it.
    QVERIFY(WriteBytes(path, old));
    // The listing taken now is what the folder must still hold after the failed save.
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    switch (fault) {
    case SaveFault::FolderWithoutPermission:
        QVERIFY(OpenToAll(dir.path()));
        // Read and search are given to everyone but write to no one, so the folder can be entered
        // and the document read, but no file can be created in it.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther));
        break;
    case SaveFault::ReadOnlyDisk:
        QVERIFY(disk->makeReadOnly());
        break;
    case SaveFault::FullDisk:
        FillDisk(folder + QStringLiteral("/filler"));
        // The filler file is part of the folder from now on, so the listing is taken again.
        entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        break;
    case SaveFault::FileSizeLimit:
        break;
    case SaveFault::NoFileEntries:
        FillFileEntries(folder);
        // The free space must exceed the size of the new document, so the failure can only come
        // from the missing entries, not from a lack of space.
        QVERIFY(QStorageInfo(folder).bytesAvailable() > qint64(replacement.size()));
        entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        break;
    }

    std::optional<OrdinaryUser>
        user; // root writes into any folder: permissions bite only on an ordinary user
    if (fault == SaveFault::FolderWithoutPermission) {
        user.emplace();
        if (!user->active()) QSKIP("running as root, and not allowed to act as an ordinary user");
    }
    std::optional<FileSizeLimit> limit;
    // The limit is half the size of the new document, so the write is stopped midway.
    if (fault == SaveFault::FileSizeLimit) limit.emplace(replacement.size() / 2);
    const SaveResult saved = WriteDocumentFile(path, replacement);
    // The limit and the user end in the reverse order of their start, straight after the save.
    limit.reset();
    user.reset();
    // The owner's write permission is given back to the folder in every case, so the temporary
    // folder and its contents can be removed afterwards.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QVERIFY(!saved.ok);
    QCOMPARE(saved.problem, QStringLiteral("“%1” could not be saved. %2").arg(fileName, why));
    // The document on disk keeps its old bytes.
    QCOMPARE(ReadBytes(path), old);
    // No temporary file is left behind.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), entries);
}

void tst_Documents::writeCutShortLeavesNoTemporaryFile()
{
    // The write fails at every point, from the first byte to the last.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QlMk,3.eps"));
    const QByteArray old = Bytes(MakeDocument({{"3"}}));
    QVERIFY(WriteBytes(path, old));
    const std::string replacement = MakeDocument({{"12"}, {"345"}});
    const rlim_t size = replacement.size();

    // The limits stop the write before its first byte, after one byte, at 30 bytes, halfway and
    // one byte short; each is smaller than the new document.
    for (const rlim_t room : {rlim_t(0), rlim_t(1), rlim_t(30), size / 2, size - 1}) {
        SaveResult saved;
        {
            // The limit lives only for the save, in its own scope, so the checks after it read and
            // list files without it.
            const FileSizeLimit limit(room);
            saved = WriteDocumentFile(path, replacement);
        }
        QVERIFY(!saved.ok);
        QCOMPARE(saved.problem,
                 QStringLiteral("“QlMk,3.eps” could not be saved. The file could not be written "
                                "(File too large)."));
        QCOMPARE(ReadBytes(path), old);
        // After each failure, only the document remains in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("QlMk,3.eps")});
    }
    SaveResult saved;
    {
        // With the limit at exactly the document's size the save succeeds, so one byte more than
        // the last failing limit is enough.
        const FileSizeLimit limit(size);
        saved = WriteDocumentFile(path, replacement);
    }
    QVERIFY2(saved.ok, qPrintable(saved.problem));
    QCOMPARE(ReadBytes(path), Bytes(replacement));
}

void tst_Documents::saveErrorInWords_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("why");

    const QString full = QStringLiteral("The disk is full.");
    // Running out of space and running out of quota both read as a full disk; the other errors
    // give the system's own text in parentheses.
    QTest::newRow("no space left") << ENOSPC << full;
    QTest::newRow("quota used up") << EDQUOT << full;
    // A limit on the size of the files this process writes: no full disk, whatever the user is to do.
    QTest::newRow("file too large") << EFBIG
                                    << QStringLiteral("The file could not be written (File too large).");
    QTest::newRow("input/output error")
        << EIO << QStringLiteral("The file could not be written (Input/output error).");
}

void tst_Documents::saveErrorInWords()
{
    // The words a failed save shows for the system's error, into a folder that is in order.
    QFETCH(int, error);
    QFETCH(QString, why);
    QTemporaryDir dir;
    // WhyNotSaved turns the error number into the reason text, given the path that was to be
    // saved.
    QCOMPARE(WhyNotSaved(error, dir.filePath(QStringLiteral("QlMk,3.eps"))), why);
}

void tst_Documents::saveRefused_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<SaveTarget>("target");
    QTest::addColumn<QString>("why");

    // Names are relative to the temporary folder, except in the /proc row.
    QTest::newRow("into a folder that does not exist")
        << QStringLiteral("Missing/QlMk,3.eps") << SaveTarget::MissingFolder
        << QStringLiteral("The folder “Missing” does not exist.");
    QTest::newRow("onto a folder") << QStringLiteral("QlMk,3.eps") << SaveTarget::Folder
                                   << QStringLiteral("A folder of that name is in the way.");
    QTest::newRow("over a read-only document")
        << QStringLiteral("QlMk,3.eps") << SaveTarget::ReadOnlyDocument
        << QStringLiteral("The document there is locked against changes.");
    // Failures that are no full disk, and that hold for root too: the message gives the true reason.
    QTest::newRow("under a file") << QStringLiteral("notes.txt/QlMk,3.eps") << SaveTarget::UnderAFile
                                  << QStringLiteral("“notes.txt” is a file, not a folder.");
    // A folder that looks writable, on a file system that shows no free space, and takes no new file.
    QTest::newRow("in /proc") << QStringLiteral("/proc/QlMk,3.eps") << SaveTarget::SystemFolder
                              << QStringLiteral("The file could not be written (No such file or directory).");
    QTest::newRow("name too long") << QStringLiteral("QlMk,%1.eps").arg(QString(300, QLatin1Char('7')))
                                   << SaveTarget::LongName
                                   << QStringLiteral("The file could not be written (File name too long).");
    QTest::newRow("no file descriptor left")
        << QStringLiteral("QlMk,3.eps") << SaveTarget::NoFileDescriptors
        << QStringLiteral("The file could not be written (Too many open files).");
}

void tst_Documents::saveRefused()
{
    QFETCH(QString, fileName);
    QFETCH(SaveTarget, target);
    QFETCH(QString, why);

    QTemporaryDir dir;
    // QDir::filePath returns an absolute name unchanged, so "/proc/QlMk,3.eps" stays outside the
    // temporary folder while every relative name lands in it.
    const QString path = QDir(dir.path()).filePath(fileName);
    const QByteArray old = Bytes(MakeDocument({{"3"}}));
    switch (target) {
    case SaveTarget::MissingFolder:
    case SaveTarget::LongName:
    case SaveTarget::NoFileDescriptors:
        break;
    case SaveTarget::UnderAFile:
        QVERIFY(WriteBytes(dir.filePath(QStringLiteral("notes.txt")), "notes\n"));
        break;
    case SaveTarget::SystemFolder:
        // A read-only /proc would refuse the save for another reason, so the row is skipped there.
        if (QStorageInfo(QFileInfo(path).path()).isReadOnly()) QSKIP("/proc is mounted read-only here");
        break;
    case SaveTarget::Folder:
        QVERIFY(QDir(dir.path()).mkdir(fileName));
        break;
    case SaveTarget::ReadOnlyDocument:
        QVERIFY(WriteBytes(path, old));
        // The document is made read-only for everyone, its owner included.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther));
        // A folder anyone may write into, so that only the document's own permissions stand in the way.
        QVERIFY(QFile::setPermissions(
            dir.path(), QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser |
                            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));
        break;
    }

    const std::string replacement = MakeDocument({{"4"}});
    std::optional<OrdinaryUser> user; // root writes over any file: permissions bite only on an ordinary user
    if (target == SaveTarget::ReadOnlyDocument) {
        user.emplace();
        if (!user->active()) QSKIP("running as root, and not allowed to act as an ordinary user");
    }
    std::optional<NoFreeFileDescriptors> noDescriptors;
    // The descriptors are taken last, just before the save, and given back first, so nothing else
    // the test does runs without them.
    if (target == SaveTarget::NoFileDescriptors) noDescriptors.emplace();
    const SaveResult saved = WriteDocumentFile(path, replacement);
    noDescriptors.reset();
    user.reset();
    QVERIFY(!saved.ok);
    QCOMPARE(saved.problem,
             QStringLiteral("“%1” could not be saved. %2").arg(QFileInfo(path).fileName(), why));
    // None of these refusals may be reported as a full disk.
    QVERIFY(!saved.problem.contains(QStringLiteral("full")));
    // Only this row had a document in place beforehand, and it must keep its old bytes.
    if (target == SaveTarget::ReadOnlyDocument) QCOMPARE(ReadBytes(path), old);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, since no window is needed.
QTEST_GUILESS_MAIN(tst_Documents)
#include "tst_documents.moc"
