// The application and its menu bar: start-up state, the menus and their enabling, the Edit commands on the
// focused field, the Formats menu built from template folders, About and the maker's website.

#include "ui_test_support.h"

#include "app/app.h"
#include "documents/templates.h"
#include "model/version.h"
#include "ui/about_window.h"
#include "ui/colour_swatch.h"
#include "ui/maker.h"
#include "ui/menu.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileOpenEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace quillmark;
using namespace quillmark::uitest;

// Drives the one App built in main through its menu bar, and stands in for the browser by
// collecting the URLs handed to openUrl.
class TestMenu : public QObject {
    Q_OBJECT

public:
    // The App is only referred to; main builds it before the test object and it outlives every
    // test.
    explicit TestMenu(App& app) : _app(app) {}

public slots:
    // Registered by name as the https handler in websiteOpensTheMakersPage, so QDesktopServices
    // can only reach it while it stays a public slot taking a const QUrl&. Each URL is recorded
    // instead of being opened.
    void openUrl(const QUrl& url) { _openedUrls << url; }

private slots:
    // Qt Test runs this once before the first test. The window must be shown and active before any
    // test, because keyboard shortcuts and setFocus only take effect in the active window.
    void initTestCase();
    // Runs after each test. It puts back the initial model, closes any alert and replaces the
    // prompts, so typing into part 1 or a test's own prompts do not carry into the next test. The
    // focus and the clipboard are not reset.
    void cleanup();

    // Run in the order declared, but each test depends on cleanup's reset rather than on the test
    // before it.
    void startsInTheInitialState();
    void menusHoldTheirItems();
    void saveAndPrintNeedPartOne();
    void disabledShortcutDoesNothing();
    void editItemsFollowTheFocusedField();
    void editCommandsActOnTheFocusedField();
    void pasteFromTheMenuIsChecked();
    void noTemplatesGiveOneDisabledItem();
    void templatesBecomeFormatsItemsThatLoad();
    void controlCharactersInATemplateNameStayInItsItem();
    void websiteOpensTheMakersPage();
    void aboutShowsTheAboutWindow();
    void documentsFromTheDesktopAreIgnored();

private:
    // Returns the submenu of the first top-level action whose text, with its mnemonic markers
    // removed, equals title (for example "&File" becomes "File"), or nullptr if none matches.
    // text() returns a copy, so remove() does not change the action.
    QMenu* menuTitled(Menu* menu, const QString& title) const;

    App& _app;
    // Cleared before the website test triggers the menu item, so it holds exactly what that one
    // trigger opened.
    QList<QUrl> _openedUrls;
};

void TestMenu::initTestCase()
{
    // Set here as well as in cleanup, so the first test already runs with these prompts.
    _app.window()->setPrompts(UnexpectedPrompts());
    _app.window()->show();
    _app.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(_app.window()));
}

void TestMenu::cleanup()
{
    // A fresh model put through SetInitialState gives the same values startsInTheInitialState
    // checks.
    CodeModel initial;
    quillmark::SetInitialState(initial);
    _app.window()->setModel(initial);
    if (AlertWindow* alert = _app.window()->alertWindow()) alert->close();
    _app.window()->setPrompts(UnexpectedPrompts());
}

QMenu* TestMenu::menuTitled(Menu* menu, const QString& title) const
{
    // Only actions that carry a submenu are candidates, so a plain item with a matching text is
    // never returned.
    for (QAction* action : menu->actions())
        if (action->menu() && action->text().remove(QLatin1Char('&')) == title) return action->menu();
    return nullptr;
}

