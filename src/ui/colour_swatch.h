#pragma once

#include "model/code_model.h"

#include <QColor>
#include <QWidget>

// A part's colour swatch: filled edge to edge with the part's colour, nothing else but a dotted frame while
// it has the keyboard focus. A click, Space or Return asks for a new colour; the window decides what to do
// with it. The Menu key and Shift+F10 open its context menu, as a right click does.
namespace quillmark {

QColor ToQColor(Rgb colour);
Rgb ToRgb(const QColor& colour);

class ColourSwatch : public QWidget {
    Q_OBJECT

public:
    explicit ColourSwatch(QWidget* parent = nullptr);

    QColor colour() const { return _colour; }
    void setColour(const QColor& colour);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QColor _colour = Qt::black;
};

} // namespace quillmark
