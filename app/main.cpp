#include "mainwindow.h"
#include "qtprompts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brovin"));
    QApplication::setApplicationVersion(QStringLiteral(BROVIN_VERSION));

    QtPrompts prompts;
    MainWindow window(prompts);
    prompts.setParent(&window);
    window.show();
    return QApplication::exec();
}
