#pragma once

// The About box: the program's title and version, the credits, the disclaimer, and the
// System Info button that starts the system's information tool. It is opened modeless and
// without an owner by the main window (AboutBoxOpener), and lives for the program's life;
// closing only hides it, and its load step runs again when it is next shown.

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace brovin {

class Prompts;
class SystemPlatform;

class AboutBox : public QDialog
{
    Q_OBJECT

public:
    // prompts shows the "not available" message; platform finds and starts the tool.
    explicit AboutBox(Prompts& prompts, SystemPlatform& platform, QWidget* parent = nullptr);

    // The main window's picture, shown in picIcon, which sizes itself to it.
    void setPicture(const QPixmap& picture);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Fills the caption, the title and the version line.
    void load();
    // The System Info button: starts the tool, or tells the user it is not available.
    void startSysInfo();

    Prompts& m_prompts;
    SystemPlatform& m_platform;
    bool m_loaded = false;

    QPushButton* const cmdOK;
    QLabel* const picIcon;
    QPushButton* const cmdSysInfo;
    QLabel* const lblDescription;
    QLabel* const lblDisclaimer;
    QLabel* const lblTitle;
    QLabel* const lblVersion;
    // An etched rule: index 0 the white line, index 1 the grey one drawn over its top row.
    std::array<QFrame*, 2> Line1{};
};

// The message shown when the tool cannot be found or started.
inline const QString kSysInfoUnavailable =
    QStringLiteral("System Information недоступна в настоящее время");

} // namespace brovin
