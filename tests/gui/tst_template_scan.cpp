// The template scan: documents are known by their first bytes, whatever else the folders hold.

#include "document_fixtures.h"
#include "documents/document_file.h"
#include "documents/templates.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <optional>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quillmark;
using namespace quillmark::fixtures;

namespace {

// Collects each entry's name in the order the scan returned it, so one QCOMPARE checks both which
// templates were found and their order.
QStringList Names(const QList<TemplateEntry>& entries)
{
    QStringList names;
    for (const TemplateEntry& entry : entries)
        names << entry.name;
    return names;
}

// Like Names, but with full paths, which tell apart entries of equal name that were found in
// different folders.
QStringList Paths(const QList<TemplateEntry>& entries)
{
    QStringList paths;
    for (const TemplateEntry& entry : entries)
        paths << entry.path;
    return paths;
}

// Each 32-bit value from the Mersenne Twister is cut to its low byte; a fixed seed gives the same
// bytes on every run, so a failing row can be repeated.
std::string RandomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator());
    return bytes;
}

// Sets (or, given nullopt, unsets) an environment variable while it lives.
class EnvironmentVariable {
public:
    // Records the old value and whether the variable was set at all, because a variable set to an
    // empty value differs from one not set.
    EnvironmentVariable(const char* name, const std::optional<QString>& value)
        : _name(name), _saved(qgetenv(name)), _wasSet(qEnvironmentVariableIsSet(name))
    {
        if (value)
            qputenv(name, QFile::encodeName(*value));
        else
            qunsetenv(name);
    }
    // Puts back exactly the state recorded on construction, so one test row cannot leave HOME or
    // XDG_DATA_HOME changed for the next.
    ~EnvironmentVariable()
    {
        if (_wasSet)
            qputenv(_name, _saved);
        else
            qunsetenv(_name);
    }
    // Copying is deleted so that each change is undone once, by one destructor.
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* _name;
    QByteArray _saved;
    bool _wasSet;
};

} // namespace

// Each slot makes its files in its own QTemporaryDir, which is removed when the slot returns, so
// the slots do not depend on one another.
class tst_TemplateScan : public QObject {
    Q_OBJECT

private slots:
    void listsExactlyTheTemplates();
    void recognisesByContent_data();
    void recognisesByContent();
    void foldersInOrder();
    void skipsUnreadableFiles();
    void neverWaitsOnAPipe();
    void removedTemplateIsReportedWhenOpened();
    void templateFolders_data();
    void templateFolders();
};

// One folder holds three documents, a text file, a subfolder, links, a broken link and a pipe, all
// but one named like templates, and only the three plain document files may come back. The
// expected order Alpha, beta, Gamma Carton shows that names are sorted without regard to case,
// since byte order would put "Gamma" before "beta".
void tst_TemplateScan::listsExactlyTheTemplates()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    QVERIFY(WriteBytes(folder.filePath(QStringLiteral("Gamma Carton.eps")),
                       Bytes(MakeDocument({{"65534", {255, 0, 0}}, {"1", {0, 0, 255}}}))));
    QVERIFY(WriteBytes(folder.filePath(QStringLiteral("Alpha.eps")), Bytes(MakeDocument({{"3"}}))));
    QVERIFY(WriteBytes(folder.filePath(QStringLiteral("beta.eps")), Bytes(MakeDocument({{"12"}, {"345"}}))));
    QVERIFY(WriteBytes(folder.filePath(QStringLiteral("notes.txt")), "Carton sizes\n"));
    // A subfolder ending in .eps with a document inside it: neither it nor Inner.eps is expected,
    // so the scan does not go into subfolders.
    QVERIFY(folder.mkdir(QStringLiteral("Sub.eps")));
    QVERIFY(WriteBytes(folder.filePath(QStringLiteral("Sub.eps/Inner.eps")), Bytes(MakeDocument({{"7"}}))));
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("Sub.eps")),
                        folder.filePath(QStringLiteral("Folder link.eps"))));
    // gone.eps is never written, so this link dangles and must be passed over.
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("gone.eps")),
                        folder.filePath(QStringLiteral("Broken link.eps"))));
    // A pipe would block a reader for ever: it must not even be opened.
    QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("Pipe.eps"))).constData(), 0600), 0);

    const QList<TemplateEntry> found = ScanTemplates({dir.path()});
    QCOMPARE(Names(found), (QStringList{"Alpha.eps", "beta.eps", "Gamma Carton.eps"}));
    QCOMPARE(Paths(found), (QStringList{folder.filePath("Alpha.eps"), folder.filePath("beta.eps"),
                                        folder.filePath("Gamma Carton.eps")}));
}

