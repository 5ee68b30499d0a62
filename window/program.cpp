#include "program.h"

#include "brovinversion.h"
#include "pictures.h"
#include "programfont.h"
#include "systemplatform.h"
#include "systemplatforms.h"

#include <QApplication>
#include <QIcon>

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

Program::Program()
    : m_platform((setUpApplication(), makeSystemPlatform())), m_window(m_prompts, *m_platform)
{
    m_prompts.setDialogParent(&m_window);
}

Program::~Program() = default;

} // namespace brovin
