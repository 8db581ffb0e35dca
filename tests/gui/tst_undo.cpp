// Edit > Undo and Redo: each change of the code is one step however it was made (typed and drawn or left,
// a colour, a spinner arrow held down, a document opened, a template), undone and redone to the exact model,
// and drawn as any change is.

#include "document_fixtures.h"
#include "ui_test_support.h"

#include "documents/templates.h"
#include "ui/arrow_button.h"
#include "ui/code_canvas.h"
#include "ui/colour_swatch.h"
#include "ui/menu.h"
#include "ui/model_history.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace quillmark;
using namespace quillmark::uitest;

namespace {

// Gives a model as text for failure messages: each part with its colour as six hex digits, then
// the four dimension texts. For example, part "11" in (255, 0, 0) becomes "11#ff0000", and a
// channel of 10 becomes "0a" because of the width of 2 and the '0' fill.
QString Describe(const CodeModel& model)
{
    QStringList parts;
    // Every one of the PART_COUNT parts is listed, empty ones too, so two descriptions always line
    // up part for part.
    for (int k = 0; k < PART_COUNT; ++k)
        parts << QStringLiteral("%1#%2%3%4")
                     .arg(QString::fromStdString(model.parts[k]))
                     .arg(model.colours[k].red, 2, 16, QLatin1Char('0'))
                     .arg(model.colours[k].green, 2, 16, QLatin1Char('0'))
                     .arg(model.colours[k].blue, 2, 16, QLatin1Char('0'));
    return parts.join(QLatin1Char(' ')) +
           QStringLiteral(" mag %1 height %2 bwa %3 margin %4")
               .arg(QString::fromStdString(model.magText), QString::fromStdString(model.heightText),
                    QString::fromStdString(model.guardBarText), QString::fromStdString(model.marginText));
}

// A window with its menu bar, two documents to open and a folder of two templates.
struct Session {
    // Holds the four documents the steps open or choose; QTemporaryDir removes it when the Session
    // is destroyed.
    QTemporaryDir folder;
    WindowFixture f;
    Menu* menu = nullptr;

    // Writes the documents before the Menu is built, because ScanTemplates reads the Templates
    // folder when it is called.
    Session()
    {
        QDir(folder.path()).mkdir(QStringLiteral("Templates"));
        // Each model differs from the window's starting model in its parts and in one dimension
        // text, so opening or choosing it passes the "nothing changed" check in
        // everyStepUndoesAndRedoesExactly.
        CodeModel carton = fixtures::MakeModel({{"11", test::RED}, {"22", test::GREEN}});
        carton.heightText = "25";
        CodeModel blister = fixtures::MakeModel({{"4000", test::BLUE}});
        blister.magText = "150";
        blister.marginText = "6";
        CodeModel first = fixtures::MakeModel({{"31"}, {"32", test::RED}});
        first.guardBarText = "40";
        CodeModel second = fixtures::MakeModel({{"65534", test::GREEN}});
        second.heightText = "60";
        const std::pair<QString, CodeModel> documents[] = {
            {QStringLiteral("Templates/Carton.eps"), carton},
            {QStringLiteral("Templates/Blister.eps"), blister},
            {QStringLiteral("first.eps"), first},
            {QStringLiteral("second.eps"), second},
        };
        // Names are relative to the folder, so the two templates land in Templates and the two
        // documents beside it.
        for (const auto& [name, model] : documents)
            fixtures::WriteBytes(folder.filePath(name), fixtures::Bytes(fixtures::MakeDocument(model)));

        // The menu's template items come from this scan; ChooseTemplate finds them by their text,
        // such as "Carton.eps".
        menu = new Menu(f.window.get(), ScanTemplates({folder.filePath(QStringLiteral("Templates"))}));
        f.window->setMenuBar(menu);
    }

    ModelHistory& history() const { return *f.window->history(); }
};

// A named change: the name goes into failure messages, and change acts on the session it is given.
struct Step {
    QString name;
    std::function<void(Session&)> change;
};
using Steps = QList<Step>;

// The lambda captures part and text by value, so the Step can be stored in a test row and run
// later.
Step TypeAndDraw(int part, const QString& text)
{
    return {QStringLiteral("type %1 into part %2 and press Return").arg(text).arg(part),
            [=](Session& s) { s.f.typeAndDraw(part, text); }};
}

// Typed and not yet drawn or left: the change is under way.
Step Type(const QString& field, const QString& text)
{
    // selectAll makes the keys replace the field's text; with no Return or Tab the edit stays
    // under way.
    return {QStringLiteral("type %1 into %2").arg(text, field), [=](Session& s) {
                QLineEdit* edit = s.f.field(field);
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, text);
            }};
}

