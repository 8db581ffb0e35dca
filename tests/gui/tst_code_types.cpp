// The Code menu and the three code types in the window: choosing a type, what a switch keeps of part 1 and
// what it empties, the entry rule and the drawing of each type, undo of a switch, and documents and templates
// of each type opened and saved again.

#include "TestSupport.h"
#include "ui_test_support.h"

#include "documents/templates.h"
#include "formats/settings.h"
#include "model/version.h"
#include "ui/code_canvas.h"
#include "ui/menu.h"
#include "ui/readability_line.h"

#include <QActionGroup>
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace quillmark;
using namespace quillmark::uitest;

// Lets QTest data columns and QFETCH carry a CodeType. Without it, addColumn<CodeType> does not
// compile.
Q_DECLARE_METATYPE(quillmark::CodeType)

namespace {

// The key of the type's row as a QString, built from its data and size so the key needs no
// terminating null. It is matched against the "type <key>" settings line that a saved document
// gets for types other than parts.
QString Key(CodeType type)
{
    return QString::fromLatin1(RowOf(type).key.data(), qsizetype(RowOf(type).key.size()));
}

// Starts from InitialModel, so every setting other than the type and the parts matches a fresh
// window, and whole models can be compared. Array entries left out of the braces are empty
// strings. For example, ModelOf(OneValue, {"12"}) gives part 1 "12" and every later part "".
CodeModel ModelOf(CodeType type, std::array<std::string, PART_COUNT> parts)
{
    CodeModel model = InitialModel();
    model.type = type;
    model.parts = std::move(parts);
    return model;
}

// The settings lines of a document's PostScript, each value up to its line's end.
QStringList SettingsLines(const std::string& document)
{
    // When a value has no '\r', find returns npos and substr keeps the rest of the value whole.
    QStringList lines;
    for (std::string_view value : SettingsValues(test::PostScriptOf(document)))
        lines << QString::fromLatin1(value.substr(0, value.find('\r')));
    return lines;
}

// Returns true only if the file opened and every byte was written, so a short write counts as a
// failure.
bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The creation date and the program's version, which a document of another day or build holds otherwise.
QByteArray MaskVolatile(QByteArray document)
{
    for (const QByteArray key : {QByteArray("%%CreationDate: "), QByteArray("%%Version: ")}) {
        const qsizetype start = document.indexOf(key);
        if (start < 0) continue;
        const qsizetype end = document.indexOf('\r', start);
        document.replace(start + key.size(), end - start - key.size(), "(masked)");
    }
    // Bounded by '\r' on both sides, so only a whole "%%qlmk <version>" line matches and not the
    // version text somewhere else. QByteArray::replace changes every occurrence.
    const QByteArray version = "\r%%qlmk " + QByteArray::fromStdString(std::string(SetVersion())) + "\r";
    return document.replace(version, "\r%%qlmk (masked)\r");
}

} // namespace

// Each test gets a new window, menu bar and temporary folder from init(), and cleanup() removes
// them again.
class TestCodeTypes : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void codeMenuStandsBeforeHelp();
    void choosingATypeSetsTheModel_data();
    void choosingATypeSetsTheModel();
    void switchKeepsPartOneWhenItFits_data();
    void switchKeepsPartOneWhenItFits();
    void switchToOneNumberEmptiesTheOtherParts();
    void switchIsOneStepOfUndo();
    void entryRuleFollowsTheType_data();
    void entryRuleFollowsTheType();
    void numberBelowTheTypeIsRefusedWhenDrawn_data();
    void numberBelowTheTypeIsRefusedWhenDrawn();
    void refusedNumberIsNeitherSavedNorCopied();
    void documentOfEachTypeRoundTripsByteForByte_data();
    void documentOfEachTypeRoundTripsByteForByte();
    void partsDocumentIsUnchangedAfterASwitchAndBack();
    void documentBelowItsTypeOpensWithPartOneEmpty();
    void templateKeepsItsType();

private:
    void chooseType(CodeType type);
    QMenu* codeMenu() const;
    QByteArray saveToFile(const QString& name);
    void openFile(const QString& path);

    // Optional, so that init() can build a fresh fixture for each test and cleanup() can destroy
    // it before the next one starts.
    std::optional<WindowFixture> _f;
    Menu* _menu = nullptr; // the window's menu bar, deleted with it
    // Holds every file the tests save or open. Resetting it deletes the folder and everything in
    // it.
    std::optional<QTemporaryDir> _dir;
};

