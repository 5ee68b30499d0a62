/*
 * Applies application-wide settings, builds the main window over the prompts, file dialogs and
 * platform, and defers opening a file named on the command line until the event loop runs.
 */
#include "program.h"

#include "brovinversion.h"
#include "pictures.h"
#include "programfont.h"
#include "seriesexchange.h"
#include "systemplatform.h"
#include "systemplatforms.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

namespace brovin {

void setUpApplication()
{
    QApplication::setApplicationName(QLatin1String(version::kApplicationName));
    QApplication::setApplicationVersion(QLatin1String(version::kFull));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QLatin1String(version::kApplicationId));
    QApplication::setWindowIcon(QIcon(loadPicture(kIconPicture)));
    QApplication::setFont(programFont());
}

// The comma operator runs setUpApplication first, and m_platform is declared before m_window, so
// the window receives an already built platform.
Program::Program()
    : m_platform((setUpApplication(), makeSystemPlatform())),
      m_window(m_prompts, *m_platform, m_fileDialogs)
{
    m_prompts.setDialogParent(&m_window);
    m_fileDialogs.setDialogParent(&m_window);
}

void Program::openFileFrom(const QStringList& arguments)
{
    if (arguments.size() < 2)
        return;
    const QString path = arguments.at(1);
    // A zero timeout defers the call to the event loop, and with &m_window as context it is
    // dropped if the window is destroyed first.
    QTimer::singleShot(0, &m_window, [this, path] { m_window.exchange().openFile(path); });
}

Program::~Program() = default;

} // namespace brovin