Step TypeAndLeave(const QString& field, const QString& text)
{
    return {QStringLiteral("type %1 into %2 and press Tab").arg(text, field), [=](Session& s) {
                QLineEdit* edit = s.f.field(field);
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, text);
                // Tab moves focus away, and the field is left; the QVERIFY confirms the focus
                // really moved.
                QTest::keyClick(edit, Qt::Key_Tab);
                QVERIFY(!edit->hasFocus());
            }};
}

Step PickColour(int part, QColor colour)
{
    // The colour prompt answers with `colour` without a dialog, and the click on the part's swatch
    // opens it.
    return {QStringLiteral("colour %1 for part %2").arg(colour.name()).arg(part), [=](Session& s) {
                Prompts prompts = UnexpectedPrompts();
                prompts.pickColour = [colour](const QColor&, const QString&) { return colour; };
                s.f.window->setPrompts(prompts);
                QTest::mouseClick(s.f.child(QStringLiteral("Canvas%1").arg(part)), Qt::LeftButton);
                // Puts back the prompts that are not expected, so any later unplanned prompt is
                // not answered with this colour.
                s.f.window->setPrompts(UnexpectedPrompts());
            }};
}

// Pressed, repeated `repeats` times while held, let go.
Step HoldArrow(const QString& arrow, int repeats)
{
    // repeated() is emitted directly between press and release, so no timer has to run; with 0
    // repeats only the press and release happen, and the "HeightLower" row still expects that to
    // change the model.
    return {QStringLiteral("hold %1 for %2 repeats").arg(arrow).arg(repeats), [=](Session& s) {
                auto* button = s.f.child<ArrowButton>(arrow);
                QTest::mousePress(button, Qt::LeftButton);
                for (int i = 0; i < repeats; ++i)
                    emit button->repeated();
                QTest::mouseRelease(button, Qt::LeftButton);
            }};
}

Step OpenDocument(const QString& name)
{
    // The open prompt returns a path inside the session folder. An empty takeAlert afterwards
    // means the document opened with no alert.
    return {QStringLiteral("open %1").arg(name), [=](Session& s) {
                Prompts prompts = UnexpectedPrompts();
                const QString path = s.folder.filePath(name);
                prompts.openFileName = [path] { return path; };
                s.f.window->setPrompts(prompts);
                s.menu->fileOpen()->trigger();
                s.f.window->setPrompts(UnexpectedPrompts());
                QCOMPARE(s.f.takeAlert(), QString());
            }};
}

Step ChooseTemplate(const QString& name)
{
    // Every item whose text matches is triggered; if none matches nothing happens, and the
    // caller's "nothing changed" check fails.
    return {QStringLiteral("template %1").arg(name), [=](Session& s) {
                for (QAction* item : s.menu->formatsTemplateName())
                    if (item->text() == name) item->trigger();
                QCOMPARE(s.f.takeAlert(), QString());
            }};
}

} // namespace

// Needed so that QTest::addColumn<Steps> and QFETCH can carry a list of steps.
Q_DECLARE_METATYPE(Steps)

class TestUndo : public QObject {
    Q_OBJECT

private slots:
    void everyStepUndoesAndRedoesExactly_data();
    void everyStepUndoesAndRedoesExactly();
    void nothingChangedIsNoStep();
    void anEditUnderWayIsUndoneAsAStep();
    void aNewChangeDropsWhatWasUndone();
    void undoKeyInAFieldTakesItsOwnEditFirst();
};

void TestUndo::everyStepUndoesAndRedoesExactly_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::newRow("typed parts, drawn")
        << Steps{TypeAndDraw(1, "1234"), TypeAndDraw(2, "56"), TypeAndDraw(1, "9")};
    QTest::newRow("typed dimensions, left or drawn")
        << Steps{TypeAndLeave("HeightText", "25"),
                 TypeAndLeave("MagText", "999"), // brought to 500 as it is left: one step
                 Type("MarginText", "12"), TypeAndDraw(1, "7")};
    QTest::newRow("colours") << Steps{TypeAndDraw(1, "77"), PickColour(1, Qt::red), PickColour(1, Qt::blue)};
    QTest::newRow("spinner arrows held down")
        << Steps{HoldArrow("MagRaise", 4), HoldArrow("HeightLower", 0), HoldArrow("MarginRaise", 2),
                 HoldArrow("GuardBarLower", 3)};
    QTest::newRow("documents opened") << Steps{OpenDocument("first.eps"), OpenDocument("second.eps")};
    QTest::newRow("templates") << Steps{ChooseTemplate("Carton.eps"), ChooseTemplate("Blister.eps")};
    // An edit under way is a step of its own when something else changes the code.
    QTest::newRow("typed, then an arrow, a colour, a document")
        << Steps{Type("HeightText", "40"), HoldArrow("MagRaise", 1),   Type("MarginText", "7"),
                 PickColour(1, Qt::red),   Type("GuardBarText", "15"), OpenDocument("second.eps")};
    QTest::newRow("mixed") << Steps{TypeAndDraw(1, "300"),
                                    PickColour(1, Qt::green),
                                    HoldArrow("HeightRaise", 2),
                                    OpenDocument("first.eps"),
                                    TypeAndLeave("GuardBarText", "-20"),
                                    ChooseTemplate("Carton.eps"),
                                    TypeAndDraw(3, "9"),
                                    PickColour(3, Qt::blue),
                                    Type("MagText", "60"),
                                    HoldArrow("MarginLower", 1)};
}

