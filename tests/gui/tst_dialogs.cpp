// The alert window and the About window.

#include "writers/eps/ps_standard.h"
#include "model/version.h"
#include "ui/about_window.h"
#include "ui/alert_window.h"
#include "ui/maker.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>

using namespace quillmark;

// Qt Test runs every private slot below as one test function, in the order declared; a slot ending
// in _data fills the rows of the slot with the same name minus that suffix, which then runs once
// per row.
class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void alertShowsItsMessageWithAClosingButton();
    void alertDrawsTheCautionIconOverTheLogo();
    void alertClosesOnReturn();
    void alertTextFitsItsField_data();
    void alertTextFitsItsField();

    void aboutShowsNameVersionAndContact();
    void aboutSwitchesTheContactTextOnce();
    void aboutContactTimerNeverFiresEarly();
    void aboutClosedEarlyNeverShowsTheSecondText();
    void aboutClosesOnAClick();
    void aboutLetteringIsBlackRedAndGrey();
};

void TestDialogs::alertShowsItsMessageWithAClosingButton()
{
    // The alert gets a shown parent so that open(), which makes a QDialog window-modal, has a
    // window to be modal to; the modality check below relies on it.
    QWidget parent;
    parent.show();
    AlertWindow alert(&parent);
    alert.setMessage(QStringLiteral("Numbers Only Please!"));
    alert.open();
    QVERIFY(QTest::qWaitForWindowExposed(&alert));
    QCOMPARE(alert.size(), QSize(400, 150));
    QCOMPARE(alert.windowModality(), Qt::WindowModal);
    auto* text = alert.findChild<QLabel*>("ErrorTextField");
    QCOMPARE(text->text(), QStringLiteral("Numbers Only Please!"));
    // The field starts 24 pixels right of the canvas, whose right edge is 25 + 64 = 89. It ends at
    // 113 + 267 = 380, the same right edge as the button (311 + 69 = 380), which leaves 20 pixels
    // to the 400-pixel width.
    QCOMPARE(text->geometry(), QRect(113, 14, 267, 80));
    auto* button = alert.findChild<QPushButton*>("PushButton1");
    QCOMPARE(button->text(), QStringLiteral("Close"));
    QCOMPARE(button->geometry(), QRect(311, 110, 69, 20));
    // The default button is the one Return presses, which alertClosesOnReturn relies on.
    QVERIFY(button->isDefault());
    QCOMPARE(alert.findChild<QWidget*>("Canvas1")->geometry(), QRect(25, 14, 64, 64));

    QTest::mouseClick(button, Qt::LeftButton);
    // A click on Close hides the dialog, so isVisible turns false while the object still lives.
    QVERIFY(!alert.isVisible());
}

void TestDialogs::alertDrawsTheCautionIconOverTheLogo()
{
    // Shown with show() and no parent, because only the drawing is checked here, not the modality.
    AlertWindow alert;
    alert.show();
    QVERIFY(QTest::qWaitForWindowExposed(&alert));
    QWidget* canvas = alert.findChild<QWidget*>("Canvas1");
    // The grab is converted to ARGB32, the format of the expected image built below, so the final
    // comparison sets pixel against pixel in one format.
    const QImage shown = canvas->grab().toImage().convertToFormat(QImage::Format_ARGB32);

    // What the canvas must show: the logo, then the caution icon at (8, 0).
    const QImage logo(QStringLiteral(":/quillmark/logo.png"));
    QVERIFY(!logo.isNull());
    QCOMPARE(logo.size(), QSize(64, 64));
    QImage expected(64, 64, QImage::Format_ARGB32);
    // The window colour fills the background first, so wherever the logo is transparent the
    // expected image shows what the canvas shows behind it.
    expected.fill(alert.palette().color(QPalette::Window));
    {
        QPainter painter(&expected);
        painter.drawImage(0, 0, logo);
        // Painted after the logo, the 32 by 32 icon at (8, 0) covers columns 8 to 39 and rows 0 to
        // 31. It comes from the canvas's own style, so the test follows whatever style the
        // platform uses.
        painter.drawPixmap(8, 0, canvas->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    }
    QCOMPARE(shown, expected);
    // Without this the test would also pass if the icon drew nothing, since the expected image
    // would then be the logo on its background. Here the icon square must differ from the logo's
    // own pixels there.
    QVERIFY(shown.copy(8, 0, 32, 32) != logo.copy(8, 0, 32, 32).convertToFormat(QImage::Format_ARGB32));
}

void TestDialogs::alertClosesOnReturn()
{
    AlertWindow alert;
    alert.open();
    QVERIFY(QTest::qWaitForWindowExposed(&alert));
    // The spy is attached before the key press so the accepted signal is counted; exactly one
    // shows that Return accepted the dialog once.
    QSignalSpy accepted(&alert, &QDialog::accepted);
    QTest::keyClick(&alert, Qt::Key_Return);
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!alert.isVisible());
}

