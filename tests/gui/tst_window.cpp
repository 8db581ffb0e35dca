// The main window driven as a user drives it: layout, typing and its messages, Draw, colours, and what the
// code area shows.

#include "ui_test_support.h"

#include "model/pharmacode.h"
#include "ui/code_canvas.h"
#include "ui/colour_swatch.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace quillmark;
using namespace quillmark::uitest;

namespace {

// The tool tip of a part field that is still disabled. Several tests compare against it, both
// before a part is enabled and after a part goes back to disabled.
const QString DISABLED_PART_HELP =
    QStringLiteral("To enable this part, enter some data in the previous part and click 'Draw\".");

} // namespace

// QtTest runs every private slot as a test and calls init before each one and cleanup after it. A
// slot named with a _data suffix fills the table of rows that the test of the same name reads with
// QFETCH, so that test runs once per row.
class TestWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void widerWindowMovesTheRightColumn();
    void windowKeepsItsMinimumSize();
    void tabVisitsTheEnabledFieldsInOrder();
    void helpTextsAreToolTips();
    void disabledPartsLookDisabled();

    void typingKeepsTheEntryRule_data();
    void typingKeepsTheEntryRule();
    void everyPartHasTheSameMaximum();
    void pasteIsRefusedWholeWithOneAlert_data();
    void pasteIsRefusedWholeWithOneAlert();
    void aPastedPartLongerThanAFieldIsRefused_data();
    void aPastedPartLongerThanAFieldIsRefused();
    void dimensionFieldsHoldSixteenCharacters_data();
    void dimensionFieldsHoldSixteenCharacters();
    void textSetByTheProgramIsNotCheckedAgain();

    void returnDrawsAndEnablesTheNextPart();
    void returnInADimensionFieldDraws();
    void emptyPartOneClearsTheOthersOnDraw();
    void typingLeavesTheNextPartDisabledUntilDraw_data();
    void typingLeavesTheNextPartDisabledUntilDraw();
    void typingDoesNotRedraw();
    void drawClampsAnOversizedMagnification();

    void colourPickRepaintsAndRedraws();
    void cancelledColourPickStillRedraws();

    void displayShowsTheCodeItsMarksAndLabels();
    void displayWithoutPartsShowsTheQuietZones();
    void codeAreaKeepsItsDrawing();
    void clickInCodeAreaDoesNothing();
    void codeLargerThanTheAreaScrolls();

private:
    // The fixture owning the window under test. init makes a new one for each test, so no test
    // sees the fields, colours or alerts another test left behind.
    std::unique_ptr<WindowFixture> _f;
};

void TestWindow::init()
{
    // A fresh fixture per test. The window it shows starts from the model each test then changes
    // with setModel or by typing.
    _f = std::make_unique<WindowFixture>();
    // Checking here ends the test at once if the window cannot be shown and made active. The key
    // clicks and focus checks that follow depend on an active window holding the keyboard focus.
    QVERIFY(_f->showActive());
}

void TestWindow::cleanup()
{
    // Reads any alert the test left untaken before the fixture and its window are destroyed.
    _f->takeAlert();
    _f.reset();
}

void TestWindow::controlsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // Each row is tagged with the control's object name, which is also the name the test looks the
    // control up by. The rectangle is its geometry in its parent's coordinates: left, top, width,
    // height.
    auto row = [](const char* name, int left, int top, int width, int height) {
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, top, width, height);
    };
    row("DataEntry1", 51, 41, 55, 22);
    row("DataEntry2", 51, 68, 55, 22);
    row("DataEntry3", 51, 95, 55, 22);
    row("DataEntry4", 51, 122, 55, 22);
    row("DataEntry5", 51, 149, 55, 22);
    row("MagText", 224, 41, 48, 22);
    row("HeightText", 224, 77, 48, 22);
    row("GuardBarText", 224, 113, 48, 22);
    row("MarginText", 224, 149, 48, 22);
    row("CodeTitle", 13, 44, 40, 16);
    row("Canvas1", 110, 41, 22, 22);
    row("Canvas5", 110, 149, 22, 22);
    row("CodeID", 13, 13, 80, 16);
    row("MagTitle", 134, 44, 86, 16);
    row("HeightTitle", 134, 80, 86, 16);
    row("GuardBarTitle", 134, 116, 86, 16);
    row("MarginTitle", 134, 152, 86, 16);
    row("MagScale", 276, 44, 26, 16);
    row("HeightScale", 276, 80, 26, 16);
    row("GuardBarScale", 276, 116, 26, 16);
    row("MarginScale", 276, 152, 26, 16);
    // The code area's size here, 312 x 144, is its size in the window's smallest layout. The
    // resize and scrolling tests count from it.
    row("CodeCanvas", 13, 226, 312, 144);
    row("ReadabilityLine", 13, 374, 312, 20);
    row("DrawButton", 261, 191, 60, 20);
    row("MagRaise", 308, 36, 16, 16);
    row("MagLower", 308, 51, 16, 16);
    row("HeightRaise", 308, 72, 16, 16);
    row("HeightLower", 308, 87, 16, 16);
    row("GuardBarRaise", 308, 108, 16, 16);
    row("GuardBarLower", 308, 123, 16, 16);
    row("MarginRaise", 308, 144, 16, 16);
    row("MarginLower", 308, 159, 16, 16);
}

