// The Ink dialog of a part: its fields for each kind of ink, OK held back by a spot ink name that cannot be
// written, and the ink chosen in the window (from the swatch's context menu or the Edit menu) set with its
// screen colour, drawn, undone in one step and kept in the document saved.

#include "TestSupport.h"
#include "ui_test_support.h"

#include "ui/colour_swatch.h"
#include "ui/ink_dialog.h"
#include "ui/menu.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace quillmark;
using namespace quillmark::uitest;

// Both types are registered so they can serve as QTest data columns in fieldsFollowTheKind_data.
Q_DECLARE_METATYPE(quillmark::PartInk)
Q_DECLARE_METATYPE(quillmark::Rgb)

namespace {

// Object names of the four percentage spin boxes, in the same order as PartInk::cmyk, so index k
// of one matches index k of the other.
const std::array<QString, 4> PERCENT_FIELDS{"Cyan", "Magenta", "Yellow", "Black"};

// A spot ink shared by several tests; ScreenColourOf its cmyk gives the colour expected wherever
// it is applied.
const PartInk BRAND_RED{InkKind::Spot, {0, 90, 80, 5}, "Brand Red"};

// Prints every field of a PartInk, so that comparing two descriptions checks kind, all four
// percentages and the spot name at once, and a failure shows both inks in full.
QString Describe(const PartInk& ink)
{
    return QStringLiteral("kind %1 cmyk %2/%3/%4/%5 spot '%6'")
        .arg(int(ink.kind))
        .arg(ink.cmyk[0])
        .arg(ink.cmyk[1])
        .arg(ink.cmyk[2])
        .arg(ink.cmyk[3])
        .arg(QString::fromStdString(ink.spotName));
}

// Turns a model Rgb into the QColor a ColourSwatch reports, so the two can be compared directly.
QColor Shown(Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

// The dialog's controls, by their names.
struct DialogControls {
    // Held by reference: a DialogControls must not outlive the dialog it was built on.
    InkDialog& dialog;

    // The names array is indexed by the InkKind value, so this relies on Screen, Process and Spot
    // being 0, 1 and 2 in that order.
    QRadioButton* kind(InkKind kind) const
    {
        static const std::array<QString, 3> names{"ScreenInk", "ProcessInk", "SpotInk"};
        return dialog.findChild<QRadioButton*>(names[static_cast<std::size_t>(kind)]);
    }
    // `k` must be 0 to 3; std::array::operator[] does not check the index.
    QDoubleSpinBox* percent(int k) const { return dialog.findChild<QDoubleSpinBox*>(PERCENT_FIELDS[k]); }
    QLineEdit* name() const { return dialog.findChild<QLineEdit*>(QStringLiteral("SpotName")); }
    QLabel* problem() const { return dialog.findChild<QLabel*>(QStringLiteral("SpotNameProblem")); }
    ColourSwatch* preview() const { return dialog.findChild<ColourSwatch*>(QStringLiteral("InkPreview")); }
    QPushButton* ok() const { return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok); }

    // The kind is clicked first so that its fields are enabled. After that, all four percentages
    // and the name are set whatever the kind.
    void fill(const PartInk& ink) const
    {
        kind(ink.kind)->click();
        for (int k = 0; k < 4; ++k)
            percent(k)->setValue(ink.cmyk[k]);
        name()->setText(QString::fromStdString(ink.spotName));
    }
};

// Fills the Ink dialog that opens next with `ink` and presses OK, as a user does.
void AnswerNextInkDialog(const PartInk& ink)
{
    // A zero-delay timer fires once the event loop runs, which happens inside the modal dialog's
    // own loop. So this must be queued before the action that opens the dialog, and
    // activeModalWidget is then that dialog. A failing QVERIFY here returns only from the lambda.
    QTimer::singleShot(0, [ink] {
        auto* dialog = qobject_cast<InkDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        const DialogControls controls{*dialog};
        controls.fill(ink);
        // OK must be enabled for the filled ink, so an ink whose spot name breaks the rule fails
        // here instead of leaving the dialog open.
        QVERIFY(controls.ok()->isEnabled());
        QTest::mouseClick(controls.ok(), Qt::LeftButton);
    });
}

} // namespace

