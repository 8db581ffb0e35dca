// Documents that come from outside the program: named on its command line, or dropped on the main window.
// Both open as File > Open opens a document, with the same checks and messages.

#include "document_fixtures.h"
#include "ui_test_support.h"

#include "app/app.h"
#include "app/command_line.h"
#include "documents/document_file.h"
#include "ui/code_canvas.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <vector>

using namespace quillmark;
using namespace quillmark::fixtures;
using namespace quillmark::uitest;

namespace {

// Two parts in different colours: main writes it as the started document, and the refused-drop
// test sets it as the state a failed open must leave unchanged.
CodeModel StartedModel()
{
    return MakeModel({{"1234", Rgb{200, 0, 0}}, {"56", Rgb{0, 90, 170}}});
}

// One part in a colour unlike either part of StartedModel, so comparing the window's model shows
// which document was loaded.
CodeModel DroppedModel()
{
    return MakeModel({{"789", Rgb{0, 128, 0}}});
}

// What a file manager's drag carries: the file's URL, and its path as text.
std::unique_ptr<QMimeData> FileDrag(const QString& path)
{
    // Callers pass `*FileDrag(path)` straight into dragAndDrop; the temporary lives to the end of
    // that full expression, which covers both sent events.
    auto data = std::make_unique<QMimeData>();
    data->setUrls({QUrl::fromLocalFile(path)});
    data->setText(path);
    return data;
}

} // namespace

// One App and its window serve every test in turn, so each test relies on cleanup to put the
// window back to its initial model.
class TestOpenFromOutside : public QObject {
    Q_OBJECT

public:
    TestOpenFromOutside(App& app, QString folder) : _app(app), _folder(std::move(folder)) {}

private slots:
    void initTestCase();
    void cleanup();

    void documentNamedOnTheCommandLineOpens();
    void commandLineNameOfAnotherFileIsRefused();
    void commandLineIsRead_data();
    void commandLineIsRead();

    void droppedDocumentOpens();
    void dropOfAnotherFileIsRefused_data();
    void dropOfAnotherFileIsRefused();
    void dragWithoutALocalFileIsNotTaken();

private:
    // Enters the window with `data` and drops it at the code area; returns whether the drop was taken.
    bool dragAndDrop(const QMimeData& data, Qt::DropActions actions, Qt::DropAction* taken = nullptr);

    // Owned by main, which keeps it alive until qExec returns.
    App& _app;
    // The QTemporaryDir in main removes this folder and everything the tests write in it once
    // qExec returns.
    QString _folder;
};

void TestOpenFromOutside::initTestCase()
{
    // The window is shown and exposed before any test sends drag events to it.
    _app.window()->setPrompts(UnexpectedPrompts());
    _app.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(_app.window()));
}

void TestOpenFromOutside::cleanup()
{
    // Each test ends on the initial model with no alert open; dragWithoutALocalFileIsNotTaken
    // compares against InitialModel and depends on this reset.
    CodeModel initial;
    quillmark::SetInitialState(initial);
    _app.window()->setModel(initial);
    if (AlertWindow* alert = _app.window()->alertWindow()) alert->close();
}

void TestOpenFromOutside::documentNamedOnTheCommandLineOpens()
{
    // main() below started the application as `quillmark started.eps second.eps`; the program opens the
    // first, as main() does.
    QSignalSpy drawn(_app.window(), &MainWindow::codeDrawn);
    QSignalSpy alerted(_app.window(), &MainWindow::alerted);
    // second.eps is never written, so zero alerts here also shows that the second name is not
    // tried.
    _app.openDocumentArguments(QCoreApplication::arguments());
    QCOMPARE(alerted.count(), 0);
    QCOMPARE(drawn.count(), 1);
    QCOMPARE(_app.window()->model(), StartedModel());
    // Drawn: quiet zones of 10 mm, 1234 (5 wide and 5 narrow bars, 9 spaces: 19 mm), a space, 56 (3 wide and
    // 2 narrow bars: 9.5 mm), and a narrow bar's gap where red turns blue.
    QCOMPARE(_app.window()->findChild<CodeCanvas*>("CodeCanvas")->frame()->widthLabel, std::string("50.00"));
}

