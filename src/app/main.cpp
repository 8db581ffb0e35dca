#include "app/app.h"
#include "app/command_line.h"
#include "ui/main_window.h"

#include <cstdio>

int main(int argc, char** argv)
{
    // Answered before the application starts: the version and the help need no display.
    if (const auto answer = quillmark::TerminalAnswer(argc, argv)) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }

    quillmark::App app(argc, argv);
    app.window()->show();
    app.openDocumentArguments(app.arguments());
    return app.exec();
}
