#include "ui/menu.h"

#include "documents/core_texts.h"
#include "model/code_type.h"
#include "ui/main_window.h"
#include "ui/model_history.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace quillmark {

namespace {

struct HelpTexts {
    QString enabled;
    QString disabled;
};

// Why a command is greyed out, added to its help text.
QString NoSelection()
{
    return Menu::tr("  Not available because no text is selected.");
}

QString NoCode()
{
    return Menu::tr("  Not available until part 1 of the code holds a number.");
}

HelpTexts Help(const QString& enabled, const QString& whyDisabled)
{
    return {enabled, enabled + whyDisabled};
}

// What an item of the Code menu makes.
QString CodeTypeHelp(const CodeTypeRow& row)
{
    QString help;
    switch (row.type) {
    case CodeType::Parts:
        help = Menu::tr("Makes a code of up to five parts, each a number from %1 to %2 in its own colour.");
        break;
    case CodeType::OneValue:
        help = Menu::tr("Makes a code of one number from %1 to %2, in part 1.");
        break;
    case CodeType::TwoTrack:
        help = Menu::tr("Makes a two-track code of one number from %1 to %2, in part 1.");
        break;
    }
    return help.arg(row.low).arg(row.high);
}

void SetHelp(QAction* action, const QString& help)
{
    action->setStatusTip(help);
    action->setToolTip(help);
}

void SetEnabled(QAction* action, bool enabled, const HelpTexts& help)
{
    action->setEnabled(enabled);
    SetHelp(action, enabled ? help.enabled : help.disabled);
}

// A file name as a menu item shows it. An ampersand in it is not a shortcut marker, and a control character
// or line separator is shown as a space: a tab would start the shortcut column, a line end break the item.
QString MenuItemText(const QString& fileName)
{
    QString text;
    text.reserve(fileName.size());
    for (const QChar c : fileName) {
        if (c == QLatin1Char('&'))
            text += QStringLiteral("&&");
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
                 c.category() == QChar::Separator_Paragraph)
            text += QLatin1Char(' ');
        else
            text += c;
    }
    return text;
}

// Whether `key` is the shortcut of one of the items of `bar`'s menus.
bool IsMenuShortcut(const QMenuBar& bar, const QKeyEvent& key)
{
    const QKeySequence pressed(key.keyCombination());
    for (const QAction* menu : bar.actions())
        for (const QAction* item : menu->menu()->actions())
            for (const QKeySequence& shortcut : item->shortcuts())
                if (shortcut.matches(pressed) == QKeySequence::ExactMatch) return true;
    return false;
}

} // namespace

Menu::Menu(MainWindow* window, const QList<TemplateEntry>& templates, QWidget* parent)
    : QMenuBar(parent), _window(window)
{
    createFileMenu();
    createEditMenu();
    createFormatsMenu(templates);
    createCodeMenu();
    createHelpMenu();

    connect(window, &MainWindow::modelChanged, this, &Menu::updateActions);
    connect(window, &MainWindow::codeDrawn, this, &Menu::updateActions);
    connect(qApp, &QApplication::focusChanged, this, &Menu::updateActions);
    connect(window->history(), &ModelHistory::changed, this, &Menu::updateActions);
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        connect(field, &QLineEdit::selectionChanged, this, &Menu::updateActions);
        field->installEventFilter(this);
    }
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        _clipboardHasText.reset();
        updateActions();
    });
    updateActions();
}

QMenu* Menu::addCommandMenu(const QString& title)
{
    QMenu* menu = addMenu(title);
    menu->setToolTipsVisible(true);
    connect(menu, &QMenu::aboutToShow, this, &Menu::updateActions);
    return menu;
}

