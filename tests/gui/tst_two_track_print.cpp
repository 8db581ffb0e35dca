// The printout and the pictures of Qt of a two-track code: each bar on its track, on a page of pixels at
// any resolution and in the PDF a printer is given, which Ghostscript draws.
#include "document_fixtures.h"
#include "documents/picture_image.h"
#include "documents/printing.h"
#include "model/picture.h"
#include "output/make.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

using namespace quillmark;
using namespace quillmark::fixtures;

namespace {

// 2718281 is LLUFUUFULFUUFU: bars on the lower track, the upper track and both.
CodeModel TwoTrack(const char* value = "2718281", const char* height = "10")
{
    CodeModel model = MakeModel({{value}});
    model.heightText = height;
    model.type = CodeType::TwoTrack;
    return model;
}

// Whether the page's pixel at (x, y) is inked.
using Inked = std::function<bool(int x, int y)>;

// The page drawn at `pixelsPerPoint`, the code's corner at (50, 50) points: in the middle of each bar's
// column, the middle row of the upper track is inked exactly where the bar stands on it, and the middle row
// of the lower track likewise.
void CheckTracks(const Inked& inked, const DrawnCode& code, double pixelsPerPoint)
{
    const std::optional<PrintedCode> printed = RenderPrintedCode(code);
    QVERIFY(printed);
    const BarGeometry& g = code.geometry;
    // The rendering's box is drawn into the printed size, each side truncated to whole points.
    const double across = printed->targetPt.width() / g.width;
    const double down = printed->targetPt.height() / g.height;
    const int upper = static_cast<int>((PRINT_TOP_PT + g.height / 4 * down) * pixelsPerPoint);
    const int lower = static_cast<int>((PRINT_TOP_PT + g.height * 3 / 4 * down) * pixelsPerPoint);
    for (std::size_t i = 0; i < g.bars.size(); ++i) {
        const quillmark::Bar& bar = g.bars[i];
        const int x =
            static_cast<int>((PRINT_LEFT_PT + (bar.left + bar.width / 2) * across) * pixelsPerPoint);
        const bool onLower = bar.bottom == 0;
        const bool onUpper = bar.bottom + bar.height == g.height;
        QVERIFY2(inked(x, lower) == onLower, qPrintable(QStringLiteral("bar %1, lower track").arg(i + 1)));
        QVERIFY2(inked(x, upper) == onUpper, qPrintable(QStringLiteral("bar %1, upper track").arg(i + 1)));
    }
}

Inked InkedOn(const QImage& page)
{
    return [page](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
}

QImage PrintedPage(const DrawnCode& code, int dotsPerInch)
{
    QImage page(612 * dotsPerInch / 72, 792 * dotsPerInch / 72, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.scale(dotsPerInch / 72.0, dotsPerInch / 72.0);
    if (const std::optional<PrintedCode> printed = RenderPrintedCode(code))
        DrawPrintedCode(painter, *printed);
    painter.end();
    return page;
}

} // namespace

class tst_TwoTrackPrint : public QObject {
    Q_OBJECT

private slots:
    void pageOfPixels_data();
    void pageOfPixels();
    void printedPdf();
    void picturesOfSeveralBands();
};

void tst_TwoTrackPrint::pageOfPixels_data()
{
    QTest::addColumn<int>("dotsPerInch");
    QTest::addColumn<QString>("height");
    // Fewer page pixels than the rendering's (reduced first), as many, and more (replicated).
    QTest::newRow("72 dpi") << 72 << QStringLiteral("10");
    QTest::newRow("300 dpi, 7.3 mm") << 300 << QStringLiteral("7.3");
    QTest::newRow("360 dpi") << 360 << QStringLiteral("10");
    QTest::newRow("720 dpi, 12.7 mm") << 720 << QStringLiteral("12.7");
}

void tst_TwoTrackPrint::pageOfPixels()
{
    QFETCH(int, dotsPerInch);
    QFETCH(QString, height);
    const DrawnCode code = DrawCode(TwoTrack("2718281", qPrintable(height)));
    QCOMPARE(code.code.type, CodeType::TwoTrack);
    CheckTracks(InkedOn(PrintedPage(code, dotsPerInch)), code, dotsPerInch / 72.0);
}

// A printer is given the rendering's own pixels: Ghostscript draws the PDF with each bar on its track.
void tst_TwoTrackPrint::printedPdf()
{
    const QString gs = QStandardPaths::findExecutable(QStringLiteral("gs"));
    if (gs.isEmpty()) QSKIP("Ghostscript (gs) is needed to draw the printed PDF");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    const QString png = dir.filePath(QStringLiteral("page.png"));
    const DrawnCode code = DrawCode(TwoTrack());
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setResolution(1200);
        printer.setFullPage(true);
        QPainter painter;
        QVERIFY(painter.begin(&printer));
        painter.scale(printer.resolution() / 72.0, printer.resolution() / 72.0);
        const std::optional<PrintedCode> printed = RenderPrintedCode(code);
        QVERIFY(printed);
        DrawPrintedCode(painter, *printed);
        QVERIFY(painter.end());
    }
    QProcess process;
    process.start(gs, {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                       QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=pnggray"),
                       QStringLiteral("-r144"), QStringLiteral("-sOutputFile=") + png, pdf});
    QVERIFY(process.waitForFinished(60000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    const QImage page(png);
    QVERIFY(!page.isNull());
    CheckTracks(InkedOn(page), code, 2);
}

// ToQImage gives every row of every band; RowImage, which the printout takes, gives every row too when the
// bands differ, and one row when there is one band.
void tst_TwoTrackPrint::picturesOfSeveralBands()
{
    Picture picture(6, 5);
    picture.fillRect(0, 2, 0, 2, Pixel::FromRgb(BLACK));
    picture.fillRect(3, 2, 2, 5, Pixel::FromRgb({255, 0, 0}));
    picture.fillColumns(5, 1, Pixel::FromRgb(BLACK));
    QCOMPARE(picture.bands().size(), std::size_t{2});
    for (const QImage& image : {ToQImage(picture), RowImage(picture)}) {
        QCOMPARE(image.size(), QSize(6, 5));
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x) {
                const Rgb c = picture.pixel(x, y).ToRgb();
                QCOMPARE(image.pixel(x, y), qRgb(c.red, c.green, c.blue));
            }
    }
    Picture one(4, 3);
    one.fillColumns(1, 1, Pixel::FromRgb(BLACK));
    QCOMPARE(RowImage(one).size(), QSize(4, 1));
}

QTEST_MAIN(tst_TwoTrackPrint)
#include "tst_two_track_print.moc"