void TestDialogs::alertTextFitsItsField_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("kept"); // pieces of the message that show as they are

    // Five letters, 291 sevens and a four-letter extension make 300 characters, which the check
    // below confirms.
    const QString name = QStringLiteral("QlMk,") + QString(291, QLatin1Char('7')) + QStringLiteral(".eps");
    QCOMPARE(name.size(), 300);
    const QString notSaved =
        QStringLiteral("“%1” could not be saved. The file could not be written (File name "
                       "too long).")
            .arg(name);
    // The kept pieces are the start of the name and its end joined to the text after it, so the
    // shortening must fall inside the long name and leave the rest of the sentence whole.
    QTest::newRow("300-character file name")
        << notSaved << QStringList{"“QlMk,777", "777.eps” could not be saved. The file could not be written"};
    // A run of wide letters with no space gives the field no place to wrap, so it can only fit by
    // being shortened.
    QTest::newRow("300 wide letters") << QString(300, QLatin1Char('W')) << QStringList{"WWW"};
    // Each 120-letter word is too long for one line on its own; keeping "aaa and bbb" shows that
    // both are shortened while " and " between them stays.
    QTest::newRow("two long words") << QString(120, QLatin1Char('a')) + QStringLiteral(" and ") +
                                           QString(120, QLatin1Char('b'))
                                    << QStringList{"aaa and bbb"};
    // The message must be kept whole, tag marks included, as the plain-text check in the test
    // requires.
    QTest::newRow("looks like a tag") << QStringLiteral("“<b>x</b>.eps” could not be opened.")
                                      << QStringList{"“<b>x</b>.eps” could not be opened."};
    // The longest message of the Print command.
    QTest::newRow("code larger than the page")
        << QStringLiteral(
               "The code is larger than the page: it is 252.9 mm by 99.8 mm, and the page has room "
               "for 17.6 mm by 52.9 mm. Nothing was printed.")
        << QStringList{"Nothing was printed."};
    // This message is short enough to show unchanged, which sends the test down its no-tooltip
    // branch.
    QTest::newRow("short") << QStringLiteral("Numbers Only Please!") << QStringList{"Numbers Only Please!"};
}

void TestDialogs::alertTextFitsItsField()
{
    QFETCH(QString, message);
    QFETCH(QStringList, kept);

    AlertWindow alert;
    alert.setMessage(message);
    alert.open();
    QVERIFY(QTest::qWaitForWindowExposed(&alert));
    // message() gives back what was set, even where the field shows a shortened text.
    QCOMPARE(alert.message(), message);
    auto* field = alert.findChild<QLabel*>("ErrorTextField");
    const QString shown = field->text();
    for (const QString& piece : kept)
        QVERIFY2(shown.contains(piece), qPrintable(shown));

    // Laid out as the field lays it out, the text stays inside the field.
    const QRect area = field->contentsRect();
    // boundingRect lays the shown text out within the field's area with the field's own alignment
    // and word wrap, which gives the rectangle the text would fill; that rectangle must lie wholly
    // inside the area.
    const QRect text =
        field->fontMetrics().boundingRect(area, int(field->alignment()) | Qt::TextWordWrap, shown);
    QVERIFY2(area.contains(text), qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                                                 .arg(text.width())
                                                 .arg(text.height())
                                                 .arg(area.width())
                                                 .arg(area.height())));
    // Shown as typed, even a file name that looks like a tag.
    QCOMPARE(field->textFormat(), Qt::PlainText);
    // A shortened word keeps its two ends, and the whole message is a tooltip away.
    if (shown != message) {
        // Three characters from each end must match, so a shortened text keeps the start and the
        // end of the message.
        QCOMPARE(shown.left(3), message.left(3));
        QCOMPARE(shown.right(3), message.right(3));
        QCOMPARE(field->toolTip(), message);
    } else {
        // An unshortened message gets no tooltip.
        QVERIFY(field->toolTip().isEmpty());
    }
}

