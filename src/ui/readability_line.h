#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;
class QToolButton;

// The line below the code area: what a one-track reader decodes from the code as drawn, and a warning
// sign when the code breaks a readability rule. The sign's tool tip holds the messages; clicking it, or
// pressing Space on it, lists them in a small window over the code. It only informs: nothing waits on it.
namespace quillmark {

struct ReadabilityReport;

class ReadabilityLine : public QWidget {
    Q_OBJECT

public:
    explicit ReadabilityLine(QWidget* parent = nullptr);

    // Shows what the check of the last drawing found.
    void showReport(const ReadabilityReport& report);

    QString text() const { return _text; }             // the line in full, however narrow the widget
    QStringList messages() const { return _messages; } // the rules broken, one message each
    QToolButton* sign() const { return _sign; }
    QWidget* messageList() const { return _list; } // the open list of messages, if any

public slots:
    void showMessages();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showText();

    QToolButton* _sign;
    QLabel* _reading;
    QString _text;
    QStringList _messages;
    QPointer<QWidget> _list;
};

} // namespace quillmark
