#include "ui/alert_window.h"

#include "ui/fonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>

namespace quillmark {

namespace {

constexpr int CAUTION_ICON_PX = 32;

// The program's logo with the platform's caution icon at (8, 0) over it.
class CautionCanvas : public QWidget {
public:
    explicit CautionCanvas(QWidget* parent) : QWidget(parent) { setFixedSize(64, 64); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        static const QImage logo(QStringLiteral(":/quillmark/logo.png"));
        if (!logo.isNull()) painter.drawImage(rect(), logo);
        const QIcon caution = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
        painter.drawPixmap(8, 0, caution.pixmap(CAUTION_ICON_PX, CAUTION_ICON_PX));
    }
};

// `message` with every word wider than `widthPx` shortened in its middle, so that word wrap can always
// keep it within that width: a long file name without spaces would otherwise run past the edge.
QString FitWords(const QString& message, const QFontMetrics& metrics, int widthPx)
{
    static const QRegularExpression WORD(QStringLiteral("\\S+"));
    QString fitted;
    qsizetype done = 0;
    for (QRegularExpressionMatchIterator words = WORD.globalMatch(message); words.hasNext();) {
        const QRegularExpressionMatch word = words.next();
        fitted += message.mid(done, word.capturedStart() - done);
        const QString text = word.captured();
        fitted += metrics.horizontalAdvance(text) > widthPx
                      ? metrics.elidedText(text, Qt::ElideMiddle, widthPx)
                      : text;
        done = word.capturedEnd();
    }
    return fitted + message.mid(done);
}

} // namespace

AlertWindow::AlertWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Quillmark"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(400, 150);
    setFont(SystemFont());
    SetWhiteBackground(*this);

    _errorTextField = new QLabel(this);
    _errorTextField->setObjectName(QStringLiteral("ErrorTextField"));
    _errorTextField->setGeometry(113, 14, 267, 80);
    _errorTextField->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    _errorTextField->setWordWrap(true);
    // Messages name files, and a file name that looks like a tag must show as it is.
    _errorTextField->setTextFormat(Qt::PlainText);
    setMessage(tr("Error"));

    _closeButton = new QPushButton(tr("Close"), this);
    _closeButton->setObjectName(QStringLiteral("PushButton1"));
    _closeButton->setGeometry(311, 110, 69, 20);
    _closeButton->setDefault(true);
    _closeButton->setAutoDefault(true);
    connect(_closeButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* canvas = new CautionCanvas(this);
    canvas->setObjectName(QStringLiteral("Canvas1"));
    canvas->move(25, 14);
}

void AlertWindow::setMessage(const QString& message)
{
    _message = message;
    const QString shown =
        FitWords(message, _errorTextField->fontMetrics(), _errorTextField->contentsRect().width());
    _errorTextField->setText(shown);
    // What was shortened can still be read whole.
    _errorTextField->setToolTip(shown == message ? QString() : message);
}

QString AlertWindow::message() const
{
    return _message;
}

} // namespace quillmark
