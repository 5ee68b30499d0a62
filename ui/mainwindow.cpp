#include "mainwindow.h"

#include "prompts.h"

MainWindow::MainWindow(Prompts& prompts, QWidget* parent) : QWidget(parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Расчет потерь урожая картофеля"));
    resize(449, 546);
}
