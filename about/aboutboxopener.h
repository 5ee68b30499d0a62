#pragma once

// Opens the one About box from the main window: creates it at the first request, centres it
// horizontally on the main window's screen and shows it modeless. A box that opens gets its
// top edge a fixed distance below the screen's top; a box already open keeps its top edge,
// wherever the user moved it. The box has no owner, so the main window stays usable, and
// closing the main window leaves it open.

#include <QObject>
#include <QPixmap>

#include <memory>

class QWidget;

namespace brovin {

class AboutBox;
class Prompts;
class SystemPlatform;

class AboutBoxOpener : public QObject
{
    Q_OBJECT

public:
    // mainWindow gives the screen, the icon and the font, and owns this opener. prompts and
    // platform serve the box's System Info button; picture is the picture the box shows.
    AboutBoxOpener(QWidget* mainWindow, Prompts& prompts, SystemPlatform& platform,
                   QPixmap picture);
    ~AboutBoxOpener() override;

    void open();

    // The About box, or nullptr before the first opening.
    [[nodiscard]] AboutBox* aboutBox() const { return m_box.get(); }

private:
    // Sets the left edge; the top edge too when the box is opening (not yet shown, or closed).
    void placeBox(bool opening);

    QWidget* const m_mainWindow;
    Prompts& m_prompts;
    SystemPlatform& m_platform;
    const QPixmap m_picture;
    std::unique_ptr<AboutBox> m_box;
};

} // namespace brovin
