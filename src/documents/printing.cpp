#include "documents/printing.h"

#include "documents/document_file.h"
#include "documents/picture_image.h"
#include "model/numbers.h"
#include "model/units.h"
#include "output/make.h"
#include "render/draw_main.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace quillmark {

namespace {

// The PDF writer ends every file with this line: a file without it was cut off.
constexpr QByteArrayView PDF_END = "%%EOF";

QString Millimetres(qreal points)
{
    return QCoreApplication::translate("quillmark::Printing", "%1 mm").arg(points * 25.4 / 72, 0, 'f', 1);
}

bool Holds(const QRectF& printableArea, const QRect& codePt)
{
    return codePt.x() + codePt.width() <= printableArea.width() &&
           codePt.y() + codePt.height() <= printableArea.height();
}

QString NotPrintedTo(const QString& path, const QString& why)
{
    return QCoreApplication::translate("quillmark::Printing", "The code could not be printed to “%1”. %2")
        .arg(QFileInfo(QDir::cleanPath(path)).fileName(), why);
}

} // namespace

std::optional<PrintedCode> RenderPrintedCode(const DrawnCode& code)
{
    // The rendering the drawing already made at RENDER_SCALE: the printout draws nothing again.
    const Rendering& rendering = code.rendering;
    const std::optional<Picture>& picture = rendering.picture;
    if (!picture) return std::nullopt;
    const double codeWidth = rendering.geometry.width;
    const double codeHeight = rendering.geometry.height;

    // The whole rendering, (0, 0, theCodeWidth, theHeight) truncated, into its printed size in points, each
    // quotient truncated on its own.
    const QRect target(PRINT_LEFT_PT, PRINT_TOP_PT, TruncToInt32(codeWidth / RENDER_SCALE),
                       TruncToInt32(codeHeight / RENDER_SCALE));
    const int sourceWidth = std::min(TruncToInt32(codeWidth), picture->width());
    if (target.isEmpty() || sourceWidth <= 0) return std::nullopt;

    // Every row of a one-track code's rendering is the same row, so one row stretched to the height draws it
    // all; the tracks of a two-track code are drawn from every row of the rendering.
    const QImage image = RowImage(*picture);
    return PrintedCode{image, QRect(0, 0, sourceWidth, image.height()), target};
}

void DrawPrintedCode(QPainter& painter, const PrintedCode& code)
{
    QImage image = code.image;
    QRect source = code.sourcePx;

    // A printer (or a PDF file) is handed the rendering whole and without lossy compression, whatever its
    // resolution: a mean of two colours, or a JPEG halo at a bar edge, is an ink the code does not have.
    // Only where the page is itself a picture with fewer pixels than the rendering (a screen, a 72 dpi image)
    // is the image first reduced to the page's pixels, each the mean of the rendering's pixels it covers, as
    // on screen. Either way it is then only replicated, never filtered again, so the bar edges stay as they
    // are and nothing bleeds past the code's box.
    const bool pageIsPixels = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    const QRectF device = painter.combinedTransform().mapRect(QRectF(code.targetPt));
    if (pageIsPixels && device.width() < source.width()) {
        // A single row stays a single row, stretched to the height below; the rows of a code of several
        // bands are reduced too.
        const int height = source.height() == 1 ? 1 : qMax(1, qMin(source.height(), qRound(device.height())));
        image = image.copy(source).scaled(qMax(1, qRound(device.width())), height, Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation);
        source = image.rect();
    }

    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(code.targetPt, image, source);
    painter.restore();
}

QString WhyNotOnPage(const QRect& codePt, const QPageLayout& page)
{
    const QRectF area = page.paintRect(QPageLayout::Point);
    if (Holds(area, codePt)) return {};

    // The room the page leaves from the code's corner to the far edges of its printable area.
    const qreal roomWidthPt = std::max<qreal>(0, area.width() - codePt.x());
    const qreal roomHeightPt = std::max<qreal>(0, area.height() - codePt.y());
    const bool wide = codePt.width() > roomWidthPt;
    const bool tall = codePt.height() > roomHeightPt;
    QString problem;
    if (wide && tall)
        problem =
            QCoreApplication::translate("quillmark::Printing",
                                        "The code is larger than the page: it is %1 by %2, and the page has "
                                        "room for %3 by %4.")
                .arg(Millimetres(codePt.width()), Millimetres(codePt.height()), Millimetres(roomWidthPt),
                     Millimetres(roomHeightPt));
    else if (wide)
        problem = QCoreApplication::translate(
                      "quillmark::Printing",
                      "The code is wider than the page: it is %1 wide, and the page has room for %2.")
                      .arg(Millimetres(codePt.width()), Millimetres(roomWidthPt));
    else
        problem = QCoreApplication::translate(
                      "quillmark::Printing",
                      "The code is taller than the page: it is %1 tall, and the page has room for %2.")
                      .arg(Millimetres(codePt.height()), Millimetres(roomHeightPt));
    problem += QCoreApplication::translate("quillmark::Printing", " Nothing was printed.");

    QPageLayout turned = page;
    const bool portrait = page.orientation() == QPageLayout::Portrait;
    turned.setOrientation(portrait ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (Holds(turned.paintRect(QPageLayout::Point), codePt))
        problem += portrait
                       ? QCoreApplication::translate("quillmark::Printing", " Choose landscape to print it.")
                       : QCoreApplication::translate("quillmark::Printing", " Choose portrait to print it.");
    return problem;
}

QString WhyPrintoutNotStarted(const QPrinter& printer)
{
    const QString path = printer.outputFileName();
    if (path.isEmpty())
        return QCoreApplication::translate("quillmark::Printing", "The printer could not be started.");

    // Ask the system by opening the file as the printer did, without changing it; the reason is then told as
    // a save tells it.
    const bool existed = QFileInfo::exists(path);
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append))
        return NotPrintedTo(path, WhyNotWritten(probe.errorString(), path));
    probe.close();
    if (!existed) probe.remove();
    return NotPrintedTo(path,
                        QCoreApplication::translate("quillmark::Printing", "The file could not be opened."));
}

QString WhyPrintoutNotFinished(const QPrinter& printer)
{
    if (printer.printerState() == QPrinter::Error)
        return QCoreApplication::translate(
            "quillmark::Printing", "The printer reported an error. The code may not have been printed.");
    const QString path = printer.outputFileName();
    if (path.isEmpty() || printer.outputFormat() != QPrinter::PdfFormat) return {};

    // Writes to the file fail without a word to the painter (a full disk, a file size limit): look at what
    // reached it. A pipe or a device cannot be read back, and is taken as written.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return NotPrintedTo(path, QCoreApplication::translate("quillmark::Printing",
                                                              "The file is not there after printing (%1).")
                                      .arg(file.errorString()));
    const qint64 tailBytes = std::min<qint64>(file.size(), 64);
    file.seek(file.size() - tailBytes);
    if (!file.read(tailBytes).contains(PDF_END))
        return NotPrintedTo(path, QCoreApplication::translate("quillmark::Printing",
                                                              "The file could not be written in full."));
    return {};
}

} // namespace quillmark