// Dialog tests build an InkDialog directly and read its controls by name. Window tests use a
// fixture with a Menu added in init and answer the ink prompt either with a lambda or with the
// real dialog, driven by AnswerNextInkDialog.
class TestInkDialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fieldsFollowTheKind_data();
    void fieldsFollowTheKind();
    void okFollowsTheSpotNameRule_data();
    void okFollowsTheSpotNameRule();
    void screenColourStartsTheExactInks();
    void untouchedPercentagesKeepEveryDigit();

    void everySwatchHasTheInkItem();
    void spotInkThroughTheDialogIsOneStepOfUndo();
    void editMenuActsOnTheLastFocusedPart();
    void cancelledDialogChangesNothing();
    void pickedColourMakesTheInkScreenAgain();
    void savedInksReopen();

private:
    // Part 1 and 2 hold numbers and are drawn; part 2 is enabled.
    void typeTwoParts();

    std::unique_ptr<WindowFixture> _f;
    // Created with the window as its parent and set as its menu bar; cleanup only clears the
    // pointer, after the fixture that holds the window has been released.
    Menu* _menu = nullptr;
};

void TestInkDialog::init()
{
    _f = std::make_unique<WindowFixture>();
    _menu = new Menu(_f->window.get(), {});
    _f->window->setMenuBar(_menu);
    QVERIFY(_f->showActive());
}

void TestInkDialog::cleanup()
{
    _f.reset();
    _menu = nullptr;
}

// The history is cleared after typing, so the step counts in each test start at zero and undo can
// reach back no further than this state.
void TestInkDialog::typeTwoParts()
{
    _f->typeAndDraw(1, QStringLiteral("12"));
    _f->typeAndDraw(2, QStringLiteral("34"));
    // Index 1 is part 2: parts are numbered from 1 in the window and from 0 in the model.
    QCOMPARE(_f->window->model().parts[1], std::string("34"));
    _f->window->history()->clear();
}

// Columns: the ink given, the screen colour the dialog opens with, the four values the fields must
// show and the preview colour. A screen ink shows percentages derived from its colour and previews
// that colour; process and spot inks show their own percentages and preview ScreenColourOf them.
void TestInkDialog::fieldsFollowTheKind_data()
{
    QTest::addColumn<PartInk>("ink");
    QTest::addColumn<Rgb>("colour");
    QTest::addColumn<QList<double>>("percentages");
    QTest::addColumn<Rgb>("preview");

    QTest::newRow("screen red") << PartInk{} << Rgb{255, 0, 0} << QList<double>{0, 100, 100, 0}
                                << Rgb{255, 0, 0};
    QTest::newRow("screen grey") << PartInk{} << Rgb{128, 128, 128} << QList<double>{0, 0, 0, 50}
                                 << Rgb{128, 128, 128};
    const PartInk process{InkKind::Process, {10, 20.5f, 0, 40}, {}};
    QTest::newRow("process") << process << ScreenColourOf(process.cmyk) << QList<double>{10, 20.5, 0, 40}
                             << ScreenColourOf(process.cmyk);
    QTest::newRow("spot") << BRAND_RED << ScreenColourOf(BRAND_RED.cmyk) << QList<double>{0, 90, 80, 5}
                          << ScreenColourOf(BRAND_RED.cmyk);
}

