// The reference for bench/startup.sh: the least a Qt widget window costs to start and show.
#include "quitafterpaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(449, 546);
    new QuitAfterPaint(&window);
    window.show();
    return QApplication::exec();
}
