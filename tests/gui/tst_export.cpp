// File > Export: the export dialog, and the main window writing each format through it, with the dialogs
// answered by the test.

#include "ui_test_support.h"

#include "formats/bitmap.h"
#include "model/bar_geometry.h"
#include "ui/export_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace quillmark;
using namespace quillmark::uitest;

// Registers OutputOptions with Qt's metatype system so it can be a QTest data column and be read
// back with QFETCH in exportWritesEachFormat.
Q_DECLARE_METATYPE(quillmark::OutputOptions)

namespace {

// Collects a combo box's item texts in index order, so that a whole list can be checked in one
// QCOMPARE; an empty box gives an empty list.
QStringList ItemTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

} // namespace

// Each test runs against a fresh window fixture and a fresh temporary folder made in init. The
// export dialog and the file dialog are replaced by fixed answers set through answerExport, and
// any other prompt is left as UnexpectedPrompts gives it.
class TestExport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dialogStartsWithPdfXForFogra39();
    void dialogAsksOnlyWhatTheFormatNeeds_data();
    void dialogAsksOnlyWhatTheFormatNeeds();
    void dialogTakesATypedResolutionWithinItsLimits_data();
    void dialogTakesATypedResolutionWithinItsLimits();

    void exportWritesEachFormat_data();
    void exportWritesEachFormat();
    void anExportedPdfOpensToTheSameFields();
    void cancelledExportWritesNothing();
    void failedExportSaysWhy();

private:
    // Answers the export dialog with `format` and `options`, and the file dialog with `path`.
    void answerExport(std::string_view format, const OutputOptions& options, const QString& path,
                      QString* proposed = nullptr);

    // Rebuilt by init before every test and released in cleanup, so no window state passes from
    // one test to the next.
    std::unique_ptr<WindowFixture> _f;
    // Holds the folder every export writes into; the directory-listing checks rely on it starting
    // empty for each test.
    std::unique_ptr<QTemporaryDir> _dir;
};

// QVERIFY ends the test here if the temporary folder cannot be created or the window cannot be
// shown and made active.
void TestExport::init()
{
    _f = std::make_unique<WindowFixture>();
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
    QVERIFY(_f->showActive());
}

void TestExport::cleanup()
{
    // Takes any alert a test left pending before the window is destroyed; the returned text is
    // discarded.
    _f->takeAlert();
    _f.reset();
    _dir.reset();
}

void TestExport::answerExport(std::string_view format, const OutputOptions& options, const QString& path,
                              QString* proposed)
{
    // Only the two prompts an export uses are replaced, so a stray prompt of any other kind still
    // falls to UnexpectedPrompts.
    Prompts prompts = UnexpectedPrompts();
    const OutputFormat* chosen = FindFormat(format);
    // A format id that FindFormat does not know stops the test here, before the window's prompts
    // are changed.
    QVERIFY(chosen);
    // Both lambdas capture by value, so they stay usable after answerExport returns; the export
    // prompt hands back the same choice on every call.
    prompts.chooseExport = [chosen, options] { return std::optional<ExportChoice>({chosen, options}); };
    // Records the file name the window proposes, when a place for it is given, and answers with
    // `path`; an empty `path` is how cancelledExportWritesNothing answers a cancelled file dialog.
    prompts.exportFileName = [path, proposed](const QString& name, const FileType&) {
        if (proposed) *proposed = name;
        return path;
    };
    _f->window->setPrompts(prompts);
}

// Checks the dialog as it opens, with no input: five formats in this order, four resolutions with
// 1200 current, six output conditions, and a choice of PDF/X (not plain PDF) for FOGRA39.
void TestExport::dialogStartsWithPdfXForFogra39()
{
    ExportDialog dialog;
    auto* format = dialog.findChild<QComboBox*>(QStringLiteral("ExportFormat"));
    auto* resolution = dialog.findChild<QComboBox*>(QStringLiteral("ExportResolution"));
    auto* condition = dialog.findChild<QComboBox*>(QStringLiteral("ExportCondition"));
    // All three boxes must be found by object name; a null one would be dereferenced below.
    QVERIFY(format && resolution && condition);
    QCOMPARE(ItemTexts(format), (QStringList{"PDF/X-1a (print, CMYK)", "PDF (CMYK)", "SVG (screen colours)",
                                             "PNG (screen colours)", "TIFF (CMYK)"}));
    QCOMPARE(ItemTexts(resolution), (QStringList{"300", "600", "1200", "2400"}));
    QCOMPARE(resolution->currentText(), QStringLiteral("1200"));
    QCOMPARE(condition->count(), 6);

    const std::optional<ExportChoice> choice = dialog.choice();
    QVERIFY(choice);
    QCOMPARE(choice->format->id, std::string_view("pdf"));
    QVERIFY(!choice->options.plainPdf);
    QCOMPARE(choice->options.outputCondition, std::string("FOGRA39"));

    // The condition is read back through choice() rather than the box's text: index 3 must give
    // GRACoL2013.
    condition->setCurrentIndex(3);
    QCOMPARE(dialog.choice()->options.outputCondition, std::string("GRACoL2013"));
}

