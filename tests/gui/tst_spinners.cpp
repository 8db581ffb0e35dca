// The spinner arrows: their pictures, a step on press, repeats while held, the redraw on release, and the
// clamp when a dimension field loses the focus.

#include "ui_test_support.h"

#include "ui/arrow_button.h"
#include "ui/arrow_pictures.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace quillmark;
using namespace quillmark::uitest;

using PictureFunction = std::function<QImage()>;
// Registering the std::function type lets a QTest data column carry the drawing functions.
Q_DECLARE_METATYPE(PictureFunction)

class TestSpinners : public QObject {
    Q_OBJECT

private slots:
    // A new window is created and shown active for every test and row, so held buttons, running
    // timers and field texts never carry over.
    void init();
    void cleanup();

    void arrowPictures_data();
    void arrowPictures();
    void arrowShowsItsPressedPictureWhileHeld();

    void pressStepsOnce_data();
    void pressStepsOnce();
    void holdingRepeatsEvery100ms();
    void holdingStopsAtTheLimit_data();
    void holdingStopsAtTheLimit();
    void releaseOutsideTheArrowStillRedraws();

    void focusLossClamps_data();
    void focusLossClamps();
    void pressClearsTheFocusAndClampsTheField();

private:
    // Owns the window under test; init creates it and cleanup destroys it.
    std::unique_ptr<WindowFixture> _f;
};

void TestSpinners::init()
{
    _f = std::make_unique<WindowFixture>();
    QVERIFY(_f->showActive());
}

void TestSpinners::cleanup()
{
    _f.reset();
}

void TestSpinners::arrowPictures_data()
{
    // '#' black, 'w' white 255, 'l' light 223, 'g' grey 191, 'm' mid 127, 'd' dark 63, worked out by hand
    // from the fills of each picture.
    QTest::addColumn<PictureFunction>("draw");
    // Each string is one row of 16 pixels, top row first, one character per pixel.
    QTest::addColumn<QStringList>("rows");
    // Every picture has a black outer ring, so its first and last rows are all '#' and every row
    // starts and ends with '#'.
    const QString frame(16, QLatin1Char('#'));
    // Up pictures have a white top-left edge and a grey bottom-right edge around a light face. The
    // Down pictures use dark, mid and grey for the same parts.
    QTest::newRow("DrawRaiseUp") << PictureFunction(DrawRaiseUp)
                                 << QStringList{frame,
                                                "#wwwwwwwwwwwwwl#",
                                                "#wllllllllllllg#",
                                                "#wllllllllllllg#",
                                                "#wllllllllllllg#",
                                                "#wllllllllllllg#",
                                                "#wlllll##lllllg#",
                                                "#wllll####llllg#",
                                                "#wlll######lllg#",
                                                "#wll########llg#",
                                                "#wllllllllllllg#",
                                                "#wllllllllllllg#",
                                                "#wllllllllllllg#",
                                                "#wllllllllllllg#",
                                                "#lggggggggggggg#",
                                                frame};
    QTest::newRow("DrawRaiseDown") << PictureFunction(DrawRaiseDown)
                                   << QStringList{frame,
                                                  "#dddddddddddddm#",
                                                  "#dmmmmmmmmmmmmg#",
                                                  "#dmmmmmmmmmmmmg#",
                                                  "#dmmmmmmmmmmmmg#",
                                                  "#dmmmmmmmmmmmmg#",
                                                  "#dmmmmm##mmmmmg#",
                                                  "#dmmmm####mmmmg#",
                                                  "#dmmm######mmmg#",
                                                  "#dmm########mmg#",
                                                  "#dmmmmmmmmmmmmg#",
                                                  "#dmmmmmmmmmmmmg#",
                                                  "#dmmmmmmmmmmmmg#",
                                                  "#dmmmmmmmmmmmmg#",
                                                  "#mggggggggggggg#",
                                                  frame};
    // The Lower pictures flip the triangle, so its widest row comes first.
    QTest::newRow("DrawLowerUp") << PictureFunction(DrawLowerUp)
                                 << QStringList{frame,
                                                "#wwwwwwwwwwwwwl#",
                                                "#wllllllllllllg#",
                                                "#wllllllllllllg#",
                                                "#wllllllllllllg#",
                                                "#wllllllllllllg#",
                                                "#wll########llg#",
                                                "#wlll######lllg#",
                                                "#wllll####llllg#",
                                                "#wlllll##lllllg#",
                                                "#wllllllllllllg#",
                                                "#wllllllllllllg#",
                                                "#wllllllllllllg#",
                                                "#wllllllllllllg#",
                                                "#lggggggggggggg#",
                                                frame};
    QTest::newRow("DrawLowerDown") << PictureFunction(DrawLowerDown)
                                   << QStringList{frame,
                                                  "#dddddddddddddm#",
                                                  "#dmmmmmmmmmmmmg#",
                                                  "#dmmmmmmmmmmmmg#",
                                                  "#dmmmmmmmmmmmmg#",
                                                  "#dmmmmmmmmmmmmg#",
                                                  "#dmm########mmg#",
                                                  "#dmmm######mmmg#",
                                                  "#dmmmm####mmmmg#",
                                                  "#dmmmmm##mmmmmg#",
                                                  "#dmmmmmmmmmmmmg#",
                                                  "#dmmmmmmmmmmmmg#",
                                                  "#dmmmmmmmmmmmmg#",
                                                  "#dmmmmmmmmmmmmg#",
                                                  "#mggggggggggggg#",
                                                  frame};
}

