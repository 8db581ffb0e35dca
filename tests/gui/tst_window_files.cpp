// The main window's file commands: Save As, Open and Print, with the dialogs answered by the test.

#include "ui_test_support.h"

#include "document_fixtures.h"
#include "documents/document_file.h"
#include "file_size_limit.h"
#include "model/assembly.h"
#include "ui/code_canvas.h"
#include "ui/colour_swatch.h"
#include "writers/eps/dos_eps.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>
#include <sys/resource.h>

using namespace quillmark;
using namespace quillmark::uitest;

namespace {

using quillmark::test::FileSizeLimit;

// The ImageWidth of the TIFF preview of a document.
int PreviewWidth(const QByteArray& document)
{
    // SplitDosEps separates the preview from the document's bytes. A failed split, or a preview
    // under 10 bytes (too short for a header plus an entry count), gives -1.
    const auto sections = SplitDosEps(std::string_view(document.constData(), std::size_t(document.size())));
    if (!sections || sections->tiff.size() < 10) return -1;
    // Reads the big-endian 16-bit value at a byte offset of the preview. For example, bytes 0x01
    // 0x00 give 256.
    const auto u16 = [&](std::size_t at) {
        return int(static_cast<unsigned char>(sections->tiff[at])) << 8 |
               static_cast<unsigned char>(sections->tiff[at + 1]);
    };
    // Reads the directory's entry count at byte 8, so the first directory is taken to follow the
    // 8-byte header directly.
    const int entries = u16(8);
    for (int i = 0; i < entries; ++i) {
        // Entries are 12 bytes each and start right after the 2-byte count. Entry i begins at 10 +
        // 12·i, so the third entry (i = 2) begins at 34.
        const std::size_t entry = 10 + std::size_t(i) * 12;
        // For type 3 the width is the first two bytes of the value field at entry + 8. For any
        // other type, the four bytes at entry + 8 and entry + 10 are joined into one value.
        if (u16(entry) == 256) // ImageWidth, a SHORT or a LONG in the big-endian value field
            return u16(entry + 2) == 3 ? u16(entry + 8) : (u16(entry + 8) << 16 | u16(entry + 10));
    }
    // There is no width entry; the callers compare against 75, so -1 fails them.
    return -1;
}

// What a field or swatch of the window shows: a text, or a colour as "red,green,blue".
QString Shown(const WindowFixture& f, const QString& name)
{
    // Tries the name as a ColourSwatch first. For example, Canvas1 showing (10, 20, 30) gives
    // "10,20,30"; any other name falls through to the text field.
    if (auto* swatch = f.child<ColourSwatch>(name)) {
        const QColor colour = swatch->colour();
        return QStringLiteral("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
    }
    return f.field(name)->text();
}

// The model the window's fields and swatches show.
CodeModel ModelShown(const WindowFixture& f)
{
    // Builds a CodeModel from the widgets alone, so that the tests can compare what is on screen
    // with window->model() and with a reread file.
    CodeModel shown;
    // Model index k maps to widget k + 1, because parts and swatches are numbered from 1
    // (DataEntry1, Canvas1).
    for (int k = 0; k < PART_COUNT; ++k) {
        shown.parts[k] = f.part(k + 1)->text().toStdString();
        // ToRgb turns the swatch's QColor into the model's colour form; ToQColor is used for the
        // opposite direction elsewhere.
        shown.colours[k] = ToRgb(f.child<ColourSwatch>(QStringLiteral("Canvas%1").arg(k + 1))->colour());
    }
    // The four dimension texts are copied as typed, not as numbers, so that over-long or clamped
    // texts compare exactly.
    shown.magText = f.field("MagText")->text().toStdString();
    shown.heightText = f.field("HeightText")->text().toStdString();
    shown.guardBarText = f.field("GuardBarText")->text().toStdString();
    shown.marginText = f.field("MarginText")->text().toStdString();
    return shown;
}

// A PDF file that was written to its end.
bool IsWholePdf(const QString& path)
{
    // A file counts as whole only when it starts with "%PDF-" and, after trailing whitespace is
    // trimmed, ends with "%%EOF". A write that is cut off lacks the end marker, and an empty read
    // fails both tests.
    const QByteArray bytes = ReadAll(path);
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

} // namespace

// Registers CodeModel with Qt's meta-type system, so that addColumn<CodeModel> and QFETCH can
// carry it through the data rows.
Q_DECLARE_METATYPE(quillmark::CodeModel)

class TestWindowFiles : public QObject {
    Q_OBJECT

private slots:
    // init and cleanup run around each test function and each of its data rows, so every row
    // starts from a new window and an empty folder.
    void init();
    void cleanup();

    void saveProposesTheNumberText_data();
    void saveProposesTheNumberText();
    void saveThenOpenRestoresEveryFieldAndColour();
    void saveDrawsTheFieldsAsTheyAreNow();
    void cancelledSaveWritesNothing();
    void failedSaveKeepsTheOldFileAndSaysSo();
    void saveIntoAFolderPathSaysSo();
    void openOfANonDocumentChangesNothing_data();
    void openOfANonDocumentChangesNothing();
    void cancelledOpenRedraws();
    void loadedValuesAreClampedWhenDrawn_data();
    void loadedValuesAreClampedWhenDrawn();
    void documentWithFewerSettingsLinesOpens();
    void printPutsTheCodeAt50PointsAtItsPrintedSize();
    void cancelledPrintWritesNothing();
    void printRefusesACodeLargerThanThePage_data();
    void printRefusesACodeLargerThanThePage();
    void printoutThatCannotBeMadeSaysWhy_data();
    void printoutThatCannotBeMadeSaysWhy();

private:
    // Answers only the save-file prompt with path; a non-null proposed receives the name the
    // window offers. The pointer must outlive the saveAs call.
    void answerSave(const QString& path, QString* proposed = nullptr);

    // The window under test, rebuilt by init for every row.
    std::unique_ptr<WindowFixture> _f;
    // The folder that each test writes into; it is removed with its contents when reset.
    std::unique_ptr<QTemporaryDir> _dir;
};

void TestWindowFiles::init()
{
    _f = std::make_unique<WindowFixture>();
    _dir = std::make_unique<QTemporaryDir>();
    // The folder is checked before the window is shown, so that a failed folder stops the row
    // early.
    QVERIFY(_dir->isValid());
    QVERIFY(_f->showActive());
}

void TestWindowFiles::cleanup()
{
    // Takes any alert a test left behind before the window is destroyed, so that nothing carries
    // over into the next row.
    _f->takeAlert();
    // The window is destroyed before the folder is removed.
    _f.reset();
    _dir.reset();
}

void TestWindowFiles::answerSave(const QString& path, QString* proposed)
{
    // Starts from UnexpectedPrompts and replaces only saveFileName; the other prompts keep that
    // base behaviour.
    Prompts prompts = UnexpectedPrompts();
    // The lambda captures path and proposed by value. It records the name the window offers, then
    // answers with path. An empty path is how the tests cancel.
    prompts.saveFileName = [path, proposed](const QString& name) {
        if (proposed) *proposed = name;
        return path;
    };
    _f->window->setPrompts(prompts);
}

void TestWindowFiles::saveProposesTheNumberText_data()
{
    // The proposed name is "QlMk," plus the parts joined by "-", plus ".eps". Parts are kept as
    // typed, so "007" and "0" give "QlMk,007-0.eps".
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("two parts") << QStringList{"12", "345"} << "QlMk,12-345.eps";
    QTest::newRow("one part") << QStringList{"7"} << "QlMk,7.eps";
    QTest::newRow("leading zeros kept") << QStringList{"007", "0"} << "QlMk,007-0.eps";
}

void TestWindowFiles::saveProposesTheNumberText()
{
    QFETCH(QStringList, parts);
    QFETCH(QString, proposed);
    // Each part goes into field k + 1 and is drawn before the save is asked for.
    for (int k = 0; k < parts.size(); ++k)
        _f->typeAndDraw(k + 1, parts[k]);
    QString offered;
    // Cancelling makes saveAs return false, but the offered name has already been captured by the
    // prompt.
    answerSave(QString(), &offered); // cancelled
    QVERIFY(!_f->window->saveAs());
    QCOMPARE(offered, proposed);
}

void TestWindowFiles::saveThenOpenRestoresEveryFieldAndColour()
{
    const CodeModel saved = FivePartsInFiveColours();
    // setModel fills the window from the fixture that the reopened file must reproduce.
    _f->window->setModel(saved);
    const QString path = _dir->filePath(QStringLiteral("QlMk,sample.eps"));
    answerSave(path);
    QVERIFY(_f->window->saveAs());
    // A successful save leaves no alert.
    QCOMPARE(_f->takeAlert(), QString());
    const QByteArray bytes = ReadAll(path);
    QVERIFY(bytes.startsWith("\xC5\xD0\xD3\xC6")); // a DOS EPS file, not bare PostScript

    // Resets to the start-up model and redraws, so that the comparisons below can only pass if
    // open really restores the saved values.
    _f->window->setModel(InitialModel());
    _f->window->DrawTheCode();
    Prompts prompts = UnexpectedPrompts();
    prompts.openFileName = [path] { return path; };
    _f->window->setPrompts(prompts);
    // The spy counts codeDrawn; a successful open draws exactly once.
    QSignalSpy drawn(_f->window.get(), &MainWindow::codeDrawn);
    _f->window->open();

    QCOMPARE(drawn.count(), 1);
    QCOMPARE(_f->window->model(), saved);
    for (int k = 0; k < PART_COUNT; ++k) {
        QCOMPARE(_f->part(k + 1)->text(), QString::fromStdString(saved.parts[k]));
        // Each part field is enabled again after the open, not only filled in.
        QVERIFY(_f->part(k + 1)->isEnabled());
        QCOMPARE(_f->child<ColourSwatch>(QStringLiteral("Canvas%1").arg(k + 1))->colour(),
                 ToQColor(saved.colours[k]));
    }
    // These dimension texts must come back from the file, since the window was reset to
    // InitialModel before opening.
    QCOMPARE(_f->field("MagText")->text(), QStringLiteral("150"));
    QCOMPARE(_f->field("HeightText")->text(), QStringLiteral("20"));
    QCOMPARE(_f->field("GuardBarText")->text(), QStringLiteral("-15"));
    QCOMPARE(_f->field("MarginText")->text(), QStringLiteral("12"));
}

void TestWindowFiles::saveDrawsTheFieldsAsTheyAreNow()
{
    // Part 1 drawn in black; part 2 then given red and a number, but not drawn again.
    _f->typeAndDraw(1, QStringLiteral("3"));
    // Clicking Canvas2 asks pickColour for a colour, which this prompt answers with red.
    Prompts prompts = UnexpectedPrompts();
    prompts.pickColour = [](const QColor&, const QString&) { return QColor(255, 0, 0); };
    _f->window->setPrompts(prompts);
    QTest::mouseClick(_f->child("Canvas2"), Qt::LeftButton);
    QLineEdit* second = _f->part(2);
    second->setFocus();
    // Part 2 is typed but not drawn, so the canvas still shows the drawing of part 1 alone.
    QTest::keyClicks(second, QStringLiteral("4"));
    // The label still reads 22.00, which shows that no redraw has happened yet.
    QCOMPARE(_f->child<CodeCanvas>("CodeCanvas")->frame()->widthLabel, std::string("22.00"));

    const QString path = _dir->filePath(QStringLiteral("fresh.eps"));
    answerSave(path);
    // saveAs draws from the current fields before writing; the checks below show this.
    QVERIFY(_f->window->saveAs());

    // The preview holds both parts and the red gap: 75 pixels, not the 62 of the last drawing; the screen
    // shows the same code, and the width ratio is that of the colour change.
    QCOMPARE(PreviewWidth(ReadAll(path)), 75);
    // After the save, the window's drawn code is the new drawing, the same one written into the
    // preview.
    const DrawnCode* drawn = _f->window->drawnCode();
    QVERIFY(drawn && drawn->screen.theSurfacePic);
    QCOMPARE(drawn->screen.theSurfacePic->width(), 75);
    // The widening factor is checked within 0.001 of 1.0192, because it is a float.
    QVERIFY(qAbs(drawn->geometry.boxWidening - 1.0192f) < 0.001f);
    // The label has changed from 22.00, which shows that the screen was redrawn by the save.
    QVERIFY(_f->child<CodeCanvas>("CodeCanvas")->frame()->widthLabel != "22.00");
}

void TestWindowFiles::cancelledSaveWritesNothing()
{
    _f->typeAndDraw(1, QStringLiteral("5"));
    answerSave(QString());
    QVERIFY(!_f->window->saveAs());
    // A cancelled save leaves the folder empty, with not even a partial file.
    QVERIFY(QDir(_dir->path()).isEmpty());
    // Cancelling is not an error, so no alert is shown.
    QCOMPARE(_f->takeAlert(), QString());
}

void TestWindowFiles::failedSaveKeepsTheOldFileAndSaysSo()
{
    // Creates a file with known bytes at the target path, so the test can show that a failed save
    // leaves it untouched.
    const QString path = _dir->filePath(QStringLiteral("QlMk,1.eps"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray("an older document, byte for byte\r"));
    }
    const QByteArray before = ReadAll(path);

    // Part 65534 is the top of the range that the alerts give, which makes the document large.
    _f->typeAndDraw(1, QStringLiteral("65534"));
    answerSave(path);
    QSignalSpy alerted(_f->window.get(), &MainWindow::alerted);
    {
        // The write limit applies only inside this block; when sizeLimit is destroyed, the earlier
        // limit is back before the checks run.
        const FileSizeLimit sizeLimit(1024); // every document is larger
        QVERIFY(!_f->window->saveAs());
    }
    // Exactly one alert is raised for the failed save.
    QCOMPARE(alerted.count(), 1);
    // The system's reason, found only once the write has begun: a limit, not a full disk.
    QCOMPARE(
        _f->takeAlert(),
        QStringLiteral("“QlMk,1.eps” could not be saved. The file could not be written (File too large)."));
    // The old file's bytes are unchanged.
    QCOMPARE(ReadAll(path), before);
    // Listing hidden files as well shows that no leftover temporary file remains beside the kept
    // one.
    QCOMPARE(QDir(_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("QlMk,1.eps")});
}

void TestWindowFiles::saveIntoAFolderPathSaysSo()
{
    // A folder takes the name that the save will be told to write.
    const QString folder = _dir->filePath(QStringLiteral("QlMk,9.eps"));
    QVERIFY(QDir().mkdir(folder));
    _f->typeAndDraw(1, QStringLiteral("9"));
    answerSave(folder);
    QSignalSpy alerted(_f->window.get(), &MainWindow::alerted);
    // The save fails with one alert, and the folder is still a folder afterwards.
    QVERIFY(!_f->window->saveAs());
    QCOMPARE(alerted.count(), 1);
    QVERIFY(QFileInfo(folder).isDir());
}

void TestWindowFiles::openOfANonDocumentChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    // Rows for a missing file and a folder carry no content; the test builds those paths itself.
    QTest::addColumn<QByteArray>("content"); // none: the path does not exist
    QTest::newRow("text file") << "notes.eps" << QByteArray("just some text\n");
    QTest::newRow("empty file") << "empty.eps" << QByteArray("");
    QTest::newRow("bare PostScript") << "bare.eps" << QByteArray("%!PS-Adobe-3.0 EPSF-3.0\r%%qlmk 3\r");
    // Only the four header bytes, with nothing after them.
    QTest::newRow("DOS EPS header only") << "header.eps" << QByteArray("\xC5\xD0\xD3\xC6", 4);
    QTest::newRow("missing file") << "missing.eps" << QByteArray();
    QTest::newRow("folder") << "folder.eps" << QByteArray();
}

void TestWindowFiles::openOfANonDocumentChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString path = _dir->filePath(name);
    // The folder row makes a directory, the missing row makes nothing, and every other row writes
    // its content.
    if (name == QLatin1String("folder.eps")) {
        QVERIFY(QDir().mkdir(path));
    } else if (name != QLatin1String("missing.eps")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Draws a known model and grabs the canvas pixels, so that any change made by the failed open
    // would show.
    _f->window->setModel(FivePartsInFiveColours());
    _f->window->DrawTheCode();
    const CodeModel before = _f->window->model();
    const QImage shown = _f->child("CodeCanvas")->grab().toImage();
    Prompts prompts = UnexpectedPrompts();
    prompts.openFileName = [path] { return path; };
    _f->window->setPrompts(prompts);
    QSignalSpy drawn(_f->window.get(), &MainWindow::codeDrawn);
    QSignalSpy alerted(_f->window.get(), &MainWindow::alerted);

    _f->window->open();
    // A failed open raises exactly one non-empty alert. It does not draw, and it leaves the model
    // and the canvas image unchanged.
    QCOMPARE(alerted.count(), 1);
    QVERIFY(!_f->takeAlert().isEmpty());
    QCOMPARE(drawn.count(), 0);
    QCOMPARE(_f->window->model(), before);
    QCOMPARE(_f->child("CodeCanvas")->grab().toImage(), shown);
}

void TestWindowFiles::cancelledOpenRedraws()
{
    Prompts prompts = UnexpectedPrompts();
    // An empty path from openFileName cancels the open.
    prompts.openFileName = [] { return QString(); };
    _f->window->setPrompts(prompts);
    QSignalSpy drawn(_f->window.get(), &MainWindow::codeDrawn);
    _f->window->open();
    // Even a cancelled open draws the code once.
    QCOMPARE(drawn.count(), 1);
}

void TestWindowFiles::loadedValuesAreClampedWhenDrawn_data()
{
    // A document of parts 3 (in 10, 20, 30) and 1234 at the start-up dimensions, with one settings line
    // edited by hand. It opens: the field shows the value as the drawing that follows the opening leaves it.
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("field"); // a text field, or a swatch shown as "red,green,blue"
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("alert"); // after "“edited.eps” was opened. "; none when empty

    // Builds one row; alert defaults to empty, meaning no alert is expected.
    auto row = [](const char* name, int line, const QByteArray& value, const char* field, const char* shown,
                  const char* alert = "") {
        QTest::newRow(name) << line << value << QString::fromLatin1(field) << QString::fromUtf8(shown)
                            << QString::fromUtf8(alert);
    };
    // Part rows: the field keeps the longest leading run of ASCII digits that is not above 65534.
    // So "3x" gives 3, "65535" gives 6553, 400 nines give 9999, and "-3" or full-width digits
    // leave it empty. Each such row alerts.
    row("part not a number", 1, "3x", "DataEntry1", "3",
        "Part 1 was not a number from 0 to 65534 and now reads 3.");
    row("part out of range", 1, "65535", "DataEntry1", "6553",
        "Part 1 was not a number from 0 to 65534 and now reads 6553.");
    row("part negative", 1, "-3", "DataEntry1", "",
        "Part 1 was not a number from 0 to 65534 and is now empty.");
    row("part huge", 1, QByteArray(400, '9'), "DataEntry1", "9999",
        "Part 1 was not a number from 0 to 65534 and now reads 9999.");
    row("part with a NUL byte", 1, QByteArray("3\0", 2), "DataEntry1", "3",
        "Part 1 was not a number from 0 to 65534 and now reads 3.");
    row("part in non-ASCII digits", 1, "３", "DataEntry1", "",
        "Part 1 was not a number from 0 to 65534 and is now empty.");
    row("second part not a number", 2, "5x6", "DataEntry2", "5",
        "Part 2 was not a number from 0 to 65534 and now reads 5.");
    row("colour not a number", 6, "red", "Canvas1", "0,20,30");
    row("colour out of range", 7, "256", "Canvas1", "10,255,30");
    row("colour negative", 8, "-1", "Canvas1", "10,20,0");
    row("colour huge", 6, "99999999999999999999", "Canvas1", "255,20,30");
    row("colour with a NUL byte", 6,
        QByteArray("2\0"
                   "55",
                   4),
        "Canvas1", "2,20,30");
    row("colour in non-ASCII text", 6, "½", "Canvas1", "0,20,30");
    row("magnification of 900", 21, "900", "MagText", "500");
    row("magnification not a number", 21, "big", "MagText", "50");
    row("magnification with a tail", 21, "150%", "MagText", "150");
    row("magnification negative", 21, "-100", "MagText", "50");
    row("magnification with an exponent", 21, "1e999", "MagText", "50");
    row("height empty", 22, "", "HeightText", "5");
    row("height with a NUL byte", 22, QByteArray("10\0", 3), "HeightText", "10");
    row("height below its limit", 22, "4.99", "HeightText", "5");
    row("adjustment below its limit", 23, "-101", "GuardBarText", "-100");
    row("margin in non-ASCII digits", 24, "１０", "MarginText", "5");
    row("margin in non-ASCII text", 24, "10 mm ≈", "MarginText", "10");

    // Texts longer than a field holds, which the field would cut to another number: the text of the same
    // number is taken, and said.
    row("part of 10,000 characters", 1, QByteArray(9998, '0') + "12", "DataEntry1", "12",
        "Part 1 was longer than its field allows and now reads 12.");
    // The rows imply that a part field holds eight characters. "00065534" fits without an alert,
    // while nine zeros are shortened to "0" with an alert.
    row("part of nine zeros", 2, "000000000", "DataEntry2", "0",
        "Part 2 was longer than its field allows and now reads 0.");
    row("part of eight characters", 1, "00065534", "DataEntry1", "00065534");
    // When a text is both too long and out of range, the range alert is given and the length alert
    // is not.
    row("part too long and too large", 1, "000000065535", "DataEntry1", "6553",
        "Part 1 was not a number from 0 to 65534 and now reads 6553.");
    // 32,765 zeros then "100" is 32,768 characters, taken as 100 with a length alert.
    row("height of 32,765 zeros then 100", 22, QByteArray(32765, '0') + "100", "HeightText", "100",
        "The bar height was longer than its field allows and now reads 100.");
    row("magnification of 400 nines", 21, QByteArray(400, '9'), "MagText", "500",
        "The magnification was longer than its field allows and now reads 500.");
    row("adjustment close to zero", 23, "0.000000000000000000001", "GuardBarText", "0",
        "The bar width adjustment was longer than its field allows and now reads 0.");
    row("margin with a long fraction", 24, "12.50000000000000000", "MarginText", "12.5",
        "The margin was longer than its field allows and now reads 12.5.");
    // Sixteen characters fit the margin field unchanged, with no alert.
    row("margin of sixteen characters", 24, "0000000000000012", "MarginText", "0000000000000012");
}

void TestWindowFiles::loadedValuesAreClampedWhenDrawn()
{
    QFETCH(int, line);
    QFETCH(QByteArray, value);
    QFETCH(QString, field);
    QFETCH(QString, shown);
    QFETCH(QString, alert);

    // The document has part "3" in colour (10, 20, 30) and part "1234". WithSetting then replaces
    // the settings line of this row.
    const std::string document = fixtures::MakeDocument({{"3", {10, 20, 30}}, {"1234"}});
    const QString path = _dir->filePath(QStringLiteral("edited.eps"));
    QVERIFY(fixtures::WriteBytes(
        path, fixtures::Bytes(fixtures::WithSetting(document, line, value.toStdString()))));

    QSignalSpy drawn(_f->window.get(), &MainWindow::codeDrawn);
    // loadFile opens the path directly, with no prompt involved.
    QVERIFY(_f->window->loadFile(path));
    QCOMPARE(drawn.count(), 1);
    QCOMPARE(Shown(*_f, field), shown);
    // The row's alert follows the "was opened" sentence; an empty alert means no alert at all.
    QCOMPARE(_f->takeAlert(),
             alert.isEmpty() ? QString() : QStringLiteral("“edited.eps” was opened. ") + alert);
    // The fields show the model that is drawn and saved.
    const CodeModel inFields = ModelShown(*_f);
    // What the fields show is exactly the model that will be drawn and saved.
    QCOMPARE(inFields, _f->window->model());
    const QString saved = _dir->filePath(QStringLiteral("saved.eps"));
    QString proposed;
    answerSave(saved, &proposed);
    QVERIFY(_f->window->saveAs());
    // The offered save name is built from DecimalAssemble of the model in the fields.
    QCOMPARE(proposed, QStringLiteral("QlMk,%1.eps").arg(QString::fromStdString(DecimalAssemble(inFields))));
    // Reading the saved file back must succeed, give the same model and report no changes, so the
    // clamped values survive a round trip.
    const OpenResult reread = ReadDocumentFile(saved);
    QVERIFY2(reread.model, qPrintable(reread.problem));
    QCOMPARE(*reread.model, inFields);
    QCOMPARE(reread.changes, QString());
}

void TestWindowFiles::documentWithFewerSettingsLinesOpens()
{
    // Only the parts' two lines: the colours are black, the dimensions empty until the drawing clamps them.
    std::string postscript = fixtures::PostScriptOf(fixtures::MakeDocument({{"3", {10, 20, 30}}, {"1234"}}));
    // third is the second separator, found by searching after the first one; cut is the separator
    // that follows it.
    const std::size_t third = postscript.find(SETTINGS_SEPARATOR, postscript.find(SETTINGS_SEPARATOR) + 1);
    const std::size_t cut = postscript.find(SETTINGS_SEPARATOR, third + 1);
    // Erases from cut up to 14 characters past the start of the "Saved" marker, leaving only the
    // parts' two settings lines.
    postscript.erase(cut, postscript.find("\r%%qlmk Saved", cut) + 14 - cut);
    const QString path = _dir->filePath(QStringLiteral("short.eps"));
    // WithPostScript puts the shortened PostScript into the container of a one-part document.
    QVERIFY(fixtures::WriteBytes(
        path, fixtures::Bytes(fixtures::WithPostScript(fixtures::MakeDocument({{"3"}}), postscript))));

    // The document opens without an alert.
    QVERIFY(_f->window->loadFile(path));
    QCOMPARE(_f->takeAlert(), QString());
    QCOMPARE(_f->part(1)->text(), QStringLiteral("3"));
    QCOMPARE(_f->part(2)->text(), QStringLiteral("1234"));
    QVERIFY(_f->part(3)->isEnabled());
    // With no colour lines, the swatch shows black.
    QCOMPARE(Shown(*_f, QStringLiteral("Canvas1")), QStringLiteral("0,0,0"));
    // With no dimension lines, the values are clamped to their floors: magnification 50, height 5
    // and margin 5.
    QCOMPARE(_f->field("MagText")->text(), QStringLiteral("50"));
    QCOMPARE(_f->field("HeightText")->text(), QStringLiteral("5"));
    QCOMPARE(_f->field("GuardBarText")->text(), QString()); // an empty adjustment is 0, within its limits
    QCOMPARE(_f->field("MarginText")->text(), QStringLiteral("5"));
    QCOMPARE(ModelShown(*_f), _f->window->model());
}

void TestWindowFiles::printPutsTheCodeAt50PointsAtItsPrintedSize()
{
    const QString gs = QStandardPaths::findExecutable(QStringLiteral("gs"));
    // The test is skipped rather than failed when Ghostscript is not installed.
    if (gs.isEmpty()) QSKIP("Ghostscript is needed to look at the printed page");

    // Part 1 typed after the last drawing: the print shows it all the same.
    _f->window->DrawTheCode();
    // "3" is typed after the last drawing and never drawn.
    QTest::keyClicks(_f->part(1), QStringLiteral("3"));
    const QString pdf = _dir->filePath(QStringLiteral("page.pdf"));
    Prompts prompts = UnexpectedPrompts();
    // Accepts the print dialog with PDF output on A4 with zero margins, so page points map
    // directly to pixels at 72 dpi.
    prompts.confirmPrint = [pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        return true;
    };
    _f->window->setPrompts(prompts);
    _f->window->print();
    // Printing wrote a non-empty PDF.
    QVERIFY(QFileInfo(pdf).size() > 0);
    // The label reads 22.00, the same width the save test shows once part 3 alone is drawn.
    QCOMPARE(_f->child<CodeCanvas>("CodeCanvas")->frame()->widthLabel, std::string("22.00"));

    // One pixel per point: the rendering of 311 x 141 pixels prints as 62 x 28 points at (50, 50). Its bars
    // lie 28.2 and 32.4 points into the code, 1.4 points wide, over its full height.
    const QString ppm = _dir->filePath(QStringLiteral("page.ppm"));
    QProcess ghostscript;
    // -r72 renders one pixel per point, so A4 comes out at 595 x 842 pixels.
    ghostscript.start(
        gs, {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=ppmraw", "-r72", "-sOutputFile=" + ppm, pdf});
    // Waits up to 60 seconds for Ghostscript to finish.
    QVERIFY(ghostscript.waitForFinished(60000));
    QCOMPARE(ghostscript.exitCode(), 0);
    const QImage page(ppm);
    QVERIFY(!page.isNull());
    QCOMPARE(page.size(), QSize(595, 842));

    // A pixel counts as dark when its grey level is below 128.
    auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    QList<int> darkColumns;
    // Row 64 lies inside the code's height of 50 to 77 points, so the scan crosses every bar.
    for (int x = 0; x < page.width(); ++x)
        if (dark(x, 64)) darkColumns << x;
    QVERIFY2(darkColumns.size() >= 2 && darkColumns.size() <= 6,
             qPrintable(QString::number(darkColumns.size())));
    // The code starts at x = 50, so its first bar at 28.2 points lands at 78.2 and rounds to pixel
    // 78 or 79.
    QVERIFY(darkColumns.first() == 78 || darkColumns.first() == 79);
    // The last bar ends at 50 + 32.4 + 1.4 = 83.8, so its last dark column is between 82 and 84.
    QVERIFY(darkColumns.last() >= 82 && darkColumns.last() <= 84);
    const int bar = darkColumns.first();
    // The code spans 28 points from y = 50, so the bar is dark at 50 and 77 and light just outside
    // them.
    QVERIFY(dark(bar, 50));
    QVERIFY(dark(bar, 77));
    QVERIFY(!dark(bar, 49));
    QVERIFY(!dark(bar, 78));
    // Column 10 lies left of the code, 60 and 100 lie inside its 62-point box but away from its
    // bars, and 300 lies far to the right; none of them is ever dark.
    for (int y = 0; y < page.height(); ++y)
        for (int x : {10, 60, 100, 300})
            QVERIFY(!dark(x, y));
}

void TestWindowFiles::cancelledPrintWritesNothing()
{
    _f->typeAndDraw(1, QStringLiteral("3"));
    const QString pdf = _dir->filePath(QStringLiteral("never.pdf"));
    Prompts prompts = UnexpectedPrompts();
    // Returning false declines the print, after a PDF path has already been set.
    prompts.confirmPrint = [pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return false;
    };
    _f->window->setPrompts(prompts);
    _f->window->print();
    // A declined print does not even create the file.
    QVERIFY(!QFileInfo::exists(pdf));
}

void TestWindowFiles::printRefusesACodeLargerThanThePage_data()
{
    QTest::addColumn<CodeModel>("model");
    QTest::addColumn<QPageLayout>("page");
    QTest::addColumn<QString>("alert"); // empty: the code is printed

    // "3" at the defaults prints 62 x 28 points (21.9 x 9.9 mm), 100 mm high 62 x 283 points (99.8 mm).
    CodeModel small = InitialModel();
    small.parts[0] = "3";
    CodeModel high = small;
    high.heightText = "100";
    // Five parts of fifteen wide bars joined by four gaps: 373 modules of 1.7717 points at 125 %, and two
    // quiet zones of 10 mm: 717 points, 252.9 mm.
    CodeModel wide = small;
    // Five parts of 65534 at 125 % make a code 717 points wide.
    wide.parts = {"65534", "65534", "65534", "65534", "65534"};
    wide.magText = "125";

    // Pages in points without margins, so that the room for the code is the page less 50 points.
    auto page = [](int widthPt, int heightPt, QPageLayout::Orientation orientation) {
        // A custom page in points with no margins, so the room is each side less 50 points. For
        // example, 112 x 78 leaves 62 x 28, exactly the small code.
        return QPageLayout(QPageSize(QSizeF(widthPt, heightPt), QPageSize::Point), orientation, QMarginsF());
    };
    // A4 with the printer's margins of 10 points: 525 x 772 points of room (185.2 x 272.3 mm).
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10));

    QTest::newRow("fits A4") << small << a4 << QString();
    QTest::newRow("fits exactly") << small << page(112, 78, QPageLayout::Portrait) << QString();
    // A width of 111 leaves 61 points, which is 21.5 mm.
    QTest::newRow("one point too wide")
        << small << page(111, 78, QPageLayout::Portrait)
        << "The code is wider than the page: it is 21.9 mm wide, and the page has room for 21.5 mm. Nothing "
           "was printed.";
    // A height of 76 leaves 26 points, which is 9.2 mm.
    QTest::newRow("two points too tall")
        << small << page(112, 76, QPageLayout::Portrait)
        << "The code is taller than the page: it is 9.9 mm tall, and the page has room for 9.2 mm. Nothing "
           "was printed.";
    // 100 x 200 leaves 50 points (17.6 mm) across; turned to landscape it leaves 150 x 50, which
    // fits 62 x 28.
    QTest::newRow("too wide, fits landscape")
        << small << page(100, 200, QPageLayout::Portrait)
        << "The code is wider than the page: it is 21.9 mm wide, and the page has room for 17.6 mm. Nothing "
           "was printed. Choose landscape to print it.";
    // 200 x 400 in landscape leaves 350 x 150 (52.9 mm tall); portrait would leave 150 x 350,
    // enough for 62 x 283.
    QTest::newRow("too tall, fits portrait")
        << high << page(200, 400, QPageLayout::Landscape)
        << "The code is taller than the page: it is 99.8 mm tall, and the page has room for 52.9 mm. Nothing "
           "was printed. Choose portrait to print it.";
    // When both sides fail, one "larger" sentence gives both sizes, and no orientation is
    // suggested.
    QTest::newRow("too wide and too tall")
        << high << page(100, 200, QPageLayout::Portrait)
        << "The code is larger than the page: it is 21.9 mm by 99.8 mm, and the page has room for 17.6 mm by "
           "52.9 mm. Nothing was printed.";
    // Portrait A4 leaves 525 points across, less than 717; landscape leaves 772 x 525, which fits.
    QTest::newRow("A4, wider than portrait") << wide << a4
                                             << "The code is wider than the page: it is 252.9 mm wide, and "
                                                "the page has room for 185.2 mm. Nothing "
                                                "was printed. Choose landscape to print it.";
    QPageLayout a4Landscape = a4;
    a4Landscape.setOrientation(QPageLayout::Landscape);
    QTest::newRow("A4 landscape") << wide << a4Landscape << QString();
}

void TestWindowFiles::printRefusesACodeLargerThanThePage()
{
    QFETCH(CodeModel, model);
    QFETCH(QPageLayout, page);
    QFETCH(QString, alert);

    // setModel is used without drawing, so the print itself must draw the model.
    _f->window->setModel(model);
    const QString pdf = _dir->filePath(QStringLiteral("page.pdf"));
    Prompts prompts = UnexpectedPrompts();
    prompts.confirmPrint = [pdf, page](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // A layout the printer refuses makes the prompt return false, which cancels the print.
        return printer.setPageLayout(page);
    };
    _f->window->setPrompts(prompts);
    QSignalSpy alerted(_f->window.get(), &MainWindow::alerted);
    _f->window->print();

    QCOMPARE(_f->takeAlert(), alert);
    // A refusal raises exactly one alert; a print that fits raises none.
    QCOMPARE(alerted.count(), alert.isEmpty() ? 0 : 1);
    // Printed whole, or not at all: no page with a part of the code.
    if (alert.isEmpty())
        QVERIFY(IsWholePdf(pdf));
    else
        QVERIFY(!QFileInfo::exists(pdf));
}

void TestWindowFiles::printoutThatCannotBeMadeSaysWhy_data()
{
    // A path within the test's folder, which holds "notes.txt" and "folder.pdf", or an absolute one.
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("fileSizeLimit"); // bytes a file may grow to; 0 for no limit
    QTest::addColumn<QString>("alert");

    // Rows cover a missing parent folder, a file used as a folder, a folder at the target name, a
    // place that takes no new file, and a write cut off by the size limit.
    QTest::newRow("missing folder") << "nowhere/page.pdf" << qint64(0)
                                    << "The code could not be printed to “page.pdf”. The folder “nowhere” "
                                       "does not exist.";
    QTest::newRow("file as folder") << "notes.txt/page.pdf" << qint64(0)
                                    << "The code could not be printed to “page.pdf”. “notes.txt” is a file, "
                                       "not a folder.";
    QTest::newRow("folder in the way")
        << "folder.pdf" << qint64(0)
        << "The code could not be printed to “folder.pdf”. A folder of that name "
           "is in the way.";
    // A folder that looks writable, even to root, and takes no new file: the system says why.
    QTest::newRow("folder that takes no files")
        << "/proc/page.pdf" << qint64(0)
        << "The code could not be printed to “page.pdf”. The file could not be written (No such file or "
           "directory).";
    // Begun, and then cut off: the page reaches the file only in part.
    QTest::newRow("file size limit") << "page.pdf" << qint64(600)
                                     << "The code could not be printed to “page.pdf”. The file could not be "
                                        "written in full.";
}

void TestWindowFiles::printoutThatCannotBeMadeSaysWhy()
{
    QFETCH(QString, path);
    QFETCH(qint64, fileSizeLimit);
    QFETCH(QString, alert);

    // Creates folder.pdf and an empty notes.txt, which the rows use as obstacles.
    QVERIFY(QDir(_dir->path()).mkdir(QStringLiteral("folder.pdf")));
    QFile notes(_dir->filePath(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.close();

    _f->typeAndDraw(1, QStringLiteral("1234"));
    // QDir::filePath leaves an absolute path such as "/proc/page.pdf" as it is.
    const QString pdf = QDir(_dir->path()).filePath(path);
    Prompts prompts = UnexpectedPrompts();
    prompts.confirmPrint = [pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    _f->window->setPrompts(prompts);
    QSignalSpy alerted(_f->window.get(), &MainWindow::alerted);
    {
        // The optional applies a limit only when the row asks for one, and lifts it when the block
        // ends, before the checks.
        std::optional<FileSizeLimit> limit;
        if (fileSizeLimit > 0) limit.emplace(rlim_t(fileSizeLimit));
        _f->window->print();
    }
    QCOMPARE(alerted.count(), 1);
    QCOMPARE(_f->takeAlert(), alert);
    // Whatever the cause, no complete PDF may be left at the path.
    QVERIFY(!IsWholePdf(pdf));
}

QTEST_MAIN(TestWindowFiles)
#include "tst_window_files.moc"