void TestCodeTypes::init()
{
    // Replaces any fixture left by the previous test before a new menu bar is attached.
    _f.emplace();
    // An empty template list, so the Formats menu starts with no templates.
    _menu = new Menu(_f->window.get(), QList<TemplateEntry>{});
    _f->window->setMenuBar(_menu);
    // Fixing the clock keeps the date written into saved documents the same each run, which the
    // byte-for-byte comparison with test::SaveDocument needs.
    _f->window->setClock(test::FixedTime);
    _dir.emplace();
    QVERIFY(_dir->isValid());
    // A failed QVERIFY in init() skips the test, so no test runs on a window that is not active.
    QVERIFY(_f->showActive());
}

void TestCodeTypes::cleanup()
{
    // Destroying the window also deletes its menu bar. _menu is cleared next so that it does not
    // point at freed memory.
    _f.reset();
    _menu = nullptr;
    _dir.reset();
}

void TestCodeTypes::chooseType(CodeType type)
{
    // Indexes the actions by the enum's value, so the order of the Code menu's items must follow
    // CodeType's values. trigger() acts like a click on the menu item.
    _menu->codeTypes()[static_cast<qsizetype>(type)]->trigger();
}

QMenu* TestCodeTypes::codeMenu() const
{
    // Looks only at top-level actions that have a submenu and the exact title "&Code". It returns
    // null when there is none, which the caller checks.
    for (QAction* action : _menu->actions())
        if (action->menu() && action->text() == QStringLiteral("&Code")) return action->menu();
    return nullptr;
}

QByteArray TestCodeTypes::saveToFile(const QString& name)
{
    const QString path = _dir->filePath(name);
    // Only the save-file-name prompt answers, always with `path`. Every other prompt is left as
    // UnexpectedPrompts gives it.
    Prompts prompts = UnexpectedPrompts();
    prompts.saveFileName = [path](const QString&) { return path; };
    _f->window->setPrompts(prompts);
    // Returns an empty array when Save As fails, so callers can tell a failed save from any saved
    // document.
    if (!_f->window->saveAs()) return {};
    _f->window->setPrompts(UnexpectedPrompts());
    // Reads back the file just written, so callers compare what is actually on disk.
    return ReadAll(path);
}

void TestCodeTypes::openFile(const QString& path)
{
    Prompts prompts = UnexpectedPrompts();
    // Answers the open prompt with `path`. The window's prompts are reset straight after open(),
    // so later tests cannot reuse this answer.
    prompts.openFileName = [path] { return path; };
    _f->window->setPrompts(prompts);
    _f->window->open();
    _f->window->setPrompts(UnexpectedPrompts());
}

void TestCodeTypes::codeMenuStandsBeforeHelp()
{
    QStringList titles;
    for (QAction* action : _menu->actions())
        titles << action->text();
    // The top-level menus must come in this order, with Code between Formats and Help.
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "F&ormats", "&Code", "&Help"}));

    QMenu* menu = codeMenu();
    QVERIFY(menu);
    QCOMPARE(menu->actions(), _menu->codeTypes());
    // One action per row of CODE_TYPES, and no more.
    QCOMPARE(_menu->codeTypes().size(), qsizetype(CODE_TYPES.size()));
    for (const CodeTypeRow& row : CODE_TYPES) {
        QAction* item = _menu->codeTypes()[static_cast<qsizetype>(row.type)];
        QCOMPARE(item->text(), QString::fromUtf8(row.title.data(), qsizetype(row.title.size())));
        QVERIFY(item->isCheckable());
        QVERIFY(item->isEnabled());
        // All the items share one exclusive group, so checking one type unchecks the others.
        QVERIFY(item->actionGroup() && item->actionGroup()->isExclusive());
        QCOMPARE(item->actionGroup(), _menu->codeTypes().front()->actionGroup());
        // The status tip names the type's largest number (row.high).
        QVERIFY(item->statusTip().contains(QString::number(row.high)));
        QCOMPARE(item->isChecked(), row.type == CodeType::Parts); // a new window makes a code of parts
    }
    // The literal titles are checked as well, so changing a row's title in CODE_TYPES also means
    // changing these lines.
    QCOMPARE(_menu->codeTypes()[0]->text(), QStringLiteral("Pharmacode in &Parts"));
    QCOMPARE(_menu->codeTypes()[1]->text(), QStringLiteral("Pharmacode, &One Value"));
    QCOMPARE(_menu->codeTypes()[2]->text(), QStringLiteral("&Two-Track Pharmacode"));
}

