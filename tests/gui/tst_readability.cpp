// The readability line below the code area: what a reader decodes after each drawing, the warning sign,
// its messages on hover, on a click and from the keyboard, and that no warning stands in the way of Draw,
// Save As or Print.

#include "ui_test_support.h"

#include "ui/readability_line.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace quillmark;
using namespace quillmark::uitest;

namespace {

// What the line adds for 1234 at 100 %: narrow bars set the low end, spaces the high end.
const QString HOLDS_1234 = QStringLiteral(" \u00b7 holds from \u221294 to +111 \u00b5m");

// A press and a release at the middle of `target`, delivered to its window as the platform delivers them, so
// that an open popup, if any, sees them first.
void ClickThroughTheWindow(QWidget* target)
{
    QWindow* window = target->window()->windowHandle();
    const QPoint at = target->mapTo(target->window(), target->rect().center());
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
}

} // namespace

class TestReadability : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lineStandsBelowTheCodeArea();
    void nothingShowsBeforeTheFirstDrawing();
    void eachDrawingShowsWhatAReaderDecodes_data();
    void eachDrawingShowsWhatAReaderDecodes();
    void theGradeStandsBesideTheLine();
    void clickingTheSignListsTheMessages();
    void theKeyboardReachesTheSignAndItsList();
    void aClickBesideTheListClosesItAndActs_data();
    void aClickBesideTheListClosesItAndActs();
    void theSignClosesTheListAndTheListKeepsItsClicks();
    void theListClosesWhenTheFocusLeaves_data();
    void theListClosesWhenTheFocusLeaves();
    void warningsBlockNeitherDrawNorSaveNorPrint();

private:
    ReadabilityLine* line() const { return _f->child<ReadabilityLine>(QStringLiteral("ReadabilityLine")); }
    QToolButton* sign() const { return line()->sign(); }

    std::unique_ptr<WindowFixture> _f;
};

void TestReadability::init()
{
    _f = std::make_unique<WindowFixture>();
    QVERIFY(_f->showActive());
}

void TestReadability::cleanup()
{
    if (line() && line()->messageList()) line()->messageList()->close();
    _f->takeAlert();
    _f.reset();
}

void TestReadability::lineStandsBelowTheCodeArea()
{
    QVERIFY(line());
    QCOMPARE(line()->geometry(), QRect(13, 374, 312, 20));
    QCOMPARE(_f->window->centralWidget()->size(), QSize(340, 410));
    QVERIFY(line()->geometry().top() > _f->child("CodeCanvas")->geometry().bottom());

    // It widens with the window, as the code area does.
    _f->window->resize(_f->window->width() + 100, _f->window->height());
    QTRY_COMPARE(line()->geometry(), QRect(13, 374, 412, 20));

    // And stays below the code area as that grows down.
    _f->window->resize(_f->window->width(), _f->window->height() + 50);
    QTRY_COMPARE(line()->geometry(), QRect(13, 424, 412, 20));
    QVERIFY(line()->geometry().top() > _f->child("CodeCanvas")->geometry().bottom());
}

void TestReadability::nothingShowsBeforeTheFirstDrawing()
{
    QVERIFY(line()->text().isEmpty());
    QVERIFY(!sign()->isVisible());

    // Nor when nothing is typed: Draw on an empty window has nothing to check.
    _f->window->DrawTheCode();
    QVERIFY(line()->text().isEmpty());
    QVERIFY(!sign()->isVisible());
    // A code emptied again leaves no warning of the code before it.
    _f->typeAndDraw(1, QStringLiteral("0"));
    QVERIFY(sign()->isVisible());
    QLineEdit* part1 = _f->part(1);
    part1->selectAll();
    QTest::keyClick(part1, Qt::Key_Backspace);
    QTest::keyClick(part1, Qt::Key_Return);
    QVERIFY(line()->text().isEmpty());
    QVERIFY(!sign()->isVisible());
}

void TestReadability::eachDrawingShowsWhatAReaderDecodes_data()
{
    QTest::addColumn<QStringList>("parts"); // typed into parts 1, 2, ... each drawn with Return
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("warning"); // a piece of the sign's tool tip; empty: no sign

    // A code that reads says how far the press may spread the ink before it stops reading.
    QTest::newRow("1234") << QStringList{"1234"} << QStringLiteral("Reads as 1234%1").arg(HOLDS_1234) << "";
    QTest::newRow("a single bar") << QStringList{"2"} << "Cannot be read as one code: a single bar"
                                  << "is a single bar, which no reader decodes";
    QTest::newRow("all wide") << QStringList{"65534"}
                              << QStringLiteral("Reads as 65534 \u00b7 holds from \u2212205 to +111 \u00b5m")
                              << "all wide bars";
    QTest::newRow("two parts joined")
        << QStringList{"65534", "65534"} << "Cannot be read as one code: 30 bars"
        << "The code has 30 bars: a one-track reader decodes at most 16";
    QTest::newRow("no bars") << QStringList{"0"} << "Cannot be read as one code: no bars"
                             << "The code has no bars";
    QTest::newRow("two parts in one ink")
        << QStringList{"1234", "56"} << QStringLiteral("Reads as 39544%1").arg(HOLDS_1234)
        << "Parts 1 and 2 print with the same inks";
}

