#include "aboutbox.h"

#include "brovinversion.h"
#include "prompts.h"
#include "skiptaskbar.h"
#include "sysinfo.h"
#include "twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace brovin {

namespace {

// The box's rectangles, converted edge by edge so that neighbours stay aligned.
QRect twipsRect(int left, int top, int width, int height)
{
    return twips::rectByEdges(left, top, width, height);
}

QLabel* label(QWidget* parent, const char* name, const QRect& geometry, bool black)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (black) {
        QPalette palette = l->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(palette);
    }
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    return b;
}

QFrame* line(QWidget* parent, int index, const QColor& colour, const QRect& geometry)
{
    auto* l = new QFrame(parent);
    l->setObjectName(QStringLiteral("Line1"));
    l->setProperty("index", index);
    l->setGeometry(geometry);
    l->setAutoFillBackground(true);
    QPalette palette = l->palette();
    palette.setColor(QPalette::Window, colour);
    l->setPalette(palette);
    return l;
}

QString versionLine()
{
    return QStringLiteral("Version ") + QLatin1String(version::kShort);
}

const QString kCredits =
    QStringLiteral("Brovin: расчет потерь урожая картофеля от фитофтороза или альтернариоза.\n"
                   "Разработка: the Brovin project.\n"
                   "Почта: info@example.org, support@example.org");

const QString kDisclaimer = QStringLiteral(
    "Программа поставляется бесплатно для всех картофелеводов и специалистов защиты растений. "
    "Позволяет по динамике пораженности ботвы картофеля  фитофторозом или альтернариозом "
    "расчитать величину потерь урожая.");

} // namespace

AboutBox::AboutBox(Prompts& prompts, SystemPlatform& platform, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_prompts(prompts), m_platform(platform),
      cmdOK(button(this, "cmdOK", QStringLiteral("OK"), twipsRect(4245, 2625, 1260, 345))),
      picIcon(label(this, "picIcon", twipsRect(240, 240, 528, 552), false)),
      cmdSysInfo(button(this, "cmdSysInfo", QStringLiteral("&System Info..."),
                        twipsRect(4260, 3075, 1245, 345))),
      lblDescription(label(this, "lblDescription", twipsRect(120, 1125, 5415, 810), true)),
      lblDisclaimer(label(this, "lblDisclaimer", twipsRect(135, 2160, 3990, 1245), true)),
      lblTitle(label(this, "lblTitle", twipsRect(1080, 240, 3888, 480), true)),
      lblVersion(label(this, "lblVersion", twipsRect(1080, 840, 3888, 228), false))
{
    setObjectName(QStringLiteral("AboutBox"));
    setFixedSize(twipsRect(0, 0, 5736, 3564).size());

    picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon->setLineWidth(2);
    lblDescription->setText(kCredits);
    lblDisclaimer->setText(kDisclaimer);

    // The grey line lies over the top row of the white one: an etched rule.
    Line1[0] = line(this, 0, Qt::white, twips::horizontalRule(120, 5675, 2045, 2));
    Line1[1] = line(this, 1, QColor(128, 128, 128), twips::horizontalRule(120, 5690, 2045, 1));

    // Screen readers go through the box's children in order: the title, the version and the
    // credits first, then the rule, the disclaimer and the buttons. Raising puts them in that
    // order; nothing overlaps but the two lines, which keep theirs, so nothing on screen moves.
    const std::array<QWidget*, 8> readingOrder{lblTitle, lblVersion,    lblDescription, Line1[0],
                                               Line1[1], lblDisclaimer, cmdOK,          cmdSysInfo};
    for (QWidget* child : readingOrder)
        child->raise();

    // OK is the default button; Escape closes the box through reject(), as OK does. Enter on
    // the focused System Info button presses that button instead (auto-default).
    cmdOK->setDefault(true);
    setTabOrder(cmdOK, cmdSysInfo);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &AboutBox::startSysInfo);

    load();
}

void AboutBox::setPicture(const QPixmap& picture)
{
    if (picture.isNull())
        return;
    picIcon->setPixmap(picture);
    const int border = 2 * picIcon->frameWidth();
    picIcon->resize(picture.deviceIndependentSize().toSize() + QSize(border, border));
}

void AboutBox::load()
{
    setWindowTitle(QStringLiteral("About ") + kApplicationTitle);
    lblVersion->setText(versionLine());
    lblTitle->setText(kApplicationTitle);
    m_loaded = true;
}

void AboutBox::startSysInfo()
{
    if (!sysinfo::startSysInfo(m_platform))
        m_prompts.tell(kSysInfoUnavailable);
}

void AboutBox::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        if (!m_loaded)
            load();
        keepOffTaskbar(this);
        cmdOK->setFocus();
    }
    QDialog::showEvent(event);
}

void AboutBox::hideEvent(QHideEvent* event)
{
    // Closing unloads the box; the next showing loads it afresh.
    if (!event->spontaneous())
        m_loaded = false;
    QDialog::hideEvent(event);
}

} // namespace brovin