void TestDialogs::aboutShowsNameVersionAndContact()
{
    AboutWindow about;
    about.open();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.size(), QSize(480, 220));
    QCOMPARE(about.windowTitle(), QStringLiteral("About Quillmark"));
    QCOMPARE(about.versionText(), QStringLiteral("Version: ") + QString::fromUtf8(SetVersion()));
    QCOMPARE(about.contactText(), FirstContactText());
    // Both labels end at x = 467 (361 + 106 and 13 + 454), 13 pixels in from the 480-pixel width,
    // the same margin as the canvas's top-left corner. The contact field ends at 75 + 125 = 200,
    // which leaves 20 pixels above the bottom.
    QCOMPARE(about.findChild<QLabel*>("VersionText")->geometry(), QRect(361, 38, 106, 22));
    QCOMPARE(about.findChild<QLabel*>("ContactField")->geometry(), QRect(13, 75, 454, 125));
    QCOMPARE(about.findChild<QWidget*>("Canvas1")->geometry(), QRect(13, 13, 336, 50));
    // Timer1 is already running once the window is open, and is set to fire once after 10000 ms.
    QVERIFY(about.findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    QVERIFY(about.findChild<QTimer*>(QStringLiteral("Timer1"))->isSingleShot());
    QCOMPARE(about.findChild<QTimer*>(QStringLiteral("Timer1"))->interval(), 10000);
    // The two texts must differ, or the switching tests could not tell whether the switch
    // happened.
    QVERIFY(FirstContactText() != SecondContactText());
}

void TestDialogs::aboutSwitchesTheContactTextOnce()
{
    AboutWindow about;
    about.open();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    about.findChild<QTimer*>(QStringLiteral("Timer1"))
        ->setInterval(50); // restarts it: the ten seconds, shortened
    // After 20 of the 50 ms, the first text still shows.
    QTest::qWait(20);
    QCOMPARE(about.contactText(), FirstContactText());
    // QTRY_COMPARE keeps processing events and polling until the text matches or its default
    // time-out runs out.
    QTRY_COMPARE(about.contactText(), SecondContactText());
    // Having fired, the single-shot timer is no longer active.
    QVERIFY(!about.findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    // Three more intervals pass with no change, so the switch happens once and is not undone.
    QTest::qWait(150);
    QCOMPARE(about.contactText(), SecondContactText()); // the first does not come back
}

void TestDialogs::aboutContactTimerNeverFiresEarly()
{
    // A coarse timer of ten seconds may fire up to half a second early; a precise one is never early. Its
    // kind is what decides it, so the ten seconds need not be waited for.
    AboutWindow about;
    // The window is never opened: the timer is checked straight after construction.
    const QTimer* timer = about.findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    QCOMPARE(timer->interval(), AboutWindow::CONTACT_SWITCH_MS);
    QCOMPARE(AboutWindow::CONTACT_SWITCH_MS, 10000);
    QVERIFY(timer->isSingleShot());
}

void TestDialogs::aboutClosedEarlyNeverShowsTheSecondText()
{
    AboutWindow about;
    about.open();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // The timer is shortened to 100 ms, then the window is closed before it can fire.
    about.findChild<QTimer*>(QStringLiteral("Timer1"))->setInterval(100);
    about.close();
    // Closing stops the timer, so the wait that follows, twice the shortened interval, leaves the
    // first text in place.
    QVERIFY(!about.findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    QTest::qWait(200);
    QCOMPARE(about.contactText(), FirstContactText());

    // A fresh window starts on the first text, so nothing carries over from the earlier one.
    AboutWindow again;
    QCOMPARE(again.contactText(), FirstContactText());
}

void TestDialogs::aboutClosesOnAClick()
{
    AboutWindow about;
    about.open();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // The point (420, 190) lies inside the contact field, which spans x 13 to 467 and y 75 to 200,
    // but the event is sent to the window itself, not to the label under that point.
    QTest::mouseClick(&about, Qt::LeftButton, {}, QPoint(420, 190));
    QVERIFY(!about.isVisible());
    // Closing by a click stops the timer as well.
    QVERIFY(!about.findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());

    // A click on the contact text reaches the window too.
    AboutWindow second;
    second.open();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    // Here the event goes to the label; the window closing shows that the label passes the click
    // on.
    QTest::mouseClick(second.findChild<QLabel*>("ContactField"), Qt::LeftButton);
    QVERIFY(!second.isVisible());
}

void TestDialogs::aboutLetteringIsBlackRedAndGrey()
{
    AboutWindow about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QImage lettering = about.findChild<QWidget*>("Canvas1")->grab().toImage();
    // Only exact colour matches are counted, so blended edge pixels count as none of the three;
    // each comparison adds 1 or 0.
    int black = 0, red = 0, grey = 0;
    for (int y = 0; y < lettering.height(); ++y)
        for (int x = 0; x < lettering.width(); ++x) {
            const QColor c = lettering.pixelColor(x, y);
            black += c == QColor(0, 0, 0);
            red += c == QColor(255, 0, 0);
            grey += c == QColor(127, 127, 127);
        }
    QVERIFY(black > 200);
    QVERIFY(red > 50);
    QVERIFY(grey > 20); // the shadow shows left of and below the black letters
}

// QTEST_MAIN builds the QApplication the widgets need and runs every test slot.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
