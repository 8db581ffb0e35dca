// The window from the keyboard alone: every menu shortcut from every kind of control, the swatches' keys,
// the dimensions stepped with the arrow and page keys, the Tab order, Help and the website.

#include "ui_test_support.h"

#include "app/app.h"
#include "ui/colour_swatch.h"
#include "ui/help_window.h"
#include "ui/maker.h"
#include "ui/menu.h"
#include "ui/readability_line.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

using namespace quillmark;
using namespace quillmark::uitest;

// What a key did, as the test sees it.
enum class Effect {
    OpenAsked,        // the open dialog was asked for
    SaveAsked,        // the save dialog
    ExportAsked,      // the export dialog
    PrintAsked,       // the printer dialog
    Quit,             // File > Quit ran
    Undone,           // the last step of the code was taken back
    Redone,           // and made again
    CodeCopied,       // the code went to the clipboard
    TextCopied,       // the field's selected text went to the clipboard
    TextCut,          // and left the field
    TextPasted,       // the clipboard's text replaced the field's selection
    Nothing,          // nothing changed: the command needs a field with a selection
    HelpShown,        // the help window opened
    ColourAsked,      // the colour picker opened for the swatch's part
    ContextMenuShown, // the swatch's context menu opened with its Ink item
    Stepped,          // the dimension now shows `expected`
};
Q_DECLARE_METATYPE(Effect)

class TestKeyboard : public QObject {
    Q_OBJECT

public:
    explicit TestKeyboard(App& app) : _app(app) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keyHasItsEffect_data();
    void keyHasItsEffect();
    void steppingIsOneUndoStepAndDraws();
    void steppingByKeyMatchesTheArrows();
    void tabFollowsTheReadingOrder();
    void partInkFollowsTheFocusedSwatch();
    void helpShowsTheManual();
    void websiteWithoutABrowserSaysSo();

private:
    MainWindow* window() const { return _app.window(); }
    QWidget* control(const QString& name) const;
    QLineEdit* field(const QString& name) const { return window()->findChild<QLineEdit*>(name); }
    void drawPartOne(const QString& text);

    App& _app;
    Prompts _counting;
    QStringList _asked; // the dialogs asked for, in order
};

void TestKeyboard::initTestCase()
{
    // File > Quit is watched, not run: it would end the test.
    QObject::disconnect(_app.menu()->fileQuit(), &QAction::triggered, qApp, nullptr);

    _counting = UnexpectedPrompts();
    _counting.openFileName = [this] {
        _asked << QStringLiteral("open");
        return QString();
    };
    _counting.saveFileName = [this](const QString&) {
        _asked << QStringLiteral("save");
        return QString();
    };
    _counting.chooseExport = [this]() -> std::optional<ExportChoice> {
        _asked << QStringLiteral("export");
        return std::nullopt;
    };
    _counting.confirmPrint = [this](QPrinter&) {
        _asked << QStringLiteral("print");
        return false;
    };
    _counting.pickColour = [this](const QColor&, const QString& prompt) {
        _asked << prompt;
        return QColor();
    };
    window()->show();
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
}

void TestKeyboard::drawPartOne(const QString& text)
{
    QLineEdit* part = field(QStringLiteral("DataEntry1"));
    part->setFocus();
    part->selectAll();
    QTest::keyClicks(part, text);
    QTest::keyClick(part, Qt::Key_Return);
}

// Each row starts from the same state: part 1 drawn as 7 and then as 34, the 34 undone, so that there is a
// step to undo and one to redo, a code to copy, a warning sign to reach, and the clipboard holding "7".
void TestKeyboard::init()
{
    CodeModel initial;
    quillmark::SetInitialState(initial);
    window()->setModel(initial);
    window()->DrawTheCode();
    window()->history()->clear();
    window()->setPrompts(_counting);
    _asked.clear();
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    drawPartOne(QStringLiteral("7")); // too few bars: the warning sign shows
    drawPartOne(QStringLiteral("34"));
    window()->history()->undo();
    QCOMPARE(window()->model().parts[0], std::string("7"));
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
}

void TestKeyboard::cleanup()
{
    if (AlertWindow* alert = window()->alertWindow()) alert->close();
    if (HelpWindow* help = _app.helpWindow()) help->close();
    QTRY_VERIFY(!_app.helpWindow());
    window()->setPrompts(UnexpectedPrompts());
}

QWidget* TestKeyboard::control(const QString& name) const
{
    if (name == QStringLiteral("ReadabilitySign"))
        return window()->findChild<ReadabilityLine*>(QStringLiteral("ReadabilityLine"))->sign();
    return window()->findChild<QWidget*>(name);
}

