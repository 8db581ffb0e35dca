// Printing: the code at (50, 50) points at its printed size, and the picture adapters behind it.

#include "document_fixtures.h"
#include "documents/picture_image.h"
#include "documents/printing.h"
#include "model/picture.h"
#include "output/make.h"
#include "render/draw_main.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>
#include <utility>

using namespace quillmark;
using namespace quillmark::fixtures;

namespace {

// What the print command draws on each page for `code`: nothing for a code without width.
void PrintCode(QPainter& painter, const DrawnCode& code)
{
    if (const std::optional<PrintedCode> printed = RenderPrintedCode(code))
        DrawPrintedCode(painter, *printed);
}

const QColor PAGE(200, 0, 200); // no code prints in it, so the code's white quiet zones show on it

// The page as a 72 dpi image: one pixel is one point.
QImage Page(int dotsPerInch = 72)
{
    QImage page(612 * dotsPerInch / 72, 792 * dotsPerInch / 72, QImage::Format_RGB32);
    page.fill(PAGE);
    page.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    page.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    return page;
}

QImage Print(CodeModel model, int dotsPerInch = 72)
{
    QImage page = Page(dotsPerInch);
    QPainter painter(&page);
    painter.scale(dotsPerInch / 72.0, dotsPerInch / 72.0);
    PrintCode(painter, DrawCode(model));
    painter.end();
    return page;
}

// The smallest rectangle holding every pixel that is not the page's colour.
QRect Printed(const QImage& page)
{
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
            if (line[x] != PAGE.rgb()) box |= QRect(x, y, 1, 1);
    }
    return box;
}

// Prints `model` into a PDF file at `dotsPerInch`, as the Print command does on a printer.
bool PrintToPdf(const QString& pdf, const CodeModel& model, int dotsPerInch)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setResolution(dotsPerInch);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.scale(printer.resolution() / 72.0, printer.resolution() / 72.0);
    PrintCode(painter, DrawCode(model));
    return painter.end();
}

// Runs `program` and gives its standard output, or nothing when it fails.
std::optional<QByteArray> Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

} // namespace

Q_DECLARE_METATYPE(quillmark::CodeModel)

class tst_PrintCode : public QObject {
    Q_OBJECT

private slots:
    void printedSize_data();
    void printedSize();
    void downscaleAverages();
    void printerResolutionKeepsEdgesSharp();
    void nothingToPrint();
    void pdfHoldsOnlyTheCodesColours_data();
    void pdfHoldsOnlyTheCodesColours();
    void toQImage();
    void rowImage();
};

void tst_PrintCode::printedSize_data()
{
    QTest::addColumn<CodeModel>("model");
    QTest::addColumn<QSize>("sizePt");

    // 311.81 x 141.73 pixels at five per point.
    QTest::newRow("3 in black") << MakeModel({{"3"}}) << QSize(62, 28);
    // One colour-change gap of a narrow bar: 75.12 points wide.
    QTest::newRow("3 black, 4 red") << MakeModel({{"3"}, {"4", {255, 0, 0}}}) << QSize(75, 28);
    QTest::newRow("3 and 4, both black") << MakeModel({{"3"}, {"4"}}) << QSize(73, 28);
    CodeModel large = MakeModel({{"3"}});
    large.magText = "200";
    large.heightText = "20";
    // Two narrow bars and a gap, 4 modules magnified to 8, and two quiet zones of 10 mm (40 modules, not
    // magnified): 48 x 1.417 = 68.03 points wide; 20 mm = 56.69 points high.
    QTest::newRow("magnification 200, height 20") << large << QSize(68, 56);
}

void tst_PrintCode::printedSize()
{
    QFETCH(CodeModel, model);
    QFETCH(QSize, sizePt);

    CodeModel defaults;
    SetInitialState(defaults);
    const QImage page = Print(model);
    QCOMPARE(Printed(page), QRect(QPoint(PRINT_LEFT_PT, PRINT_TOP_PT), sizePt));
    QCOMPARE(QPoint(PRINT_LEFT_PT, PRINT_TOP_PT), QPoint(50, 50));
    // The rendering behind the printout is the one at five pixels per point.
    const Rendering rendering = DrawMain(DrawCode(model).code, 5);
    QCOMPARE(int(rendering.geometry.width / 5), sizePt.width());
    QCOMPARE(int(rendering.geometry.height / 5), sizePt.height());
}

