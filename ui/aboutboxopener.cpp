#include "aboutboxopener.h"

#include "aboutbox.h"
#include "aboutplacement.h"

#include <QLabel>
#include <QScreen>
#include <QWidget>

#ifdef Q_OS_WIN
#include "platform/windowsplatform.h"
#else
#include "desktopplatform.h"
#endif

std::unique_ptr<SystemPlatform> makeSystemPlatform()
{
#ifdef Q_OS_WIN
    return std::make_unique<WindowsPlatform>();
#else
    return std::make_unique<DesktopPlatform>();
#endif
}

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

AboutBoxOpener::AboutBoxOpener(QWidget* mainWindow)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_platform(makeSystemPlatform())
{
}

AboutBoxOpener::~AboutBoxOpener() = default;

void AboutBoxOpener::open()
{
    if (!m_box) {
        // No parent: the box is a window of its own that outlives a closed main window.
        m_box = std::make_unique<AboutBox>(m_prompts, *m_platform);
        m_prompts.setParent(m_box.get());
        m_box->setWindowIcon(m_mainWindow->windowIcon());
        m_box->setFont(m_mainWindow->font());
        if (const auto* picture = m_mainWindow->findChild<QLabel*>(QStringLiteral("Picture2")))
            m_box->setPicture(picture->pixmap());
    }
    placeBox();
    m_box->show();
    m_box->raise();
    m_box->activateWindow();
}

void AboutBoxOpener::placeBox()
{
    // Before its first showing the box has no frame yet; the main window's is the best guess.
    QMargins frame = frameMargins(m_box.get());
    if (frame.isNull())
        frame = frameMargins(m_mainWindow);

    const QScreen* screen = m_mainWindow->screen();
    const QRect area = screen->geometry();
    const float screenWidth = static_cast<float>(area.width() * kTwipsPerPixel);
    const float boxWidth =
        static_cast<float>((m_box->width() + frame.left() + frame.right()) * kTwipsPerPixel);
    const int left = area.left() + twipsToPixels(centredLeftTwips(screenWidth, boxWidth));
    const int top = area.top() + twipsToPixels(static_cast<float>(kAboutClientTopTwips));
    // setGeometry places the client area; its left is the frame's left plus the border.
    m_box->setGeometry(QRect(QPoint(left + frame.left(), top), m_box->size()));
}