void TestWindow::controlsStandAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    // The lookup goes by object name, so a control that is renamed shows up here as a null pointer
    // rather than a wrong geometry.
    QWidget* control = _f->child(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QVERIFY(control->isVisible());
    // Every control listed, labels and buttons included, is expected to use a 12-pixel font.
    QCOMPARE(control->font().pixelSize(), 12);
}

void TestWindow::widerWindowMovesTheRightColumn()
{
    QWidget* content = _f->window->centralWidget();
    // 340 x 410 is the starting content size that the geometries in the table above belong to.
    QCOMPARE(content->size(), QSize(340, 410));
    QSignalSpy drawn(_f->window.get(), &MainWindow::codeDrawn);

    // Widening by 100 and heightening by 50 shifts the right column by exactly 100. MagText goes
    // from x 224 to 324, the raise and lower buttons from 308 to 408, Draw from 261 to 361 and the
    // titles from 134 to 234.
    _f->window->resize(_f->window->width() + 100, _f->window->height() + 50);
    // QTRY_COMPARE keeps polling because the layout settles only after the resize events have been
    // handled.
    QTRY_COMPARE(content->width(), 440);
    QCOMPARE(_f->child("MagText")->geometry(), QRect(324, 41, 48, 22));
    QCOMPARE(_f->child("MarginLower")->geometry(), QRect(408, 159, 16, 16));
    QCOMPARE(_f->child("DrawButton")->geometry(), QRect(361, 191, 60, 20));
    QCOMPARE(_f->child("GuardBarTitle")->geometry(), QRect(234, 116, 86, 16));
    // The code area grows in both directions; the left column stays, and nothing moves down.
    QCOMPARE(_f->child("CodeCanvas")->geometry(), QRect(13, 226, 412, 194));
    // The part fields and their swatches keep their left-column places from the table.
    QCOMPARE(_f->child("DataEntry1")->geometry(), QRect(51, 41, 55, 22));
    QCOMPARE(_f->child("Canvas3")->geometry(), QRect(110, 95, 22, 22));
    QVERIFY(drawn.count() >= 1); // a resize redraws the code
}

void TestWindow::windowKeepsItsMinimumSize()
{
    QWidget* content = _f->window->centralWidget();
    // Asking for 100 x 100 must not shrink the content below the 340 x 410 the fixed layout needs.
    _f->window->resize(100, 100);
    // Lets the resize take effect before the sizes are read.
    QCoreApplication::processEvents();
    QVERIFY(content->width() >= 340);
    QVERIFY(content->height() >= 410);
    QVERIFY(_f->window->minimumSizeHint().width() >= 340);
}

