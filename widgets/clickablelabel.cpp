/*
 * Makes a QLabel act as a button for both the mouse and assistive technology. A left press
 * followed by a release inside the label emits clicked() through click(). The accessibility
 * factory, installed once by the first constructor, presents each ClickableLabel as a button whose
 * press action queues the same click().
 */
#include "clickablelabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>

namespace brovin {

namespace {

class ClickableLabelAccessible final : public QAccessibleWidget
{
public:
    explicit ClickableLabelAccessible(ClickableLabel* label)
        : QAccessibleWidget(label, QAccessible::Button)
    {
        // Names clicked() as the signal through which the label controls the program.
        addControllingSignal(QStringLiteral("clicked()"));
    }

    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        const auto* label = static_cast<const ClickableLabel*>(widget());
        // Without an explicit accessible name, the caption is used as the name.
        if (t == QAccessible::Name && label->accessibleName().isEmpty())
            return label->text();
        return QAccessibleWidget::text(t);
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Matches the NoFocus policy set in the constructor, so the label is not reported as
        // focusable.
        s.focusable = false;
        return s;
    }

    // Like any label, it labels its buddy (the column it heads).
    [[nodiscard]] QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        const auto* label = static_cast<const ClickableLabel*>(widget());
        if ((match & QAccessible::Labelled) && label->buddy()) {
            if (QAccessibleInterface* buddy = QAccessible::queryAccessibleInterface(label->buddy()))
                found.append({buddy, QAccessible::Labelled});
        }
        return found;
    }

    [[nodiscard]] QStringList actionNames() const override { return {pressAction()}; }

    // The click runs once the call has returned, as Qt's buttons do it: the modal prompts it
    // may open would otherwise hold the screen reader's call until they close.
    void doAction(const QString& name) override
    {
        // A disabled label ignores the press action, just as it ignores the mouse.
        if (name == pressAction() && widget()->isEnabled())
            QMetaObject::invokeMethod(static_cast<ClickableLabel*>(widget()),
                                      &ClickableLabel::click, Qt::QueuedConnection);
    }
};

QAccessibleInterface* clickableLabelFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(ClickableLabel::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new ClickableLabelAccessible(static_cast<ClickableLabel*>(object));
    return nullptr;
}

} // namespace

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent)
{
    // The static initializer runs only once, on the first construction, so the factory is
    // installed a single time.
    static const bool registered = [] {
        QAccessible::installFactory(clickableLabelFactory);
        return true;
    }();
    (void)registered;
    setFocusPolicy(Qt::NoFocus);
}

void ClickableLabel::click()
{
    Q_EMIT clicked();
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that started elsewhere never clicks. A release outside the label clears the press
    // without clicking, so dragging off the label cancels it.
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        event->accept();
        if (rect().contains(event->position().toPoint()))
            click();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

} // namespace brovin