void TestCodeTypes::choosingATypeSetsTheModel_data()
{
    QTest::addColumn<CodeType>("type");
    QTest::addColumn<QString>("number"); // in part 1, fitting every type
    // 1234 lies inside every range the alerts name: 0 to 65534 for each part, 3 to 131070 for one
    // value, and 4 to 64570080 for two-track. So no row empties part 1.
    QTest::newRow("one value") << CodeType::OneValue << QStringLiteral("1234");
    QTest::newRow("two-track") << CodeType::TwoTrack << QStringLiteral("1234");
    QTest::newRow("parts") << CodeType::Parts << QStringLiteral("1234");
}

void TestCodeTypes::choosingATypeSetsTheModel()
{
    QFETCH(CodeType, type);
    QFETCH(QString, number);
    // Started from another type, so that every row changes the type.
    const CodeType other = type == CodeType::Parts ? CodeType::TwoTrack : CodeType::Parts;
    chooseType(other);
    _f->typeAndDraw(1, number);
    // The spy is made after the first drawing, so it counts only the drawing done by the switch.
    QSignalSpy drawn(_f->window.get(), &MainWindow::codeDrawn);

    chooseType(type);

    QCOMPARE(_f->window->model().type, type);
    QCOMPARE(_f->part(1)->text(), number);
    QCOMPARE(_f->takeAlert(), QString());
    // A switch draws the code once, by itself, in the new type.
    QCOMPARE(drawn.count(), 1);
    QVERIFY(_f->window->drawnCode());
    QCOMPARE(_f->window->drawnCode()->code.type, type);
    for (const CodeTypeRow& row : CODE_TYPES)
        QCOMPARE(_menu->codeTypes()[static_cast<qsizetype>(row.type)]->isChecked(), row.type == type);
    // Part 2 follows part 1 holding a number in a code of parts only; the later parts stay disabled.
    QVERIFY(_f->part(1)->isEnabled());
    QCOMPARE(_f->part(2)->isEnabled(), type == CodeType::Parts);
    for (int k = 3; k <= PART_COUNT; ++k)
        QVERIFY(!_f->part(k)->isEnabled());
    if (type != CodeType::Parts)
        QCOMPARE(_f->part(2)->toolTip(),
                 QStringLiteral("A %1 holds one number, in part 1.")
                     .arg(type == CodeType::OneValue ? "one-value Pharmacode" : "two-track Pharmacode"));

    // Chosen again: nothing changes, nothing is drawn.
    chooseType(type);
    QCOMPARE(drawn.count(), 1);
    QCOMPARE(_f->window->model().type, type);
}

