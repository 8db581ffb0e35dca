#include "app/app.h"
#include "app/command_line.h"
#include "app/first_paint_report.h"
#include "ui/window1.h"

#include <cstdio>

int main(int argc, char** argv)
{
    // Answered before the application starts: the version and the help need no display.
    if (const auto answer = quillmark::TerminalAnswer(argc, argv)) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }

    quillmark::App app(argc, argv);
    // Set by scripts/bench-startup only: the time to the main window's first paint, then quit.
    if (qEnvironmentVariableIsSet("QUILLMARK_REPORT_FIRST_PAINT")) quillmark::ReportFirstPaint(app.window());
    app.window()->show();
    app.openDocumentArguments(app.arguments());
    return app.exec();
}