void TestReadability::eachDrawingShowsWhatAReaderDecodes()
{
    QFETCH(QStringList, parts);
    QFETCH(QString, line);
    QFETCH(QString, warning);

    for (int k = 0; k < parts.size(); ++k)
        _f->typeAndDraw(k + 1, parts[k]);
    QCOMPARE(this->line()->text(), line);
    auto* label = this->line()->findChild<QLabel*>(QStringLiteral("ReadingText"));
    QCOMPARE(label->text(), label->fontMetrics().elidedText(line, Qt::ElideRight, label->width()));
    QCOMPARE(sign()->isVisible(), !warning.isEmpty());
    if (!warning.isEmpty()) {
        QVERIFY2(sign()->toolTip().contains(warning), qPrintable(sign()->toolTip()));
        QCOMPARE(sign()->accessibleName(), QStringLiteral("Readability warnings"));
        QCOMPARE(sign()->accessibleDescription(), sign()->toolTip());
    }

    // A drawing that mends the code takes the sign away.
    _f->window->setModel(InitialModel());
    _f->typeAndDraw(1, QStringLiteral("1234"));
    QCOMPARE(this->line()->text(), QStringLiteral("Reads as 1234%1").arg(HOLDS_1234));
    QVERIFY(!sign()->isVisible());
}

void TestReadability::theGradeStandsBesideTheLine()
{
    _f->typeAndDraw(1, QStringLiteral("1234"));
    QToolButton* grade = line()->grade();
    QVERIFY(grade->isVisible());
    QCOMPARE(grade->text(), QStringLiteral("A"));
    QCOMPARE(grade->accessibleName(), QStringLiteral("Predicted scan grade A"));
    QVERIFY2(
        grade->toolTip().startsWith(QStringLiteral("Predicted scan grade A (ISO/IEC 15416), in red light")),
        qPrintable(grade->toolTip()));
    auto* label = line()->findChild<QLabel*>(QStringLiteral("ReadingText"));
    QVERIFY(label->geometry().right() < grade->geometry().left());

    // A red code: a red-light reader hardly sees it, and the grade says what limits it. It still draws.
    _f->window->setModel(InitialModel());
    CodeModel red = _f->window->model();
    red.parts[0] = "1234";
    red.colours[0] = Rgb{255, 0, 0};
    _f->window->setModel(red);
    QVERIFY(_f->window->DrawTheCode());
    QCOMPARE(grade->text(), QStringLiteral("F"));
    // Magenta and yellow leave the paper's red light nearly whole: 15 % of symbol contrast.
    QVERIFY2(grade->toolTip().contains(QStringLiteral("The bars of part 1 are invisible in this light.")) &&
                 grade->toolTip().contains(QStringLiteral("Symbol contrast 15 %")),
             qPrintable(grade->toolTip()));

    // Nothing typed: no grade.
    _f->window->setModel(InitialModel());
    _f->window->DrawTheCode();
    QVERIFY(!grade->isVisible());
}

void TestReadability::clickingTheSignListsTheMessages()
{
    // Red bars 5 mm high, within 5 mm margins: three rules broken.
    CodeModel model = _f->window->model();
    model.parts[0] = "1234";
    model.colours[0] = Rgb{255, 0, 0};
    model.heightText = "5";
    model.marginText = "5";
    _f->window->setModel(model);
    _f->window->DrawTheCode();
    QCOMPARE(line()->messages().size(), 3);
    QVERIFY(sign()->isVisible());

    QTest::mouseClick(sign(), Qt::LeftButton);
    QTRY_VERIFY(line()->messageList() && line()->messageList()->isVisible());
    auto* text = line()->messageList()->findChild<QLabel*>(QStringLiteral("ReadabilityMessagesText"));
    QVERIFY(text);
    for (const QString& message : line()->messages())
        QVERIFY2(text->text().contains(message), qPrintable(message));
    QVERIFY(text->text().contains(
        QStringLiteral("The quiet zone is 5.00 mm on the left and 5.00 mm on the right")));
    QVERIFY(text->text().contains(QStringLiteral("The bars are 5.00 mm high")));
    QVERIFY(text->text().contains(QStringLiteral("too little contrast in red light")));

    // Escape closes the list, and the window is as it was.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!line()->messageList());
    QCOMPARE(_f->window->model().parts[0], std::string("1234"));
}

