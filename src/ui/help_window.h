#pragma once

#include <QDialog>

class QTextBrowser;

// Help > Quillmark Help: the short manual kept in the program's resources, in a window of its own that
// stays open beside the main window while the user works.
namespace quillmark {

class HelpWindow : public QDialog {
    Q_OBJECT

public:
    // The manual's address in the program's resources.
    static const char* const MANUAL;

    explicit HelpWindow(QWidget* parent = nullptr);

    QTextBrowser* browser() const { return _browser; }

private:
    QTextBrowser* _browser;
};

} // namespace quillmark
