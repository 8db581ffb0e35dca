// The window as a screen reader meets it: every control named and described through Qt's accessibility
// interfaces, the labels tied to their fields, and the code area saying what it shows.

#include "ui_test_support.h"

#include "ui/export_dialog.h"
#include "ui/help_window.h"
#include "ui/ink_dialog.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>

using namespace quillmark;
using namespace quillmark::uitest;

Q_DECLARE_METATYPE(quillmark::CodeModel)

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyFocusableWidgetIsNamed_data();
    void everyFocusableWidgetIsNamed();
    void everyControlOfTheWindowIsNamedAndDescribed();
    void labelsNameTheirFields();
    void aSwatchIsAButtonThatAsksForTheColour();
    void anArrowIsAButtonThatSteps();
    void codeAreaSaysWhatIsDrawn_data();
    void codeAreaSaysWhatIsDrawn();

private:
    std::unique_ptr<WindowFixture> _f;
};

namespace {

QString AccessibleText(QWidget* widget, QAccessible::Text which)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(which) : QString();
}

// What a widget is called in a failure message.
QByteArray Called(const QWidget* widget)
{
    return (widget->metaObject()->className() + QStringLiteral(" ") + widget->objectName()).toUtf8();
}

// Every widget within `top` that the keyboard can reach (its own and Qt's parts, such as a combo box's
// line edit), with the name a screen reader says for it; empty when it has none.
QList<std::pair<QWidget*, QString>> FocusableWidgets(QWidget* top)
{
    QList<std::pair<QWidget*, QString>> found;
    for (QWidget* widget : top->findChildren<QWidget*>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(top)) continue;
        // A combo box's or a spin box's line edit is spoken as its box.
        QWidget* box = widget->parentWidget();
        QWidget* spoken =
            qobject_cast<QComboBox*>(box) || qobject_cast<QAbstractSpinBox*>(box) ? box : widget;
        found.append({widget, AccessibleText(spoken, QAccessible::Name)});
    }
    return found;
}

} // namespace

void TestAccessibility::initTestCase()
{
    QAccessible::setActive(true);
}

void TestAccessibility::init()
{
    _f = std::make_unique<WindowFixture>();
    QVERIFY(_f->showActive());
}

void TestAccessibility::cleanup()
{
    _f.reset();
}

void TestAccessibility::everyFocusableWidgetIsNamed_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << QStringLiteral("main");
    QTest::newRow("Export dialog") << QStringLiteral("export");
    QTest::newRow("Ink dialog") << QStringLiteral("ink");
    QTest::newRow("help window") << QStringLiteral("help");
}

void TestAccessibility::everyFocusableWidgetIsNamed()
{
    QFETCH(QString, window);
    // Every part enabled and a warning showing, so that the most controls can take the focus.
    _f->window->setModel(FivePartsInFiveColours());
    _f->window->DrawTheCode();

    std::unique_ptr<QWidget> dialog;
    if (window == QStringLiteral("export"))
        dialog = std::make_unique<ExportDialog>(_f->window.get());
    else if (window == QStringLiteral("ink"))
        dialog = std::make_unique<InkDialog>(PartInk{}, Rgb{0, 0, 0}, QStringLiteral("Ink:   Part 1"),
                                             _f->window.get());
    else if (window == QStringLiteral("help"))
        dialog = std::make_unique<HelpWindow>(_f->window.get());
    QWidget* top = dialog ? dialog.get() : _f->window.get();

    const auto focusable = FocusableWidgets(top);
    QVERIFY(focusable.size() >= (dialog ? 2 : 15));
    for (const auto& [widget, name] : focusable)
        QVERIFY2(!name.trimmed().isEmpty(), Called(widget).constData());
}

void TestAccessibility::everyControlOfTheWindowIsNamedAndDescribed()
{
    // The parts, swatches, dimensions, arrows, Draw and the code area, each with its name and description.
    QStringList controls;
    for (int k = 1; k <= 5; ++k)
        controls << QStringLiteral("DataEntry%1").arg(k) << QStringLiteral("Canvas%1").arg(k);
    for (const char* name : {"Mag", "Height", "GuardBar", "Margin"})
        controls << QString::fromLatin1(name) + QStringLiteral("Text") << QString::fromLatin1(name) + "Raise"
                 << QString::fromLatin1(name) + "Lower";
    controls << QStringLiteral("DrawButton") << QStringLiteral("CodeCanvas");
    QSet<QString> names;
    for (const QString& control : controls) {
        QWidget* widget = _f->child(control);
        QVERIFY2(widget, qPrintable(control));
        const QString name = AccessibleText(widget, QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(control));
        names.insert(name);
        // An arrow and the Draw button say what they do by their names; the others say more.
        if (!control.endsWith(QStringLiteral("Raise")) && !control.endsWith(QStringLiteral("Lower")) &&
            control != QStringLiteral("DrawButton"))
            QVERIFY2(!AccessibleText(widget, QAccessible::Description).isEmpty(), qPrintable(control));
    }
    // No two controls share a name: a screen reader's user tells them apart by it.
    QCOMPARE(names.size(), controls.size());
    QCOMPARE(AccessibleText(_f->child(QStringLiteral("DataEntry2")), QAccessible::Name),
             QStringLiteral("Code part 2"));
    QCOMPARE(AccessibleText(_f->child(QStringLiteral("Canvas3")), QAccessible::Name),
             QStringLiteral("Colour of part 3"));
    QCOMPARE(AccessibleText(_f->child(QStringLiteral("HeightText")), QAccessible::Name),
             QStringLiteral("Height (mm)"));
    QCOMPARE(AccessibleText(_f->child(QStringLiteral("MagRaise")), QAccessible::Name),
             QStringLiteral("Raise Mag Factor"));
    // A disabled part says how to enable it; the help of the BWA field is its description.
    QCOMPARE(AccessibleText(_f->child(QStringLiteral("DataEntry2")), QAccessible::Description),
             QStringLiteral("To enable this part, enter some data in the previous part and click 'Draw\"."));
    QVERIFY(AccessibleText(_f->child(QStringLiteral("GuardBarText")), QAccessible::Description)
                .startsWith(QStringLiteral("'BWA' means Bar Width Adjustment.")));
}