void TestReadability::theKeyboardReachesTheSignAndItsList()
{
    _f->typeAndDraw(1, QStringLiteral("7"));
    QVERIFY(sign()->isVisible());

    // Tab from the last field reaches the sign, and Space opens the list.
    _f->field(QStringLiteral("MarginText"))->setFocus();
    QTRY_VERIFY(_f->field(QStringLiteral("MarginText"))->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), sign());
    QTest::keyClick(sign(), Qt::Key_Space);
    QTRY_VERIFY(line()->messageList() && line()->messageList()->isVisible());
    QCOMPARE(line()->messageList()->accessibleName(), QStringLiteral("Readability warnings"));
}

void TestReadability::aClickBesideTheListClosesItAndActs_data()
{
    // Clicked while the list is open, each control does what its click does.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("magnification"); // after the click
    QTest::addColumn<int>("drawings");
    QTest::newRow("spinner arrow") << "MagRaise"
                                   << "105" << 1;
    QTest::newRow("Draw") << "DrawButton"
                          << "100" << 1;
    QTest::newRow("field") << "MagText"
                           << "100" << 0;
}

void TestReadability::aClickBesideTheListClosesItAndActs()
{
    QFETCH(QString, target);
    QFETCH(QString, magnification);
    QFETCH(int, drawings);

    _f->typeAndDraw(1, QStringLiteral("7"));
    QCOMPARE(_f->window->model().magText, std::string("100"));
    ClickThroughTheWindow(sign());
    QTRY_VERIFY(line()->messageList() && line()->messageList()->isVisible());

    QSignalSpy drawn(_f->window.get(), &MainWindow::codeDrawn);
    QWidget* control = _f->child(target);
    ClickThroughTheWindow(control);
    QTRY_VERIFY(!line()->messageList());
    QCOMPARE(QString::fromStdString(_f->window->model().magText), magnification);
    QCOMPARE(drawn.count(), drawings);
    if (control->focusPolicy() & Qt::ClickFocus) QCOMPARE(QApplication::focusWidget(), control);
}

void TestReadability::theSignClosesTheListAndTheListKeepsItsClicks()
{
    _f->typeAndDraw(1, QStringLiteral("7"));
    ClickThroughTheWindow(sign());
    QTRY_VERIFY(line()->messageList() && line()->messageList()->isVisible());
    QWidget* list = line()->messageList();

    // A click on the list, to select its text, leaves it open; one on the sign closes it for good.
    ClickThroughTheWindow(list->findChild<QLabel*>(QStringLiteral("ReadabilityMessagesText")));
    QTest::qWait(50);
    QCOMPARE(line()->messageList(), list);
    QVERIFY(list->isVisible());
    ClickThroughTheWindow(sign());
    QTRY_VERIFY(!line()->messageList());
    QTest::qWait(50);
    QVERIFY(!line()->messageList());
}

void TestReadability::theListClosesWhenTheFocusLeaves_data()
{
    QTest::addColumn<bool>("otherWindow"); // or Tab to the next control
    QTest::newRow("Tab") << false;
    QTest::newRow("another window") << true;
}

void TestReadability::theListClosesWhenTheFocusLeaves()
{
    QFETCH(bool, otherWindow);

    _f->typeAndDraw(1, QStringLiteral("7"));
    sign()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), sign());
    QTest::keyClick(sign(), Qt::Key_Space);
    QTRY_VERIFY(line()->messageList() && line()->messageList()->isVisible());
    QCOMPARE(QApplication::focusWidget(), sign()); // the list leaves the focus where it was

    QWidget other;
    if (otherWindow) {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    } else {
        QTest::keyClick(sign(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != sign());
    }
    QTRY_VERIFY(!line()->messageList());
}

void TestReadability::warningsBlockNeitherDrawNorSaveNorPrint()
{
    _f->typeAndDraw(1, QStringLiteral("65534"));
    _f->typeAndDraw(2, QStringLiteral("65534"));
    QVERIFY(sign()->isVisible());

    QSignalSpy drawn(_f->window.get(), &MainWindow::codeDrawn);
    QTest::mouseClick(_f->child(QStringLiteral("DrawButton")), Qt::LeftButton);
    QCOMPARE(drawn.count(), 1);
    QVERIFY(!line()->messageList()); // nothing opens by itself

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("joined.eps"));
    const QString pdf = dir.filePath(QStringLiteral("joined.pdf"));
    Prompts prompts = UnexpectedPrompts();
    prompts.saveFileName = [path](const QString&) { return path; };
    prompts.confirmPrint = [pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    _f->window->setPrompts(prompts);
    QVERIFY(_f->window->saveAs());
    QVERIFY(QFile(path).size() > 0);
    _f->window->print();
    QVERIFY(QFile(pdf).size() > 0);
    QVERIFY(_f->takeAlert().isEmpty());
}

QTEST_MAIN(TestReadability)
#include "tst_readability.moc"