void Menu::createFileMenu()
{
    QMenu* file = addCommandMenu(tr("&File"));
    _fileOpen = file->addAction(tr("&Open..."));
    connect(_fileOpen, &QAction::triggered, _window, &MainWindow::open);
    _fileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    SetHelp(_fileOpen, tr("Opens an existing Quillmark file so that you can view/edit it."));

    _fileSave = file->addAction(tr("&Save As..."));
    connect(_fileSave, &QAction::triggered, _window, &MainWindow::saveAs);
    _fileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));

    _fileExport = file->addAction(tr("&Export..."));
    connect(_fileExport, &QAction::triggered, _window, &MainWindow::exportCode);
    _fileExport->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    file->addSeparator();

    _filePrint = file->addAction(tr("&Print..."));
    connect(_filePrint, &QAction::triggered, _window, &MainWindow::print);
    _filePrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator();

    _fileQuit = file->addAction(tr("&Quit"));
    connect(_fileQuit, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    _fileQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    _fileQuit->setMenuRole(QAction::QuitRole);
    SetHelp(_fileQuit, tr("Quits the application."));
}

void Menu::createEditMenu()
{
    QMenu* edit = addCommandMenu(tr("&Edit"));
    _editUndo = edit->addAction(tr("&Undo"));
    connect(_editUndo, &QAction::triggered, _window->history(), &ModelHistory::undo);
    _editUndo->setShortcuts(QKeySequence::Undo);
    _editRedo = edit->addAction(tr("&Redo"));
    connect(_editRedo, &QAction::triggered, _window->history(), &ModelHistory::redo);
    _editRedo->setShortcuts(QKeySequence::Redo);
    edit->addSeparator();

    // The commands act on the text field that has the keyboard focus.
    auto onFocusedField = [this](auto command) {
        return [this, command] {
            if (QLineEdit* field = focusedField()) (field->*command)();
        };
    };
    _editCut = edit->addAction(tr("Cu&t"));
    connect(_editCut, &QAction::triggered, this, onFocusedField(&QLineEdit::cut));
    _editCut->setShortcut(QKeySequence::Cut);
    // Copy takes the selected text of the focused field and, with no text selected, the code.
    _editCopy = edit->addAction(tr("&Copy"));
    connect(_editCopy, &QAction::triggered, this, [this] {
        QLineEdit* field = focusedField();
        if (field && field->hasSelectedText())
            field->copy();
        else
            _window->copyCode();
    });
    _editCopy->setShortcut(QKeySequence::Copy);
    _editPaste = edit->addAction(tr("&Paste"));
    connect(_editPaste, &QAction::triggered, this, onFocusedField(&QLineEdit::paste));
    _editPaste->setShortcut(QKeySequence::Paste);
    _editClear = edit->addAction(tr("Cle&ar"));
    connect(_editClear, &QAction::triggered, this, onFocusedField(&QLineEdit::del));
    edit->addSeparator();

    // The ink of the part whose field or swatch last had the focus.
    _editPartInk = edit->addAction(tr("Part &Ink..."));
    connect(_editPartInk, &QAction::triggered, _window, [this] { _window->chooseInk(_window->inkPart()); });
    SetHelp(_editPartInk, tr("Chooses the process or spot ink a part prints with."));
}

void Menu::createFormatsMenu(const QList<TemplateEntry>& templates)
{
    QMenu* formats = addCommandMenu(tr("F&ormats"));
    _theFormatSize = static_cast<int>(templates.size());
    if (templates.isEmpty()) {
        _formatsTemplateName.append(formats->addAction(tr("No Templates Found")));
        return;
    }
    for (const TemplateEntry& entry : templates) {
        const QString path = entry.path;
        QAction* item = formats->addAction(MenuItemText(entry.name));
        connect(item, &QAction::triggered, _window, [this, path] { _window->loadFile(path); });
        _formatsTemplateName.append(item);
    }
}

void Menu::createCodeMenu()
{
    QMenu* code = addCommandMenu(tr("&Code"));
    // One type at a time: the item of the model's type is checked (updateActions), also after an undo.
    auto* types = new QActionGroup(this);
    types->setExclusive(true);
    for (const CodeTypeRow& row : CODE_TYPES) {
        QAction* item = code->addAction(CoreText(row.title));
        item->setCheckable(true);
        types->addAction(item);
        SetHelp(item, CodeTypeHelp(row));
        const CodeType type = row.type;
        connect(item, &QAction::triggered, _window, [this, type] { _window->setCodeType(type); });
        _codeTypes.append(item);
    }
}

