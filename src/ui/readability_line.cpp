#include "ui/readability_line.h"

#include "documents/core_texts.h"
#include "guard/readability.h"
#include "guard/scan_grade.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace quillmark {

namespace {

constexpr int SIGN_PX = 20;
constexpr int ICON_PX = 16;
constexpr int TEXT_LEFT = SIGN_PX + 4;
constexpr int GRADE_PX = 20;
constexpr int MIN_LIST_WIDTH_PX = 240;
constexpr int LIST_MARGIN_PX = 6;

QString Bulleted(const QStringList& messages)
{
    QStringList lines;
    for (const QString& message : messages)
        lines << QStringLiteral("\u2022 ") + message;
    return lines.join(QLatin1Char('\n'));
}

// A gain in micrometres as the core writes it: "−80", "0", "+140".
QString Micrometres(int um)
{
    return QString::fromStdString(SignedMicrometres(um));
}

QString ParameterName(const std::string& name)
{
    if (name == "decode") return ReadabilityLine::tr("decode");
    if (name == "Rmin") return ReadabilityLine::tr("Rmin");
    if (name == "symbol contrast") return ReadabilityLine::tr("symbol contrast");
    if (name == "edge contrast") return ReadabilityLine::tr("edge contrast");
    if (name == "modulation") return ReadabilityLine::tr("modulation");
    if (name == "defects") return ReadabilityLine::tr("defects");
    return ReadabilityLine::tr("decodability");
}

QString Percent(double share)
{
    return QString::number(qRound(share * 100));
}

// The grade's tool tip: the grade, the light and aperture, and for a grade below A what limits it.
QString GradeTip(const CodeGrade& grade)
{
    const QChar letter = QLatin1Char(GradeLetter(grade.overall));
    const QString light =
        grade.light == Light::Red ? ReadabilityLine::tr("red light") : ReadabilityLine::tr("white light");
    QString tip =
        ReadabilityLine::tr("Predicted scan grade %1 (ISO/IEC 15416), in %2 through a %3 mm aperture.")
            .arg(letter)
            .arg(light)
            .arg(WithDecimalPoint(QString::number(grade.apertureMm, 'f', 2)));
    const GroupGrade* lowest = grade.lowest();
    if (!lowest) return tip;
    const ScanParameters& p = lowest->parameters;
    if (!p.visible)
        tip += QLatin1Char('\n') + ReadabilityLine::tr("The bars of part %1 are invisible in this light.")
                                       .arg(lowest->parts.front() + 1);
    else if (!lowest->limitedBy.empty())
        tip +=
            QLatin1Char('\n') + ReadabilityLine::tr("Limited by %1.").arg(ParameterName(lowest->limitedBy));
    tip += QLatin1Char('\n') +
           ReadabilityLine::tr("Symbol contrast %1 %, edge contrast %2 %, modulation %3, decodability %4.")
               .arg(Percent(p.symbolContrast), Percent(p.edgeContrastMin),
                    WithDecimalPoint(QString::number(p.modulation, 'f', 2)),
                    WithDecimalPoint(QString::number(p.decodability, 'f', 2)));
    return tip;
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

    _grade = new QToolButton(this);
    _grade->setObjectName(QStringLiteral("ScanGrade"));
    _grade->setAutoRaise(true);
    _grade->setFocusPolicy(Qt::TabFocus);
    _grade->hide();
    // A click shows what the pointer's rest shows: the tool tip, with what limits the grade.
    connect(_grade, &QToolButton::clicked, this, [this] {
        QToolTip::showText(_grade->mapToGlobal(QPoint(0, _grade->height())), _grade->toolTip(), _grade);
    });

    _reading = new QLabel(this);
    _reading->setObjectName(QStringLiteral("ReadingText"));
    _reading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

ReadabilityLine::~ReadabilityLine()
{
    // The list goes first, and with it its reactions to the focus, while the line is still whole.
    delete _list;
}

void ReadabilityLine::showReport(const ReadabilityReport& report, const std::optional<GainRange>& tolerance,
                                 const CodeGrade& grade)
{
    QString text = CoreText(ReadingLine(report));
    const bool reads = !report.inks.empty() &&
                       std::all_of(report.inks.begin(), report.inks.end(),
                                   [](const auto& ink) { return ink.reading.outcome == ReadOutcome::Reads; });
    if (reads)
        text += QStringLiteral(" \u00b7 ") +
                (tolerance ? tr("holds from %1 to %2 \u00b5m")
                                 .arg(Micrometres(tolerance->lowUm), Micrometres(tolerance->highUm))
                           : tr("holds at no print gain"));
    QStringList messages;
    for (const Finding& finding : report.findings)
        messages << CoreText(finding.message);

    // A code in several inks reads as one code per ink; what a reader of every ink makes of it is told too.
    QString detail = text;
    if (report.inks.size() > 1)
        detail += QLatin1Char('\n') +
                  tr("A reader that sees every ink: %1.").arg(CoreText(ReadingText(report.whole)));
    show(text, detail, messages);

    const QChar letter = QLatin1Char(GradeLetter(grade.overall));
    _grade->setText(letter);
    _grade->setToolTip(GradeTip(grade));
    _grade->setAccessibleName(tr("Predicted scan grade %1").arg(letter));
    _grade->setAccessibleDescription(_grade->toolTip());
    _grade->setVisible(!grade.groups.empty());
    showText();
}

void ReadabilityLine::clear()
{
    show({}, {}, {});
    _grade->hide();
    showText();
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
    // The grade letter stands at the line's right end, the reading between it and the sign.
    _grade->setGeometry(width() - GRADE_PX, 0, GRADE_PX, qMin(height(), SIGN_PX));
    const int right = _grade->isHidden() ? 0 : GRADE_PX + 4;
    // Without a warning the reading takes the sign's place too, so that the whole line fits.
    const int left = _sign->isHidden() ? 0 : TEXT_LEFT;
    _reading->setGeometry(left, 0, qMax(0, width() - left - right), height());
    _reading->setText(_reading->fontMetrics().elidedText(_text, Qt::ElideRight, _reading->width()));
}

} // namespace quillmark
