/*
 * Implements the 16 by 16 arrow button. It paints a raise or lower picture, held or not. A left
 * press emits pressed and starts a repeating timer that emits repeated every REPEAT_MS until the
 * release stops it and emits released. On first construction, a factory is installed that gives
 * screen readers a press action emitting pressed and then released, like one click.
 */
#include "ui/arrow_button.h"

#include "ui/arrow_pictures.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace quillmark {

namespace {

// An arrow is a button to a screen reader: pressed, it steps its dimension once and the code is drawn, as a
// click does.
class ArrowAccessible : public QAccessibleWidget {
public:
    explicit ArrowAccessible(ArrowButton* arrow) : QAccessibleWidget(arrow, QAccessible::Button) {}

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        auto* arrow = static_cast<ArrowButton*>(widget());
        // Other actions, and a press while the mouse already holds the arrow, go to the base
        // class, leaving the held state and timer alone.
        if (action != pressAction() || arrow->isHeld()) return QAccessibleWidget::doAction(action);
        emit arrow->pressed();
        emit arrow->released();
    }
};

QAccessibleInterface* ArrowInterface(const QString& className, QObject* object)
{
    auto* arrow = qobject_cast<ArrowButton*>(object);
    // The factory answers only when asked for ArrowButton's own class name; for anything else it
    // returns null.
    return arrow && className == QLatin1String(ArrowButton::staticMetaObject.className())
               ? new ArrowAccessible(arrow)
               : nullptr;
}

} // namespace

ArrowButton::ArrowButton(Direction direction, QWidget* parent) : QWidget(parent), _direction(direction)
{
    setFixedSize(16, 16);
    setFocusPolicy(Qt::NoFocus);
    _repeat.setInterval(REPEAT_MS);
    _repeat.setSingleShot(false);
    connect(&_repeat, &QTimer::timeout, this, &ArrowButton::repeated);
    // A function-local static set by a comma expression, so the factory is installed on the first
    // construction only.
    static const bool accessible = (QAccessible::installFactory(ArrowInterface), true);
    Q_UNUSED(accessible);
}

void ArrowButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool up = _direction == Direction::Up;
    painter.drawImage(
        0, 0, _held ? (up ? DrawRaiseDown() : DrawLowerDown()) : (up ? DrawRaiseUp() : DrawLowerUp()));
}

void ArrowButton::mousePressEvent(QMouseEvent* event)
{
    // Other buttons, and a second press while held, are ignored, so pressed comes once per hold.
    if (event->button() != Qt::LeftButton || _held) return;
    _held = true;
    // repaint, unlike update, shows the held picture at once, before the slots of pressed run.
    repaint();
    emit pressed();
    _repeat.start();
    event->accept();
}

void ArrowButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !_held) return;
    _held = false;
    _repeat.stop();
    repaint();
    emit released();
    event->accept();
}

} // namespace quillmark