void TestWindow::tabVisitsTheEnabledFieldsInOrder()
{
    CodeModel model = _f->window->model();
    // With all five parts filled, every part field is enabled, so Tab can reach each of them.
    model.parts = {"1", "2", "3", "4", "5"};
    _f->window->setModel(model);

    _f->part(1)->setFocus();
    QTRY_VERIFY(_f->part(1)->hasFocus());
    // Each part's swatch follows its field, in reading order.
    const QStringList order{"Canvas1",    "DataEntry2", "Canvas2",      "DataEntry3", "Canvas3",
                            "DataEntry4", "Canvas4",    "DataEntry5",   "Canvas5",    "MagText",
                            "HeightText", "GuardBarText", "MarginText", "DataEntry1"};
    for (const QString& next : order) {
        // Each press goes to whichever widget holds the focus at that moment, so the loop follows
        // the chain exactly as a user would. The last Tab, from MarginText, wraps back to the
        // first part field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }

    // Disabled parts are passed over.
    _f->window->setModel(InitialModel());
    _f->part(1)->setFocus();
    QTest::keyClick(_f->part(1), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Canvas1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Canvas2"));
}

void TestWindow::helpTextsAreToolTips()
{
    QCOMPARE(_f->part(1)->toolTip(), QStringLiteral("Data entry, part 1."));
    // Part 2 starts disabled, so it shows the shared disabled help rather than its own.
    QCOMPARE(_f->part(2)->toolTip(), DISABLED_PART_HELP);
    QCOMPARE(
        _f->field("GuardBarText")->toolTip(),
        QStringLiteral("'BWA' means Bar Width Adjustment.  Use it to make small changes to the thickness "
                       "of bars in the code."));
    QCOMPARE(_f->child("Canvas3")->toolTip(), QStringLiteral("Click here to select a colour for part 3."));
    QCOMPARE(
        _f->child("CodeCanvas")->toolTip(),
        QStringLiteral("Drag this area to your desktop to produce a 'Picture Clipping' of your barcode."));
    // The magnification field has no tool tip, unlike the bar width field.
    QVERIFY(_f->field("MagText")->toolTip().isEmpty());

    // Drawing with part 1 filled enables part 2, which swaps to its own help. Part 3 keeps the
    // disabled text.
    _f->typeAndDraw(1, QStringLiteral("7"));
    QCOMPARE(_f->part(2)->toolTip(), QStringLiteral("Data entry, part 2."));
    QCOMPARE(_f->part(3)->toolTip(), DISABLED_PART_HELP);
}

void TestWindow::disabledPartsLookDisabled()
{
    // The field of part 2 as it starts (disabled), then once part 1 is drawn (enabled); part 3 stays
    // disabled. The focus goes elsewhere first, so that no focus frame tells them apart.
    _f->field("MagText")->setFocus();
    QLineEdit* second = _f->part(2);
    // The grab of part 2 while it is still disabled, before anything is drawn.
    const QImage disabled = second->grab().toImage();
    _f->typeAndDraw(1, QStringLiteral("3"));
    _f->field("MagText")->setFocus();
    QVERIFY(second->isEnabled());
    QVERIFY(!_f->part(3)->isEnabled());
    const QImage enabled = second->grab().toImage();
    // Equal sizes let the same centre point be compared in both images.
    QCOMPARE(enabled.size(), disabled.size());

    // Inside the border: the white of an enabled field, the platform's own background for a disabled one.
    const QPoint inside(enabled.width() / 2, enabled.height() / 2);
    QCOMPARE(QColor(enabled.pixel(inside)), QColor(Qt::white));
    const QColor disabledBase = QApplication::palette(second).color(QPalette::Disabled, QPalette::Base);
    // On a platform whose disabled base colour is white, the two images could not be told apart,
    // so the test stops with this message instead of passing by chance.
    QVERIFY2(disabledBase != QColor(Qt::white), "the platform draws disabled fields white: nothing to show");
    QCOMPARE(QColor(disabled.pixel(inside)), disabledBase);
    // Part 3 is still disabled after the drawing, so it is painted with the same disabled
    // background.
    QCOMPARE(QColor(_f->part(3)->grab().toImage().pixel(inside)), disabledBase);
    // The dimension fields, always enabled, stay white.
    const QImage mag = _f->field("MagText")->grab().toImage();
    // The dimension field is sampled 4 pixels in from its right edge and halfway down.
    QCOMPARE(QColor(mag.pixel(mag.width() - 4, mag.height() / 2)), QColor(Qt::white));
}

void TestWindow::typingKeepsTheEntryRule_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor"); // where the typing starts
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("alerts");

    // Alert for a character that is not a digit.
    const QString digits = QStringLiteral("Numbers Only Please!");
    // Alert for a value above 65534.
    const QString max = QStringLiteral("65534 is the MAX!");
    QTest::newRow("digits pass") << "" << 0 << "1234"
                                 << "1234" << QStringList{};
    QTest::newRow("letter at the end") << "" << 0 << "12a"
                                       << "12" << QStringList{digits};
    QTest::newRow("largest part") << "" << 0 << "65534"
                                  << "65534" << QStringList{};
    // The fifth keystroke would make 65535, one above the largest part. It is refused, leaving
    // "6553" and one alert.
    QTest::newRow("one above the largest") << "" << 0 << "65535"
                                           << "6553" << QStringList{max};
    // Point and space are refused like letters. Only the digits around them stay, so "1.5" becomes
    // "15".
    QTest::newRow("point then digit") << "" << 0 << "1.5"
                                      << "15" << QStringList{digits};
    // The cursor sits after the first character, so the refused x would have gone between 1 and
    // 23. The text stays "123".
    QTest::newRow("letter in the middle") << "123" << 1 << "x"
                                          << "123" << QStringList{digits};
    // Inserting 9 at position 2 would give 99999, which is above 65534. The keystroke is refused
    // even though the field held only four characters.
    QTest::newRow("digit in the middle too large") << "9999" << 2 << "9"
                                                   << "9999" << QStringList{max};
    // Leading zeros count toward the length but not the value: 000123 is 123 and passes.
    QTest::newRow("leading zeros pass") << "" << 0 << "000123"
                                        << "000123" << QStringList{};
    QTest::newRow("space") << "" << 0 << "4 2"
                           << "42" << QStringList{digits};
    // Eight characters is the longest a part may be, and 00065534 is still 65534 in value.
    QTest::newRow("eight characters pass") << "" << 0 << "00065534"
                                           << "00065534" << QStringList{};
    // The ninth keystroke is refused for its length, with the length alert rather than the value
    // alert, leaving the first eight characters.
    QTest::newRow("a ninth character") << "" << 0 << "000065534"
                                       << "00006553" << QStringList{QStringLiteral("8 digits is the MAX!")};
}

void TestWindow::typingKeepsTheEntryRule()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(QStringList, alerts);

    CodeModel model = _f->window->model();
    // The starting text goes in through the model, as a program-set text, so loading it raises no
    // alert.
    model.parts[0] = before.toStdString();
    _f->window->setModel(model);
    QLineEdit* entry = _f->part(1);
    entry->setFocus();
    // Places the insertion point that the row's cursor column gives.
    entry->setCursorPosition(cursor);

    // The spy starts only after setModel, so it counts just the alerts raised by typing.
    QSignalSpy alerted(_f->window.get(), &MainWindow::alerted);
    QStringList shown;
    for (QChar c : typed) {
        // One character per call, so each alert can be taken right after the keystroke that caused
        // it. The alerts are collected in order.
        QTest::keyClicks(entry, QString(c));
        // An empty string from takeAlert means that keystroke raised no alert.
        if (const QString message = _f->takeAlert(); !message.isEmpty()) shown << message;
    }
    QCOMPARE(entry->text(), after);
    // The model follows every accepted keystroke, without a Draw.
    QCOMPARE(QString::fromStdString(_f->window->model().parts[0]), after);
    QCOMPARE(shown, alerts);
    QCOMPARE(alerted.count(), alerts.size()); // one alert per refused keystroke, never a cascade
}

