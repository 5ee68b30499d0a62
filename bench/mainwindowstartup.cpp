// brovin's start, as app/main.cpp does it, ending after the main window's first paint.
// Timed against bench_barewindow by bench/startup.sh.
#include "quitafterpaint.h"

#include "mainwindow.h"
#include "pictures.h"
#include "programfont.h"
#include "qtprompts.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brovin"));
    QApplication::setWindowIcon(QIcon(loadPicture(kIconPicture)));
    QApplication::setFont(programFont());

    QtPrompts prompts;
    MainWindow window(prompts);
    prompts.setParent(&window);
    new QuitAfterPaint(&window);
    window.show();
    return QApplication::exec();
}