// Runs all the steps, undoes them back to the start and redoes them to the end. After each undo
// and each redo the model must equal the one recorded at that point.
void TestUndo::everyStepUndoesAndRedoesExactly()
{
    QFETCH(Steps, steps);
    Session s;
    QVERIFY(s.f.showActive());
    Menu& menu = *s.menu;
    QVERIFY(!menu.editUndo()->isEnabled());
    QVERIFY(!menu.editRedo()->isEnabled());

    // models[0] is the starting model and models[k] the model after step k, so undoing step k must
    // give models[k - 1].
    QList<CodeModel> models{s.f.window->model()};
    for (const Step& step : steps) {
        step.change(s);
        // A QVERIFY that fails inside a step only returns from its lambda, so the test stops here
        // instead.
        if (QTest::currentTestFailed()) return;
        models << s.f.window->model();
        QVERIFY2(models.last() != models[models.size() - 2], qPrintable(step.name + ": nothing changed"));
    }

    // Back step by step, each drawn as any change is.
    auto* canvas = s.f.child<CodeCanvas>("CodeCanvas");
    // Counts codeDrawn from the first undo on. With 3 steps, the undo at k = 3 must bring the
    // count to 1, and the one at k = 1 must bring it to 3.
    QSignalSpy drawn(s.f.window.get(), &MainWindow::codeDrawn);
    for (qsizetype k = steps.size(); k > 0; --k) {
        QVERIFY2(menu.editUndo()->isEnabled(), qPrintable(steps[k - 1].name));
        menu.editUndo()->trigger();
        const CodeModel& model = s.f.window->model();
        QVERIFY2(model == models[k - 1],
                 qPrintable(QStringLiteral("undo %1: %2, expected %3")
                                .arg(steps[k - 1].name, Describe(model), Describe(models[k - 1]))));
        QCOMPARE(drawn.count(), steps.size() - k + 1);
        // The canvas must show the width label of a fresh drawing of the undone model, not of the
        // model before the undo.
        QCOMPARE(canvas->frame()->widthLabel, DrawCode(model).screen.widthLabel);
        QCOMPARE(s.f.window->drawnCode()->model(), model);
    }
    QVERIFY(!menu.editUndo()->isEnabled());
    menu.editUndo()->trigger(); // nothing left: nothing happens
    QVERIFY(s.f.window->model() == models.first());

    // And forward again.
    for (qsizetype k = 1; k <= steps.size(); ++k) {
        QVERIFY2(menu.editRedo()->isEnabled(), qPrintable(steps[k - 1].name));
        menu.editRedo()->trigger();
        const CodeModel& model = s.f.window->model();
        QVERIFY2(model == models[k],
                 qPrintable(QStringLiteral("redo %1: %2, expected %3")
                                .arg(steps[k - 1].name, Describe(model), Describe(models[k]))));
    }
    // At the end, nothing is left to redo, and every step can be undone again.
    QVERIFY(!menu.editRedo()->isEnabled());
    QVERIFY(menu.editUndo()->isEnabled());
}

// None of these is a step: a cancelled colour (an invalid QColor), opening a missing document that
// raises an alert, and an arrow held at its limit.
void TestUndo::nothingChangedIsNoStep()
{
    Session s;
    QVERIFY(s.f.showActive());
    CodeModel atTheTop = s.f.window->model();
    // The magnification starts at 500, the limit the MagRaise arrow cannot pass.
    atTheTop.magText = "500";
    s.f.window->setModel(atTheTop);
    // Clearing the history after setModel starts the count from this model, so only the actions
    // below could add steps.
    s.history().clear();
    s.f.window->DrawTheCode();
    Prompts prompts = UnexpectedPrompts();
    prompts.pickColour = [](const QColor&, const QString&) { return QColor(); }; // cancelled
    prompts.openFileName = [&s] { return s.folder.filePath(QStringLiteral("no such document.eps")); };
    s.f.window->setPrompts(prompts);
    QTest::mouseClick(s.f.child(QStringLiteral("Canvas1")), Qt::LeftButton);
    s.f.window->open();
    QVERIFY(!s.f.takeAlert().isEmpty());
    HoldArrow("MagRaise", 2).change(s); // at its limit already
    QCOMPARE(s.history().steps(), 0);
    QVERIFY(!s.menu->editUndo()->isEnabled());

    // Typed and typed back before it was left: nothing to undo.
    Type("HeightText", "30").change(s);
    // An edit under way can already be undone before the field is left.
    QVERIFY(s.menu->editUndo()->isEnabled());
    // Typing the field back to the text it had leaves nothing to undo, and leaving it then adds no
    // step.
    Type("HeightText", "10").change(s);
    QVERIFY(!s.menu->editUndo()->isEnabled());
    QTest::keyClick(s.f.field("HeightText"), Qt::Key_Tab);
    QCOMPARE(s.history().steps(), 0);
}

