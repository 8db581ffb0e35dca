#include "ui/colour_swatch.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace quillmark {

namespace {

// A swatch is a button to a screen reader: pressed, it asks for the part's colour, as a click does.
class SwatchAccessible : public QAccessibleWidget {
public:
    explicit SwatchAccessible(ColourSwatch* swatch) : QAccessibleWidget(swatch, QAccessible::Button) {}

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            emit static_cast<ColourSwatch*>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* SwatchInterface(const QString& className, QObject* object)
{
    auto* swatch = qobject_cast<ColourSwatch*>(object);
    return swatch && className == QLatin1String(ColourSwatch::staticMetaObject.className())
               ? new SwatchAccessible(swatch)
               : nullptr;
}

} // namespace

QColor ToQColor(Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

Rgb ToRgb(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
            static_cast<std::uint8_t>(rgb.blue())};
}

ColourSwatch::ColourSwatch(QWidget* parent) : QWidget(parent)
{
    // Tab reaches it; a click leaves the focus in the field that has it, so that the Edit menu still acts
    // there.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    static const bool accessible = (QAccessible::installFactory(SwatchInterface), true);
    Q_UNUSED(accessible);
}

void ColourSwatch::setColour(const QColor& colour)
{
    if (colour == _colour) return;
    _colour = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), _colour);
    if (!hasFocus()) return;
    // Drawn in the colour that stands out from the part's: black on light colours, white on dark ones.
    QPen frame(_colour.lightness() > 127 ? Qt::black : Qt::white, 1, Qt::DotLine);
    painter.setPen(frame);
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

void ColourSwatch::keyPressEvent(QKeyEvent* event)
{
    const bool menuKey = event->key() == Qt::Key_Menu ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, rect().center(), mapToGlobal(rect().center()));
        QApplication::sendEvent(this, &menu);
        return;
    }
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit clicked();
            return;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}

void ColourSwatch::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void ColourSwatch::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void ColourSwatch::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    event->accept();
    emit clicked();
}

} // namespace quillmark