void TestWindow::everyPartHasTheSameMaximum()
{
    CodeModel model = _f->window->model();
    // A part field is enabled when the part before it holds data, so four filled parts enable all
    // five fields, and the fifth is left empty.
    model.parts = {"1", "1", "1", "1", ""};
    _f->window->setModel(model);
    for (int k = 1; k <= PART_COUNT; ++k) {
        QLineEdit* entry = _f->part(k);
        QVERIFY2(entry->isEnabled(), qPrintable(entry->objectName()));
        entry->setFocus();
        // Selecting all makes the typed 65534 replace the "1" rather than extend it.
        entry->selectAll();
        QTest::keyClicks(entry, QStringLiteral("65534"));
        QCOMPARE(_f->takeAlert(), QString());
        // One more digit would make 655341. It is refused with the value alert, and the field
        // keeps 65534.
        QTest::keyClick(entry, Qt::Key_1);
        QCOMPARE(_f->takeAlert(), QStringLiteral("65534 is the MAX!"));
        QCOMPARE(entry->text(), QStringLiteral("65534"));
    }
}

void TestWindow::pasteIsRefusedWholeWithOneAlert_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("alert");
    QTest::newRow("digits") << "123"
                            << "7123"
                            << "";
    QTest::newRow("letters among digits") << "12a34b"
                                          << "7"
                                          << "Numbers Only Please!";
    QTest::newRow("too large") << "99999"
                               << "7"
                               << "65534 is the MAX!";
    QTest::newRow("letters and too large") << "9x99999"
                                           << "7"
                                           << "Numbers Only Please!";
}

void TestWindow::pasteIsRefusedWholeWithOneAlert()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, after);
    QFETCH(QString, alert);

    // Types the 7 that every row starts from.
    QTest::keyClicks(_f->part(1), QStringLiteral("7"));
    QGuiApplication::clipboard()->setText(clipboard);
    QSignalSpy alerted(_f->window.get(), &MainWindow::alerted);
    _f->part(1)->setFocus();
    // Moves the cursor to the end without selecting, so the paste appends rather than replaces.
    _f->part(1)->end(false);
    QTest::keySequence(_f->part(1), QKeySequence::Paste);
    QCOMPARE(_f->part(1)->text(), after);
    // At most one alert for a whole paste, however many characters in it are bad.
    QCOMPARE(alerted.count(), alert.isEmpty() ? 0 : 1);
    QCOMPARE(_f->takeAlert(), alert);
}

void TestWindow::aPastedPartLongerThanAFieldIsRefused_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("alert");
    const QString tooLong = QStringLiteral("8 digits is the MAX!");
    QTest::newRow("as long as a part may be") << "00065534"
                                              << "00065534"
                                              << "";
    QTest::newRow("one longer") << "000065534"
                                << "12" << tooLong;
    // The value is only 12, but the 10,002 characters are refused for their length alone. The
    // field and the model both keep "12".
    QTest::newRow("10,000 leading zeros") << QString(10000, '0') + "12"
                                          << "12" << tooLong;
}

void TestWindow::aPastedPartLongerThanAFieldIsRefused()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, after);
    QFETCH(QString, alert);

    QLineEdit* entry = _f->part(1);
    entry->setFocus();
    QTest::keyClicks(entry, QStringLiteral("12"));
    // The paste replaces the selection, so an accepted clipboard becomes the whole text.
    entry->selectAll();
    QGuiApplication::clipboard()->setText(clipboard);
    QSignalSpy alerted(_f->window.get(), &MainWindow::alerted);
    QTest::keySequence(entry, QKeySequence::Paste);
    QCOMPARE(entry->text(), after);
    // A refused paste leaves the model unchanged as well as the field.
    QCOMPARE(QString::fromStdString(_f->window->model().parts[0]), after);
    QCOMPARE(alerted.count(), alert.isEmpty() ? 0 : 1);
    QCOMPARE(_f->takeAlert(), alert);
}

void TestWindow::dimensionFieldsHoldSixteenCharacters_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("paste"); // or type
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("alert");

    // Sixteen characters, the most a dimension field holds.
    const QString sixteen = QStringLiteral("0000000000000100");
    const QString max = QStringLiteral("16 characters is the MAX!");
    QTest::newRow("sixteen typed") << "MagText" << false << sixteen << sixteen << "";
    // The seventeenth typed character is refused with the dimension fields' own alert. The first
    // sixteen stay.
    QTest::newRow("a seventeenth typed") << "HeightText" << false << sixteen + "5" << sixteen << max;
    QTest::newRow("sixteen pasted") << "GuardBarText" << true << sixteen << sixteen << "";
    QTest::newRow("a long paste is cut, and said")
        << "MarginText" << true << QString(32765, '0') + "100" << QString(16, '0') << max;
}