void TestAccessibility::labelsNameTheirFields()
{
    const QList<std::pair<const char*, const char*>> buddies{{"CodeTitle", "DataEntry1"},
                                                             {"MagTitle", "MagText"},
                                                             {"HeightTitle", "HeightText"},
                                                             {"GuardBarTitle", "GuardBarText"},
                                                             {"MarginTitle", "MarginText"}};
    for (const auto& [label, field] : buddies) {
        auto* title = _f->child<QLabel>(QString::fromLatin1(label));
        QVERIFY2(title, label);
        QCOMPARE(title->buddy(), _f->child(QString::fromLatin1(field)));
        // The screen reader is told the label belongs to the field.
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(_f->child(QString::fromLatin1(field)));
        bool labelled = false;
        for (const auto& [other, relation] : face->relations(QAccessible::Label))
            labelled = labelled || other->object() == title;
        QVERIFY2(labelled, field);
    }
    // The labels keep their texts: the names are given beside them.
    QCOMPARE(_f->child<QLabel>(QStringLiteral("CodeTitle"))->text(), QStringLiteral("Code:"));
    QCOMPARE(_f->child<QLabel>(QStringLiteral("MagTitle"))->text(), QStringLiteral("Mag Factor:"));
}

void TestAccessibility::aSwatchIsAButtonThatAsksForTheColour()
{
    QStringList asked;
    Prompts prompts = UnexpectedPrompts();
    prompts.pickColour = [&asked](const QColor&, const QString& prompt) {
        asked << prompt;
        return QColor();
    };
    _f->window->setPrompts(prompts);
    QAccessibleInterface* swatch =
        QAccessible::queryAccessibleInterface(_f->child(QStringLiteral("Canvas4")));
    QVERIFY(swatch);
    QCOMPARE(swatch->role(), QAccessible::Button);
    QAccessibleActionInterface* actions = swatch->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(asked, QStringList{QStringLiteral("Select a color:   Part 4")});
}

void TestAccessibility::anArrowIsAButtonThatSteps()
{
    for (const auto& [name, expected] : {std::pair{"MagRaise", "105"}, std::pair{"MarginLower", "9"}}) {
        QAccessibleInterface* arrow =
            QAccessible::queryAccessibleInterface(_f->child(QString::fromLatin1(name)));
        QVERIFY(arrow);
        QCOMPARE(arrow->role(), QAccessible::Button);
        QSignalSpy drawn(_f->window.get(), &MainWindow::codeDrawn);
        arrow->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        const QString field =
            QString::fromLatin1(name).remove(QStringLiteral("Raise")).remove(QStringLiteral("Lower"));
        QCOMPARE(_f->field(field + QStringLiteral("Text"))->text(), QString::fromLatin1(expected));
        QCOMPARE(drawn.count(), 1);
    }
    // Each press is one step of undo.
    _f->window->history()->undo();
    QCOMPARE(_f->field(QStringLiteral("MarginText"))->text(), QStringLiteral("10"));
    QCOMPARE(_f->field(QStringLiteral("MagText"))->text(), QStringLiteral("105"));
}

void TestAccessibility::codeAreaSaysWhatIsDrawn_data()
{
    QTest::addColumn<CodeModel>("model");
    QTest::addColumn<QString>("said"); // a pattern: the width is the code's own

    CodeModel one = InitialModel();
    one.parts[0] = "1234";
    QTest::newRow("one part") << one << QStringLiteral("^Pharmacode 1234, [0-9]+(\\.[0-9]+)? mm by 10 mm$");

    CodeModel three = InitialModel();
    three.parts = {"12", "345", "6", "", ""};
    three.heightText = "25";
    QTest::newRow("three parts") << three
                                 << QStringLiteral("^Pharmacode 12, 345, 6, [0-9]+(\\.[0-9]+)? mm by 25 mm$");

    CodeModel twoTrack = InitialModel();
    twoTrack.type = CodeType::TwoTrack;
    twoTrack.parts[0] = "654321";
    twoTrack.heightText = "12.5";
    QTest::newRow("two-track") << twoTrack
                               << QStringLiteral("^two-track Pharmacode 654321, [0-9.]+ mm by 12.5 mm$");

    QTest::newRow("nothing typed") << InitialModel() << QStringLiteral("^No code drawn yet\\.$");
}

void TestAccessibility::codeAreaSaysWhatIsDrawn()
{
    QFETCH(CodeModel, model);
    QFETCH(QString, said);
    QWidget* area = _f->child(QStringLiteral("CodeCanvas"));
    QCOMPARE(AccessibleText(area, QAccessible::Description), QStringLiteral("No code drawn yet."));
    _f->window->setModel(model);
    _f->window->DrawTheCode();
    const QString description = AccessibleText(area, QAccessible::Description);
    QVERIFY2(QRegularExpression(said).match(description).hasMatch(), qPrintable(description));
    // The width said is the one the code area labels the drawing with.
    if (const DrawnCode* drawn = _f->window->drawnCode(); drawn && !drawn->code.parts.empty()) {
        const double width = std::stod(drawn->screen.widthLabel);
        QVERIFY2(description.contains(QStringLiteral(", %1 mm by").arg(width)), qPrintable(description));
    }
}

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    TestAccessibility test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessibility.moc"