void TestCodeTypes::switchKeepsPartOneWhenItFits_data()
{
    QTest::addColumn<CodeType>("from");
    QTest::addColumn<QString>("number");
    QTest::addColumn<CodeType>("to");
    QTest::addColumn<QString>("alert"); // empty when part 1 keeps its number

    // The alert used when part 1 does not fit the new type. Arguments: the number, the type's name
    // and its range.
    const QString emptied = QStringLiteral("%1 does not fit a %2, which runs from %3: part 1 is now empty.");
    auto row = [](const char* name, CodeType from, const char* number, CodeType to, const QString& alert) {
        QTest::newRow(name) << from << QString::fromLatin1(number) << to << alert;
    };
    row("parts to one value, inside", CodeType::Parts, "1234", CodeType::OneValue, {});
    row("parts to one value, its smallest", CodeType::Parts, "3", CodeType::OneValue, {});
    row("parts to one value, below", CodeType::Parts, "2", CodeType::OneValue,
        emptied.arg("2", "one-value Pharmacode", "3 to 131070"));
    row("parts to two-track, largest part", CodeType::Parts, "65534", CodeType::TwoTrack, {});
    row("parts to two-track, below", CodeType::Parts, "3", CodeType::TwoTrack,
        emptied.arg("3", "two-track Pharmacode", "4 to 64570080"));
    row("parts to two-track, zero", CodeType::Parts, "0", CodeType::TwoTrack,
        emptied.arg("0", "two-track Pharmacode", "4 to 64570080"));
    row("one value to parts, largest part", CodeType::OneValue, "65534", CodeType::Parts, {});
    row("one value to parts, above", CodeType::OneValue, "70000", CodeType::Parts,
        emptied.arg("70000", "Pharmacode in parts", "0 to 65534"));
    row("one value to two-track, largest", CodeType::OneValue, "131070", CodeType::TwoTrack, {});
    row("two-track to one value, its largest", CodeType::TwoTrack, "131070", CodeType::OneValue, {});
    row("two-track to one value, above", CodeType::TwoTrack, "12345678", CodeType::OneValue,
        emptied.arg("12345678", "one-value Pharmacode", "3 to 131070"));
    // "0004" is 4 to the parts range and so is kept, with its leading zeros as typed.
    row("two-track to parts, leading zeros", CodeType::TwoTrack, "0004", CodeType::Parts, {});
    row("two-track to parts, above", CodeType::TwoTrack, "64570080", CodeType::Parts,
        emptied.arg("64570080", "Pharmacode in parts", "0 to 65534"));
}

void TestCodeTypes::switchKeepsPartOneWhenItFits()
{
    QFETCH(CodeType, from);
    QFETCH(QString, number);
    QFETCH(CodeType, to);
    QFETCH(QString, alert);
    // Draws a code of the `from` type first, so the switch replaces a drawn code. The takeAlert
    // check confirms the starting number itself raised no alert.
    _f->window->setModel(ModelOf(from, {number.toStdString()}));
    _f->window->DrawTheCode();
    QCOMPARE(_f->takeAlert(), QString());

    chooseType(to);

    QCOMPARE(_f->takeAlert(), alert);
    // The expected part 1: the number as typed when no alert came, otherwise empty.
    const QString kept = alert.isEmpty() ? number : QString();
    QCOMPARE(_f->part(1)->text(), kept);
    // The whole model is compared, so the switch must change only the type and part 1.
    QCOMPARE(_f->window->model(), ModelOf(to, {kept.toStdString()}));
    // What is drawn is what part 1 shows: the kept number in the new type, or no code.
    const DrawnCode* drawn = _f->window->drawnCode();
    QVERIFY(drawn);
    QCOMPARE(drawn->code.type, to);
    QCOMPARE(QString::fromStdString(CodeNumber(drawn->code)), kept);
    if (!kept.isEmpty())
        QCOMPARE(drawn->code.parts.front().pattern, PatternOf(to, number.toInt()));
    // Save is enabled only when a number survives the switch.
    QCOMPARE(_menu->fileSave()->isEnabled(), !kept.isEmpty());
}

void TestCodeTypes::switchToOneNumberEmptiesTheOtherParts()
{
    struct Case {
        std::array<std::string, PART_COUNT> parts;
        CodeType to;
        QString alert;
    };
    // In the second case, "0" is below two-track's 4, so both alerts arrive as one message, joined
    // by a space.
    const Case cases[] = {
        {{"12", "34", "5"},
         CodeType::OneValue,
         "A one-value Pharmacode holds one number, in part 1: parts 2 to 5 are now empty."},
        {{"0", "34"},
         CodeType::TwoTrack,
         "0 does not fit a two-track Pharmacode, which runs from 4 to 64570080: part 1 is now empty. "
         "A two-track Pharmacode holds one number, in part 1: parts 2 to 5 are now empty."},
        // Parts 2 to 5 empty already: nothing to say.
        {{"12"}, CodeType::TwoTrack, {}},
    };
    for (const Case& c : cases) {
        const CodeModel parts = ModelOf(CodeType::Parts, c.parts);
        _f->window->setModel(parts);
        _f->window->DrawTheCode();
        QCOMPARE(_f->window->model(), parts);
        chooseType(c.to);
        QCOMPARE(_f->takeAlert(), c.alert);
        // "0" is the only part 1 among these cases that fails its new type, so only it is emptied.
        const std::string first = c.parts[0] == "0" ? "" : c.parts[0];
        QCOMPARE(_f->window->model(), ModelOf(c.to, {first}));
        for (int k = 2; k <= PART_COUNT; ++k) {
            QCOMPARE(_f->part(k)->text(), QString());
            QVERIFY(!_f->part(k)->isEnabled());
        }
        // Back to parts: part 2 is enabled again behind a part 1 that holds a number, and empty.
        chooseType(CodeType::Parts);
        QCOMPARE(_f->takeAlert(), QString());
        QCOMPARE(_f->window->model(), ModelOf(CodeType::Parts, {first}));
        // Part 2 is enabled only behind a non-empty part 1. For example, the "0" case leaves part
        // 1 empty, so part 2 stays disabled.
        QCOMPARE(_f->part(2)->isEnabled(), !first.empty());
    }
}