void TestInkDialog::fieldsFollowTheKind()
{
    QFETCH(PartInk, ink);
    QFETCH(Rgb, colour);
    QFETCH(QList<double>, percentages);
    QFETCH(Rgb, preview);

    // The third argument is the dialog's title, in the same form the window passes it.
    InkDialog dialog(ink, colour, QStringLiteral("Ink:   Part 1"));
    const DialogControls controls{dialog};
    // Exactly the radio button for ink.kind is checked.
    for (InkKind kind : {InkKind::Screen, InkKind::Process, InkKind::Spot})
        QCOMPARE(controls.kind(kind)->isChecked(), kind == ink.kind);
    QCOMPARE(controls.kind(InkKind::Screen)->text(), QStringLiteral("Screen colour"));
    QCOMPARE(controls.kind(InkKind::Process)->text(), QStringLiteral("Process CMYK"));
    QCOMPARE(controls.kind(InkKind::Spot)->text(), QStringLiteral("Spot ink"));
    // Every field takes 0 to 100 with two decimals, and is enabled unless the kind is Screen.
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(controls.percent(k)->value(), percentages[k]);
        QCOMPARE(controls.percent(k)->minimum(), 0.0);
        QCOMPARE(controls.percent(k)->maximum(), 100.0);
        QCOMPARE(controls.percent(k)->decimals(), 2);
        QCOMPARE(controls.percent(k)->isEnabled(), ink.kind != InkKind::Screen);
    }
    QCOMPARE(controls.name()->isEnabled(), ink.kind == InkKind::Spot);
    // Spot names are capped at 63 characters, the length the longest row of
    // okFollowsTheSpotNameRule uses.
    QCOMPARE(controls.name()->maxLength(), 63);
    QCOMPARE(controls.name()->text(), QString::fromStdString(ink.spotName));
    QCOMPARE(controls.preview()->colour(), Shown(preview));
    QVERIFY(controls.ok()->isEnabled());
    // Before any edit, ink() gives back exactly the ink the dialog was opened with.
    QCOMPARE(Describe(dialog.ink()), Describe(ink));

    // Each kind in turn: the fields it uses are enabled and the preview shows its screen colour.
    controls.kind(InkKind::Process)->click();
    QVERIFY(controls.percent(0)->isEnabled());
    QVERIFY(!controls.name()->isEnabled());
    controls.kind(InkKind::Spot)->click();
    QVERIFY(controls.percent(3)->isEnabled());
    QVERIFY(controls.name()->isEnabled());
    // With cyan at 100 in spot mode, the preview must equal ScreenColourOf the fields as read
    // back, converted to float as PartInk stores them.
    controls.percent(0)->setValue(100);
    CmykPercent changed{};
    for (int k = 0; k < 4; ++k)
        changed[k] = float(controls.percent(k)->value());
    QCOMPARE(controls.preview()->colour(), Shown(ScreenColourOf(changed)));
    // Going back to Screen restores the opening colour in the preview and makes ink() a default
    // PartInk, so the percentages and name edited above are dropped.
    controls.kind(InkKind::Screen)->click();
    QVERIFY(!controls.percent(0)->isEnabled());
    QVERIFY(!controls.name()->isEnabled());
    QCOMPARE(controls.preview()->colour(), Shown(colour));
    QCOMPARE(Describe(dialog.ink()), Describe(PartInk{}));
}

// The rows mix names that pass and names that fail. The test does not say which is which: it takes
// SpotNameProblem as the rule and checks that the dialog agrees with it.
void TestInkDialog::okFollowsTheSpotNameRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("words") << QStringLiteral("Brand Red");
    QTest::newRow("63 characters") << QString(63, QLatin1Char('x'));
    QTest::newRow("empty") << QString();
    QTest::newRow("leading space") << QStringLiteral(" Red");
    QTest::newRow("trailing space") << QStringLiteral("Red ");
    QTest::newRow("parenthesis") << QStringLiteral("Red (new)");
    QTest::newRow("backslash") << QStringLiteral("Red\\1");
    QTest::newRow("not ASCII") << QStringLiteral("Rot\u00e9");
}

void TestInkDialog::okFollowsTheSpotNameRule()
{
    QFETCH(QString, name);
    // An empty result means the name is accepted; anything else is the message the dialog must
    // show.
    const std::string problem = SpotNameProblem(name.toStdString());

    InkDialog dialog(PartInk{}, Rgb{0, 0, 0}, QStringLiteral("Ink:   Part 1"));
    const DialogControls controls{dialog};
    controls.kind(InkKind::Spot)->click();
    controls.name()->setFocus();
    // Selecting everything first makes insert replace the current name instead of adding to it.
    controls.name()->selectAll();
    controls.name()->insert(name); // as typed or pasted
    QCOMPARE(controls.name()->text(), name);
    QCOMPARE(controls.ok()->isEnabled(), problem.empty());
    QCOMPARE(controls.problem()->text(), QString::fromStdString(problem));
    // A refused name must also come with a message, so the label is never blank while OK is
    // disabled.
    if (!problem.empty()) QVERIFY(!controls.problem()->text().isEmpty());

    // The name rule is the spot ink's alone: process percentages can always be chosen.
    controls.kind(InkKind::Process)->click();
    // Switching to Process enables OK and clears the message even though the refused name stays in
    // the field.
    QVERIFY(controls.ok()->isEnabled());
    QCOMPARE(controls.problem()->text(), QString());
}

