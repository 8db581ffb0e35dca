#include "app/app.h"

#include "app/command_line.h"
#include "app/translations.h"
#include "documents/templates.h"
#include "model/code_model.h"
#include "model/dimensions.h"
#include "model/version.h"
#include "ui/about_window.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/maker.h"
#include "ui/menu.h"
#include "ui/model_history.h"

#include <QDesktopServices>
#include <QUrl>

#include <cstdio>

namespace quillmark {

App::App(int& argc, char** argv, std::optional<QStringList> templateFolders) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Quillmark"));
    setApplicationVersion(QString::fromUtf8(VERSION));
    // The desktop entry and icon the window belongs to.
    setDesktopFileName(QStringLiteral(QUILLMARK_APP_ID));
    setOrganizationName(QStringLiteral("Tallowbeck Systems"));
    setOrganizationDomain(QStringLiteral("tallowbeck-systems.co.uk"));
    UseLanguageOf(QLocale::system());

    _window = std::make_unique<MainWindow>();
    SetInitialState();

    const QList<TemplateEntry> templates =
        ScanTemplates(templateFolders ? *templateFolders : TemplateFolders());
    _menu = new Menu(_window.get(), templates);
    _window->setMenuBar(_menu);
    connect(_menu->appleAbout(), &QAction::triggered, this, &App::ShowAbout);
    connect(_menu->helpContents(), &QAction::triggered, this, &App::ShowHelp);
    connect(_menu->helpGotowebsite(), &QAction::triggered, this, &App::HelpGotowebsite);
}

App::~App()
{
    delete _about;
    delete _help;
    // Hidden first: the focus leaves the window while it is whole, not from within its destructor, where the
    // menu bar's reaction to the change would reach a half-destroyed window.
    _window->hide();
    _window.reset();
}

AboutWindow* App::aboutWindow() const
{
    return _about;
}

HelpWindow* App::helpWindow() const
{
    return _help;
}

void App::SetInitialState()
{
    CodeModel model;
    quillmark::SetInitialState(model);
    _window->setModel(model);
    _window->history()->clear(); // the start-up state is where undo ends
}

void App::openDocumentArguments(const QStringList& arguments)
{
    const CommandLine line = ReadCommandLine(arguments);
    for (const QString& option : line.unknownOptions)
        std::fprintf(stderr, "%s\n", qPrintable(tr("quillmark: unknown option %1 ignored").arg(option)));
    if (!line.documents.isEmpty()) _window->loadFile(line.documents.first());
}

void App::ShowAbout()
{
    if (!_about) {
        _about = new AboutWindow(_window.get());
        _about->setAttribute(Qt::WA_DeleteOnClose);
    }
    _about->open();
    _about->raise();
}

void App::ShowHelp()
{
    // One help window, brought forward when asked for again; it does not block the main window.
    if (!_help) {
        _help = new HelpWindow(_window.get());
        _help->setAttribute(Qt::WA_DeleteOnClose);
    }
    _help->show();
    _help->raise();
    _help->activateWindow();
}

void App::HelpGotowebsite()
{
    const QString website = MakerWebsite();
    if (!QDesktopServices::openUrl(QUrl(website)))
        _window->showAlert(tr("No web browser could be started. The website is at %1").arg(website));
}

bool App::event(QEvent* event)
{
    // A document handed over by the desktop is accepted and not opened: documents come in through Open.
    if (event->type() == QEvent::FileOpen) {
        event->accept();
        return true;
    }
    return QApplication::event(event);
}

} // namespace quillmark