void TestSpinners::arrowPictures()
{
    QFETCH(PictureFunction, draw);
    QFETCH(QStringList, rows);
    // Maps each character to the grey level that all three channels must have.
    const QHash<QChar, int> levels{{'#', 0}, {'w', 255}, {'l', 223}, {'g', 191}, {'m', 127}, {'d', 63}};
    const QImage picture = draw();
    QCOMPARE(picture.size(), QSize(16, 16));
    QCOMPARE(rows.size(), 16);
    for (int y = 0; y < 16; ++y) {
        QString seen;
        for (int x = 0; x < 16; ++x) {
            const QColor c = picture.pixelColor(x, y);
            // A pixel whose channels differ, or whose level is not in the table, becomes '?'. No
            // expected row contains '?', so any such pixel fails its row.
            seen += c.red() == c.green() && c.green() == c.blue() ? levels.key(c.red(), QLatin1Char('?'))
                                                                  : QLatin1Char('?');
        }
        // Comparing whole rows as strings shows the full row seen against the one expected when a
        // pixel is off.
        QCOMPARE(seen, rows[y]);
    }
}

void TestSpinners::arrowShowsItsPressedPictureWhileHeld()
{
    auto* raise = _f->child<ArrowButton>("MagRaise");
    auto* lower = _f->child<ArrowButton>("MagLower");
    // At rest, each arrow's grab must match its Up picture pixel for pixel.
    QCOMPARE(raise->grab().toImage().convertToFormat(QImage::Format_RGB32), DrawRaiseUp());
    QCOMPARE(lower->grab().toImage().convertToFormat(QImage::Format_RGB32), DrawLowerUp());

    // Only the pressed arrow changes picture; releasing it brings its Up picture back.
    QTest::mousePress(lower, Qt::LeftButton);
    QCOMPARE(lower->grab().toImage().convertToFormat(QImage::Format_RGB32), DrawLowerDown());
    QTest::mouseRelease(lower, Qt::LeftButton);
    QCOMPARE(lower->grab().toImage().convertToFormat(QImage::Format_RGB32), DrawLowerUp());

    QTest::mousePress(raise, Qt::LeftButton);
    QCOMPARE(raise->grab().toImage().convertToFormat(QImage::Format_RGB32), DrawRaiseDown());
    QTest::mouseRelease(raise, Qt::LeftButton);
}