void TestWindow::dimensionFieldsHoldSixteenCharacters()
{
    QFETCH(QString, field);
    QFETCH(bool, paste);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(QString, alert);

    QLineEdit* entry = _f->field(field);
    entry->setFocus();
    // Selecting all first makes the typed or pasted text replace the field's starting value.
    entry->selectAll();
    QSignalSpy alerted(_f->window.get(), &MainWindow::alerted);
    if (paste) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(entry, QKeySequence::Paste);
    } else {
        QTest::keyClicks(entry, text);
    }
    QCOMPARE(entry->text(), after);
    QCOMPARE(alerted.count(), alert.isEmpty() ? 0 : 1);
    QCOMPARE(_f->takeAlert(), alert);

    // What the fields show is what is drawn.
    QTest::keyClick(entry, Qt::Key_Return);
    const std::pair<const char*, Dimension> fields[] = {{"MagText", Dimension::Mag},
                                                        {"HeightText", Dimension::Height},
                                                        {"GuardBarText", Dimension::GuardBar},
                                                        {"MarginText", Dimension::Margin}};
    for (const auto& [name, dimension] : fields)
        QCOMPARE(_f->field(name)->text().toStdString(), DimensionText(_f->window->model(), dimension));
}

void TestWindow::textSetByTheProgramIsNotCheckedAgain()
{
    // A document may hold a part that breaks the rule: loading it shows it without an alert, and the next
    // drawing holds it to the rule.
    QSignalSpy alerted(_f->window.get(), &MainWindow::alerted);
    CodeModel model = _f->window->model();
    // "12a4" holds a letter, which typing would refuse.
    model.parts[0] = "12a4";
    _f->window->setModel(model);
    QCOMPARE(_f->part(1)->text(), QStringLiteral("12a4"));
    QCOMPARE(alerted.count(), 0);

    // Drawing puts the part through ValidPart, and the field then shows that result. The change
    // raises no alert, as the second count check shows.
    _f->window->DrawTheCode();
    QCOMPARE(_f->part(1)->text(), QString::fromStdString(ValidPart("12a4")));
    QCOMPARE(alerted.count(), 0);
}

void TestWindow::returnDrawsAndEnablesTheNextPart()
{
    QSignalSpy drawn(_f->window.get(), &MainWindow::codeDrawn);
    QVERIFY(!_f->part(2)->isEnabled());
    _f->typeAndDraw(1, QStringLiteral("3"));
    // Each Return draws once.
    QCOMPARE(drawn.count(), 1);
    QVERIFY(_f->part(2)->isEnabled());
    // Drawing part 1 enables only the next part, never the ones after it.
    QVERIFY(!_f->part(3)->isEnabled());

    _f->typeAndDraw(2, QStringLiteral("4"));
    QCOMPARE(drawn.count(), 2);
    QVERIFY(_f->part(3)->isEnabled());
    // The model keeps the parts as typed, part 2 at index 1.
    QCOMPARE(_f->window->model().parts[1], std::string("4"));
}

void TestWindow::returnInADimensionFieldDraws()
{
    QSignalSpy drawn(_f->window.get(), &MainWindow::codeDrawn);
    for (const char* name : {"MagText", "HeightText", "GuardBarText", "MarginText"}) {
        QLineEdit* field = _f->field(QString::fromLatin1(name));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
    }
    // One drawing for each of the four dimension fields.
    QCOMPARE(drawn.count(), 4);
}

void TestWindow::emptyPartOneClearsTheOthersOnDraw()
{
    _f->typeAndDraw(1, QStringLiteral("3"));
    _f->typeAndDraw(2, QStringLiteral("4"));
    // Three drawn parts enable up to part 4.
    _f->typeAndDraw(3, QStringLiteral("5"));
    QVERIFY(_f->part(4)->isEnabled());

    QLineEdit* first = _f->part(1);
    first->setFocus();
    first->selectAll();
    // Backspace over the whole selection leaves part 1 empty.
    QTest::keyClick(first, Qt::Key_Backspace);
    QCOMPARE(first->text(), QString());
    // Until the next drawing the other parts stay as they were.
    QCOMPARE(_f->part(3)->text(), QStringLiteral("5"));
    for (int k = 2; k <= 4; ++k)
        QVERIFY2(_f->part(k)->isEnabled(), qPrintable(_f->part(k)->objectName()));

    // The drawing with part 1 empty clears parts 2 to 5 in the fields and in the model, and
    // disables them. Part 1 stays enabled so that data can be entered again.
    QTest::keyClick(first, Qt::Key_Return);
    for (int k = 2; k <= PART_COUNT; ++k) {
        QCOMPARE(_f->part(k)->text(), QString());
        QVERIFY(!_f->part(k)->isEnabled());
        QVERIFY(_f->window->model().parts[k - 1].empty());
    }
    QVERIFY(first->isEnabled());
}

void TestWindow::typingLeavesTheNextPartDisabledUntilDraw_data()
{
    // After typing into part 2, what else is done before drawing.
    QTest::addColumn<QString>("field"); // a dimension field typed into next, if any
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("leave"); // Tab out of the last field typed into
    QTest::newRow("part typed") << ""
                                << "" << false;
    QTest::newRow("part left") << ""
                               << "" << true;
    QTest::newRow("magnification typed") << "MagText"
                                         << "5" << false;
    // 999 is above the magnification's limit. In this row it is typed and then left by Tab.
    QTest::newRow("overlong magnification clamped as it is left") << "MagText"
                                                                  << "999" << true;
}

