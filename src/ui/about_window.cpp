/*
 * Builds the About dialog from widgets at fixed positions: a version label, a LogoLettering widget
 * that paints the product name, and a contact label. The single-shot Timer1 switches the contact
 * label from the first text to the second after CONTACT_SWITCH_MS. The timer starts only at the
 * end of the constructor, once both labels hold their texts. It is stopped in closeEvent and in
 * done(), so that no switch fires after the dialog has ended. LogoLettering paints a grey copy of
 * the name first, then the three coloured pieces over it.
 */
#include "ui/about_window.h"

#include "model/version.h"
#include "ui/fonts.h"
#include "ui/maker.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <array>

namespace quillmark {

namespace {

constexpr auto PRODUCT_NAME = "Quillmark";

struct LogoPiece {
    const char* text;
    QColor colour;
};

// The name in three pieces: the three strokes of "ill" stand out in red, like quills.
const std::array<LogoPiece, 3> LOGO_PIECES{{
    {"Qu", Qt::black},
    {"ill", QColor(255, 0, 0)},
    {"mark", Qt::black},
}};

} // namespace

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("About Quillmark"));
    // Application-modal: while it is open, input to every other window of the program is blocked.
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(480, 220);
    setFont(SystemFont());
    SetWhiteBackground(*this);

    _versionText = new QLabel(this);
    _versionText->setObjectName(QStringLiteral("VersionText"));
    _versionText->setGeometry(361, 38, 106, 22);
    _versionText->setAlignment(Qt::AlignCenter);

    auto* lettering = new LogoLettering(this);
    lettering->setObjectName(QStringLiteral("Canvas1"));
    lettering->setGeometry(13, 13, 336, 50);

    _contactField = new QLabel(this);
    _contactField->setObjectName(QStringLiteral("ContactField"));
    _contactField->setGeometry(13, 75, 454, 125);
    _contactField->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    _contactField->setWordWrap(true);

    _timer1 = new QTimer(this);
    _timer1->setObjectName(QStringLiteral("Timer1"));
    _timer1->setSingleShot(true);
    // A coarse timer may fire up to 5 % early, half a second in ten: the second text must never come early.
    _timer1->setTimerType(Qt::PreciseTimer);
    _timer1->setInterval(CONTACT_SWITCH_MS);
    connect(_timer1, &QTimer::timeout, this, &AboutWindow::showSecondContact);

    // The version string comes in as UTF-8 and fills the %1 of the translated text.
    _versionText->setText(tr("Version: %1").arg(QString::fromUtf8(SetVersion())));
    _contactField->setText(FirstContactText());
    _timer1->start();
}

QString AboutWindow::versionText() const
{
    return _versionText->text();
}

QString AboutWindow::contactText() const
{
    return _contactField->text();
}

void AboutWindow::showSecondContact()
{
    _contactField->setText(SecondContactText());
}

void AboutWindow::mousePressEvent(QMouseEvent* event)
{
    // A press of any mouse button is taken and closes the window; close() goes through closeEvent,
    // which stops the timer.
    event->accept();
    close();
}

void AboutWindow::closeEvent(QCloseEvent* event)
{
    _timer1->stop();
    QDialog::closeEvent(event);
}

void AboutWindow::done(int result)
{
    // Stopped here too, for ways of ending the dialog that go through done() rather than a close.
    _timer1->stop();
    QDialog::done(result);
}

LogoLettering::LogoLettering(QWidget* parent) : QWidget(parent) {}

void LogoLettering::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = LogoLetteringFont();
    painter.setFont(font);
    const QString name = QString::fromLatin1(PRODUCT_NAME);

    // The grey name is drawn first, at x 0 and baseline 40. The pieces go over it at x 2 and
    // baseline 38, so the shadow shows 2 pixels left and 2 pixels down.
    painter.setPen(QColor(127, 127, 127));
    painter.drawText(QPoint(0, 40), name);

    // Each piece starts where it falls within the whole name set in this font.
    const QFontMetrics metrics(font);
    QString before;
    for (const LogoPiece& piece : LOGO_PIECES) {
        const QString text = QString::fromLatin1(piece.text);
        painter.setPen(piece.colour);
        // Each piece's x is 2 plus the advance of the text already drawn, measured as one string:
        // "Qu" for "ill", "Quill" for "mark". This keeps the pieces over the shadow's letters.
        painter.drawText(QPoint(2 + metrics.horizontalAdvance(before), 38), text);
        before += text;
    }
}

} // namespace quillmark
