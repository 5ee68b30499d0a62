/*
 * Chooses the system services when the program is built: the Windows platform on Windows, the
 * desktop platform everywhere else.
 */
#include "systemplatforms.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include "windowsplatform.h"
#else
#include "desktopplatform.h"
#endif

namespace brovin {

std::unique_ptr<SystemPlatform> makeSystemPlatform()
{
#ifdef Q_OS_WIN
    return std::make_unique<WindowsPlatform>();
#else
    return std::make_unique<DesktopPlatform>();
#endif
}

} // namespace brovin