// Switching from a screen colour to Process fills the percentages from InkOf(colour).cmyk(), with
// no spot name, and the preview then shows ScreenColourOf those percentages.
void TestInkDialog::screenColourStartsTheExactInks()
{
    const Rgb colour{0, 128, 255};
    InkDialog dialog(PartInk{}, colour, QStringLiteral("Ink:   Part 1"));
    const DialogControls controls{dialog};
    controls.kind(InkKind::Process)->click();
    const PartInk chosen = dialog.ink();
    QCOMPARE(Describe(chosen), Describe(PartInk{InkKind::Process, InkOf(colour).cmyk(), {}}));
    QCOMPARE(controls.preview()->colour(), Shown(ScreenColourOf(chosen.cmyk)));
}

void TestInkDialog::untouchedPercentagesKeepEveryDigit()
{
    // A document may hold percentages finer than the fields show; OK without touching them keeps them.
    const PartInk fine{InkKind::Spot, {12.345f, 0.001f, 99.999f, 33.3333f}, "Fine"};
    // ink() straight after construction equals the fine ink under operator==, not just to the two
    // decimals the fields show.
    InkDialog dialog(fine, ScreenColourOf(fine.cmyk), QStringLiteral("Ink:   Part 1"));
    QVERIFY(dialog.ink() == fine);
    const DialogControls controls{dialog};
    // Only magenta is changed, to 7.25, which both float and two decimals hold exactly; cyan and
    // black keep all their digits.
    controls.percent(1)->setValue(7.25);
    const PartInk edited = dialog.ink();
    QCOMPARE(edited.cmyk[1], 7.25f);
    QCOMPARE(edited.cmyk[0], fine.cmyk[0]);
    QCOMPARE(edited.cmyk[3], fine.cmyk[3]);
}

// For each of the PART_COUNT swatches, named Canvas1 onward: the context menu lists its actions,
// the only action is "Ink...", and triggering it asks for the ink with that part's title. The
// prompt answers nullopt, as a cancel.
void TestInkDialog::everySwatchHasTheInkItem()
{
    for (int k = 1; k <= PART_COUNT; ++k) {
        auto* swatch = _f->child<ColourSwatch>(QStringLiteral("Canvas%1").arg(k));
        QVERIFY(swatch);
        QCOMPARE(swatch->contextMenuPolicy(), Qt::ActionsContextMenu);
        QStringList items;
        for (QAction* action : swatch->actions())
            items << action->text();
        QCOMPARE(items, QStringList{QStringLiteral("Ink...")});
        QCOMPARE(swatch->toolTip(), QStringLiteral("Click here to select a colour for part %1.").arg(k));

        // The item opens the dialog of its own part.
        QString asked;
        Prompts prompts = UnexpectedPrompts();
        // `asked` is captured by reference; the prompt runs inside trigger, so it has been set by
        // the time it is compared.
        prompts.chooseInk = [&asked](const PartInk&, Rgb, const QString& title) -> std::optional<PartInk> {
            asked = title;
            return std::nullopt;
        };
        _f->window->setPrompts(prompts);
        swatch->actions().front()->trigger();
        // The prompts go back to UnexpectedPrompts at once, so no later prompt is answered by this
        // lambda.
        _f->window->setPrompts(UnexpectedPrompts());
        QCOMPARE(asked, QStringLiteral("Ink:   Part %1").arg(k));
    }
}

