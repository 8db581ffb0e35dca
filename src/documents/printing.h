#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

class QPageLayout;
class QPainter;
class QPrinter;

// Printing a code as a bitmap at its printed size.
namespace quillmark {

struct DrawnCode;

inline constexpr int PRINT_LEFT_PT = 50; // top-left corner of the code on the page, in points
inline constexpr int PRINT_TOP_PT = 50;

// A code rendered for the page: its rendering at RENDER_SCALE pixels per point as RowImage gives it (one row
// of a one-track code, every row of a two-track code), the part of it that prints, and where it goes on the
// page, in points from the corner of the printable area.
struct PrintedCode {
    QImage image;
    QRect sourcePx;
    QRect targetPt;
};

// Renders `code` for the page: at (50, 50), its size the rendering's divided by RENDER_SCALE, each quotient
// truncated. Nothing for a code without width.
std::optional<PrintedCode> RenderPrintedCode(const DrawnCode& code);

// Draws `code` on `painter`, whose coordinates are points. A printer or PDF gets the rendering's own pixels,
// losslessly.
void DrawPrintedCode(QPainter& painter, const PrintedCode& code);

// Why a code that fills `codePt` does not fit the printable area of `page`, naming both sizes and the
// orientation that would hold it; empty when it fits.
QString WhyNotOnPage(const QRect& codePt, const QPageLayout& page);

// Why `printer` could not start the printout (for a file: why that file cannot be written).
QString WhyPrintoutNotStarted(const QPrinter& printer);

// Why the printout that `printer` has just ended is not whole; empty when nothing is known to be wrong.
QString WhyPrintoutNotFinished(const QPrinter& printer);

} // namespace quillmark
