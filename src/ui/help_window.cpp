#include "ui/help_window.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace quillmark {

const char* const HelpWindow::MANUAL = "qrc:/quillmark/help/manual.html";

namespace {

// The manual in the window's language: each translation names its own page (manual_de.html ...).
QUrl ManualInLanguage()
{
    return QUrl(
        HelpWindow::tr("qrc:/quillmark/help/manual.html", "the address of the manual in this language"));
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Quillmark Help"));
    setModal(false);

    _browser = new QTextBrowser(this);
    _browser->setObjectName(QStringLiteral("HelpText"));
    _browser->setAccessibleName(tr("Quillmark manual"));
    // Links to the web leave for the browser; the manual's own anchors stay here.
    _browser->setOpenExternalLinks(true);
    _browser->setSource(ManualInLanguage());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(_browser);
    layout->addWidget(buttons);
    resize(560, 620);
}

} // namespace quillmark