// The real dialog is opened through DialogPrompts and filled by AnswerNextInkDialog. Part 2's ink
// and screen colour then change together, are drawn, and make one history step that undo and redo
// reverse whole.
void TestInkDialog::spotInkThroughTheDialogIsOneStepOfUndo()
{
    typeTwoParts();
    const CodeModel before = _f->window->model();

    Prompts prompts = UnexpectedPrompts();
    // Only chooseInk comes from DialogPrompts, so the modal InkDialog really opens while every
    // other prompt stays unexpected.
    prompts.chooseInk = DialogPrompts(_f->window.get()).chooseInk;
    _f->window->setPrompts(prompts);
    // Queued before the trigger below, because the dialog's modal loop blocks inside trigger.
    AnswerNextInkDialog(BRAND_RED);
    auto* swatch = _f->child<ColourSwatch>(QStringLiteral("Canvas2"));
    swatch->actions().front()->trigger();
    _f->window->setPrompts(UnexpectedPrompts());

    const CodeModel& model = _f->window->model();
    QCOMPARE(Describe(model.inks[1]), Describe(BRAND_RED));
    QVERIFY(model.colours[1] == ScreenColourOf(BRAND_RED.cmyk));
    // The expected model is `before` with only inks[1] and colours[1] replaced, so no other field
    // may change.
    CodeModel expected = before;
    expected.inks[1] = BRAND_RED;
    expected.colours[1] = ScreenColourOf(BRAND_RED.cmyk);
    QVERIFY(model == expected);
    QCOMPARE(swatch->colour(), Shown(ScreenColourOf(BRAND_RED.cmyk)));
    QVERIFY(swatch->toolTip().contains(QStringLiteral("Spot ink Brand Red")));
    // Drawn as a colour change is.
    QVERIFY(_f->window->drawnCode());
    QVERIFY(_f->window->drawnCode()->model() == expected);
    // Ink and colour together count as one step.
    QCOMPARE(_f->window->history()->steps(), 1);

    // Undo must restore the model, the swatch colour, the plain tooltip and the drawn code.
    _menu->editUndo()->trigger();
    QVERIFY(_f->window->model() == before);
    QCOMPARE(swatch->colour(), Shown(before.colours[1]));
    QCOMPARE(swatch->toolTip(), QStringLiteral("Click here to select a colour for part 2."));
    QVERIFY(_f->window->drawnCode()->model() == before);

    _menu->editRedo()->trigger();
    QVERIFY(_f->window->model() == expected);
}

// Edit > Ink acts on the part that last had focus. The prompt records each title and ink it is
// shown and always answers with `process`.
void TestInkDialog::editMenuActsOnTheLastFocusedPart()
{
    typeTwoParts();
    QList<QString> asked;
    QList<PartInk> shown;
    const PartInk process{InkKind::Process, {0, 0, 100, 0}, {}};
    Prompts prompts = UnexpectedPrompts();
    prompts.chooseInk = [&](const PartInk& ink, Rgb, const QString& title) -> std::optional<PartInk> {
        asked << title;
        shown << ink;
        return process;
    };
    _f->window->setPrompts(prompts);

    QVERIFY(_menu->editPartInk()->isEnabled());
    _f->part(2)->setFocus();
    _menu->editPartInk()->trigger();
    QCOMPARE(asked, QList<QString>{QStringLiteral("Ink:   Part 2")});
    QVERIFY(_f->window->model().inks[1] == process);
    QVERIFY(_f->window->model().colours[1] == ScreenColourOf(process.cmyk));
    // Part 1 keeps its default ink.
    QVERIFY(_f->window->model().inks[0] == PartInk{});

    // The dialog opens on the part's ink as it stands.
    _menu->editPartInk()->trigger();
    QVERIFY(shown.back() == process);

    _f->part(1)->setFocus();
    _menu->editPartInk()->trigger();
    QCOMPARE(asked.back(), QStringLiteral("Ink:   Part 1"));
    QVERIFY(_f->window->model().inks[0] == process);
    _f->window->setPrompts(UnexpectedPrompts());
}

// The real dialog is filled with BRAND_RED and then rejected. The model is unchanged, no step is
// recorded and there is nothing to undo, so edits made inside a cancelled dialog are dropped.
void TestInkDialog::cancelledDialogChangesNothing()
{
    typeTwoParts();
    const CodeModel before = _f->window->model();
    Prompts prompts = UnexpectedPrompts();
    prompts.chooseInk = DialogPrompts(_f->window.get()).chooseInk;
    _f->window->setPrompts(prompts);
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<InkDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        DialogControls{*dialog}.fill(BRAND_RED);
        dialog->reject();
    });
    _f->child<ColourSwatch>(QStringLiteral("Canvas1"))->actions().front()->trigger();
    _f->window->setPrompts(UnexpectedPrompts());
    QVERIFY(_f->window->model() == before);
    QCOMPARE(_f->window->history()->steps(), 0);
    QVERIFY(!_f->window->history()->canUndo());
}

