#pragma once

#include "render/screen.h"

#include <QAbstractScrollArea>
#include <QImage>

#include <optional>

// The code area: the code at its size in points with its top-left corner at (30, 20), framed by eight corner
// marks and labelled in millimetres, all drawn at the screen's density. It keeps the last drawing it was
// given and paints it again whenever it is uncovered; before the first drawing it is blank. A drawing larger
// than the area scrolls, the marks and labels with the code. A drawing can be dragged out of the area.
namespace quillmark {

class Picture;

class CodeCanvas : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit CodeCanvas(QWidget* parent = nullptr);

    // Takes the frame of a drawing and the code at `pixelsPerPoint` device pixels per point (none when the
    // code has no width).
    void showCode(const ScreenCode& frame, const Picture* code, double pixelsPerPoint = 1);

    // The frame of the last drawing (without its picture, which the canvas keeps as an image).
    const std::optional<ScreenCode>& frame() const { return _frame; }

signals:
    // The area moved to a screen of another density than its drawing's: the drawing is to be made again.
    void densityChanged();
    // The pointer was pressed on a drawing and moved far enough to start a drag.
    void dragStarted();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The size the drawing needs, from the area's top-left corner to beyond its far marks and labels.
    QSize drawingSize() const;
    void updateScrollBars();

    std::optional<ScreenCode> _frame;
    QImage _codeRow;            // one row of a code of one band, every row the same; a two-track code whole
    QSize _codeSize;            // in device pixels
    double _pixelsPerPoint = 1; // of the code and its frame
    // Where a press on a drawing was, while it may still become a drag.
    std::optional<QPoint> _pressedAt;
};

} // namespace quillmark