// Each row writes one file and says whether its bytes alone make it a template; the name defaults
// to Carton.eps, so only the rows that change it test the extension.
void tst_TemplateScan::recognisesByContent_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("isTemplate");

    const std::string good = MakeDocument({{"3"}});
    const std::string postscript = PostScriptOf(good);
    auto row = [](const char* name, const std::string& bytes, bool isTemplate,
                  const QString& fileName = QStringLiteral("Carton.eps")) {
        QTest::newRow(name) << fileName << Bytes(bytes) << isTemplate;
    };

    row("a document", good, true);
    row("a document under another extension", good, true, QStringLiteral("Carton.txt"));
    row("a document with a non-ASCII name", good, true, QStringLiteral("Étiquette – 日本.eps"));
    // Its settings are read when it is opened, as they stand; the scan looks at the start only.
    row("a document with a hand-edited setting", WithSetting(good, 21, "big"), true);
    // Losing only the last byte is enough to reject a document, so the scan does check the whole
    // length even though it does not check settings deeper in.
    row("a document cut off one byte short", good.substr(0, good.size() - 1), false);
    row("a document cut off in its preview", good.substr(0, 200), false);
    row("the header alone", good.substr(0, 30), false);
    // One byte fewer than the row with the header alone.
    row("29 bytes", good.substr(0, 29), false);
    row("an empty file", {}, false);
    // Seed 7 makes these 5000 bytes the same on every run.
    row("random bytes", RandomBytes(5000, 7), false);
    // The first 30 bytes of a document that has PostScript, then only "%!PS", so the header's
    // offsets point beyond the end of the file.
    row("a header pointing past the end", WithPostScript(good, postscript).substr(0, 30) + "%!PS", false);
    // A well-formed DOS EPS wrapper holding a stock EPS line: the wrapper alone does not make a
    // template.
    row("DOS EPS from another program", WithPostScript(good, "%!PS-Adobe-3.0 EPSF-3.0\r%%EOF"), false);
    // The PostScript that a document embeds, on its own, with no binary header in front of it.
    row("plain EPS without the DOS EPS header", postscript, false);
    // A comment of 1100 dashes goes in before the first carriage return, pushing what followed it
    // past the first kilobyte; the row expects rejection, so the scan reads no further into the
    // PostScript than that.
    std::string late = postscript;
    late.insert(late.find('\r'), "\r%%Comment: " + std::string(1100, '-'));
    row("settings beyond the first kilobyte of PostScript", WithPostScript(good, late), false);
}

// The folder holds nothing else, so the scan returns either just this name or nothing.
void tst_TemplateScan::recognisesByContent()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(bool, isTemplate);

    QTemporaryDir dir;
    QVERIFY(WriteBytes(dir.filePath(fileName), content));
    QCOMPARE(Names(ScanTemplates({dir.path()})), isTemplate ? QStringList{fileName} : QStringList{});
}

