// Makes the README's pictures of the main window: starts the program as usual, types a code as a user
// would, draws it and saves what the screen shows, at the screen's own pixels.
//
//   xvfb-run -s "-screen 0 800x600x24" main_window_screenshot docs/main-window.png
//       a three-part code in three colours
//   xvfb-run -s "-screen 0 1200x1000x24" env QT_SCALE_FACTOR=2 main_window_screenshot docs/main-window-2x.png
//       the same on a screen of two device pixels to the point
//   xvfb-run -s "-screen 0 800x600x24" main_window_screenshot docs/readability-warnings.png --readability
//       two black parts of 17 bars within 5 mm margins, and the list of the readability warnings open
//   xvfb-run -s "-screen 0 800x600x24" main_window_screenshot docs/screenshots/two-track.png \
//       --type two-track 654321 --menu
//       a code of another type, chosen in the Code menu, with its number; --menu leaves the menu open
//   xvfb-run -s "-screen 0 800x600x24" main_window_screenshot docs/screenshots/one-value.png \
//       --type one-value 100000
//   LANG=de_DE.UTF-8 xvfb-run -s "-screen 0 800x600x24" main_window_screenshot \
//       docs/screenshots/window-de.png
//       the window in German (add --readability for window-de-readability.png)

#include "app/app.h"
#include "ui/main_window.h"
#include "ui/menu.h"
#include "ui/prompts.h"
#include "ui/readability_line.h"

#include <QLineEdit>
#include <QMenu>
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
    auto usage = [argv] {
        std::fprintf(stderr, "usage: %s OUTPUT.png [--readability | --type KEY NUMBER [--menu]]\n", argv[0]);
        return 2;
    };
    if (argc < 2) return usage();
    const bool readability = argc > 2 && std::strcmp(argv[2], "--readability") == 0;
    const CodeTypeRow* type = nullptr;
    const char* number = nullptr;
    if (argc > 4 && std::strcmp(argv[2], "--type") == 0) {
        type = FindCodeType(argv[3]);
        number = argv[4];
        if (!type) return usage();
    }
    const bool openMenu = type && argc > 5 && std::strcmp(argv[5], "--menu") == 0;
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
    const Part typed[] = {{number, QColor(0, 0, 0)}};
    const auto parts = readability ? std::span<const Part>(joined)
                       : type      ? std::span<const Part>(typed)
                                   : std::span<const Part>(colourful);
    QAction* typeItem = type ? app.menu()->codeTypes()[static_cast<qsizetype>(type->type)] : nullptr;
    if (typeItem) typeItem->trigger();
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
    if (openMenu) {
        // The Code menu as the user opens it, under its title, showing the type chosen.
        QMenu* menu = qobject_cast<QMenu*>(typeItem->parent());
        for (QAction* title : app.menu()->actions())
            if (title->menu() == menu) app.menu()->setActiveAction(title);
        QTest::qWait(300);
        if (menu) shown = shown.united(menu->frameGeometry());
    }
    const QPixmap shot = window->screen()->grabWindow(0, shown.x(), shown.y(), shown.width(), shown.height());
    return shot.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