void TestWindow::typingLeavesTheNextPartDisabledUntilDraw()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, leave);

    // "12" drawn in part 1 enables part 2 and no further part.
    _f->typeAndDraw(1, QStringLiteral("12"));
    QLineEdit* second = _f->part(2);
    QVERIFY(second->isEnabled());
    second->setFocus();
    QTest::keyClicks(second, QStringLiteral("56"));
    // The model already holds the typed part 2, yet part 3 stays disabled, so enabling waits for a
    // drawing and not for the model.
    QCOMPARE(_f->window->model().parts[1], std::string("56"));
    if (!field.isEmpty()) {
        _f->field(field)->setFocus();
        _f->field(field)->selectAll();
        QTest::keyClicks(_f->field(field), typed);
    }
    // Tab from whichever field was typed into last. The rows with leave set check that leaving a
    // field does not enable the next part.
    if (leave) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

    for (int k = 3; k <= PART_COUNT; ++k) {
        QVERIFY2(!_f->part(k)->isEnabled(), qPrintable(_f->part(k)->objectName()));
        QCOMPARE(_f->part(k)->toolTip(), DISABLED_PART_HELP);
    }

    // The Draw button enables one further part, part 3, and gives it its own help text.
    QTest::mouseClick(_f->child("DrawButton"), Qt::LeftButton);
    QVERIFY(_f->part(3)->isEnabled());
    QCOMPARE(_f->part(3)->toolTip(), QStringLiteral("Data entry, part 3."));
    QVERIFY(!_f->part(4)->isEnabled());
}

void TestWindow::typingDoesNotRedraw()
{
    QSignalSpy drawn(_f->window.get(), &MainWindow::codeDrawn);
    QTest::keyClicks(_f->part(1), QStringLiteral("12"));
    QTest::keyClicks(_f->field("MagText"), QStringLiteral("5"));
    // Keystrokes change the model without emitting codeDrawn. Only a Return, the Draw button, a
    // colour pick or a resize draws.
    QCOMPARE(drawn.count(), 0);
}

void TestWindow::drawClampsAnOversizedMagnification()
{
    // 65534 is the largest part.
    _f->typeAndDraw(1, QStringLiteral("65534"));
    QLineEdit* mag = _f->field("MagText");
    mag->setFocus();
    mag->selectAll();
    // Nine characters, within the sixteen a dimension field allows, so no alert stops them.
    QTest::keyClicks(mag, QStringLiteral("999999999"));
    QTest::keyClick(mag, Qt::Key_Return);
    // Drawing clamps the magnification to 500 and writes the clamped value back to both the field
    // and the model.
    QCOMPARE(mag->text(), QStringLiteral("500"));
    QCOMPARE(_f->window->model().magText, std::string("500"));
    QVERIFY(_f->window->drawnCode());
    // Even at the largest magnification and part, the drawing produces a surface picture.
    QVERIFY(_f->window->drawnCode()->screen.theSurfacePic.has_value());
}

void TestWindow::colourPickRepaintsAndRedraws()
{
    _f->typeAndDraw(1, QStringLiteral("3"));
    _f->typeAndDraw(2, QStringLiteral("4"));
    _f->typeAndDraw(3, QStringLiteral("5"));
    QColor offered;
    QString prompt;
    // Starts from UnexpectedPrompts and replaces only the colour picker. The replacement records
    // what it was offered and always answers red.
    Prompts prompts = UnexpectedPrompts();
    prompts.pickColour = [&](const QColor& initial, const QString& text) {
        offered = initial;
        prompt = text;
        return QColor(255, 0, 0);
    };
    _f->window->setPrompts(prompts);
    QSignalSpy drawn(_f->window.get(), &MainWindow::codeDrawn);

    auto* swatch = _f->child<ColourSwatch>("Canvas3");
    // Clicks the centre of the 22 x 22 swatch.
    QTest::mouseClick(swatch, Qt::LeftButton, {}, QPoint(11, 11));
    // The prompt names the part whose swatch was clicked.
    QCOMPARE(prompt, QStringLiteral("Select a color:   Part 3"));
    // The dialog is offered the part's current colour, black at the start.
    QCOMPARE(offered, QColor(0, 0, 0));
    QCOMPARE(drawn.count(), 1);
    // Part 3's colour is stored at index 2.
    QCOMPARE(_f->window->model().colours[2], (Rgb{255, 0, 0}));
    const QImage painted = swatch->grab().toImage();
    QCOMPARE(painted.pixelColor(0, 0), QColor(255, 0, 0));
    // Opposite corners of the 22 x 22 swatch are both red, so the whole swatch is filled with the
    // new colour.
    QCOMPARE(painted.pixelColor(21, 21), QColor(255, 0, 0));

    // The red part is on screen: the code area holds red pixels now.
    const QImage code = _f->child("CodeCanvas")->grab().toImage();
    bool red = false;
    // Scans row 30, which crosses the code drawn from (30, 20), for a red pixel from part 3.
    for (int x = 30; x < code.width() && !red; ++x)
        red = code.pixelColor(x, 30) == QColor(255, 0, 0);
    QVERIFY(red);

    // Only the clicked part changes colour. Part 2 keeps black.
    QCOMPARE(_f->child<ColourSwatch>("Canvas2")->colour(), QColor(0, 0, 0));
}