// beside's entries come first, sorted, then userData's, sorted: folders keep the order given,
// sorting happens within each folder, and the same name in another folder is still listed.
void tst_TemplateScan::foldersInOrder()
{
    QTemporaryDir beside;
    QTemporaryDir userData;
    const QByteArray document = Bytes(MakeDocument({{"3"}}));
    QVERIFY(WriteBytes(beside.filePath(QStringLiteral("zulu.eps")), document));
    QVERIFY(WriteBytes(beside.filePath(QStringLiteral("mike.eps")), document));
    QVERIFY(WriteBytes(userData.filePath(QStringLiteral("alpha.eps")), document));
    QVERIFY(WriteBytes(userData.filePath(QStringLiteral("mike.eps")), document));

    // A folder that does not exist is passed over; one named twice is listed once.
    const QString missing = beside.filePath(QStringLiteral("no such folder"));
    const QList<TemplateEntry> found =
        ScanTemplates({beside.path(), missing, userData.path(), beside.path()});
    QCOMPARE(Names(found), (QStringList{"mike.eps", "zulu.eps", "alpha.eps", "mike.eps"}));
    // These check that the two mike.eps entries, which share a name, come from the right folders.
    QCOMPARE(found[1].path, beside.filePath(QStringLiteral("zulu.eps")));
    QCOMPARE(found[3].path, userData.filePath(QStringLiteral("mike.eps")));
    // An empty folder list, or one holding only a missing folder, gives an empty result and no
    // failure.
    QVERIFY(ScanTemplates({}).isEmpty());
    QVERIFY(ScanTemplates({missing}).isEmpty());
}

void tst_TemplateScan::skipsUnreadableFiles()
{
    QTemporaryDir dir;
    const QByteArray document = Bytes(MakeDocument({{"3"}}));
    QVERIFY(WriteBytes(dir.filePath(QStringLiteral("Locked.eps")), document));
    QVERIFY(WriteBytes(dir.filePath(QStringLiteral("Open.eps")), document));
    // Owner-write only, so an ordinary user cannot read the first bytes of Locked.eps.
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("Locked.eps")), QFileDevice::WriteOwner));
    QVERIFY(OpenToAll(dir.path()));

    OrdinaryUser user; // root reads any file: permissions bite only on an ordinary user
    // QSKIP returns from the slot, so the scan below never runs as root.
    if (!user.active()) QSKIP("running as root, and not allowed to act as an ordinary user");
    const QStringList names = Names(ScanTemplates({dir.path()}));
    QCOMPARE(names, QStringList{QStringLiteral("Open.eps")});
}