void tst_PrintCode::downscaleAverages()
{
    // At five pixels per point the two bars of 3 cover the pixels [141, 148) and [162, 169) of a rendering
    // 311 pixels wide, drawn into 62 points. Each page pixel x covers [x * r, (x + 1) * r) with r = 311 / 62
    // and is as dark as the share of bar in it.
    CodeModel defaults;
    SetInitialState(defaults);
    const QImage page = Print(MakeModel({{"3"}}));

    const double r = 311.0 / 62;
    auto barShare = [r](int x) {
        double covered = 0;
        for (const auto& [left, right] : {std::pair{141.0, 148.0}, {162.0, 169.0}})
            covered += std::max(0.0, std::min(right, (x + 1) * r) - std::max(left, x * r));
        return covered / r;
    };
    for (int row = 50; row < 50 + 28; ++row) {
        for (int x = 0; x < 62; ++x) {
            const int expected = qRound(255 * (1 - barShare(x)));
            const QRgb pixel = page.pixel(50 + x, row);
            QVERIFY2(qAbs(qRed(pixel) - expected) <= 3 && qRed(pixel) == qGreen(pixel) &&
                         qRed(pixel) == qBlue(pixel),
                     qPrintable(QStringLiteral("x %1: %2, not %3").arg(x).arg(qRed(pixel)).arg(expected)));
        }
    }
    // Grey, not black: the page pixels partly covered by a bar.
    QVERIFY(qRed(page.pixel(50 + 28, 60)) > 0 && qRed(page.pixel(50 + 29, 60)) < 255);
}

void tst_PrintCode::printerResolutionKeepsEdgesSharp()
{
    // At 720 dpi the page has ten pixels per point, more than the rendering's five: the box lands at
    // (500, 500), 620 x 280, and every bar pixel is pure black or white, as the rendering's pixels are.
    CodeModel defaults;
    SetInitialState(defaults);
    const QImage page = Print(MakeModel({{"3"}}), 720);
    QCOMPARE(Printed(page), QRect(500, 500, 620, 280));
    int black = 0;
    for (int x = 500; x < 1120; ++x) {
        const QRgb pixel = page.pixel(x, 600);
        QVERIFY(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255));
        black += pixel == qRgb(0, 0, 0);
    }
    // Two bars of 7 rendering pixels, each about two page pixels wide (311 pixels spread over 620).
    QVERIFY2(qAbs(black - 2 * 7 * 2) <= 2, qPrintable(QString::number(black)));
}

void tst_PrintCode::nothingToPrint()
{
    // No part and no dimensions, as after opening a document without settings: no picture, nothing drawn.
    // The field rules keep this from a drawing; the printout draws nothing all the same.
    CodeModel start;
    SetInitialState(start);
    DrawnCode unruled;
    QImage page = Page(72);
    QPainter painter(&page);
    PrintCode(painter, unruled);
    painter.end();
    QVERIFY(Printed(page).isNull());
}

void tst_PrintCode::pdfHoldsOnlyTheCodesColours_data()
{
    QTest::addColumn<CodeModel>("model");
    QTest::addColumn<int>("dotsPerInch");

    // Colours of full and empty channels only, which the rendering's five bits a channel hold exactly.
    const Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, cyan{0, 255, 255}, magenta{255, 0, 255},
        yellow{255, 255, 0};
    QTest::newRow("red beside white") << MakeModel({{"1234", red}}) << 1200;
    QTest::newRow("black") << MakeModel({{"65534"}}) << 1200;
    QTest::newRow("red, green, blue") << MakeModel({{"100", red}, {"12", green}, {"4", blue}}) << 1200;
    QTest::newRow("cyan, magenta, yellow, black")
        << MakeModel({{"3", cyan}, {"4", magenta}, {"5", yellow}, {"6"}}) << 1200;
    // Fewer printer dots than rendering pixels (4.2 a point): still the rendering's own colours, no blends.
    QTest::newRow("red, green, blue at 300 dpi")
        << MakeModel({{"100", red}, {"12", green}, {"4", blue}}) << 300;
}

