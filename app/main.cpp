/*
 * Creates the program, shows its window and passes it the command-line arguments before running
 * the event loop.
 */
#include "program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    brovin::Program program;
    program.window().show();
    program.openFileFrom(QApplication::arguments());
    return QApplication::exec();
}