// One row per entry of the format box, by index. The two PDF rows share the id "pdf" and differ
// only in plainPdf; only PDF/X asks for a condition, and only PNG and TIFF ask for a resolution.
void TestExport::dialogAsksOnlyWhatTheFormatNeeds_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("plainPdf");
    QTest::addColumn<bool>("asksResolution");
    QTest::addColumn<bool>("asksCondition");
    QTest::newRow("PDF/X") << 0 << "pdf" << false << false << true;
    QTest::newRow("PDF") << 1 << "pdf" << true << false << false;
    QTest::newRow("SVG") << 2 << "svg" << false << false << false;
    QTest::newRow("PNG") << 3 << "png" << false << true << false;
    QTest::newRow("TIFF") << 4 << "tiff" << false << true << false;
}

void TestExport::dialogAsksOnlyWhatTheFormatNeeds()
{
    QFETCH(int, row);
    QFETCH(QString, format);
    QFETCH(bool, plainPdf);
    QFETCH(bool, asksResolution);
    QFETCH(bool, asksCondition);
    ExportDialog dialog;
    dialog.findChild<QComboBox*>(QStringLiteral("ExportFormat"))->setCurrentIndex(row);
    QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("ExportResolution"))->isEnabled(), asksResolution);
    QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("ExportCondition"))->isEnabled(), asksCondition);
    const std::optional<ExportChoice> choice = dialog.choice();
    QVERIFY(choice);
    QCOMPARE(QString::fromUtf8(choice->format->id), format);
    QCOMPARE(choice->options.plainPdf, plainPdf);
}

// A dpi of 0 marks a refused entry. The rows show that typed values outside the offered list
// (1016) are taken, that 200 and 9600 are inside the range, and that 150 and an empty field are
// refused.
void TestExport::dialogTakesATypedResolutionWithinItsLimits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("dpi"); // 0: refused
    QTest::newRow("one offered") << "600" << 600.0;
    QTest::newRow("typed") << "1016" << 1016.0;
    QTest::newRow("lowest") << "200" << 200.0;
    QTest::newRow("highest") << "9600" << 9600.0;
    QTest::newRow("too low") << "150" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
}

void TestExport::dialogTakesATypedResolutionWithinItsLimits()
{
    QFETCH(QString, typed);
    QFETCH(double, dpi);
    ExportDialog dialog;
    // The dialog is shown and exposed so that the key clicks below reach a visible line edit.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Index 3 is PNG, one of the formats that enables the resolution box.
    dialog.findChild<QComboBox*>(QStringLiteral("ExportFormat"))->setCurrentIndex(3); // PNG
    QLineEdit* field = dialog.findChild<QComboBox*>(QStringLiteral("ExportResolution"))->lineEdit();
    // Selecting all and deleting empties the field, so the typed text replaces the preset 1200
    // instead of being added to it.
    field->selectAll();
    field->del();
    QTest::keyClicks(field, typed);
    QPushButton* exportButton = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QCOMPARE(exportButton->text(), QStringLiteral("Export..."));
    // The OK button, labelled "Export...", and choice() follow the same rule: for "1016" both
    // accept and dpi is 1016.0; for "150" both refuse.
    QCOMPARE(exportButton->isEnabled(), dpi > 0);
    const std::optional<ExportChoice> choice = dialog.choice();
    QCOMPARE(choice.has_value(), dpi > 0);
    if (choice) QCOMPARE(choice->options.dpi, dpi);
}

// Each row gives the options, the file name the window is expected to propose once parts 1 and 2
// hold "12" and "345", and the leading bytes that mark the written format.
void TestExport::exportWritesEachFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<OutputOptions>("options");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("PDF/X") << "pdf" << OutputOptions{.outputCondition = "FOGRA52"} << "QlMk,12-345.pdf"
                           << QByteArray("%PDF-1.3\n");
    QTest::newRow("PDF") << "pdf" << OutputOptions{.plainPdf = true} << "QlMk,12-345.pdf"
                         << QByteArray("%PDF-1.3\n");
    QTest::newRow("SVG") << "svg" << OutputOptions{} << "QlMk,12-345.svg" << QByteArray("<?xml");
    QTest::newRow("PNG") << "png" << OutputOptions{.dpi = 600} << "QlMk,12-345.png"
                         << QByteArray("\x89PNG\r\n\x1A\n");
    // TIFF is proposed with the ".tif" suffix. The explicit length 4 keeps the final zero byte,
    // which building from a plain C string would drop.
    QTest::newRow("TIFF") << "tiff" << OutputOptions{.dpi = 300} << "QlMk,12-345.tif"
                          << QByteArray("II*\0", 4);
}

