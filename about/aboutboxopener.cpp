#include "aboutboxopener.h"

#include "aboutbox.h"
#include "aboutplacement.h"
#include "twips.h"

#include <QScreen>
#include <QWidget>

#include <utility>

namespace brovin {

namespace {

// The frame's borders and title bar around a top-level window's client area; zero until the
// window manager has framed the window.
QMargins frameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

} // namespace

AboutBoxOpener::AboutBoxOpener(QWidget* mainWindow, Prompts& prompts, SystemPlatform& platform,
                               QPixmap picture)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_prompts(prompts), m_platform(platform),
      m_picture(std::move(picture))
{
}

AboutBoxOpener::~AboutBoxOpener() = default;

void AboutBoxOpener::open()
{
    if (!m_box) {
        // No parent: the box is a window of its own that outlives a closed main window.
        m_box = std::make_unique<AboutBox>(m_prompts, m_platform);
        m_box->setWindowIcon(m_mainWindow->windowIcon());
        m_box->setFont(m_mainWindow->font());
        m_box->setPicture(m_picture);
    }
    placeBox(!m_box->isVisible());
    m_box->show();
    m_box->raise();
    m_box->activateWindow();
}

void AboutBoxOpener::placeBox(bool opening)
{
    // Before its first showing the box has no frame yet; the main window's is the best guess.
    QMargins frame = frameMargins(m_box.get());
    if (frame.isNull())
        frame = frameMargins(m_mainWindow);

    const QScreen* screen = m_mainWindow->screen();
    const QRect area = screen->geometry();
    const float screenWidth = static_cast<float>(area.width() * twips::kPerPixel);
    const float boxWidth =
        static_cast<float>((m_box->width() + frame.left() + frame.right()) * twips::kPerPixel);
    const int left = area.left() + twips::toPixels(centredLeftTwips(screenWidth, boxWidth));
    // A box already open keeps its top edge, wherever the user moved it.
    const int top = opening ? area.top() + twips::toPixels(static_cast<float>(kAboutClientTopTwips))
                            : m_box->geometry().top();
    // setGeometry places the client area; its left is the frame's left plus the border.
    m_box->setGeometry(QRect(QPoint(left + frame.left(), top), m_box->size()));
}

} // namespace brovin