void TestCodeTypes::switchIsOneStepOfUndo()
{
    const CodeModel parts = ModelOf(CodeType::Parts, {"12", "34"});
    _f->window->setModel(parts);
    _f->window->DrawTheCode();
    ModelHistory* history = _f->window->history();
    // The count before the switch, so the switch can be checked to add exactly one undo step.
    const int steps = history->steps();

    chooseType(CodeType::OneValue);
    const QString alert =
        QStringLiteral("A one-value Pharmacode holds one number, in part 1: parts 2 to 5 are now empty.");
    QCOMPARE(_f->takeAlert(), alert);
    const CodeModel oneValue = ModelOf(CodeType::OneValue, {"12"});
    QCOMPARE(_f->window->model(), oneValue);
    QCOMPARE(history->steps(), steps + 1);
    // The switch, together with emptying parts 2 to 5, is committed at once. No edit is left
    // pending to merge with later typing.
    QVERIFY(!history->hasUncommittedChange());

    _menu->editUndo()->trigger();
    // A single undo restores both the type and the emptied part 2.
    QCOMPARE(_f->window->model(), parts);
    QCOMPARE(_f->part(2)->text(), QStringLiteral("34"));
    QVERIFY(_f->part(2)->isEnabled());
    // Undo also moves the check mark in the Code menu and redraws the code as parts.
    QVERIFY(_menu->codeTypes()[0]->isChecked());
    QCOMPARE(_f->window->drawnCode()->code.type, CodeType::Parts);

    _menu->editRedo()->trigger();
    QCOMPARE(_f->window->model(), oneValue);
    QVERIFY(!_f->part(2)->isEnabled());
    QVERIFY(_menu->codeTypes()[1]->isChecked());
    QCOMPARE(_f->window->drawnCode()->code.type, CodeType::OneValue);
}

void TestCodeTypes::entryRuleFollowsTheType_data()
{
    QTest::addColumn<CodeType>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // what part 1 holds afterwards
    QTest::addColumn<QString>("alert");

    auto row = [](const char* name, CodeType type, const char* typed, const char* shown, const char* alert) {
        QTest::newRow(name) << type << QString::fromLatin1(typed) << QString::fromLatin1(shown)
                            << QString::fromLatin1(alert);
    };
    row("parts, largest", CodeType::Parts, "65534", "65534", "");
    // The keystroke that would pass the type's largest number is refused, and the alert names the
    // maximum. For example, typing "65535" in a part keeps "6553", because the last 5 would make
    // 65535, which is above 65534.
    row("parts, above", CodeType::Parts, "65535", "6553", "65534 is the MAX!");
    row("one value, above a part", CodeType::OneValue, "65535", "65535", "");
    row("one value, largest", CodeType::OneValue, "131070", "131070", "");
    row("one value, above", CodeType::OneValue, "131071", "13107", "131070 is the MAX!");
    row("one value, a letter", CodeType::OneValue, "12a", "12", "Numbers Only Please!");
    row("two-track, largest", CodeType::TwoTrack, "64570080", "64570080", "");
    row("two-track, above", CodeType::TwoTrack, "64570081", "6457008", "64570080 is the MAX!");
    // Here the ninth digit is refused for length, not for size. "000000012" would only be 12, yet
    // part 1 keeps "00000001" and the alert is about digits.
    row("two-track, nine digits", CodeType::TwoTrack, "000000012", "00000001", "8 digits is the MAX!");
    // Below the smallest is still being typed: no alert until it is drawn.
    row("two-track, below while typing", CodeType::TwoTrack, "3", "3", "");
}

