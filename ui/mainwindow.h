#pragma once

#include <QWidget>

class Prompts;

// The main window. (Its controls arrive with the window layout.)
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(Prompts& prompts, QWidget* parent = nullptr);

private:
    Prompts& m_prompts;
};
