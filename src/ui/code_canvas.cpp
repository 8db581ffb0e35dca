#include "ui/code_canvas.h"

#include "documents/picture_image.h"
#include "render/picture.h"
#include "ui/fonts.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>

namespace quillmark {

namespace {

constexpr int MARK_PX = 3;

// Labels and their baselines' left ends.
constexpr QPoint UNIT_LABEL_AT{3, 9};
constexpr QPoint WIDTH_LABEL_AT{34, 9};
constexpr QPoint HEIGHT_LABEL_AT{1, 32};

// Truncation toward zero, as the frame's corners are placed.
int Trunc(double v)
{
    return static_cast<int>(v);
}

// The code's lower-right corner, where the right and the lower marks meet.
QPoint FarCorner(const ScreenCode& frame)
{
    return {Trunc(CODE_LEFT + double(frame.widthPt)), Trunc(CODE_TOP + double(frame.heightPt))};
}

void DrawCornerMarks(QPainter& painter, const ScreenCode& frame)
{
    const int left = CODE_LEFT;
    const int top = CODE_TOP;
    const int right = FarCorner(frame).x();
    const int bottom = FarCorner(frame).y();
    // Each mark runs from the corner 3 pixels away from the code; both ends are drawn.
    auto line = [&](int x1, int y1, int x2, int y2) {
        painter.fillRect(QRect(QPoint(qMin(x1, x2), qMin(y1, y2)), QPoint(qMax(x1, x2), qMax(y1, y2))),
                         Qt::black);
    };
    line(left - MARK_PX, top, left, top);
    line(left, top, left, top - MARK_PX);
    line(right, top, right + MARK_PX, top);
    line(right, top, right, top - MARK_PX);
    line(left - MARK_PX, bottom, left, bottom);
    line(left, bottom, left, bottom + MARK_PX);
    line(right, bottom, right + MARK_PX, bottom);
    line(right, bottom, right, bottom + MARK_PX);
}

} // namespace

CodeCanvas::CodeCanvas(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void CodeCanvas::showCode(const ScreenCode& frame, const Picture* surface)
{
    _frame = frame;
    if (surface) {
        _codeRow = RowImage(*surface);
        _codeSize = QSize(surface->width(), surface->height());
    } else {
        _codeRow = QImage();
        _codeSize = QSize();
    }
    updateScrollBars();
    // The area shows or hides its scroll bars in a queued call after a range changes; made now, so that the
    // drawing appears at once in its final place.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    viewport()->repaint();
}

QSize CodeCanvas::drawingSize() const
{
    if (!_frame) return {};
    const QFontMetrics metrics(CodeLabelFont());
    const QPoint corner = FarCorner(*_frame);
    // A margin as wide as a mark beyond the far marks, so that the last scroll position does not end on them.
    const int width =
        qMax(corner.x() + 2 * MARK_PX + 1,
             WIDTH_LABEL_AT.x() + metrics.horizontalAdvance(QString::fromStdString(_frame->widthLabel)));
    const int height = corner.y() + 2 * MARK_PX + 1;
    return {width, height};
}

void CodeCanvas::updateScrollBars()
{
    const QSize needed = drawingSize();
    const QSize shown = viewport()->size();
    horizontalScrollBar()->setRange(0, qMax(0, needed.width() - shown.width()));
    horizontalScrollBar()->setPageStep(shown.width());
    verticalScrollBar()->setRange(0, qMax(0, needed.height() - shown.height()));
    verticalScrollBar()->setPageStep(shown.height());
}

void CodeCanvas::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void CodeCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    if (!_frame) return;
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    // Every row is the same, so the one row is stretched to the code's height, pixel for pixel.
    if (!_codeRow.isNull()) painter.drawImage(QRect(QPoint(CODE_LEFT, CODE_TOP), _codeSize), _codeRow);
    DrawCornerMarks(painter, *_frame);
    painter.setPen(Qt::black);
    painter.setFont(CodeLabelFont());
    painter.drawText(UNIT_LABEL_AT, QStringLiteral("mm"));
    painter.drawText(WIDTH_LABEL_AT, QString::fromStdString(_frame->widthLabel));
    painter.drawText(HEIGHT_LABEL_AT, QString::fromStdString(_frame->heightLabel));
}

} // namespace quillmark
