#include "ui/accessible_widgets.h"

#include <QAccessibleWidget>
#include <QMetaObject>

#include "ui/framed_panel.h"

namespace {
// A panel that is pressed (a card, a slot) reads as a button, a chosen card
// as a checked one; a plain panel stays a group of what it holds.
class AccessiblePanel : public QAccessibleWidget {
public:
    explicit AccessiblePanel(FramedPanel *panel) : QAccessibleWidget(panel, QAccessible::Grouping) {}

    FramedPanel *panel() const { return static_cast<FramedPanel *>(widget()); }
    bool acts() const { return panel()->keyboard_press() || panel()->checked_state() >= 0; }

    QAccessible::Role role() const override { return acts() ? QAccessible::Button : QAccessible::Grouping; }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (panel()->checked_state() >= 0) {
            s.checkable = true;
            s.checked = panel()->checked_state() == 1;
        }
        return s;
    }
    QStringList actionNames() const override
    {
        if (!panel()->keyboard_press()) return QAccessibleWidget::actionNames();
        return {pressAction()};
    }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && panel()->keyboard_press()) QMetaObject::invokeMethod(panel(), "pressed");
        else QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface *factory(const QString &class_name, QObject *object)
{
    if (class_name == QLatin1String("FramedPanel"))
        if (auto *p = qobject_cast<FramedPanel *>(object)) return new AccessiblePanel(p);
    return nullptr;
}
}

namespace Accessibility {
void install()
{
    static const bool once = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    (void)once;
}
}
