// Makes the README's pictures of the main window: starts the program as usual, types a code as a user
// would, draws it and saves what the screen shows, at the screen's own pixels.
//
//   xvfb-run -s "-screen 0 800x600x24" main_window_screenshot docs/main-window.png
//       a three-part code in three colours
//   xvfb-run -s "-screen 0 1200x1000x24" env QT_SCALE_FACTOR=2 main_window_screenshot docs/main-window-2x.png
//       the same on a screen of two device pixels to the point
//   xvfb-run -s "-screen 0 800x600x24" main_window_screenshot docs/readability-warnings.png --readability
//       two black parts of 17 bars within 5 mm margins, and the list of the readability warnings open

#include "app/app.h"
#include "ui/main_window.h"
#include "ui/prompts.h"
#include "ui/readability_line.h"

#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <cstdio>
#include <cstring>
#include <span>

using namespace quillmark;

int main(int argc, char** argv)
{
    App app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [--readability]\n", argv[0]);
        return 2;
    }
    const bool readability = argc > 2 && std::strcmp(argv[2], "--readability") == 0;
    MainWindow* window = app.window();
    window->show();
    window->move(0, 0);
    if (!QTest::qWaitForWindowExposed(window)) return 1;

    QColor next;
    Prompts prompts = DialogPrompts(window);
    prompts.pickColour = [&next](const QColor&, const QString&) { return next; };
    window->setPrompts(prompts);

    struct Part {
        const char* number;
        QColor colour;
    };
    const Part colourful[] = {
        {"1234", QColor(200, 0, 0)}, {"56", QColor(0, 90, 170)}, {"789", QColor(0, 0, 0)}};
    const Part joined[] = {{"1234", QColor(0, 0, 0)}, {"200", QColor(0, 0, 0)}};
    const auto parts = readability ? std::span<const Part>(joined) : std::span<const Part>(colourful);
    if (readability) {
        auto* margin = window->findChild<QLineEdit*>(QStringLiteral("MarginText"));
        margin->selectAll();
        QTest::keyClicks(margin, QStringLiteral("5"));
    }
    for (std::size_t k = 0; k < parts.size(); ++k) {
        auto* entry = window->findChild<QLineEdit*>(QStringLiteral("DataEntry%1").arg(k + 1));
        entry->setFocus();
        QTest::keyClicks(entry, QString::fromLatin1(parts[k].number));
        next = parts[k].colour;
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("Canvas%1").arg(k + 1)), Qt::LeftButton);
        QTest::keyClick(entry, Qt::Key_Return);
    }
    QTest::qWait(300);

    QRect shown = window->frameGeometry();
    if (readability) {
        auto* line = window->findChild<ReadabilityLine*>(QStringLiteral("ReadabilityLine"));
        QTest::mouseClick(line->sign(), Qt::LeftButton);
        QTest::qWait(300);
        if (QWidget* list = line->messageList()) shown = shown.united(list->frameGeometry());
    }
    const QPixmap shot = window->screen()->grabWindow(0, shown.x(), shown.y(), shown.width(), shown.height());
    return shot.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