void TestWindow::cancelledColourPickStillRedraws()
{
    Prompts prompts = UnexpectedPrompts();
    // An invalid QColor is how the prompt reports a cancelled pick.
    prompts.pickColour = [](const QColor&, const QString&) { return QColor(); };
    _f->window->setPrompts(prompts);
    QSignalSpy drawn(_f->window.get(), &MainWindow::codeDrawn);
    QTest::mouseClick(_f->child("Canvas1"), Qt::LeftButton);
    // A cancelled pick still redraws once, but the model's colour and the swatch stay black.
    QCOMPARE(drawn.count(), 1);
    QCOMPARE(_f->window->model().colours[0], BLACK);
    QCOMPARE(_f->child<ColourSwatch>("Canvas1")->colour(), QColor(0, 0, 0));
}

namespace {

// `text` drawn as the code area draws its labels, on white, for comparison with the screen.
QImage ExpectedLabel(QSize size, QPoint baseline, const QString& text)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setFont(CodeLabelFont());
    // QPainter places the text with the left end of its baseline at this point, as the label
    // positions in the test below are given.
    painter.drawText(baseline, text);
    return image;
}

bool SameRegion(const QImage& a, const QImage& b, const QRect& region)
{
    // Both sides are converted to RGB32 first, so a grab in another pixel format can still compare
    // equal pixel by pixel.
    return a.copy(region).convertToFormat(QImage::Format_RGB32) ==
           b.copy(region).convertToFormat(QImage::Format_RGB32);
}

bool IsBlack(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(0, 0, 0);
}
bool IsWhite(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(255, 255, 255);
}

} // namespace

void TestWindow::displayShowsTheCodeItsMarksAndLabels()
{
    _f->typeAndDraw(1, QStringLiteral("3"));
    auto* canvas = _f->child<CodeCanvas>("CodeCanvas");
    QVERIFY(canvas->frame());
    // A single part of "3" gives a code 22.00 mm wide and 10.00 mm high. Without parts the width
    // is 20.00.
    QCOMPARE(canvas->frame()->widthLabel, std::string("22.00"));
    QCOMPARE(canvas->frame()->heightLabel, std::string("10.00"));
    QVERIFY(_f->window->drawnCode() && _f->window->drawnCode()->screen.theSurfacePic);
    // The picture is 62 x 28 pixels, so the code covers columns 30 to 91 and rows 20 to 47 in the
    // area.
    QCOMPARE(_f->window->drawnCode()->screen.theSurfacePic->width(), 62);
    QCOMPARE(_f->window->drawnCode()->screen.theSurfacePic->height(), 28);

    const QImage shown = canvas->grab().toImage();
    // The code, 62 x 28 at (30, 20): white quiet zones, and its first bar, 28.2 points in and 1.4 wide,
    // darkens the columns 58 and 59 from the top row to the bottom one, every row alike.
    auto dark = [&](int x, int y) { return qGray(shown.pixel(x, y)) < 128; };
    // 30 + 28.2 = 58.2 and 58.2 + 1.4 = 59.6, so the bar covers columns 58 and 59. The loop walks
    // all 28 rows of the code.
    for (int y = 20; y <= 47; ++y) {
        QVERIFY2(dark(58, y) && dark(59, y), qPrintable(QString::number(y)));
        // Every row of column 58 equals the middle row 33, so the bar's shade does not vary from
        // top to bottom.
        QCOMPARE(shown.pixel(58, y), shown.pixel(58, 33));
        QVERIFY(IsWhite(shown, 31, y + 1) && IsWhite(shown, 57, y) && IsWhite(shown, 91, y + 1));
    }
    QVERIFY(IsWhite(shown, 58, 19));
    // The bar stops at the code's edges and reaches neither row 19 nor row 48.
    QVERIFY(IsWhite(shown, 58, 48));

    // Eight marks, each from its corner 3 pixels away from the code; the right ones start at x = 92 and the
    // lower ones at y = 48.
    const QList<QPoint> marks{{27, 20}, {28, 20}, {30, 17}, {30, 19}, {92, 20}, {95, 20}, {92, 17},
                              {27, 48}, {30, 48}, {30, 51}, {92, 48}, {95, 48}, {92, 51}};
    for (QPoint p : marks)
        QVERIFY2(IsBlack(shown, p.x(), p.y()), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    // Points just past the ends and beside the marks must stay white. This bounds each mark's
    // length, for example 92 to 95 across, with 96 white.
    for (QPoint p : QList<QPoint>{{26, 20}, {96, 20}, {92, 16}, {93, 21}, {92, 52}, {96, 48}, {31, 17}})
        QVERIFY2(IsWhite(shown, p.x(), p.y()), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));

    // The labels, with the left end of their baselines at (3, 9), (34, 9) and (1, 32).
    QVERIFY(
        SameRegion(shown, ExpectedLabel(shown.size(), {3, 9}, QStringLiteral("mm")), QRect(0, 0, 27, 12)));
    QVERIFY(SameRegion(shown, ExpectedLabel(shown.size(), {34, 9}, QStringLiteral("22.00")),
                       QRect(33, 0, 60, 12)));
    QVERIFY(SameRegion(shown, ExpectedLabel(shown.size(), {1, 32}, QStringLiteral("10.00")),
                       QRect(0, 22, 27, 13)));
    // A label differing in a single digit must not match, which shows the comparison can tell
    // labels apart.
    QVERIFY(!SameRegion(shown, ExpectedLabel(shown.size(), {34, 9}, QStringLiteral("22.01")),
                        QRect(33, 0, 60, 12)));
}