void TestCodeTypes::entryRuleFollowsTheType()
{
    QFETCH(CodeType, type);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, alert);
    chooseType(type);
    QLineEdit* part = _f->part(1);
    part->setFocus();
    QStringList alerts;
    // Every alert is collected, and joined with '|' below. The comparison therefore shows both
    // whether one alert came and which one. An empty string means no alert at all.
    connect(_f->window.get(), &MainWindow::alerted, this, [&alerts](const QString& m) { alerts << m; });
    QTest::keyClicks(part, typed);
    QCOMPARE(part->text(), shown);
    QCOMPARE(_f->window->model().parts[0], shown.toStdString());
    QCOMPARE(alerts.join(QLatin1Char('|')), alert);
}

void TestCodeTypes::numberBelowTheTypeIsRefusedWhenDrawn_data()
{
    QTest::addColumn<CodeType>("type");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("byButton"); // the Draw button, or Return in part 1

    // Each number below one value's 3, including "002", which is 2 once its zeros are dropped.
    for (const char* number : {"0", "1", "2", "002"})
        QTest::addRow("one value %s", number) << CodeType::OneValue << QString::fromLatin1(number) << false;
    for (const char* number : {"0", "1", "3"})
        QTest::addRow("two-track %s", number) << CodeType::TwoTrack << QString::fromLatin1(number) << false;
    // One row draws with the Draw button instead of Return, to show that both ways of drawing
    // refuse the number.
    QTest::newRow("two-track 2, Draw") << CodeType::TwoTrack << QStringLiteral("2") << true;
}

void TestCodeTypes::numberBelowTheTypeIsRefusedWhenDrawn()
{
    QFETCH(CodeType, type);
    QFETCH(QString, number);
    QFETCH(bool, byButton);
    chooseType(type);
    // A code already on show, so the test can check that the refusal replaces it with the empty
    // drawing.
    _f->typeAndDraw(1, QStringLiteral("1234")); // a code drawn before, which must not stay on show
    QVERIFY(_f->child<CodeCanvas>("CodeCanvas")->frame());

    QLineEdit* part = _f->part(1);
    part->setFocus();
    // Selecting first makes the typed number replace "1234" instead of adding to it.
    part->selectAll();
    QTest::keyClicks(part, number);
    QSignalSpy drawn(_f->window.get(), &MainWindow::codeDrawn);
    if (byButton)
        QTest::mouseClick(_f->child("DrawButton"), Qt::LeftButton);
    else
        QTest::keyClick(part, Qt::Key_Return);

    QCOMPARE(drawn.count(), 1);
    const QString range = type == CodeType::OneValue
                              ? QStringLiteral("one-value Pharmacode runs from 3 to 131070")
                              : QStringLiteral("two-track Pharmacode runs from 4 to 64570080");
    QCOMPARE(_f->takeAlert(),
             QStringLiteral("A %1: %2 is too small, and part 1 is now empty.").arg(range, number));
    QCOMPARE(part->text(), QString());
    QCOMPARE(_f->window->model(), ModelOf(type, {}));
    // Drawn as an empty part 1 is: no bars, only the margins; nothing read, nothing to save.
    const DrawnCode* code = _f->window->drawnCode();
    QVERIFY(code);
    QVERIFY(code->code.parts.empty());
    // What a window with an empty part 1 draws, used as the reference: only margins, no bars.
    const DrawnCode empty = DrawCode(ModelOf(type, {}));
    QCOMPARE(_f->child<CodeCanvas>("CodeCanvas")->frame()->widthLabel, empty.screen.widthLabel);
    QCOMPARE(code->geometry.width, empty.geometry.width);
    QCOMPARE(_f->child<ReadabilityLine>("ReadabilityLine")->text(), QString());
    QVERIFY(!_menu->fileSave()->isEnabled());

    // One step of undo takes back the number and its removal together.
    _menu->editUndo()->trigger();
    // A single undo brings back the number that was drawn before, with no alert. The refused
    // number and its removal are one undo step.
    QCOMPARE(part->text(), QStringLiteral("1234"));
    QCOMPARE(_f->takeAlert(), QString());
}

