#pragma once

#include "model/units.h"

#include <QApplication>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>

// The application: one main window with its menu bar, the shared values of the core, the templates found
// at start, and the commands that belong to the whole program (About, the maker's website).
namespace quillmark {

class AboutWindow;
class HelpWindow;
class Menu;
class MainWindow;

class App : public QApplication {
    Q_OBJECT

public:
    // Templates are looked for in the usual folders (TemplateFolders), or in `templateFolders` when given.
    App(int& argc, char** argv, std::optional<QStringList> templateFolders = std::nullopt);
    ~App() override;

    MainWindow* window() const { return _window.get(); }
    Menu* menu() const { return _menu; }
    AboutWindow* aboutWindow() const;
    HelpWindow* helpWindow() const;

    // Every field of the main window and every shared value at its start-up value.
    void SetInitialState();

    // Opens the first document named in `arguments` (as arguments() gives them) as File > Open would; there
    // is one window, so further documents are not opened. Unknown options are reported and ignored.
    void openDocumentArguments(const QStringList& arguments);

public slots:
    void ShowAbout();
    void ShowHelp();
    // Opens the maker's web page in the browser; the alert says so when no browser takes it.
    void HelpGotowebsite();

protected:
    bool event(QEvent* event) override;

private:
    std::unique_ptr<MainWindow> _window;
    Menu* _menu = nullptr;
    QPointer<AboutWindow> _about;
    QPointer<HelpWindow> _help;
};

} // namespace quillmark