// A plain click on the swatch opens the colour picker through pickColour; an invalid QColor
// answers as a cancel. The cancel comes first, so the second pass still starts from BRAND_RED.
void TestInkDialog::pickedColourMakesTheInkScreenAgain()
{
    typeTwoParts();
    _f->window->setPartInk(1, BRAND_RED);
    auto* swatch = _f->child<ColourSwatch>(QStringLiteral("Canvas2"));

    // A cancelled colour picker keeps the spot ink; a colour picked replaces it.
    for (const QColor& answer : {QColor(), QColor(0, 0, 255)}) {
        Prompts prompts = UnexpectedPrompts();
        prompts.pickColour = [answer](const QColor&, const QString&) { return answer; };
        _f->window->setPrompts(prompts);
        QTest::mouseClick(swatch, Qt::LeftButton);
        _f->window->setPrompts(UnexpectedPrompts());
        const CodeModel& model = _f->window->model();
        if (answer.isValid()) {
            // A picked colour resets the ink to the default screen ink and the tooltip back to the
            // plain text.
            QVERIFY(model.inks[1] == PartInk{});
            QVERIFY(model.colours[1] == (Rgb{0, 0, 255}));
            QCOMPARE(swatch->toolTip(), QStringLiteral("Click here to select a colour for part 2."));
        } else {
            QVERIFY(model.inks[1] == BRAND_RED);
            QVERIFY(model.colours[1] == ScreenColourOf(BRAND_RED.cmyk));
        }
    }
}

// Saves as EPS with a fixed clock and loads the file in a second window: inks, colours and parts
// must match. Saving again from that window at the same time must give the same bytes, so loading
// and saving drop nothing that was written.
void TestInkDialog::savedInksReopen()
{
    typeTwoParts();
    const PartInk process{InkKind::Process, {12.5f, 0, 100, 7}, {}};
    _f->window->setPartInk(0, process);
    _f->window->setPartInk(1, BRAND_RED);
    const CodeModel saved = _f->window->model();

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("inks.eps"));
    Prompts prompts = UnexpectedPrompts();
    prompts.saveFileName = [path](const QString&) { return path; };
    _f->window->setPrompts(prompts);
    // A fixed clock keeps any time written into the document equal across both saves; otherwise
    // the byte comparison below could not hold.
    _f->window->setClock(test::FixedTime);
    QVERIFY(_f->window->saveAs());
    _f->window->setPrompts(UnexpectedPrompts());

    // A separate fixture, so nothing from the window that saved can carry over into what is read.
    WindowFixture reader;
    QVERIFY(reader.window->loadFile(path));
    QCOMPARE(reader.takeAlert(), QString());
    const CodeModel& reopened = reader.window->model();
    // Inks are compared through Describe so a mismatch prints every field; screen colours are
    // compared as well.
    for (int k = 0; k < PART_COUNT; ++k) {
        QCOMPARE(Describe(reopened.inks[k]), Describe(saved.inks[k]));
        QVERIFY(reopened.colours[k] == saved.colours[k]);
    }
    QVERIFY(reopened.parts == saved.parts);
    QCOMPARE(reader.child<ColourSwatch>(QStringLiteral("Canvas2"))->colour(),
             Shown(ScreenColourOf(BRAND_RED.cmyk)));

    // Saved again at the same moment, the document is the same to the byte.
    const QByteArray first = ReadAll(path);
    const QString again = folder.filePath(QStringLiteral("again.eps"));
    Prompts savePrompts = UnexpectedPrompts();
    savePrompts.saveFileName = [again](const QString&) { return again; };
    reader.window->setPrompts(savePrompts);
    reader.window->setClock(test::FixedTime);
    QVERIFY(reader.window->saveAs());
    QCOMPARE(ReadAll(again), first);
}

// QTEST_MAIN builds the application and runs each private slot; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestInkDialog)
#include "tst_ink_dialog.moc"
