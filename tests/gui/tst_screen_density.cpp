// The code area on a screen with two device pixels to a point (run with QT_SCALE_FACTOR=2): the code, its
// marks and its labels are drawn at the screen's density, the layout stays in points, and the document's
// preview stays at one pixel per point.

#include "ui_test_support.h"

#include "ui/code_canvas.h"
#include "ui/fonts.h"

#include <QPainter>
#include <QTest>

using namespace quillmark;
using namespace quillmark::uitest;

namespace {

bool IsBlack(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(0, 0, 0);
}
bool IsWhite(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(255, 255, 255);
}

QString Where(QPoint p)
{
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

} // namespace

class TestScreenDensity : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layoutStaysInPoints();
    void codeHasTheScreensPixels();
    void marksStandAtTheCodesEdges_data();
    void marksStandAtTheCodesEdges();
    void labelsAreDrawnAtTheScreensDensity();

private:
    std::unique_ptr<WindowFixture> _f;
};

void TestScreenDensity::init()
{
    _f = std::make_unique<WindowFixture>();
    QVERIFY(_f->showActive());
    QCOMPARE(_f->window->devicePixelRatioF(), 2.0);
    _f->typeAndDraw(1, QStringLiteral("3"));
}

void TestScreenDensity::cleanup()
{
    _f.reset();
}

void TestScreenDensity::layoutStaysInPoints()
{
    QCOMPARE(_f->child("CodeCanvas")->geometry(), QRect(13, 226, 312, 144));
    QCOMPARE(_f->child("DrawButton")->geometry(), QRect(261, 191, 60, 20));
    // The document's preview is the code at one pixel per point whatever the screen.
    QVERIFY(_f->window->drawnCode()->screen.theSurfacePic);
    QCOMPARE(_f->window->drawnCode()->screen.theSurfacePic->width(), 62);
    QCOMPARE(_f->window->drawnCode()->screen.theSurfacePic->height(), 28);
}

void TestScreenDensity::codeHasTheScreensPixels()
{
    const QImage shown = _f->child("CodeCanvas")->grab().toImage();
    QCOMPARE(shown.size(), QSize(624, 288));
    // The first bar covers 28.2 to 29.6 points from the code's left edge at (30, 20): at two pixels to the
    // point, device columns 116.4 to 119.2. Two columns are all black, which an enlarged picture of one pixel
    // per point cannot give: there the bar has no whole pixel.
    for (int y = 40; y < 96; ++y) {
        QVERIFY2(IsBlack(shown, 117, y) && IsBlack(shown, 118, y), qPrintable(QString::number(y)));
        QVERIFY(!IsBlack(shown, 116, y) && !IsWhite(shown, 116, y));
        QVERIFY(IsWhite(shown, 115, y) && IsWhite(shown, 119, y));
    }
    // The code's 28.35 points of height are 56 device rows.
    QVERIFY(IsWhite(shown, 117, 39));
    QVERIFY(IsWhite(shown, 117, 96));
}

void TestScreenDensity::marksStandAtTheCodesEdges_data()
{
    QTest::addColumn<QString>("part2");
    QTest::addColumn<int>("rightX"); // device column of the right-hand marks
    // 3: 62.36 points wide, the far corner at 92.36 points, device column 184.7.
    QTest::newRow("3") << QString() << 184;
    // 3 and 4: 73.70 points, the corner at 103.70 points: device column 207, where the code's 147 device
    // columns end, half a point right of where one pixel per point puts it.
    QTest::newRow("3 and 4") << QStringLiteral("4") << 207;
}

void TestScreenDensity::marksStandAtTheCodesEdges()
{
    QFETCH(QString, part2);
    QFETCH(int, rightX);
    if (!part2.isEmpty()) _f->typeAndDraw(2, part2);
    const QImage shown = _f->child("CodeCanvas")->grab().toImage();
    // The lower edge is at 48.35 points, device row 96. Each mark is a point thick and runs three points
    // beyond the corner; the left ones start at device column 60 and the upper ones at row 40.
    const QList<QPoint> black{{54, 40},         {61, 41},          {60, 34},     {rightX, 96},
                              {rightX + 7, 97}, {rightX + 1, 103}, {rightX, 34}, {rightX + 7, 40}};
    for (QPoint p : black)
        QVERIFY2(IsBlack(shown, p.x(), p.y()), qPrintable(Where(p)));
    const QList<QPoint> white{{53, 40},          {rightX + 8, 96}, {rightX + 2, 100},
                              {rightX + 1, 104}, {rightX, 33},     {rightX + 8, 40}};
    for (QPoint p : white)
        QVERIFY2(IsWhite(shown, p.x(), p.y()), qPrintable(Where(p)));
}

void TestScreenDensity::labelsAreDrawnAtTheScreensDensity()
{
    const QImage shown = _f->child("CodeCanvas")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // "22.00" with its baseline's left end at (34, 9), drawn by Qt on a picture of two pixels to the point.
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.setDevicePixelRatio(2);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setPen(Qt::black);
    painter.setFont(CodeLabelFont());
    painter.drawText(QPoint(34, 9), QStringLiteral("22.00"));
    painter.end();
    const QRect label(66, 0, 120, 24);
    QCOMPARE(shown.copy(label), expected.copy(label));

    // Not the same text at one pixel per point, enlarged.
    QImage small(shown.size() / 2, QImage::Format_RGB32);
    small.fill(Qt::white);
    painter.begin(&small);
    painter.setPen(Qt::black);
    painter.setFont(CodeLabelFont());
    painter.drawText(QPoint(34, 9), QStringLiteral("22.00"));
    painter.end();
    const QImage enlarged = small.scaled(shown.size()).convertToFormat(QImage::Format_RGB32);
    QVERIFY(shown.copy(label) != enlarged.copy(label));
}

QTEST_MAIN(TestScreenDensity)
#include "tst_screen_density.moc"