void tst_TemplateScan::neverWaitsOnAPipe()
{
    // A pipe outside the folder, and in it a template, the pipe itself and links to the pipe (one through
    // another link): opening a pipe for reading would wait for a writer for ever.
    QTemporaryDir dir;
    const QDir root(dir.path());
    QVERIFY(root.mkdir(QStringLiteral("Templates")));
    const QString folder = root.filePath(QStringLiteral("Templates"));
    const QString pipe = root.filePath(QStringLiteral("p"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QCOMPARE(::mkfifo(QFile::encodeName(folder + QStringLiteral("/Pipe.eps")).constData(), 0600), 0);
    // x.eps links to the pipe outside the folder and y.eps links to x.eps, so one pipe is reached
    // through two links.
    QVERIFY(QFile::link(pipe, folder + QStringLiteral("/x.eps")));
    QVERIFY(QFile::link(folder + QStringLiteral("/x.eps"), folder + QStringLiteral("/y.eps")));
    QVERIFY(WriteBytes(folder + QStringLiteral("/Carton.eps"), Bytes(MakeDocument({{"3"}}))));

    // The scan runs in a thread of its own, so that a scan that waits fails the test instead of hanging it.
    QList<TemplateEntry> found;
    // found is captured by reference and read only after wait has returned true, once the thread
    // has stopped writing it.
    std::unique_ptr<QThread> scan(QThread::create([&found, folder] { found = ScanTemplates({folder}); }));
    scan->start();
    if (!scan->wait(QDeadlineTimer(60'000))) {
        // Free the waiting scan, as often as it waits: a writer that opens a pipe and closes it again gives
        // its reader an end of file.
        do {
            for (const QString& path : {pipe, folder + QStringLiteral("/Pipe.eps")}) {
                // With O_NONBLOCK the open fails at once, giving a negative result, when no reader
                // holds the pipe, so this loop cannot block; only an open that succeeded is
                // closed.
                const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) ::close(writer);
            }
        } while (!scan->wait(QDeadlineTimer(100)));
        QFAIL("the template scan waited on a pipe");
    }
    QCOMPARE(Names(found), QStringList{QStringLiteral("Carton.eps")});
}

// The scan's list is not checked again later: a listed file that is removed or replaced is
// reported by name only when it is read.
void tst_TemplateScan::removedTemplateIsReportedWhenOpened()
{
    QTemporaryDir dir;
    QVERIFY(WriteBytes(dir.filePath(QStringLiteral("Carton.eps")), Bytes(MakeDocument({{"3"}}))));
    QVERIFY(WriteBytes(dir.filePath(QStringLiteral("Étiquette.eps")), Bytes(MakeDocument({{"4"}}))));
    const QList<TemplateEntry> found = ScanTemplates({dir.path()});
    QCOMPARE(found.size(), 2);

    // The expected message names Carton.eps, so the scan must have put it before Étiquette.eps at
    // index 0.
    QVERIFY(QFile::remove(found[0].path));
    const OpenResult removed = ReadDocumentFile(found[0].path);
    QVERIFY(!removed.model);
    QCOMPARE(removed.problem, QStringLiteral("“Carton.eps” could not be opened. The file does not exist."));

    // The file still exists but is plain text now, which gives the "not a Quillmark document"
    // problem rather than "does not exist".
    QVERIFY(WriteBytes(found[1].path, "overwritten since start-up"));
    const OpenResult replaced = ReadDocumentFile(found[1].path);
    QVERIFY(!replaced.model);
    QCOMPARE(replaced.problem,
             QStringLiteral("“Étiquette.eps” could not be opened. The file is not a Quillmark document."));
}

void tst_TemplateScan::templateFolders_data()
{
    QTest::addColumn<bool>("xdgDataHomeSet");
    QTest::newRow("XDG_DATA_HOME set") << true;
    QTest::newRow("XDG_DATA_HOME not set: under HOME") << false;
}

// Both environment guards last until the slot ends, so TemplateFolders and the scan below see the
// changed HOME and XDG_DATA_HOME.
void tst_TemplateScan::templateFolders()
{
    QFETCH(bool, xdgDataHomeSet);
    QTemporaryDir home;
    QTemporaryDir dataHome;
    const EnvironmentVariable homeVariable("HOME", home.path());
    // With nullopt the variable is unset, and the user folder falls back under HOME.
    const EnvironmentVariable dataHomeVariable(
        "XDG_DATA_HOME", xdgDataHomeSet ? std::optional(dataHome.path()) : std::nullopt);
    // Under XDG_DATA_HOME when it is set, or else under HOME/.local/share, the XDG base directory
    // default.
    const QString userFolder = xdgDataHomeSet
                                   ? dataHome.path() + QStringLiteral("/Quillmark/Templates")
                                   : home.path() + QStringLiteral("/.local/share/Quillmark/Templates");

    const QStringList folders = TemplateFolders();
    // Exactly two folders: the one beside the executable first, then the user's.
    QCOMPARE(folders, (QStringList{QCoreApplication::applicationDirPath() + QStringLiteral("/Templates"),
                                   userFolder}));

    // A document put where the README says is listed.
    QVERIFY(QDir().mkpath(userFolder));
    QVERIFY(WriteBytes(userFolder + QStringLiteral("/Carton.eps"), Bytes(MakeDocument({{"3"}}))));
    // All the folders are scanned as returned; the one beside the executable may be missing, and a
    // missing folder is passed over.
    const QList<TemplateEntry> found = ScanTemplates(folders);
    QCOMPARE(Paths(found), QStringList{userFolder + QStringLiteral("/Carton.eps")});
}

// A QCoreApplication is enough, since these tests read files and make no widgets.
QTEST_GUILESS_MAIN(tst_TemplateScan)
#include "tst_template_scan.moc"