void TestKeyboard::keyHasItsEffect_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("selectAll"); // the field's text selected before the key
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<Effect>("effect");
    QTest::addColumn<QString>("expected"); // the dimension's text after a step

    // One control of each kind: a part, a dimension, a swatch and the readability line's warning sign.
    const QStringList controls{QStringLiteral("DataEntry1"), QStringLiteral("HeightText"),
                               QStringLiteral("Canvas1"), QStringLiteral("ReadabilitySign")};
    struct Shortcut {
        const char* name;
        QKeySequence key;
        Effect effect;
    };
    const QList<Shortcut> everywhere{
        {"Open", QKeySequence(Qt::CTRL | Qt::Key_O), Effect::OpenAsked},
        {"Save As", QKeySequence(Qt::CTRL | Qt::Key_S), Effect::SaveAsked},
        {"Export", QKeySequence(Qt::CTRL | Qt::Key_E), Effect::ExportAsked},
        {"Print", QKeySequence(Qt::CTRL | Qt::Key_P), Effect::PrintAsked},
        {"Quit", QKeySequence(Qt::CTRL | Qt::Key_Q), Effect::Quit},
        {"Undo", QKeySequence::Undo, Effect::Undone},
        {"Redo", QKeySequence::Redo, Effect::Redone},
        {"Copy the code", QKeySequence::Copy, Effect::CodeCopied},
        {"Help", QKeySequence::HelpContents, Effect::HelpShown},
    };
    for (const QString& name : controls) {
        const bool isField = name.endsWith(QStringLiteral("Text")) || name.startsWith(QStringLiteral("Data"));
        for (const Shortcut& row : everywhere)
            QTest::addRow("%s from %s", row.name, qPrintable(name))
                << name << false << row.key << row.effect << QString();
        // Cut, Copy and Paste of text belong to a field with a selection; elsewhere they change nothing.
        QTest::addRow("Cut from %s", qPrintable(name))
            << name << isField << QKeySequence(QKeySequence::Cut)
            << (isField ? Effect::TextCut : Effect::Nothing) << QString();
        QTest::addRow("Paste from %s", qPrintable(name))
            << name << isField << QKeySequence(QKeySequence::Paste)
            << (isField ? Effect::TextPasted : Effect::Nothing) << QString();
        if (isField)
            QTest::addRow("Copy the text from %s", qPrintable(name))
                << name << true << QKeySequence(QKeySequence::Copy) << Effect::TextCopied << QString();
    }

    // The swatches: Space and Return ask for the colour, the Menu key and Shift+F10 open the context menu.
    for (int part = 1; part <= 5; part += 2) {
        const QString swatch = QStringLiteral("Canvas%1").arg(part);
        const QString prompt = QStringLiteral("Select a color:   Part %1").arg(part);
        QTest::addRow("Space on %s", qPrintable(swatch))
            << swatch << false << QKeySequence(Qt::Key_Space) << Effect::ColourAsked << prompt;
        QTest::addRow("Return on %s", qPrintable(swatch))
            << swatch << false << QKeySequence(Qt::Key_Return) << Effect::ColourAsked << prompt;
        QTest::addRow("Enter on %s", qPrintable(swatch))
            << swatch << false << QKeySequence(Qt::KeypadModifier | Qt::Key_Enter) << Effect::ColourAsked
            << prompt;
        QTest::addRow("Menu on %s", qPrintable(swatch))
            << swatch << false << QKeySequence(Qt::Key_Menu) << Effect::ContextMenuShown << QString();
        QTest::addRow("Shift+F10 on %s", qPrintable(swatch))
            << swatch << false << QKeySequence(Qt::SHIFT | Qt::Key_F10) << Effect::ContextMenuShown
            << QString();
    }

    // The dimensions (start-up values 100 %, 10 mm, 0 mic, 10 mm) step by their arrows' step, ten steps a
    // page, and stop at their limits.
    struct Step {
        const char* field;
        Qt::Key key;
        const char* expected;
    };
    const QList<Step> steps{
        {"MagText", Qt::Key_Up, "105"},         {"MagText", Qt::Key_Down, "95"},
        {"MagText", Qt::Key_PageUp, "150"},     {"MagText", Qt::Key_PageDown, "50"},
        {"HeightText", Qt::Key_Up, "15"},       {"HeightText", Qt::Key_Down, "5"},
        {"HeightText", Qt::Key_PageUp, "60"},   {"HeightText", Qt::Key_PageDown, "5"},
        {"GuardBarText", Qt::Key_Up, "5"},      {"GuardBarText", Qt::Key_Down, "-5"},
        {"GuardBarText", Qt::Key_PageUp, "50"}, {"GuardBarText", Qt::Key_PageDown, "-50"},
        {"MarginText", Qt::Key_Up, "11"},       {"MarginText", Qt::Key_Down, "9"},
        {"MarginText", Qt::Key_PageUp, "20"},   {"MarginText", Qt::Key_PageDown, "5"},
    };
    for (const Step& step : steps)
        QTest::addRow("%s in %s", qPrintable(QKeySequence(step.key).toString()), step.field)
            << QString::fromLatin1(step.field) << false << QKeySequence(step.key) << Effect::Stepped
            << QString::fromLatin1(step.expected);
}