void TestOpenFromOutside::commandLineNameOfAnotherFileIsRefused()
{
    // A file that is not a document, in the test's temporary folder.
    const QString path = QDir(_folder).filePath(QStringLiteral("notes.txt"));
    QVERIFY(WriteBytes(path, "not a document\n"));
    const CodeModel before = _app.window()->model();
    QSignalSpy alerted(_app.window(), &MainWindow::alerted);

    // The argument list is built here rather than taken from the process, so the refused name is
    // the only document named.
    _app.openDocumentArguments({QStringLiteral("quillmark"), path});
    QCOMPARE(alerted.count(), 1);
    const QString message = alerted.first().first().toString();
    // The alert repeats exactly the problem that ReadDocumentFile reports, the same check File >
    // Open makes.
    QCOMPARE(message, ReadDocumentFile(path).problem);
    QVERIFY(message.startsWith(QStringLiteral("“notes.txt” could not be opened.")));
    QCOMPARE(_app.window()->alertWindow()->message(), message);
    // A refused name leaves the model as it was.
    QCOMPARE(_app.window()->model(), before);
}

void TestOpenFromOutside::commandLineIsRead_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("documents");
    QTest::addColumn<QStringList>("unknownOptions");
    QTest::newRow("program only") << QStringList{"quillmark"} << QStringList{} << QStringList{};
    QTest::newRow("documents in order")
        << QStringList{"quillmark", "b.eps", "a.eps"} << QStringList{"b.eps", "a.eps"} << QStringList{};
    QTest::newRow("options are not documents") << QStringList{"quillmark", "-x", "a.eps", "--zoom=2"}
                                               << QStringList{"a.eps"} << QStringList{"-x", "--zoom=2"};
    // Everything after the first `--` is a name, including a second `--` and a name that starts
    // with a dash.
    QTest::newRow("after --, names only") << QStringList{"quillmark", "--", "-dash.eps", "--"}
                                          << QStringList{"-dash.eps", "--"} << QStringList{};
    QTest::newRow("a lone dash is a name")
        << QStringList{"quillmark", "-"} << QStringList{"-"} << QStringList{};
    // Percent escapes are decoded: %2C gives a comma and %20 a space in the local path.
    QTest::newRow("file URL") << QStringList{"quillmark", "file:///tmp/QlMk%2C1234%20red.eps"}
                              << QStringList{"/tmp/QlMk,1234 red.eps"} << QStringList{};
}

void TestOpenFromOutside::commandLineIsRead()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, documents);
    QFETCH(QStringList, unknownOptions);
    const CommandLine line = ReadCommandLine(arguments);
    QCOMPARE(line.documents, documents);
    QCOMPARE(line.unknownOptions, unknownOptions);
}

// Events go to the main window at the code area's centre; if the enter event is refused, no drop
// is sent, as in a real drag, and the result is false.
bool TestOpenFromOutside::dragAndDrop(const QMimeData& data, Qt::DropActions actions, Qt::DropAction* taken)
{
    MainWindow* window = _app.window();
    const QPoint at = window->findChild<QWidget*>("CodeCanvas")->geometry().center();
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    // When given, `taken` receives the action the window chose for the drop.
    if (taken) *taken = drop.dropAction();
    return drop.isAccepted();
}

void TestOpenFromOutside::droppedDocumentOpens()
{
    const QString path = QDir(_folder).filePath(QStringLiteral("QlMk,789.eps"));
    QVERIFY(WriteBytes(path, Bytes(MakeDocument(DroppedModel()))));
    QSignalSpy drawn(_app.window(), &MainWindow::codeDrawn);
    QSignalSpy alerted(_app.window(), &MainWindow::alerted);

    // A file manager offers a move as well: the drop is taken as a copy, so the document stays where it is.
    Qt::DropAction taken = Qt::IgnoreAction;
    // A move-or-copy offer, as a file manager makes; the window must choose the copy.
    QVERIFY(dragAndDrop(*FileDrag(path), Qt::MoveAction | Qt::CopyAction, &taken));
    QCOMPARE(taken, Qt::CopyAction);
    QCOMPARE(alerted.count(), 0);
    QCOMPARE(drawn.count(), 1);
    QCOMPARE(_app.window()->model(), DroppedModel());
    // The dropped file is still in place after opening.
    QVERIFY(QFile::exists(path));
}