void TestSpinners::pressStepsOnce_data()
{
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // Builds one data row from Latin-1 literals, keeping the table below one line per case.
    auto row = [](const char* name, const char* arrow, const char* before, const char* after) {
        QTest::newRow(name) << QString::fromLatin1(arrow) << QString::fromLatin1(before)
                            << QString::fromLatin1(after);
    };
    row("height up", "HeightRaise", "10", "15");
    row("height down", "HeightLower", "10", "5");
    row("mag up", "MagRaise", "100", "105");
    row("mag down", "MagLower", "100", "95");
    // Height steps by 5. A value off that grid moves to the next multiple in the arrow's
    // direction: 7 goes up to 10 and down to 5.
    row("height up from 7", "HeightRaise", "7", "10");
    row("height down from 7", "HeightLower", "7", "5");
    // These rows pin the off-grid results. A step down from mag 7 gives 50, and a step up from
    // 4.99 gives 10 for the guard bar but 5 for height.
    row("mag down from 7", "MagLower", "7", "50");
    // At a limit, a press leaves the value where it is: 500 for mag and -100 for the guard bar.
    row("mag at the top", "MagRaise", "500", "500");
    row("bwa up", "GuardBarRaise", "0", "5");
    row("bwa down", "GuardBarLower", "0", "-5");
    row("bwa at the bottom", "GuardBarLower", "-100", "-100");
    row("bwa up from 4.99", "GuardBarRaise", "4.99", "10");
    row("height up from 4.99", "HeightRaise", "4.99", "5");
    // Margin steps by 1 rather than 5.
    row("margin up", "MarginRaise", "10", "11");
    row("margin down", "MarginLower", "10", "9");
    // Text that is not a number steps up to 5.
    row("height up from letters", "HeightRaise", "abc", "5");
}

void TestSpinners::pressStepsOnce()
{
    QFETCH(QString, arrow);
    QFETCH(QString, before);
    QFETCH(QString, after);
    // Dropping the last five characters strips Raise or Lower: HeightRaise gives Height, so the
    // field is HeightText.
    const QString dimension = arrow.left(arrow.size() - 5); // without "Raise" or "Lower"
    QLineEdit* field = _f->field(dimension + QStringLiteral("Text"));
    field->setText(before);
    auto* button = _f->child<ArrowButton>(arrow);
    // The spy is attached before the press so it counts every redraw from the press onward.
    QSignalSpy drawn(_f->window.get(), &MainWindow::codeDrawn);

    QTest::mousePress(button, Qt::LeftButton);
    QCOMPARE(field->text(), after);
    // Pressing makes the first step at once, then holds the button and starts a repeat timer with
    // a 100 ms interval.
    QVERIFY(button->isHeld());
    QVERIFY(button->repeatTimer()->isActive());
    QCOMPARE(button->repeatTimer()->interval(), 100);
    QCOMPARE(drawn.count(), 0); // steps do not redraw

    QTest::mouseRelease(button, Qt::LeftButton);
    QVERIFY(!button->repeatTimer()->isActive());
    // The one redraw comes on release, after the step the press made.
    QCOMPARE(drawn.count(), 1);
    QCOMPARE(field->text(), after); // a short click makes exactly one step
}

void TestSpinners::holdingRepeatsEvery100ms()
{
    auto* raise = _f->child<ArrowButton>("MagRaise");
    QLineEdit* mag = _f->field("MagText");
    // repeated counts only the steps after the first, which the press itself makes.
    QSignalSpy repeats(raise, &ArrowButton::repeated);
    QSignalSpy drawn(_f->window.get(), &MainWindow::codeDrawn);
    QElapsedTimer held;
    held.start();
    QTest::mousePress(raise, Qt::LeftButton);
    // The press itself makes the first step of 5, before any repeat.
    QCOMPARE(mag->text(), QStringLiteral("105"));
    QTest::qWait(1000);
    QTest::mouseRelease(raise, Qt::LeftButton);
    const qint64 heldMs = held.elapsed();

    // About ten repeats in a second; a busy machine may deliver a few fewer, never more than the time allows.
    QVERIFY2(repeats.count() >= 5 && repeats.count() <= heldMs / 100,
             qPrintable(QString::number(repeats.count())));
    // Each repeat adds 5 to the press's 105; for example, ten repeats give 155.
    QCOMPARE(mag->text(), QString::number(105 + 5 * repeats.count()));
    QCOMPARE(drawn.count(), 1);

    // Waiting more than two repeat intervals after release shows that no further step arrives.
    QTest::qWait(250);
    QCOMPARE(mag->text(), QString::number(105 + 5 * repeats.count())); // stopped on release
}

void TestSpinners::holdingStopsAtTheLimit_data()
{
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("limit");
    // Each row starts two steps from its limit: 490 to 500 by 5, -90 to -100 by 5, and 7 to 5 by
    // 1.
    QTest::newRow("mag up") << "MagRaise"
                            << "490"
                            << "500";
    QTest::newRow("bwa down") << "GuardBarLower"
                              << "-90"
                              << "-100";
    QTest::newRow("margin down") << "MarginLower"
                                 << "7"
                                 << "5";
}