void TestKeyboard::keyHasItsEffect()
{
    QFETCH(QString, focused);
    QFETCH(bool, selectAll);
    QFETCH(QKeySequence, key);
    QFETCH(Effect, effect);
    QFETCH(QString, expected);

    QWidget* target = control(focused);
    QVERIFY(target);
    QTRY_VERIFY(target->isVisible());
    target->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), target);
    auto* edit = qobject_cast<QLineEdit*>(target);
    if (edit && selectAll) edit->selectAll();
    if (edit && !selectAll) edit->deselect();
    const QString textBefore = edit ? edit->text() : QString();
    const CodeModel before = window()->model();
    QSignalSpy quit(_app.menu()->fileQuit(), &QAction::triggered);
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));

    // A context menu runs its own loop: it is looked at and closed from within it.
    QStringList menuItems;
    if (effect == Effect::ContextMenuShown) {
        QTimer::singleShot(0, this, [&menuItems] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions())
                    menuItems << action->text();
                menu->close();
            }
        });
    }
    const QKeyCombination combination = key[0];
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());

    auto asked = [this](const QString& dialog) { return _asked == QStringList{dialog}; };
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    switch (effect) {
    case Effect::OpenAsked:
        QVERIFY2(asked(QStringLiteral("open")), qPrintable(_asked.join(',')));
        break;
    case Effect::SaveAsked:
        QVERIFY2(asked(QStringLiteral("save")), qPrintable(_asked.join(',')));
        break;
    case Effect::ExportAsked:
        QVERIFY2(asked(QStringLiteral("export")), qPrintable(_asked.join(',')));
        break;
    case Effect::PrintAsked:
        QVERIFY2(asked(QStringLiteral("print")), qPrintable(_asked.join(',')));
        break;
    case Effect::Quit:
        QCOMPARE(quit.count(), 1);
        break;
    case Effect::Undone:
        QCOMPARE(window()->model().parts[0], std::string());
        break;
    case Effect::Redone:
        QCOMPARE(window()->model().parts[0], std::string("34"));
        break;
    case Effect::CodeCopied:
        QVERIFY(clipboard);
        QVERIFY2(clipboard->hasImage(), qPrintable(clipboard->formats().join(',')));
        break;
    case Effect::TextCopied:
        QCOMPARE(QGuiApplication::clipboard()->text(), textBefore);
        QCOMPARE(edit->text(), textBefore);
        break;
    case Effect::TextCut:
        QCOMPARE(QGuiApplication::clipboard()->text(), textBefore);
        QCOMPARE(edit->text(), QString());
        break;
    case Effect::TextPasted:
        QCOMPARE(edit->text(), QStringLiteral("7"));
        break;
    case Effect::Nothing:
        QCOMPARE(window()->model(), before);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7"));
        break;
    case Effect::HelpShown:
        QTRY_VERIFY(_app.helpWindow() && _app.helpWindow()->isVisible());
        break;
    case Effect::ColourAsked:
        QCOMPARE(_asked, QStringList{expected});
        break;
    case Effect::ContextMenuShown:
        QTRY_VERIFY(!menuItems.isEmpty());
        QCOMPARE(menuItems, QStringList{QStringLiteral("Ink...")});
        break;
    case Effect::Stepped:
        QCOMPARE(edit->text(), expected);
        QCOMPARE(QApplication::focusWidget(), target); // the field keeps the focus
        break;
    }
    // Only the dialog of the row was asked for.
    if (effect != Effect::OpenAsked && effect != Effect::SaveAsked && effect != Effect::ExportAsked &&
        effect != Effect::PrintAsked && effect != Effect::ColourAsked)
        QVERIFY2(_asked.isEmpty(), qPrintable(_asked.join(',')));
    if (effect != Effect::Quit) QCOMPARE(quit.count(), 0);
}

