#include "app/app.h"
#include "ui/window1.h"

int main(int argc, char** argv)
{
    quillmark::App app(argc, argv);
    app.window()->show();
    return app.exec();
}
