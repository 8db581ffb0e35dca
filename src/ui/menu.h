#pragma once

#include "documents/templates.h"

#include <QList>
#include <QMenuBar>

#include <optional>

class QAction;
class QLineEdit;
class QMenu;

// The menu bar: File, Edit, Formats, Code and Help. What is enabled is worked out in one place,
// updateActions, which runs whenever what it depends on changes, so that menus and shortcuts always agree.
namespace quillmark {

class MainWindow;

class Menu : public QMenuBar {
    Q_OBJECT

public:
    Menu(MainWindow* window, const QList<TemplateEntry>& templates, QWidget* parent = nullptr);

    QAction* fileOpen() const { return _fileOpen; }
    QAction* fileSave() const { return _fileSave; }
    QAction* fileExport() const { return _fileExport; }
    QAction* filePrint() const { return _filePrint; }
    QAction* fileQuit() const { return _fileQuit; }
    QAction* editUndo() const { return _editUndo; }
    QAction* editRedo() const { return _editRedo; }
    QAction* editCut() const { return _editCut; }
    QAction* editCopy() const { return _editCopy; }
    QAction* editPaste() const { return _editPaste; }
    QAction* editClear() const { return _editClear; }
    QAction* editPartInk() const { return _editPartInk; }
    const QList<QAction*>& formatsTemplateName() const { return _formatsTemplateName; }
    // The Code menu's items, one per code type in the order of CODE_TYPES.
    const QList<QAction*>& codeTypes() const { return _codeTypes; }
    QAction* helpContents() const { return _helpContents; }
    QAction* helpGotowebsite() const { return _helpGotowebsite; }
    QAction* appleAbout() const { return _appleAbout; }

public slots:
    void updateActions();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createFileMenu();
    void createEditMenu();
    void createFormatsMenu(const QList<TemplateEntry>& templates);
    void createCodeMenu();
    void createHelpMenu();
    QMenu* addCommandMenu(const QString& title);
    QLineEdit* focusedField() const;
    bool clipboardHasText();

    MainWindow* _window;
    QAction* _fileOpen = nullptr;
    QAction* _fileSave = nullptr;
    QAction* _fileExport = nullptr;
    QAction* _filePrint = nullptr;
    QAction* _fileQuit = nullptr;
    QAction* _editUndo = nullptr;
    QAction* _editRedo = nullptr;
    QAction* _editCut = nullptr;
    QAction* _editCopy = nullptr;
    QAction* _editPaste = nullptr;
    QAction* _editClear = nullptr;
    QAction* _editPartInk = nullptr;
    QList<QAction*> _formatsTemplateName;
    int _theFormatSize = 0;
    QList<QAction*> _codeTypes;
    QAction* _helpContents = nullptr;
    QAction* _helpGotowebsite = nullptr;
    QAction* _appleAbout = nullptr;
    std::optional<bool> _clipboardHasText; // asked once per change of the clipboard
};

} // namespace quillmark
