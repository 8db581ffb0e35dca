// The code dragged out of the code area and copied with Edit > Copy: a document file, PostScript data and a
// 300 dpi picture, each checked by reading it back, and by epstool and pngcheck where they are installed.

#include "document_fixtures.h"
#include "ui_test_support.h"

#include "documents/code_clippings.h"
#include "writers/eps/document_reader.h"
#include "output/formats.h"
#include "ui/code_canvas.h"
#include "ui/menu.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDrag>
#include <QFileInfo>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <set>

using namespace quillmark;
using namespace quillmark::uitest;

namespace {

const QString URI_LIST = QStringLiteral("text/uri-list");
const QString POSTSCRIPT = QStringLiteral("application/postscript");
const QString PNG = QStringLiteral("image/png");
constexpr int DOTS_PER_METRE_300_DPI = 11811; // 300 / 0.0254, rounded

// Runs `program`, giving its exit code and what it printed; -1 when it could not be run.
std::pair<int, QString> Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return {-1, {}};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

// The pixels of `length` millimetres at 300 dpi.
double PixelsAt300Dpi(const std::string& millimetres)
{
    return std::stod(millimetres) / 25.4 * 300;
}

std::set<QRgb> ColoursOf(const QImage& image)
{
    std::set<QRgb> colours;
    for (int x = 0; x < image.width(); ++x)
        colours.insert(image.pixel(x, image.height() / 2) | 0xFF000000u);
    return colours;
}

} // namespace

Q_DECLARE_METATYPE(quillmark::CodeModel)

class TestCodeClippings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clippingCarriesTheDocumentAndThePicture_data();
    void clippingCarriesTheDocumentAndThePicture();
    void clippingIsOfTheCodeAsTyped();
    void noClippingWithoutPartOne();
    void eachClippingKeepsItsOwnFile();
    void temporaryFilesGoWithTheWindow();
    void dragFromTheCodeAreaCarriesTheClipping();
    void copyWithoutAFieldCopiesTheCode();
    void copyKeyFollowsTheSelection();

private:
    // Checks the three forms in `data` against the window's code; the document file's path through `file`.
    void checkClipping(const QMimeData* data, QString* file = nullptr);

    std::unique_ptr<WindowFixture> _f;
    Menu* _menu = nullptr;
};

void TestCodeClippings::init()
{
    _f = std::make_unique<WindowFixture>();
    _menu = new Menu(_f->window.get(), {});
    _f->window->setMenuBar(_menu);
    QVERIFY(_f->showActive());
}

void TestCodeClippings::cleanup()
{
    _f.reset();
    QGuiApplication::clipboard()->clear();
}

