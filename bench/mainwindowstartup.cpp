// brovin's start, as app/main.cpp does it, ending after the main window's first paint.
// Timed against bench_barewindow by bench/startup.sh.
#include "quitafterpaint.h"

#include "program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    brovin::Program program;
    new QuitAfterPaint(&program.window());
    program.window().show();
    return QApplication::exec();
}