void TestWindow::displayWithoutPartsShowsTheQuietZones()
{
    QTest::mouseClick(_f->child("DrawButton"), Qt::LeftButton);
    auto* canvas = _f->child<CodeCanvas>("CodeCanvas");
    QCOMPARE(canvas->frame()->widthLabel, std::string("20.00"));
    QCOMPARE(canvas->frame()->heightLabel, std::string("10.00"));
    const QImage shown = canvas->grab().toImage();
    // With no parts the code is 56 pixels wide, so the right marks start at 30 + 56 = 86.
    QVERIFY(IsBlack(shown, 86, 20)); // right marks at 30 + 56
    // Inside the code there is only white quiet zone, with no bar at column 58.
    QVERIFY(IsWhite(shown, 58, 30)); // no bars
}

void TestWindow::codeAreaKeepsItsDrawing()
{
    _f->typeAndDraw(1, QStringLiteral("1234"));
    QWidget* canvas = _f->child("CodeCanvas");
    const QImage before = canvas->grab().toImage();
    // Hiding and showing the area forces a repaint from what it holds. The image must come back
    // identical without a new drawing.
    canvas->hide();
    canvas->show();
    canvas->repaint();
    QCOMPARE(canvas->grab().toImage(), before);
}

void TestWindow::clickInCodeAreaDoesNothing()
{
    _f->typeAndDraw(1, QStringLiteral("12"));
    const CodeModel model = _f->window->model();
    QSignalSpy drawn(_f->window.get(), &MainWindow::codeDrawn);
    QTest::mouseClick(_f->child("CodeCanvas"), Qt::LeftButton, {}, QPoint(50, 30));
    QCOMPARE(drawn.count(), 0);
    // The click neither draws nor changes the model, as the CodeModel comparison shows.
    QCOMPARE(_f->window->model(), model);
}

void TestWindow::codeLargerThanTheAreaScrolls()
{
    // 202.50 x 100.00 mm: 574 x 283 points, far beyond the area's 312 x 144 pixels.
    _f->field("MagText")->setText(QStringLiteral("500"));
    _f->field("HeightText")->setText(QStringLiteral("100"));
    _f->typeAndDraw(1, QStringLiteral("65534"));
    auto* canvas = _f->child<CodeCanvas>("CodeCanvas");
    QCOMPARE(canvas->frame()->widthLabel, std::string("202.50"));
    QScrollBar* across = canvas->horizontalScrollBar();
    QScrollBar* down = canvas->verticalScrollBar();
    // The scroll bars appear only once the layout has taken the new size into account, so the
    // check keeps polling.
    QTRY_VERIFY(across->isVisible() && down->isVisible());

    // At the start, the area shows the code's upper-left corner with its marks and labels as ever.
    const QImage start = canvas->grab().toImage();
    // Unscrolled, the top-left marks and the mm label stand where they stand in a small code.
    QVERIFY(IsBlack(start, 27, 20) && IsBlack(start, 30, 17));
    QVERIFY(
        SameRegion(start, ExpectedLabel(start.size(), {3, 9}, QStringLiteral("mm")), QRect(0, 0, 27, 12)));

    // Scrolled to the end, the lower-right corner stands a mark and a margin of the mark's length inside the
    // shown part, with its two marks, and the code's last row above it.
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    // The viewport alone is grabbed, leaving out the scroll bars, so its edges are the edges of
    // the shown part.
    const QImage end = canvas->viewport()->grab().toImage();
    // Seven pixels in from each edge: the 4-pixel marks, black from corner to corner + 3 and white
    // at + 4, plus a 3-pixel margin.
    const QPoint corner(end.width() - 7, end.height() - 7);
    for (QPoint p : {corner, corner + QPoint(3, 0), corner + QPoint(0, 3)})
        QVERIFY2(IsBlack(end, p.x(), p.y()), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    for (QPoint p :
         {corner + QPoint(4, 0), corner + QPoint(0, 4), corner + QPoint(1, 1), corner - QPoint(0, 2)})
        QVERIFY2(IsWhite(end, p.x(), p.y()), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    bool barInLastRow = false;
    // Scans the row just above the corner for any dark pixel of a bar.
    for (int x = 0; x < corner.x() && !barInLastRow; ++x)
        barInLastRow = qGray(end.pixel(x, corner.y() - 1)) < 128;
    QVERIFY(barInLastRow);

    // A window tall enough for the whole code needs no scrolling down.
    _f->window->resize(_f->window->width(), _f->window->height() + 200);
    QTRY_VERIFY(!down->isVisible());
    QVERIFY(across->isVisible());
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