void TestCodeClippings::checkClipping(const QMimeData* data, QString* file)
{
    QVERIFY(data);
    for (const QString& format : {URI_LIST, POSTSCRIPT, PNG})
        QVERIFY2(data->hasFormat(format), qPrintable(format));
    QVERIFY(data->hasImage());
    const CodeModel model = _f->window->model();

    // The document file, named as Save As names it, in a folder of the program's own under the temporary
    // folder, with the same bytes as the PostScript data.
    QCOMPARE(data->urls().size(), 1);
    QVERIFY(data->urls().first().isLocalFile());
    const QString path = data->urls().first().toLocalFile();
    const QFileInfo info(path);
    QVERIFY(info.isFile());
    QCOMPARE(info.fileName(), DocumentName(model));
    QVERIFY(info.canonicalFilePath().startsWith(QDir(QDir::tempPath()).canonicalPath() + QLatin1Char('/')));
    const QByteArray document = fixtures::ReadBytes(path);
    QCOMPARE(data->data(POSTSCRIPT), document);
    const DocumentRead read =
        ReadDocument(std::string_view(document.constData(), std::size_t(document.size())));
    QVERIFY2(read.model, read.problem.c_str());
    QVERIFY(read.changes.empty());
    QVERIFY(*read.model == model);
    const QString epstool = QStandardPaths::findExecutable(QStringLiteral("epstool"));
    if (!epstool.isEmpty()) {
        const auto [code, output] = Run(epstool, {QStringLiteral("--test-eps"), path});
        QVERIFY2(code == 0, qPrintable(output));
    }
    if (file) *file = path;

    // The picture: the code alone at 300 dpi, its resolution recorded, byte for byte the PNG File > Export
    // writes at 300 dpi.
    const OutputOptions at300{.dpi = CLIPPING_DPI};
    const std::string exported = WriteOutput(*FindFormat("png"), model, at300);
    QCOMPARE(data->data(PNG), QByteArray(exported.data(), qsizetype(exported.size())));
    const auto* frame = &*_f->child<CodeCanvas>("CodeCanvas")->frame();
    const QImage png = QImage::fromData(data->data(PNG), "PNG");
    QVERIFY(!png.isNull());
    QVERIFY(std::abs(png.width() - PixelsAt300Dpi(frame->widthLabel)) <= 1);
    QVERIFY(std::abs(png.height() - PixelsAt300Dpi(frame->heightLabel)) <= 1);
    QCOMPARE(png.dotsPerMeterX(), DOTS_PER_METRE_300_DPI);
    QCOMPARE(png.dotsPerMeterY(), DOTS_PER_METRE_300_DPI);
    const auto image = qvariant_cast<QImage>(data->imageData());
    QCOMPARE(image.size(), png.size());
    QCOMPARE(image.dotsPerMeterX(), DOTS_PER_METRE_300_DPI);
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32), png.convertToFormat(QImage::Format_RGB32));
    // White quiet zones and the parts' inks, nothing else.
    std::set<QRgb> expected{qRgb(255, 255, 255)};
    for (int k = 0; k < PART_COUNT; ++k)
        if (!model.parts[k].empty())
            expected.insert(qRgb(model.colours[k].red, model.colours[k].green, model.colours[k].blue));
    QVERIFY(ColoursOf(png) == expected);

    const QString pngcheck = QStandardPaths::findExecutable(QStringLiteral("pngcheck"));
    if (!pngcheck.isEmpty()) {
        QTemporaryDir dir;
        const QString pngPath = dir.filePath(QStringLiteral("code.png"));
        QVERIFY(fixtures::WriteBytes(pngPath, data->data(PNG)));
        const auto [code, output] = Run(pngcheck, {QStringLiteral("-v"), pngPath});
        QVERIFY2(code == 0, qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("%1 x %2 image").arg(png.width()).arg(png.height())),
                 qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("11811x11811 pixels/meter (300 dpi)")), qPrintable(output));
    }
}

void TestCodeClippings::clippingCarriesTheDocumentAndThePicture_data()
{
    QTest::addColumn<CodeModel>("model");
    QTest::newRow("one part, black") << fixtures::MakeModel({{"1234"}});
    CodeModel large = fixtures::MakeModel({{"65534", test::RED}, {"3", test::BLUE}, {"77", test::BLUE}});
    large.magText = "250";
    large.heightText = "40";
    large.guardBarText = "-35";
    large.marginText = "5";
    QTest::newRow("three parts, two inks, magnified") << large;
}

void TestCodeClippings::clippingCarriesTheDocumentAndThePicture()
{
    QFETCH(CodeModel, model);
    _f->window->setModel(model);
    const std::unique_ptr<QMimeData> data = _f->window->codeMimeData();
    checkClipping(data.get());
}

void TestCodeClippings::clippingIsOfTheCodeAsTyped()
{
    // Part 1 typed after the last drawing: the clipping draws it first, so the code area shows what leaves.
    _f->typeAndDraw(1, QStringLiteral("12"));
    QTest::keyClicks(_f->part(1), QStringLiteral("345"));
    QSignalSpy drawn(_f->window.get(), &MainWindow::codeDrawn);
    const std::unique_ptr<QMimeData> data = _f->window->codeMimeData();
    QCOMPARE(drawn.count(), 1);
    QCOMPARE(_f->window->drawnCode()->model().parts[0], std::string("12345"));
    checkClipping(data.get());
    if (QTest::currentTestFailed()) return;
    QCOMPARE(QFileInfo(data->urls().first().toLocalFile()).fileName(), QStringLiteral("QlMk,12345.eps"));
}