// The checked values are those App sets at start-up: all parts empty with black swatches, only
// part 1 enabled, and the dimensions at 100, 10, 0 and 10.
void TestMenu::startsInTheInitialState()
{
    MainWindow* window = _app.window();
    QCOMPARE(window->windowTitle(), QStringLiteral("Quillmark"));
    for (int k = 1; k <= PART_COUNT; ++k) {
        QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("DataEntry%1").arg(k))->text(), QString());
        QCOMPARE(window->findChild<ColourSwatch*>(QStringLiteral("Canvas%1").arg(k))->colour(),
                 QColor(0, 0, 0));
        // Only part 1 starts enabled, because each later part needs the part before it.
        QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("DataEntry%1").arg(k))->isEnabled(), k == 1);
    }
    QCOMPARE(window->findChild<QLineEdit*>("MagText")->text(), QStringLiteral("100"));
    QCOMPARE(window->findChild<QLineEdit*>("HeightText")->text(), QStringLiteral("10"));
    QCOMPARE(window->findChild<QLineEdit*>("GuardBarText")->text(), QStringLiteral("0"));
    QCOMPARE(window->findChild<QLineEdit*>("MarginText")->text(), QStringLiteral("10"));
    // The window's menu bar is the same object App hands out as its menu, so actions reached
    // through _app.menu() are the ones the keys trigger.
    QCOMPARE(window->menuBar(), _app.menu());
}

