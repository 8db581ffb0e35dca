// The program as it starts, for scripts/bench-startup: the application object and its main window, exactly
// as the program's own entry makes them, reporting the first paint of the window and then quitting.

#include "app/app.h"
#include "first_paint_report.h"
#include "ui/main_window.h"

int main(int argc, char** argv)
{
    quillmark::App app(argc, argv);
    quillmark::ReportFirstPaint(app.window());
    app.window()->show();
    return app.exec();
}