void TestExport::exportWritesEachFormat()
{
    QFETCH(QString, format);
    QFETCH(OutputOptions, options);
    QFETCH(QString, proposed);
    QFETCH(QByteArray, start);
    _f->typeAndDraw(1, QStringLiteral("12"));
    _f->typeAndDraw(2, QStringLiteral("345"));
    // The answer uses the proposed name inside the temporary folder, so the listing below can
    // expect exactly that one file.
    const QString path = _dir->filePath(proposed);
    QString offered;
    answerExport(format.toStdString(), options, path, &offered);

    QVERIFY(_f->window->exportCode());
    QCOMPARE(_f->takeAlert(), QString());
    QCOMPARE(offered, proposed);
    const QByteArray bytes = ReadAll(path);
    // On a mismatch the failure message shows the first 16 bytes written, in hex.
    QVERIFY2(bytes.startsWith(start), bytes.left(16).toHex().constData());
    // Exactly one file, under the proposed name: a writer that goes through a temporary file must
    // have renamed or removed it.
    QVERIFY(QDir(_dir->path()).entryList(QDir::Files) == QStringList{proposed}); // no temporary file left

    // Only PDF/X output carries the /GTS_PDFXVersion key; plain PDF must not.
    if (format == QLatin1String("pdf")) QCOMPARE(bytes.contains("/GTS_PDFXVersion"), !options.plainPdf);
    if (format == QLatin1String("png")) {
        // Qt's own reader: the code's size at 600 dpi and the resolution in dots per metre.
        const QImage image(path);
        QVERIFY(!image.isNull());
        const BarGeometry& geometry = _f->window->drawnCode()->geometry;
        // Width and height come from the drawn geometry's program size through PixelEdge at 600
        // dpi, the same resolution the row asked for.
        QCOMPARE(image.width(), int(PixelEdge(geometry.program.width, 600)));
        QCOMPARE(image.height(), int(PixelEdge(geometry.program.height, 600)));
        // 600 dpi in dots per metre: 600 / 0.0254 = 23622.05, stored as the whole number 23622.
        QCOMPARE(image.dotsPerMeterX(), 23622);
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
        // The corner pixel must be white, and the pixel at the left edge of the first bar, halfway
        // down, black.
        QCOMPARE(image.pixelColor(int(PixelEdge(geometry.bars[0].left, 600)), image.height() / 2),
                 QColor(Qt::black));
    }
}

// Exports a five-part model to PDF, puts the window back to the initial model, then loads the PDF:
// the same model and field texts must come back, so the PDF carries what is needed to reopen it.
void TestExport::anExportedPdfOpensToTheSameFields()
{
    const CodeModel model = FivePartsInFiveColours();
    _f->window->setModel(model);
    const QString path = _dir->filePath(QStringLiteral("code.pdf"));
    answerExport("pdf", OutputOptions{}, path);
    QVERIFY(_f->window->exportCode());

    // The reset and redraw make sure the equality after loading cannot pass because of state left
    // from before the export.
    _f->window->setModel(InitialModel());
    _f->window->DrawTheCode();
    QVERIFY(_f->window->loadFile(path));
    QCOMPARE(_f->takeAlert(), QString());
    QCOMPARE(_f->window->model(), model);
    QCOMPARE(_f->part(5)->text(), QStringLiteral("017"));
    QCOMPARE(_f->field(QStringLiteral("GuardBarText"))->text(), QStringLiteral("-15"));
}

// Two kinds of cancel are tried in turn: the export dialog giving no choice, then the file dialog
// giving an empty name. Each makes exportCode return false, writes nothing and raises no alert.
void TestExport::cancelledExportWritesNothing()
{
    _f->typeAndDraw(1, QStringLiteral("12"));
    Prompts prompts = UnexpectedPrompts();
    prompts.chooseExport = [] { return std::optional<ExportChoice>(); };
    _f->window->setPrompts(prompts);
    QVERIFY(!_f->window->exportCode());

    answerExport("svg", OutputOptions{}, QString()); // the file dialog cancelled
    QVERIFY(!_f->window->exportCode());
    QVERIFY(QDir(_dir->path()).isEmpty());
    QCOMPARE(_f->takeAlert(), QString());
}

// A missing folder must give an alert that names both the file and the folder. A resolution of 72
// dpi, below what the dialog accepts, is passed in directly; the writer refuses it with a general
// message and leaves no file behind.
void TestExport::failedExportSaysWhy()
{
    _f->typeAndDraw(1, QStringLiteral("12"));

    answerExport("png", OutputOptions{.dpi = 600}, _dir->filePath(QStringLiteral("missing/code.png")));
    QVERIFY(!_f->window->exportCode());
    QCOMPARE(_f->takeAlert(),
             QStringLiteral("“code.png” could not be saved. The folder “missing” does not exist."));

    // A resolution the dialog would not take, handed over all the same: the writer refuses it.
    const QString path = _dir->filePath(QStringLiteral("code.tif"));
    answerExport("tiff", OutputOptions{.dpi = 72}, path);
    QVERIFY(!_f->window->exportCode());
    QVERIFY(_f->takeAlert().startsWith(QStringLiteral("The code could not be exported: ")));
    QVERIFY(!QFile::exists(path));
}

// QTEST_MAIN builds the application and runs each private slot; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestExport)
#include "tst_export.moc"