void TestSpinners::holdingStopsAtTheLimit()
{
    QFETCH(QString, arrow);
    QFETCH(QString, before);
    QFETCH(QString, limit);
    const QString dimension = arrow.left(arrow.size() - 5);
    QLineEdit* field = _f->field(dimension + QStringLiteral("Text"));
    field->setText(before);
    auto* button = _f->child<ArrowButton>(arrow);
    QSignalSpy repeats(button, &ArrowButton::repeated);
    QTest::mousePress(button, Qt::LeftButton);
    // Five repeats is more than enough to reach the limit from before, so the value must then have
    // stayed at the limit.
    QTRY_VERIFY_WITH_TIMEOUT(repeats.count() >= 5, 3000);
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(field->text(), limit);
}

void TestSpinners::releaseOutsideTheArrowStillRedraws()
{
    auto* lower = _f->child<ArrowButton>("HeightLower");
    QSignalSpy drawn(_f->window.get(), &MainWindow::codeDrawn);
    QTest::mousePress(lower, Qt::LeftButton);
    // The release lands far outside the arrow, yet it still ends the hold, stops the timer,
    // redraws once and restores the Up picture.
    QTest::mouseRelease(lower, Qt::LeftButton, {}, QPoint(-120, 200));
    QVERIFY(!lower->isHeld());
    QVERIFY(!lower->repeatTimer()->isActive());
    QCOMPARE(drawn.count(), 1);
    QCOMPARE(lower->grab().toImage().convertToFormat(QImage::Format_RGB32), DrawLowerUp());
}

void TestSpinners::focusLossClamps_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    // Losing focus clamps margin to 5 through 30. A value within range but off the step, such as
    // 7.3, is kept, and an empty field becomes 5.
    QTest::newRow("margin above") << "MarginText"
                                  << "50"
                                  << "30";
    QTest::newRow("margin below") << "MarginText"
                                  << "2"
                                  << "5";
    QTest::newRow("margin not on a step") << "MarginText"
                                          << "7.3"
                                          << "7.3";
    QTest::newRow("margin empty") << "MarginText"
                                  << ""
                                  << "5";
    // Mag is clamped down to 500 and the guard bar up to -100; a height within range is left as
    // typed.
    QTest::newRow("mag above") << "MagText"
                               << "1000"
                               << "500";
    QTest::newRow("bwa below") << "GuardBarText"
                               << "-250"
                               << "-100";
    QTest::newRow("height within") << "HeightText"
                                   << "42"
                                   << "42";
}

void TestSpinners::focusLossClamps()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QLineEdit* edit = _f->field(field);
    edit->setFocus();
    // QTRY_VERIFY is used because focus arrives through events, not at the moment setFocus
    // returns.
    QTRY_VERIFY(edit->hasFocus());
    edit->selectAll();
    // Select-all then backspace empties the field, so the typed text replaces it. For the empty
    // row, the field stays empty.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), typed);
    QSignalSpy drawn(_f->window.get(), &MainWindow::codeDrawn);
    _f->part(1)->setFocus(); // the focus moves on
    // The clamp happens when the focus-out event is handled, so the check retries until it does.
    QTRY_COMPARE(edit->text(), after);
    QCOMPARE(drawn.count(), 0); // the clamp does not redraw
}

void TestSpinners::pressClearsTheFocusAndClampsTheField()
{
    QLineEdit* margin = _f->field("MarginText");
    margin->setFocus();
    QTRY_VERIFY(margin->hasFocus());
    margin->selectAll();
    // The typed 50 replaces the selected text and lies above margin's upper limit of 30.
    QTest::keyClicks(margin, QStringLiteral("50"));
    // Pressing a different arrow clamps the margin as a focus loss would, leaves no line edit with
    // the focus, and still makes height's step.
    QTest::mousePress(_f->child("HeightRaise"), Qt::LeftButton);
    QCOMPARE(margin->text(), QStringLiteral("30"));
    QVERIFY(!margin->hasFocus());
    QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    QCOMPARE(_f->field("HeightText")->text(), QStringLiteral("15"));
    // Releasing ends the hold and stops the repeat timer started by the press.
    QTest::mouseRelease(_f->child("HeightRaise"), Qt::LeftButton);
}

QTEST_MAIN(TestSpinners)
#include "tst_spinners.moc"