void Menu::createHelpMenu()
{
    QMenu* help = addCommandMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    _helpContents = help->addAction(tr("Quillmark &Help"));
    _helpContents->setShortcuts(QKeySequence::HelpContents);
    SetHelp(_helpContents, tr("Shows how to make a code with Quillmark."));
    _helpGotowebsite = help->addAction(tr("&Go to website..."));
    help->addSeparator();
    _appleAbout = help->addAction(tr("&About…"));
    _appleAbout->setMenuRole(QAction::AboutRole);
}

QLineEdit* Menu::focusedField() const
{
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return field && _window->isAncestorOf(field) ? field : nullptr;
}

bool Menu::eventFilter(QObject* watched, QEvent* event)
{
    // A focused field claims every editing key for itself. It keeps those it has a use for; the others go to
    // the menu: Copy with no text selected copies the code, and Undo and Redo step through the changes of
    // the code unless the field is in the middle of an edit of its own, which its own undo takes back key by
    // key. Refused here and left unaccepted, a key runs the menu item's shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* field = qobject_cast<QLineEdit*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        const ModelHistory& history = *_window->history();
        if (field && key->matches(QKeySequence::Copy)) return !field->hasSelectedText();
        if (field && key->matches(QKeySequence::Undo))
            return !(history.hasUncommittedChange() && field->isUndoAvailable());
        if (field && key->matches(QKeySequence::Redo))
            return !(field->isRedoAvailable() && !history.canRedo());
        // Cut and Paste are the field's own; any other key of a menu command is the command's, also one the
        // field would take for itself (Ctrl+E, end of line).
        if (field && (key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Paste))) return false;
        if (IsMenuShortcut(*this, *key)) return true;
    }
    return QMenuBar::eventFilter(watched, event);
}

bool Menu::clipboardHasText()
{
    if (!_clipboardHasText) _clipboardHasText = !QGuiApplication::clipboard()->text().isEmpty();
    return *_clipboardHasText;
}

void Menu::updateActions()
{
    const bool hasCode = _window->hasCodeData();
    SetEnabled(_fileSave, hasCode, Help(tr("Saves the code under a new name."), NoCode()));
    SetEnabled(_fileExport, hasCode, Help(tr("Exports the code as PDF/X, PDF, SVG, PNG or TIFF."), NoCode()));
    SetEnabled(_filePrint, hasCode, Help(tr("Prints a bitmapped copy of the code."), NoCode()));

    for (QAction* item : _formatsTemplateName)
        item->setEnabled(_theFormatSize > 0);
    _codeTypes[static_cast<qsizetype>(_window->model().type)]->setChecked(true);

    const ModelHistory& history = *_window->history();
    SetEnabled(_editUndo, history.canUndo(),
               Help(tr("Undoes the last change to the code."),
                    tr("  Not available because there is nothing to undo.")));
    SetEnabled(_editRedo, history.canRedo(),
               Help(tr("Makes the last undone change to the code again."),
                    tr("  Not available because there is nothing to redo.")));

    QLineEdit* field = focusedField();
    const bool selected = field && field->hasSelectedText();
    const bool editable = field && field->isEnabled() && !field->isReadOnly();
    SetEnabled(_editCut, selected && editable,
               Help(tr("Removes the selected text and places it on the clipboard."), NoSelection()));
    SetEnabled(_editCopy, selected || hasCode,
               Help(tr("Duplicates the selected text and places it on the clipboard."), NoSelection()));
    if (!selected && hasCode)
        SetHelp(_editCopy, tr("Places the code on the clipboard as a document and as a picture at 300 dpi."));
    SetEnabled(_editPaste, editable && clipboardHasText(),
               Help(tr("Places the contents of the clipboard at the insertion point."), NoSelection()));
    SetEnabled(_editClear, selected && editable,
               Help(tr("Removes the selected text without placing it on the clipboard."), NoSelection()));
}

} // namespace quillmark