void TestMenu::menusHoldTheirItems()
{
    Menu* menu = _app.menu();
    QStringList titles;
    for (QAction* action : menu->actions())
        titles << action->text().remove(QLatin1Char('&'));
    QCOMPARE(titles, (QStringList{"File", "Edit", "Formats", "Code", "Help"}));

    // Separators become "-", so the expected lists check where each separator sits as well as the
    // item texts.
    auto texts = [](QMenu* m) {
        QStringList list;
        for (QAction* action : m->actions())
            list << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return list;
    };
    QCOMPARE(texts(menuTitled(menu, "File")),
             (QStringList{"&Open...", "&Save As...", "&Export...", "-", "&Print...", "-", "&Quit"}));
    QCOMPARE(texts(menuTitled(menu, "Edit")), (QStringList{"&Undo", "&Redo", "-", "Cu&t", "&Copy", "&Paste",
                                                           "Cle&ar", "-", "Part &Ink..."}));
    QCOMPARE(texts(menuTitled(menu, "Code")),
             (QStringList{"Pharmacode in &Parts", "Pharmacode, &One Value", "&Two-Track Pharmacode"}));
    QCOMPARE(texts(menuTitled(menu, "Help")),
             (QStringList{"Quillmark &Help", "&Go to website...", "-", QStringLiteral("&About\u2026")}));

    // Within a menu, and along the menu bar, no two items share their underlined letter.
    auto mnemonics = [](const QList<QAction*>& items) {
        // Each item gives the lower-cased letter after its first '&'. For example "&Copy" gives
        // "c" and "Cle&ar" gives "a". Separators and items without '&' give nothing.
        QStringList letters;
        for (QAction* action : items) {
            const QString text = action->text();
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            if (!action->isSeparator() && at >= 0) letters << text.mid(at + 1, 1).toLower();
        }
        return letters;
    };
    const QStringList barLetters = mnemonics(menu->actions());
    // A set smaller than the list means two items share a letter.
    QCOMPARE(QSet<QString>(barLetters.begin(), barLetters.end()).size(), barLetters.size());
    for (QAction* title : menu->actions()) {
        // The Formats items are template names, which carry no mnemonics, so the following check
        // that every item has an '&' would fail for them.
        if (title->menu() == menuTitled(menu, "Formats")) continue; // template names, no shortcuts
        const QStringList letters = mnemonics(title->menu()->actions());
        QVERIFY2(QSet<QString>(letters.begin(), letters.end()).size() == letters.size(),
                 qPrintable(letters.join(QLatin1Char(' '))));
        for (QAction* item : title->menu()->actions())
            QVERIFY2(item->isSeparator() || item->text().contains(QLatin1Char('&')), qPrintable(item->text()));
    }
    QCOMPARE(menu->helpContents()->shortcut(), QKeySequence(QKeySequence::HelpContents));

    QCOMPARE(menu->fileOpen()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(menu->fileSave()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(menu->fileExport()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    QCOMPARE(menu->filePrint()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QCOMPARE(menu->fileQuit()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCOMPARE(menu->editCut()->shortcut(), QKeySequence(QKeySequence::Cut));
    // Undo and Redo are compared as lists because the platform can bind several keys to one
    // standard command.
    QCOMPARE(menu->editUndo()->shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
    QCOMPARE(menu->editRedo()->shortcuts(), QKeySequence::keyBindings(QKeySequence::Redo));
    // Clear has no key of its own, so Delete and Backspace stay with the field.
    QVERIFY(menu->editClear()->shortcut().isEmpty());
    // On macOS, Qt moves the QuitRole and AboutRole items into the application menu.
    QCOMPARE(menu->fileQuit()->menuRole(), QAction::QuitRole);
    QCOMPARE(menu->appleAbout()->menuRole(), QAction::AboutRole);
    QCOMPARE(menu->fileOpen()->statusTip(),
             QStringLiteral("Opens an existing Quillmark file so that you can view/edit it."));
    QCOMPARE(menu->fileQuit()->statusTip(), QStringLiteral("Quits the application."));
}

void TestMenu::saveAndPrintNeedPartOne()
{
    Menu* menu = _app.menu();
    QMenu* file = menuTitled(menu, "File");
    // Emitting aboutToShow runs whatever the menu does before it opens, without opening a popup
    // with its own event loop.
    emit file->aboutToShow();
    QVERIFY(!menu->fileSave()->isEnabled());
    QVERIFY(!menu->fileExport()->isEnabled());
    QVERIFY(!menu->filePrint()->isEnabled());
    // While an item is disabled, its status tip has the reason appended. Only the start of the tip
    // is checked, so the wording of the reason is not pinned here.
    QVERIFY(menu->fileSave()->statusTip().startsWith(
        QStringLiteral("Saves the code under a new name.  Not available")));
    QVERIFY(menu->fileExport()->statusTip().startsWith(
        QStringLiteral("Exports the code as PDF/X, PDF, SVG, PNG or TIFF.  Not available")));
    for (QAction* always : {menu->fileOpen(), menu->fileQuit(), menu->helpGotowebsite(), menu->appleAbout()})
        QVERIFY(always->isEnabled());

    // One digit, without Draw, is enough.
    QLineEdit* first = _app.window()->findChild<QLineEdit*>("DataEntry1");
    // A single typed digit is enough to enable the items. Neither Return nor Draw is needed.
    QTest::keyClicks(first, QStringLiteral("4"));
    QVERIFY(menu->fileSave()->isEnabled());
    QVERIFY(menu->fileExport()->isEnabled());
    QVERIFY(menu->filePrint()->isEnabled());
    QCOMPARE(menu->fileSave()->statusTip(), QStringLiteral("Saves the code under a new name."));
    QCOMPARE(menu->fileExport()->statusTip(),
             QStringLiteral("Exports the code as PDF/X, PDF, SVG, PNG or TIFF."));
    QCOMPARE(menu->filePrint()->statusTip(), QStringLiteral("Prints a bitmapped copy of the code."));

    // Backspace empties part 1 again, and Save and Export go back to disabled at once.
    QTest::keyClick(first, Qt::Key_Backspace);
    QVERIFY(!menu->fileSave()->isEnabled());
    QVERIFY(!menu->fileExport()->isEnabled());
}

void TestMenu::disabledShortcutDoesNothing()
{
    // The lambda keeps a reference to this local, so these prompts must not be used after the test
    // returns. cleanup replaces them.
    int asked = 0;
    Prompts prompts = UnexpectedPrompts();
    prompts.saveFileName = [&asked](const QString&) {
        ++asked;
        return QString();
    };
    _app.window()->setPrompts(prompts);
    QLineEdit* first = _app.window()->findChild<QLineEdit*>("DataEntry1");
    first->setFocus();
    // With part 1 empty, the Save action is disabled, so Ctrl+S never reaches the prompt and asked
    // stays at 0.
    QTest::keySequence(_app.window(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(asked, 0);

    QTest::keyClicks(first, QStringLiteral("4"));
    QTest::keySequence(_app.window(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(asked, 1);
}

void TestMenu::editItemsFollowTheFocusedField()
{
    Menu* menu = _app.menu();
    QGuiApplication::clipboard()->clear();
    QLineEdit* first = _app.window()->findChild<QLineEdit*>("DataEntry1");
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    QVERIFY(!menu->editCopy()->isEnabled()); // no text selected, and no code to copy
    QVERIFY(
        menu->editCopy()->statusTip().endsWith(QStringLiteral("Not available because no text is selected.")));
    // Typing leaves the cursor at the end with nothing selected, so Cut and Clear stay disabled.
    QTest::keyClicks(first, QStringLiteral("123"));
    QVERIFY(!menu->editCut()->isEnabled());
    QVERIFY(!menu->editClear()->isEnabled());
    QVERIFY(!menu->editPaste()->isEnabled());
    QVERIFY(
        menu->editCut()->statusTip().endsWith(QStringLiteral("Not available because no text is selected.")));
    // With no text selected, Copy takes the code that part 1 now holds.
    QVERIFY(menu->editCopy()->isEnabled());
    // Without a selection, Copy applies to the whole code rather than to the text, and its tip
    // changes to match.
    QCOMPARE(menu->editCopy()->statusTip(),
             QStringLiteral("Places the code on the clipboard as a document and as a picture at 300 dpi."));

    // Selecting the text switches Copy back to copying text and enables Cut and Clear.
    first->selectAll();
    QVERIFY(menu->editCut()->isEnabled());
    QVERIFY(menu->editCopy()->isEnabled());
    QVERIFY(menu->editClear()->isEnabled());
    QCOMPARE(menu->editCopy()->statusTip(),
             QStringLiteral("Duplicates the selected text and places it on the clipboard."));

    // Paste is enabled as soon as the clipboard holds text, without the focus changing.
    QGuiApplication::clipboard()->setText(QStringLiteral("9"));
    QVERIFY(menu->editPaste()->isEnabled());

    // The focus leaves the fields: nothing to edit.
    first->clearFocus();
    // With no field in focus there is nothing for the Edit items to act on.
    QVERIFY(!menu->editCut()->isEnabled());
    QVERIFY(!menu->editPaste()->isEnabled());
}

void TestMenu::editCommandsActOnTheFocusedField()
{
    Menu* menu = _app.menu();
    QLineEdit* height = _app.window()->findChild<QLineEdit*>("HeightText");
    height->setFocus();
    QTRY_VERIFY(height->hasFocus());
    height->selectAll();
    // The height field's default "10" is selected, so Copy puts "10" on the clipboard.
    menu->editCopy()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("10"));
    menu->editClear()->trigger();
    QCOMPARE(height->text(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("10"));
    // Pasting into the now empty field brings back "10" from the clipboard.
    menu->editPaste()->trigger();
    QCOMPARE(height->text(), QStringLiteral("10"));
    height->selectAll();
    menu->editCut()->trigger();
    QCOMPARE(height->text(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("10"));
}

void TestMenu::pasteFromTheMenuIsChecked()
{
    Menu* menu = _app.menu();
    QSignalSpy alerted(_app.window(), &MainWindow::alerted);
    QLineEdit* first = _app.window()->findChild<QLineEdit*>("DataEntry1");
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    QTest::keyClicks(first, QStringLiteral("12"));
    // "3x4y5" contains letters, so the whole paste is refused: the field keeps "12" and exactly
    // one alert is raised.
    QGuiApplication::clipboard()->setText(QStringLiteral("3x4y5"));
    menu->editPaste()->trigger();
    QCOMPARE(first->text(), QStringLiteral("12"));
    QCOMPARE(alerted.count(), 1);
    QCOMPARE(alerted.first().first().toString(), QStringLiteral("Numbers Only Please!"));
}

void TestMenu::noTemplatesGiveOneDisabledItem()
{
    // App was built with no template folders, so the list holds only the disabled placeholder.
    const QList<QAction*>& items = _app.menu()->formatsTemplateName();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0]->text(), QStringLiteral("No Templates Found"));
    QVERIFY(!items[0]->isEnabled());
}

void TestMenu::templatesBecomeFormatsItemsThatLoad()
{
    // Three documents saved by the program, and one other file, in a folder of templates.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A second window, separate from the App's, writes the templates. Its save prompt returns a
    // fixed path, so saveAs writes there without a dialog.
    WindowFixture maker;
    const QStringList names{"Carton.eps", "Blister & Foil.eps", "Ampoule.eps"};
    const QStringList firstParts{"11", "222", "3333"};
    const QList<QColor> colours{Qt::red, Qt::blue, QColor(0, 128, 0)};
    for (int i = 0; i < names.size(); ++i) {
        CodeModel model = maker.window->model();
        model.parts[0] = firstParts[i].toStdString();
        model.colours[0] = ToRgb(colours[i]);
        // The heights come out as 20, 25 and 30, so each loaded template can be told apart.
        model.heightText = std::to_string(20 + 5 * i);
        maker.window->setModel(model);
        Prompts prompts = UnexpectedPrompts();
        const QString path = folder.filePath(names[i]);
        prompts.saveFileName = [path](const QString&) { return path; };
        maker.window->setPrompts(prompts);
        QVERIFY(maker.window->saveAs());
    }
    {
        // The file has an EPS header but is not a document saved by the program, so the scan must
        // leave it out, which leaves 3 items.
        QFile other(folder.filePath(QStringLiteral("Readme.eps")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("%!PS-Adobe-3.0 EPSF-3.0\nnot a Quillmark document\n");
    }

    WindowFixture user;
    // A Menu built directly on a fresh window takes the scanned list, without going through App.
    Menu menu(user.window.get(), ScanTemplates({folder.path()}));
    const QList<QAction*>& items = menu.formatsTemplateName();
    QCOMPARE(items.size(), 3);
    QStringList texts;
    for (QAction* item : items) {
        // An item's text doubles '&' so that it is not read as a mnemonic. The replace undoes this
        // before comparing.
        texts << item->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
        QVERIFY(item->isEnabled());
    }
    // The items come sorted by name, not in the order they were saved.
    QCOMPARE(texts, (QStringList{"Ampoule.eps", "Blister & Foil.eps", "Carton.eps"}));

    QSignalSpy drawn(user.window.get(), &MainWindow::codeDrawn);
    // Blister & Foil was saved at i = 1: part 1 "222", height 20 + 5 × 1 = 25, and blue ink.
    items[1]->trigger(); // Blister & Foil
    QCOMPARE(drawn.count(), 1);
    QCOMPARE(user.part(1)->text(), QStringLiteral("222"));
    QCOMPARE(user.field("HeightText")->text(), QStringLiteral("25"));
    QCOMPARE(user.child<ColourSwatch>("Canvas1")->colour(), QColor(Qt::blue));
    // Loading a value into part 1 also enables part 2.
    QVERIFY(user.part(2)->isEnabled());

    items[0]->trigger(); // Ampoule
    QCOMPARE(user.part(1)->text(), QStringLiteral("3333"));
    QCOMPARE(user.child<ColourSwatch>("Canvas1")->colour(), QColor(0, 128, 0));

    // A template that has gone since the scan: said so, and nothing changes.
    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("Carton.eps"))));
    const CodeModel before = user.window->model();
    QSignalSpy alerted(user.window.get(), &MainWindow::alerted);
    // items[2] is Carton, whose file has just been removed, so the load alerts and leaves the
    // model equal to before.
    items[2]->trigger();
    QCOMPARE(alerted.count(), 1);
    QCOMPARE(user.window->model(), before);
    user.takeAlert();
}

void TestMenu::controlCharactersInATemplateNameStayInItsItem()
{
    // A tab in a menu item's text starts its shortcut column; a line end would break the item. The file is
    // still found by its own name.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A tab, a line end, and BEL, '&', DEL and U+2028 in one name.
    const QStringList names{QStringLiteral("Carton\tA4.eps"), QStringLiteral("Line\nbreak.eps"),
                            QStringLiteral("Ring\x07&\x7f\u2028.eps")};
    // Each control character shows as one space and '&' is doubled. For example "Ring", BEL, "&",
    // DEL, U+2028, ".eps" becomes "Ring", space, "&&", two spaces, ".eps".
    const QStringList shown{QStringLiteral("Carton A4.eps"), QStringLiteral("Line break.eps"),
                            QStringLiteral("Ring &&  .eps")};
    WindowFixture maker;
    for (int i = 0; i < names.size(); ++i) {
        CodeModel model = maker.window->model();
        model.parts[0] = std::to_string(11 * (i + 1));
        maker.window->setModel(model);
        Prompts prompts = UnexpectedPrompts();
        const QString path = folder.filePath(names[i]);
        prompts.saveFileName = [path](const QString&) { return path; };
        maker.window->setPrompts(prompts);
        QVERIFY(maker.window->saveAs());
    }

    WindowFixture user;
    Menu menu(user.window.get(), ScanTemplates({folder.path()}));
    const QList<QAction*>& items = menu.formatsTemplateName();
    QCOMPARE(items.size(), names.size());
    QStringList texts;
    for (QAction* item : items)
        texts << item->text();
    QCOMPARE(texts, shown);

    // The index matches names and items only because the names, starting with C, L and R, already
    // sort in the order they were saved.
    for (int i = 0; i < items.size(); ++i) {
        items[i]->trigger();
        // No alert means the file was opened by its real name, control characters and all, not by
        // its shown text.
        QCOMPARE(user.takeAlert(), QString());
        QCOMPARE(user.part(1)->text(), QString::number(11 * (i + 1)));
    }
}

void TestMenu::websiteOpensTheMakersPage()
{
    // The handler is looked up by slot name, and https URLs go to this object instead of a
    // browser. It is removed straight after the trigger so later tests get the normal behaviour
    // back.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
    _openedUrls.clear();
    _app.menu()->helpGotowebsite()->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // Exactly one URL was opened, and it is the maker's website.
    QCOMPARE(_openedUrls, QList<QUrl>{QUrl(MakerWebsite())});
    QVERIFY(MakerWebsite().startsWith(QStringLiteral("https://")));
}

void TestMenu::aboutShowsTheAboutWindow()
{
    _app.menu()->appleAbout()->trigger();
    AboutWindow* about = _app.aboutWindow();
    QVERIFY(about);
    QTRY_VERIFY(about->isVisible());
    // The version line is "Version: " followed by SetVersion().
    QCOMPARE(about->versionText(), QStringLiteral("Version: ") + QString::fromUtf8(SetVersion()));
    QCOMPARE(about->contactText(), FirstContactText());

    // Chosen again while open: still the one window.
    _app.menu()->appleAbout()->trigger();
    // Triggering About while the window is open brings back the same window rather than a second
    // one.
    QCOMPARE(_app.aboutWindow(), about);

    // A click inside the About window closes it. The App then no longer returns it, which
    // QTRY_VERIFY waits for.
    QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(400, 200));
    QTRY_VERIFY(!_app.aboutWindow());
}

void TestMenu::documentsFromTheDesktopAreIgnored()
{
    const CodeModel before = _app.window()->model();
    // A desktop request to open a document is sent to the App directly.
    QFileOpenEvent event(QStringLiteral("QlMk,12.eps"));
    QVERIFY(QCoreApplication::sendEvent(&_app, &event));
    // The event is accepted, so the platform treats it as handled, yet the model stays unchanged.
    QVERIFY(event.isAccepted());
    QCOMPARE(_app.window()->model(), before);
}

int main(int argc, char** argv)
{
    // An empty folder list gives no templates, which noTemplatesGiveOneDisabledItem depends on.
    App app(argc, argv, QStringList{}); // no template folders
    TestMenu test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_menu.moc"
