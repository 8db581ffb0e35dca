#include "ui/readability_line.h"

#include "documents/core_texts.h"
#include "guard/readability.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace quillmark {

namespace {

constexpr int SIGN_PX = 20;
constexpr int ICON_PX = 16;
constexpr int TEXT_LEFT = SIGN_PX + 4;
constexpr int MIN_LIST_WIDTH_PX = 240;
constexpr int LIST_MARGIN_PX = 6;

QString Bulleted(const QStringList& messages)
{
    QStringList lines;
    for (const QString& message : messages)
        lines << QStringLiteral("\u2022 ") + message;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

ReadabilityLine::ReadabilityLine(QWidget* parent) : QWidget(parent)
{
    _sign = new QToolButton(this);
    _sign->setObjectName(QStringLiteral("ReadabilityWarning"));
    _sign->setIconSize(QSize(ICON_PX, ICON_PX));
    _sign->setAutoRaise(true);
    _sign->setFocusPolicy(Qt::TabFocus);
    _sign->setGeometry(0, 0, SIGN_PX, SIGN_PX);
    _sign->setAccessibleName(tr("Readability warnings"));
    _sign->hide();
    connect(_sign, &QToolButton::clicked, this, &ReadabilityLine::showMessages);

    _reading = new QLabel(this);
    _reading->setObjectName(QStringLiteral("ReadingText"));
    _reading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

ReadabilityLine::~ReadabilityLine()
{
    // The list goes first, and with it its reactions to the focus, while the line is still whole.
    delete _list;
}

void ReadabilityLine::showReport(const ReadabilityReport& report)
{
    const QString text = CoreText(ReadingLine(report));
    QStringList messages;
    for (const Finding& finding : report.findings)
        messages << CoreText(finding.message);

    // A code in several inks reads as one code per ink; what a reader of every ink makes of it is told too.
    QString detail = text;
    if (report.inks.size() > 1)
        detail += QLatin1Char('\n') +
                  tr("A reader that sees every ink: %1.").arg(CoreText(ReadingText(report.whole)));
    show(text, detail, messages);
}

void ReadabilityLine::clear()
{
    show({}, {}, {});
}

void ReadabilityLine::show(const QString& text, const QString& detail, const QStringList& messages)
{
    _text = text;
    _messages = messages;
    _reading->setToolTip(detail);
    _reading->setAccessibleName(_text);
    _reading->setAccessibleDescription(detail);
    showText();

    const QString list = Bulleted(_messages);
    _sign->setToolTip(list);
    _sign->setAccessibleDescription(list);
    // The icon is looked up in the theme when it is first shown, not at start-up.
    if (!_messages.isEmpty() && _sign->icon().isNull())
        _sign->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this));
    _sign->setVisible(!_messages.isEmpty());
    closeMessages();
}

void ReadabilityLine::showMessages()
{
    if (_messages.isEmpty()) return;
    closeMessages();
    // A tool-tip window rather than a popup: a popup grabs the mouse, and the click that closes it would be
    // lost to the control under the pointer. This window takes no click nor focus from the main window; the
    // application's events, watched while it is open, close it.
    auto* list = new QFrame(this, Qt::ToolTip | Qt::WindowDoesNotAcceptFocus);
    list->setObjectName(QStringLiteral("ReadabilityMessages"));
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->setAttribute(Qt::WA_ShowWithoutActivating);
    list->setFrameShape(QFrame::Box);
    list->setAccessibleName(tr("Readability warnings"));
    list->setAccessibleDescription(Bulleted(_messages));
    _list = list;
    auto* layout = new QVBoxLayout(list);
    layout->setContentsMargins(LIST_MARGIN_PX, LIST_MARGIN_PX, LIST_MARGIN_PX, LIST_MARGIN_PX);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* text = new QLabel(Bulleted(_messages), list);
    text->setObjectName(QStringLiteral("ReadabilityMessagesText"));
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // As wide as the line, over which it opens.
    text->setFixedWidth(qMax(width(), MIN_LIST_WIDTH_PX) - 2 * (LIST_MARGIN_PX + list->frameWidth()));
    layout->addWidget(text);
    layout->activate();

    // Over the code area, its bottom on the line, and kept on the screen.
    QPoint topLeft = mapToGlobal(QPoint(0, 0)) - QPoint(0, _list->height());
    if (const QScreen* shown = screen()) {
        const QRect available = shown->availableGeometry();
        topLeft.setX(qBound(available.left(), topLeft.x(),
                            qMax(available.left(), available.right() - _list->width())));
        topLeft.setY(qMax(available.top(), topLeft.y()));
    }
    _list->move(topLeft);
    _list->show();
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, list, [this] { closeMessages(); });
}

void ReadabilityLine::closeMessages()
{
    qApp->removeEventFilter(this);
    if (_list) _list->close();
}

bool ReadabilityLine::eventFilter(QObject* watched, QEvent* event)
{
    if (!_list || !_list->isVisible()) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // A press reaches the window before the widget under the pointer: the widget tells where it lands.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget == _list || _list->isAncestorOf(widget)) break; // selecting text in the list
        closeMessages();
        // The press goes on, but not to the sign, whose click would open the list again.
        return widget == _sign;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            closeMessages();
            return true;
        }
        break;
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == window()) closeMessages();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ReadabilityLine::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    showText();
}

void ReadabilityLine::showText()
{
    _reading->setGeometry(TEXT_LEFT, 0, qMax(0, width() - TEXT_LEFT), height());
    _reading->setText(_reading->fontMetrics().elidedText(_text, Qt::ElideRight, _reading->width()));
}

} // namespace quillmark