void TestCodeTypes::refusedNumberIsNeitherSavedNorCopied()
{
    // Typed and not drawn: Save As, Export, Print and Copy draw first, and stop at the refusal without a
    // dialog (any dialog fails the test) and without touching the clipboard's data.
    chooseType(CodeType::OneValue);
    const QString alert = QStringLiteral("A one-value Pharmacode runs from 3 to 131070: 2 is too small, and "
                                         "part 1 is now empty.");
    auto typeTwo = [this] {
        QLineEdit* part = _f->part(1);
        part->setFocus();
        part->selectAll();
        QTest::keyClicks(part, QStringLiteral("2"));
        // The typed "2" counts as code data before any drawing, so each action below must draw
        // first and be refused.
        QVERIFY(_f->window->hasCodeData());
    };
    // Typed again before each action, because each refusal empties part 1.
    typeTwo();
    QVERIFY(!_f->window->saveAs());
    QCOMPARE(_f->takeAlert(), alert);
    typeTwo();
    QVERIFY(!_f->window->exportCode());
    QCOMPARE(_f->takeAlert(), alert);
    typeTwo();
    _f->window->print();
    QCOMPARE(_f->takeAlert(), alert);
    typeTwo();
    QVERIFY(!_f->window->codeMimeData());
    QCOMPARE(_f->takeAlert(), alert);
    // No file was written into the test folder by any of the four actions.
    QVERIFY(QDir(_dir->path()).isEmpty());
}

void TestCodeTypes::documentOfEachTypeRoundTripsByteForByte_data()
{
    QTest::addColumn<CodeType>("type");
    QTest::addColumn<QString>("number");
    // 100000 is above a part's 65534, so this row only round-trips as a one-value document.
    QTest::newRow("one value above a part") << CodeType::OneValue << QStringLiteral("100000");
    QTest::newRow("one value, sixteen bars") << CodeType::OneValue << QStringLiteral("131070");
    QTest::newRow("two-track") << CodeType::TwoTrack << QStringLiteral("12345678");
    QTest::newRow("two-track, smallest") << CodeType::TwoTrack << QStringLiteral("4");
    QTest::newRow("parts") << CodeType::Parts << QStringLiteral("1234");
}

void TestCodeTypes::documentOfEachTypeRoundTripsByteForByte()
{
    QFETCH(CodeType, type);
    QFETCH(QString, number);
    CodeModel model = ModelOf(type, {number.toStdString()});
    // Settings other than the defaults, so that a round trip which fell back to defaults would
    // show up.
    model.colours[0] = Rgb{0, 90, 170};
    model.magText = "120";
    model.heightText = "12";
    model.guardBarText = "-10";
    model.marginText = "7";
    const std::string made = test::SaveDocument(model);
    // The type is on a settings line of its own after the 26 of every document, for a type but parts only.
    const QStringList lines = SettingsLines(made);
    // Every document has SETTINGS_LINE_COUNT settings lines, and only non-parts types add one
    // more. Part 1's number is first, and "Saved" ends the fixed lines.
    QCOMPARE(lines.size(), SETTINGS_LINE_COUNT + (type == CodeType::Parts ? 0 : 1));
    QCOMPARE(lines[0], number);
    QCOMPARE(lines[SETTINGS_LINE_COUNT - 1], QStringLiteral("Saved"));
    if (type != CodeType::Parts) QCOMPARE(lines.back(), QStringLiteral("type ") + Key(type));
    const QString original = _dir->filePath(QStringLiteral("made.eps"));
    QVERIFY(WriteBytes(original, QByteArray::fromStdString(made)));

    openFile(original);
    QCOMPARE(_f->takeAlert(), QString());
    QCOMPARE(_f->window->model(), model);
    QVERIFY(_menu->codeTypes()[static_cast<qsizetype>(type)]->isChecked());
    QCOMPARE(_f->part(2)->isEnabled(), type == CodeType::Parts);

    const QByteArray saved = saveToFile(QStringLiteral("saved.eps"));
    // Saving again must give exactly the same bytes, which relies on the fixed clock set in
    // init().
    QVERIFY(saved == QByteArray::fromStdString(made));
}

