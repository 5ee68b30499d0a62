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
    QApplication::setApplicationVersion(QStringLiteral(BROVIN_VERSION));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(BROVIN_APP_ID));
    QApplication::setWindowIcon(QIcon(loadPicture(kIconPicture)));
    QApplication::setFont(programFont());

    QtPrompts prompts;
    MainWindow window(prompts);
    prompts.setParent(&window);
    window.show();
    return QApplication::exec();
}
