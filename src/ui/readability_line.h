#pragma once

#include "guard/print_tolerance.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <optional>

class QLabel;
class QToolButton;

// The line below the code area: what a one-track reader decodes from the code as drawn, and a warning
// sign when the code breaks a readability rule. The sign's tool tip holds the messages; clicking it, or
// pressing Space on it, lists them in a small window over the code. It only informs: nothing waits on it, and
// the list, like a tool tip, grabs neither the mouse nor the focus, so that the click that closes it still
// reaches what it was aimed at.
namespace quillmark {

struct CodeGrade;
struct ReadabilityReport;

class ReadabilityLine : public QWidget {
    Q_OBJECT

public:
    explicit ReadabilityLine(QWidget* parent = nullptr);
    ~ReadabilityLine() override;

    // Shows what the check of the last drawing found: what a reader decodes, how far the press may spread
    // the ink before it stops (when it decodes), and beside the line the scan grade a verifier would give
    // the code as drawn, with what limits it in the grade's tool tip.
    void showReport(const ReadabilityReport& report, const std::optional<GainRange>& tolerance,
                    const CodeGrade& grade);
    // Shows nothing: no code has been typed yet.
    void clear();

    QString text() const { return _text; }             // the line in full, however narrow the widget
    QStringList messages() const { return _messages; } // the rules broken, one message each
    QToolButton* sign() const { return _sign; }
    QToolButton* grade() const { return _grade; }  // the grade letter; its tool tip says what limits it
    QWidget* messageList() const { return _list; } // the open list of messages, if any

public slots:
    // Opens the list of messages; a click elsewhere, Escape, a change of focus, or the window losing its
    // activation, moving or resizing closes it. A click on the sign closes an open list.
    void showMessages();
    void closeMessages();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(const QString& text, const QString& detail, const QStringList& messages);
    void showText();

    QToolButton* _sign;
    QToolButton* _grade;
    QLabel* _reading;
    QString _text;
    QStringList _messages;
    QPointer<QWidget> _list;
};

} // namespace quillmark