void tst_PrintCode::pdfHoldsOnlyTheCodesColours()
{
    QFETCH(CodeModel, model);
    QFETCH(int, dotsPerInch);
    const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    if (pdfimages.isEmpty()) QSKIP("pdfimages (poppler-utils) is needed to read the printed PDF");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    CodeModel defaults;
    SetInitialState(defaults);
    QVERIFY(PrintToPdf(pdf, model, dotsPerInch));

    // The listing: a header of two lines, then one line per image, its encoding in the ninth column.
    const std::optional<QByteArray> list = Run(pdfimages, {QStringLiteral("-list"), pdf});
    QVERIFY(list);
    const QList<QByteArray> listing = list->trimmed().split('\n');
    QVERIFY2(listing.size() >= 3, listing.join('\n').constData());
    for (const QByteArray& line : listing.mid(2)) {
        const QList<QByteArray> columns = line.simplified().split(' ');
        QVERIFY2(columns.size() > 8 && columns[2] == "image", line.constData());
        QVERIFY2(columns[8] != "jpeg" && columns[8] != "jpx", line.constData());
    }

    // Every pixel of every embedded image is white or a part's colour, and every part's colour is there.
    QSet<QRgb> allowed{qRgb(255, 255, 255)};
    QSet<QRgb> parts;
    for (std::size_t k = 0; k < model.parts.size(); ++k) {
        if (model.parts[k].empty()) continue;
        const Rgb colour = model.colours[k];
        parts << qRgb(colour.red, colour.green, colour.blue);
    }
    allowed += parts;
    QVERIFY(Run(pdfimages, {QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("image"))}));
    const QStringList images = QDir(dir.path()).entryList({QStringLiteral("image-*.png")});
    QCOMPARE(images.size(), listing.size() - 2);
    QSet<QRgb> seen;
    for (const QString& name : images) {
        const QImage image = QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!image.isNull());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                QVERIFY2(allowed.contains(pixel), qPrintable(QStringLiteral("%1 at (%2, %3) of %4")
                                                                 .arg(QColor(pixel).name())
                                                                 .arg(x)
                                                                 .arg(y)
                                                                 .arg(name)));
                seen << pixel;
            }
    }
    QVERIFY(seen.contains(parts));
}

void tst_PrintCode::toQImage()
{
    Picture picture(5, 3);
    picture.fillColumns(1, 2, Pixel::FromRgb({255, 0, 0}));
    picture.fillColumns(4, 1, Pixel::FromRgb({0, 0, 0}));
    const QImage image = ToQImage(picture);
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(5, 3));
    const QRgb expected[5] = {qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(255, 255, 255),
                              qRgb(0, 0, 0)};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            QCOMPARE(image.pixel(x, y), expected[x]);
    // 5 bits a channel: 8 widens to 8 + 8 / 32 = 8, 200 to 200 + 200 / 32 = 206 (top bits repeated).
    Picture odd(1, 1);
    odd.fillColumns(0, 1, Pixel::FromRgb({8, 200, 255}));
    QCOMPARE(ToQImage(odd).pixel(0, 0), qRgb(8, 206, 255));
    QVERIFY(ToQImage(Picture(0, 0)).isNull());
}

void tst_PrintCode::rowImage()
{
    Picture picture(4, 700);
    picture.fillColumns(2, 1, Pixel::FromRgb({0, 0, 255}));
    const QImage row = RowImage(picture);
    QCOMPARE(row.format(), QImage::Format_RGB32);
    QCOMPARE(row.size(), QSize(4, 1));
    QCOMPARE(row.pixel(1, 0), qRgb(255, 255, 255));
    QCOMPARE(row.pixel(2, 0), qRgb(0, 0, 255));
    QVERIFY(RowImage(Picture(3, 0)).isNull());
}

QTEST_MAIN(tst_PrintCode)
#include "tst_print_code.moc"