void TestCodeClippings::noClippingWithoutPartOne()
{
    QVERIFY(!_f->window->codeMimeData());
    // Nothing to drag from the blank code area either.
    QSignalSpy started(_f->child<CodeCanvas>("CodeCanvas"), &CodeCanvas::dragStarted);
    QWidget* area = _f->child<CodeCanvas>("CodeCanvas")->viewport();
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(40, 40));
    QTest::mouseMove(area, QPoint(80, 80));
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(80, 80));
    QCOMPARE(started.count(), 0);
}

void TestCodeClippings::eachClippingKeepsItsOwnFile()
{
    // The same code twice: a program still reading the first file never sees it replaced.
    _f->typeAndDraw(1, QStringLiteral("99"));
    const std::unique_ptr<QMimeData> first = _f->window->codeMimeData();
    const std::unique_ptr<QMimeData> second = _f->window->codeMimeData();
    const QString firstPath = first->urls().first().toLocalFile();
    const QString secondPath = second->urls().first().toLocalFile();
    QCOMPARE(QFileInfo(firstPath).fileName(), QFileInfo(secondPath).fileName());
    QVERIFY(firstPath != secondPath);
    QVERIFY(QFileInfo::exists(firstPath));
}

void TestCodeClippings::temporaryFilesGoWithTheWindow()
{
    _f->typeAndDraw(1, QStringLiteral("5"));
    const QString path = _f->window->codeMimeData()->urls().first().toLocalFile();
    QVERIFY(QFileInfo::exists(path));
    const QString folder = QFileInfo(QFileInfo(path).absolutePath()).absolutePath();
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(folder != QDir::tempPath());
    _f.reset();
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(folder));
}

void TestCodeClippings::dragFromTheCodeAreaCarriesTheClipping()
{
    _f->typeAndDraw(1, QStringLiteral("4321"));
    auto* canvas = _f->child<CodeCanvas>("CodeCanvas");
    QWidget* area = canvas->viewport();
    QSignalSpy started(canvas, &CodeCanvas::dragStarted);
    const QPoint from(60, 40);
    const int distance = QApplication::startDragDistance();

    QTest::mousePress(area, Qt::LeftButton, {}, from);
    QTest::mouseMove(area, from + QPoint(distance - 1, 0));
    QCOMPARE(started.count(), 0); // not yet far enough
    QTest::mouseMove(area, from + QPoint(distance, 0));
    QCOMPARE(started.count(), 1);
    QTest::mouseMove(area, from + QPoint(2 * distance, 0));
    QTest::mouseRelease(area, Qt::LeftButton, {}, from + QPoint(2 * distance, 0));
    QCOMPARE(started.count(), 1); // one drag per press

    // The drag itself: the platform ends it at once here, and its object is deleted only later.
    const QList<QDrag*> drags = canvas->findChildren<QDrag*>();
    QCOMPARE(drags.size(), 1);
    QVERIFY(drags.first()->supportedActions() & Qt::CopyAction);
    checkClipping(drags.first()->mimeData());
}

void TestCodeClippings::copyWithoutAFieldCopiesTheCode()
{
    _f->typeAndDraw(1, QStringLiteral("808"));
    _f->part(1)->clearFocus();
    QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    _menu->updateActions();
    QVERIFY(_menu->editCopy()->isEnabled());
    _menu->editCopy()->trigger();
    checkClipping(QGuiApplication::clipboard()->mimeData());
}

void TestCodeClippings::copyKeyFollowsTheSelection()
{
    _f->typeAndDraw(1, QStringLiteral("2024"));
    QLineEdit* height = _f->field("HeightText");
    height->setFocus();
    QTRY_VERIFY(height->hasFocus());

    // Text selected: the key copies it, as the field's own Copy does.
    height->selectAll();
    QTest::keySequence(height, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("10"));
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasFormat(POSTSCRIPT));
    _menu->editCopy()->trigger();
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasFormat(POSTSCRIPT));

    // Nothing selected: the key copies the code.
    height->deselect();
    QTest::keySequence(height, QKeySequence::Copy);
    checkClipping(QGuiApplication::clipboard()->mimeData());
    QCOMPARE(height->text(), QStringLiteral("10"));
}

QTEST_MAIN(TestCodeClippings)
#include "tst_code_clippings.moc"