void TestCodeTypes::partsDocumentIsUnchangedAfterASwitchAndBack()
{
    // A document of the program as it was before it had types, opened, made two-track and then a code of
    // parts again, and saved: the same document, but for its date and version.
    const QString golden = QStringLiteral(QUILLMARK_GOLDEN_DIR "/code-1234-black.eps");
    const QByteArray before = ReadAll(golden);
    QVERIFY(!before.isEmpty());
    openFile(golden);
    QCOMPARE(_f->window->model().type, CodeType::Parts);
    chooseType(CodeType::TwoTrack);
    QCOMPARE(_f->window->model().type, CodeType::TwoTrack);
    // 1234 fits two-track's range of 4 and up, so part 1 keeps it and the return to parts raises
    // no alert.
    QCOMPARE(_f->part(1)->text(), QStringLiteral("1234"));
    chooseType(CodeType::Parts);
    QCOMPARE(_f->takeAlert(), QString());

    const QByteArray after = saveToFile(QStringLiteral("again.eps"));
    QVERIFY(!after.isEmpty());
    // Equal apart from the masked date and version, so a parts document that went through a switch
    // and back is saved as before.
    QVERIFY(MaskVolatile(after) == MaskVolatile(before));
    // No type line was added, since the document ends as parts.
    QCOMPARE(SettingsLines(after.toStdString()).size(), SETTINGS_LINE_COUNT);
}

void TestCodeTypes::documentBelowItsTypeOpensWithPartOneEmpty()
{
    // A document another program made of a two-track 3, which the window does not draw: it opens with its
    // type and part 1 empty, and the alert says why.
    const QString path = _dir->filePath(QStringLiteral("three.eps"));
    // The saved document holds two-track 3, which is below that type's 4.
    const std::string made = test::SaveDocument(ModelOf(CodeType::TwoTrack, {"3"}));
    QVERIFY(WriteBytes(path, QByteArray::fromStdString(made)));
    openFile(path);
    QCOMPARE(_f->takeAlert(),
             QStringLiteral("A two-track Pharmacode runs from 4 to 64570080: 3 is too small, and part 1 is "
                            "now empty."));
    // The type is kept and part 1 is emptied. Index 2 in the Code menu is two-track.
    QCOMPARE(_f->window->model(), ModelOf(CodeType::TwoTrack, {}));
    QVERIFY(_menu->codeTypes()[2]->isChecked());
}

void TestCodeTypes::templateKeepsItsType()
{
    // Templates of two types in one folder; each loads with its type, and the Code menu shows it.
    WindowFixture maker;
    const struct {
        const char* name;
        CodeType type;
        const char* number;
    } templates[] = {{"Vial.eps", CodeType::TwoTrack, "12345678"}, {"Tube.eps", CodeType::OneValue, "99999"}};
    for (const auto& t : templates) {
        maker.window->setModel(ModelOf(t.type, {t.number}));
        const QString path = _dir->filePath(QString::fromLatin1(t.name));
        Prompts prompts = UnexpectedPrompts();
        prompts.saveFileName = [path](const QString&) { return path; };
        maker.window->setPrompts(prompts);
        QVERIFY(maker.window->saveAs());
    }

    // A second menu built over the same window from the templates found in the folder.
    Menu menu(_f->window.get(), ScanTemplates({_dir->path()}));
    QCOMPARE(menu.formatsTemplateName().size(), 2);
    // The comments on these two triggers expect Tube at index 0 and Vial at index 1.
    menu.formatsTemplateName()[0]->trigger(); // Tube
    QCOMPARE(_f->window->model(), ModelOf(CodeType::OneValue, {"99999"}));
    QVERIFY(menu.codeTypes()[1]->isChecked());
    menu.formatsTemplateName()[1]->trigger(); // Vial
    QCOMPARE(_f->window->model(), ModelOf(CodeType::TwoTrack, {"12345678"}));
    QVERIFY(menu.codeTypes()[2]->isChecked());
    // The window's own menu bar follows too, so both menus show the type of the loaded model.
    QVERIFY(_menu->codeTypes()[2]->isChecked());
    QCOMPARE(_f->takeAlert(), QString());
}

// Creates the application and runs each private slot as a test, with init() before it and
// cleanup() after it.
QTEST_MAIN(TestCodeTypes)

#include "tst_code_types.moc"
