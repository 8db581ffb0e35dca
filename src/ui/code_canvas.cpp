#include "ui/code_canvas.h"

#include "documents/core_texts.h"
#include "documents/picture_image.h"
#include "model/picture.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QtMath>

namespace quillmark {

namespace {

constexpr int MARK_PX = 3;

// Labels and their baselines' left ends.
constexpr QPoint UNIT_LABEL_AT{3, 9};
constexpr QPoint WIDTH_LABEL_AT{34, 9};
constexpr QPoint HEIGHT_LABEL_AT{1, 32};

// Truncation toward zero, as the frame's corners are placed.
double Trunc(double v)
{
    return static_cast<int>(v);
}

// The code's lower-right corner, where the right and the lower marks meet: the code's size after its
// offset, truncated to the screen's pixels as the code's own picture is.
QPointF FarCorner(const ScreenCode& frame, double pixelsPerPoint)
{
    return QPointF(Trunc((CODE_LEFT + double(frame.widthPt)) * pixelsPerPoint),
                   Trunc((CODE_TOP + double(frame.heightPt)) * pixelsPerPoint)) /
           pixelsPerPoint;
}

void DrawCornerMarks(QPainter& painter, const ScreenCode& frame, double pixelsPerPoint)
{
    const double left = CODE_LEFT;
    const double top = CODE_TOP;
    const double right = FarCorner(frame, pixelsPerPoint).x();
    const double bottom = FarCorner(frame, pixelsPerPoint).y();
    // Each mark runs from the corner 3 pixels away from the code, one pixel thick; both ends are drawn.
    auto line = [&](double x1, double y1, double x2, double y2) {
        painter.fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized().adjusted(0, 0, 1, 1),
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

void CodeCanvas::showCode(const ScreenCode& frame, const Picture* code, double pixelsPerPoint)
{
    _frame = ScreenCode{frame.widthPt, frame.heightPt, frame.widthLabel, frame.heightLabel, {}, {}, 1};
    _pixelsPerPoint = pixelsPerPoint;
    if (code) {
        // A code of one band is its one row, stretched when painted; a two-track code is kept whole.
        _codeRow = code->oneBand() ? RowImage(*code) : ToQImage(*code);
        _codeSize = QSize(code->width(), code->height());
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
    const QPointF corner = FarCorner(*_frame, _pixelsPerPoint);
    // A margin as wide as a mark beyond the far marks, so that the last scroll position does not end on them.
    const int width =
        qMax(qCeil(corner.x()) + 2 * MARK_PX + 1,
             WIDTH_LABEL_AT.x() + metrics.horizontalAdvance(QString::fromStdString(_frame->widthLabel)));
    const int height = qCeil(corner.y()) + 2 * MARK_PX + 1;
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

void CodeCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && _frame) {
        _pressedAt = event->position().toPoint();
        event->accept();
        return;
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void CodeCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (_pressedAt && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - *_pressedAt).manhattanLength() >= QApplication::startDragDistance()) {
        _pressedAt.reset();
        emit dragStarted();
        return;
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

void CodeCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    _pressedAt.reset();
    QAbstractScrollArea::mouseReleaseEvent(event);
}

bool CodeCanvas::event(QEvent* event)
{
    if (event->type() == QEvent::ScreenChangeInternal && _frame && devicePixelRatioF() != _pixelsPerPoint)
        emit densityChanged();
    return QAbstractScrollArea::event(event);
}

void CodeCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    if (!_frame) return;
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    // The image is the code's one row, stretched to the code's height, or the whole code; either way one
    // picture pixel to one device pixel.
    if (!_codeRow.isNull())
        painter.drawImage(QRectF(QPointF(CODE_LEFT, CODE_TOP), QSizeF(_codeSize) / _pixelsPerPoint),
                          _codeRow);
    DrawCornerMarks(painter, *_frame, _pixelsPerPoint);
    painter.setPen(Qt::black);
    painter.setFont(CodeLabelFont());
    painter.drawText(UNIT_LABEL_AT, CoreText(std::string_view("mm")));
    painter.drawText(WIDTH_LABEL_AT, QString::fromStdString(_frame->widthLabel));
    painter.drawText(HEIGHT_LABEL_AT, QString::fromStdString(_frame->heightLabel));
}

} // namespace quillmark
