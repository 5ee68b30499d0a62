#pragma once

// Opens the one About box from the main window: creates it at the first request, centres it
// horizontally on the main window's screen and shows it modeless. The box has no owner, so
// the main window stays usable, and closing the main window leaves it open.

#include "qtprompts.h"

#include <QObject>

#include <memory>

class AboutBox;
class QWidget;
class SystemPlatform;

class AboutBoxOpener : public QObject
{
    Q_OBJECT

public:
    // mainWindow gives the screen, the icon and the picture (its child "Picture2"), and owns
    // this opener.
    explicit AboutBoxOpener(QWidget* mainWindow);
    ~AboutBoxOpener() override;

    void open();

    // The About box, or nullptr before the first opening.
    [[nodiscard]] AboutBox* aboutBox() const { return m_box.get(); }

private:
    void placeBox();

    QWidget* const m_mainWindow;
    std::unique_ptr<SystemPlatform> m_platform;
    QtPrompts m_prompts;
    std::unique_ptr<AboutBox> m_box;
};

// The system services of the platform the program runs on.
[[nodiscard]] std::unique_ptr<SystemPlatform> makeSystemPlatform();