void TestKeyboard::steppingIsOneUndoStepAndDraws()
{
    QLineEdit* height = field(QStringLiteral("HeightText"));
    height->setFocus();
    QTRY_VERIFY(height->hasFocus());
    QSignalSpy drawn(window(), &MainWindow::codeDrawn);
    QTest::keyClick(height, Qt::Key_PageUp);
    QCOMPARE(height->text(), QStringLiteral("60"));
    QCOMPARE(drawn.count(), 1);
    QCOMPARE(window()->drawnCode()->model().heightText, std::string("60"));
    QTest::keyClick(height, Qt::Key_Down);
    QCOMPARE(height->text(), QStringLiteral("55"));
    // Each key press is one step of undo, ten steps of a page too.
    window()->history()->undo();
    QCOMPARE(window()->model().heightText, std::string("60"));
    window()->history()->undo();
    QCOMPARE(window()->model().heightText, std::string("10"));
    // A typed value out of range is brought within its limits before it is stepped.
    height->selectAll();
    QTest::keyClicks(height, QStringLiteral("400"));
    QTest::keyClick(height, Qt::Key_Down);
    QCOMPARE(height->text(), QStringLiteral("95"));
}

void TestKeyboard::steppingByKeyMatchesTheArrows()
{
    // From the same value, Up in the field and a click on the up arrow give the same value, and so do Down
    // and the down arrow, for every dimension.
    for (const char* name : {"Mag", "Height", "GuardBar", "Margin"}) {
        for (const auto& [key, arrow] : {std::pair{Qt::Key_Up, "Raise"}, std::pair{Qt::Key_Down, "Lower"}}) {
            QLineEdit* text = field(QString::fromLatin1(name) + QStringLiteral("Text"));
            text->setFocus();
            QTRY_VERIFY(text->hasFocus());
            const QString start = text->text();
            QTest::keyClick(text, key);
            const QString byKey = text->text();
            window()->history()->undo();
            QCOMPARE(text->text(), start);
            QTest::mouseClick(control(QString::fromLatin1(name) + QString::fromLatin1(arrow)),
                              Qt::LeftButton);
            QCOMPARE(text->text(), byKey);
            QVERIFY(byKey != start);
            window()->history()->undo();
        }
    }
}

void TestKeyboard::tabFollowsTheReadingOrder()
{
    // All five parts enabled, so that Tab passes every part and its swatch.
    CodeModel five = FivePartsInFiveColours();
    window()->setModel(five);
    window()->DrawTheCode();
    const QStringList expected{
        "DataEntry1", "Canvas1",    "DataEntry2", "Canvas2", "DataEntry3", "Canvas3",      "DataEntry4",
        "Canvas4",    "DataEntry5", "Canvas5",    "MagText", "HeightText", "GuardBarText", "MarginText",
    };
    field(QStringLiteral("DataEntry1"))->setFocus();
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("DataEntry1"));
    QStringList visited{QStringLiteral("DataEntry1")};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
    // Shift+Tab goes back the same way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("GuardBarText"));
}

void TestKeyboard::partInkFollowsTheFocusedSwatch()
{
    QWidget* swatch = control(QStringLiteral("Canvas4"));
    swatch->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(swatch->hasFocus());
    QCOMPARE(window()->inkPart(), 3);
    // A click on a swatch leaves the focus in the field that had it.
    QLineEdit* part = field(QStringLiteral("DataEntry1"));
    part->setFocus();
    QTRY_VERIFY(part->hasFocus());
    QTest::mouseClick(control(QStringLiteral("Canvas2")), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), part);
    QCOMPARE(_asked, QStringList{QStringLiteral("Select a color:   Part 2")});
}

void TestKeyboard::helpShowsTheManual()
{
    _app.menu()->helpContents()->trigger();
    HelpWindow* help = _app.helpWindow();
    QVERIFY(help);
    QTRY_VERIFY(help->isVisible());
    // The manual is the program's own page, with its sections, not an empty browser.
    const QString text = help->browser()->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("Making a code")), qPrintable(text.left(200)));
    QVERIFY(text.contains(QStringLiteral("Page Up")));
    QCOMPARE(help->browser()->source(), QUrl(QString::fromLatin1(HelpWindow::MANUAL)));
    // The main window stays usable: the help window is not modal.
    QVERIFY(!help->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Asked for again, the one window comes forward.
    _app.menu()->helpContents()->trigger();
    QCOMPARE(_app.helpWindow(), help);
}

void TestKeyboard::websiteWithoutABrowserSaysSo()
{
    // The offscreen platform opens no web page; neither does a desktop without a browser.
    QSignalSpy alerted(window(), &MainWindow::alerted);
    _app.menu()->helpGotowebsite()->trigger();
    QCOMPARE(alerted.count(), 1);
    const QString message = alerted.first().first().toString();
    QVERIFY2(message.contains(MakerWebsite()), qPrintable(message));
    QTRY_VERIFY(window()->alertWindow() && window()->alertWindow()->isVisible());
}

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true); // the user's settings are never touched
    App app(argc, argv, QStringList{});       // no template folders
    TestKeyboard test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keyboard.moc"