void TestOpenFromOutside::dropOfAnotherFileIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("text file") << "notes.txt" << QByteArray("Pharmacode 1234\n");
    QTest::newRow("bare PostScript") << "bare.eps" << QByteArray("%!PS-Adobe-3.0 EPSF-3.0\r%%qlmk 3\r");
    // Only four header bytes, with nothing after them.
    QTest::newRow("DOS EPS header only") << "header.eps" << QByteArray("\xC5\xD0\xD3\xC6", 4);
    // No content: the test makes this row's path a directory.
    QTest::newRow("folder") << "folder.eps" << QByteArray();
}

void TestOpenFromOutside::dropOfAnotherFileIsRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString path = QDir(_folder).filePath(name);
    if (name == QLatin1String("folder.eps"))
        QVERIFY(QDir().mkpath(path));
    else
        QVERIFY(WriteBytes(path, content));
    // Setting and drawing before the spies start means they count only what the drop itself
    // causes; zero drawings shows a refused drop does not redraw.
    _app.window()->setModel(StartedModel());
    _app.window()->DrawTheCode();
    QSignalSpy drawn(_app.window(), &MainWindow::codeDrawn);
    QSignalSpy alerted(_app.window(), &MainWindow::alerted);

    // One alert follows, so the enter event was taken and the file was read; only the drop itself
    // is refused.
    QVERIFY(!dragAndDrop(*FileDrag(path), Qt::CopyAction));
    QCOMPARE(alerted.count(), 1);
    const QString message = alerted.first().first().toString();
    QCOMPARE(message, ReadDocumentFile(path).problem);
    QVERIFY(message.startsWith(QStringLiteral("“%1” could not be opened.").arg(name)));
    QVERIFY(_app.window()->alertWindow()->isVisible());
    QCOMPARE(_app.window()->alertWindow()->message(), message);
    QCOMPARE(drawn.count(), 0);
    QCOMPARE(_app.window()->model(), StartedModel());
}

void TestOpenFromOutside::dragWithoutALocalFileIsNotTaken()
{
    QSignalSpy alerted(_app.window(), &MainWindow::alerted);
    QMimeData text;
    text.setText(QStringLiteral("1234"));
    // Text alone, with no URL, is not taken.
    QVERIFY(!dragAndDrop(text, Qt::CopyAction));
    QMimeData web;
    web.setUrls({QUrl(QStringLiteral("https://example.org/QlMk,1234.eps"))});
    // A URL that is not a local file is not taken either.
    QVERIFY(!dragAndDrop(web, Qt::CopyAction));
    // A drag that may only move is not taken: opening must not cost the user the file.
    const QString path = QDir(_folder).filePath(QStringLiteral("QlMk,789.eps"));
    QVERIFY(WriteBytes(path, Bytes(MakeDocument(DroppedModel()))));
    QVERIFY(!dragAndDrop(*FileDrag(path), Qt::MoveAction));
    QCOMPARE(alerted.count(), 0);
    // Nothing opened, so the model is still the one cleanup set.
    QCOMPARE(_app.window()->model(), InitialModel());
}

// Started as the desktop starts the program for a document: with the document's path as its argument.
int main(int argc, char** argv)
{
    QTemporaryDir folder;
    // Without a usable temporary folder the run stops with status 1 before any test runs.
    if (!folder.isValid()) return 1;
    const QString started = folder.filePath(QStringLiteral("QlMk,1234.eps"));
    if (!WriteBytes(started, Bytes(MakeDocument(StartedModel())))) return 1;

    // The application keeps pointers into these byte arrays, so they and programCount must outlive
    // app; all of them live to the end of main.
    QByteArray programArgument = argv[0];
    QByteArray startedArgument = started.toLocal8Bit();
    QByteArray secondArgument = folder.filePath(QStringLiteral("second.eps")).toLocal8Bit();
    // Three arguments, ended by a null pointer as argv is: the program, the started document, and
    // a second name that is never written.
    std::vector<char*> programArguments{programArgument.data(), startedArgument.data(), secondArgument.data(),
                                        nullptr};
    int programCount = 3;
    App app(programCount, programArguments.data(), QStringList{});

    TestOpenFromOutside test(app, folder.path());
    // The test runner reads its options from the real command line, while the application sees
    // only the three arguments built above.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_open_from_outside.moc"