// An edit that is typed but not yet drawn or left is undone as one step: the model goes back and
// the field is emptied. Redo brings the typed text back.
void TestUndo::anEditUnderWayIsUndoneAsAStep()
{
    Session s;
    QVERIFY(s.f.showActive());
    const CodeModel start = s.f.window->model();
    QLineEdit* first = s.f.part(1);
    first->setFocus();
    QTest::keyClicks(first, QStringLiteral("12"));
    QVERIFY(s.menu->editUndo()->isEnabled());
    QVERIFY(!s.menu->editRedo()->isEnabled());

    s.menu->editUndo()->trigger();
    QVERIFY(s.f.window->model() == start);
    QCOMPARE(first->text(), QString());
    QVERIFY(s.menu->editRedo()->isEnabled());
    s.menu->editRedo()->trigger();
    QCOMPARE(first->text(), QStringLiteral("12"));

    // An edit under way leaves nothing to redo: redo would lose it.
    s.menu->editUndo()->trigger();
    // Typing after an undo drops the redo, so triggering it leaves the new text "3" in place.
    QTest::keyClicks(first, QStringLiteral("3"));
    QVERIFY(!s.menu->editRedo()->isEnabled());
    s.menu->editRedo()->trigger();
    QCOMPARE(first->text(), QStringLiteral("3"));
}

// After an undo, a new change replaces the undone step: the history holds "1" then "3", and
// undoing twice leads back to the empty field.
void TestUndo::aNewChangeDropsWhatWasUndone()
{
    Session s;
    QVERIFY(s.f.showActive());
    s.f.typeAndDraw(1, QStringLiteral("1"));
    s.f.typeAndDraw(1, QStringLiteral("2"));
    s.menu->editUndo()->trigger();
    QCOMPARE(s.f.part(1)->text(), QStringLiteral("1"));
    s.f.typeAndDraw(1, QStringLiteral("3"));
    QVERIFY(!s.menu->editRedo()->isEnabled());
    QCOMPARE(s.history().steps(), 2);
    s.menu->editUndo()->trigger();
    QCOMPARE(s.f.part(1)->text(), QStringLiteral("1"));
    s.menu->editUndo()->trigger();
    QCOMPARE(s.f.part(1)->text(), QString());
}

// With a field focused, the Undo key first takes back typing done since the last drawing. The
// model and the history are not touched by that. Once the field matches the drawing, the key moves
// through the code's steps.
void TestUndo::undoKeyInAFieldTakesItsOwnEditFirst()
{
    Session s;
    QVERIFY(s.f.showActive());
    s.f.typeAndDraw(1, QStringLiteral("5"));
    QLineEdit* first = s.f.part(1);
    QVERIFY(first->hasFocus());

    // Typed into after the drawing: the key takes back the field's own typing first...
    QTest::keyClick(first, Qt::Key_End);
    QTest::keyClicks(first, QStringLiteral("67"));
    // "67" is taken back by a single Undo, leaving the drawn "5". The model still has "5" and the
    // history still has one step.
    QTest::keySequence(first, QKeySequence::Undo);
    QCOMPARE(first->text(), QStringLiteral("5"));
    QCOMPARE(s.f.window->model().parts[0], std::string("5"));
    QCOMPARE(s.history().steps(), 1);

    // ...then, with the field as drawn, the code's own steps.
    QTest::keySequence(first, QKeySequence::Undo);
    QCOMPARE(first->text(), QString());
    QCOMPARE(s.history().steps(), 0);
    QTest::keySequence(first, QKeySequence::Redo);
    QCOMPARE(first->text(), QStringLiteral("5"));
    QCOMPARE(s.history().steps(), 1);

    // With no field focused, the keys go to the code's steps at once.
    first->clearFocus();
    // Sent to the window with no field focused, Undo and Redo act on the code's steps at once.
    QTest::keySequence(s.f.window.get(), QKeySequence::Undo);
    QCOMPARE(first->text(), QString());
    QTest::keySequence(s.f.window.get(), QKeySequence::Redo);
    QCOMPARE(first->text(), QStringLiteral("5"));
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
