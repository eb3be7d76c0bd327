#include "ui/accessible_widgets.h"

#include <QAccessibleWidget>
#include <QMetaObject>
#include <QTimer>

#include <QLabel>

#include "ui/framed_panel.h"
#include "ui/overlay_layer.h"
#include "ui/styled_button.h"

namespace {
const char *const SCREEN_PROPERTY = "valdmora_screen";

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

// The game's button: named by its text (or what it does), checked where it
// is a choice, marked as the default where Enter picks it.
class AccessibleButton : public QAccessibleWidget {
public:
    explicit AccessibleButton(StyledButton *b) : QAccessibleWidget(b, QAccessible::Button) {}
    StyledButton *button() const { return static_cast<StyledButton *>(widget()); }

    QAccessible::Role role() const override
    {
        if (!button()->isCheckable()) return QAccessible::Button;
        return button()->is_switch() ? QAccessible::CheckBox : QAccessible::RadioButton;
    }
    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty()) s = button()->text().trimmed();
        return s;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (button()->isCheckable()) {
            s.checkable = true;
            s.checked = button()->isChecked();
        }
        s.pressed = button()->isDown();
        s.defaultButton = button()->is_default_choice();
        return s;
    }
    QStringList actionNames() const override
    {
        if (!button()->isEnabled()) return {};
        return {pressAction()};
    }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && button()->isEnabled()) button()->click();
    }
};

// An open panel or popup over the screen: a dialog named by its title (its
// first line unless told otherwise), described by all its lines.
class AccessibleOverlay : public QAccessibleWidget {
public:
    explicit AccessibleOverlay(OverlayLayer *l) : QAccessibleWidget(l, QAccessible::Dialog) {}

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (!own.isEmpty() || (t != QAccessible::Name && t != QAccessible::Description)) return own;
        QStringList lines;
        for (QLabel *l : widget()->findChildren<QLabel *>())
            if (l->isVisibleTo(widget()) && !l->text().trimmed().isEmpty()) lines << l->text().simplified();
        if (lines.isEmpty()) return QString();
        return t == QAccessible::Name ? lines.first() : lines.join(tr("；"));
    }
};

QAccessibleInterface *factory(const QString &class_name, QObject *object)
{
    if (class_name == QLatin1String("FramedPanel"))
        if (auto *p = qobject_cast<FramedPanel *>(object)) return new AccessiblePanel(p);
    if (class_name == QLatin1String("StyledButton"))
        if (auto *b = qobject_cast<StyledButton *>(object)) return new AccessibleButton(b);
    if (class_name == QLatin1String("Announcer"))
        if (auto *a = qobject_cast<Announcer *>(object)) return new QAccessibleWidget(a, QAccessible::Notification);
    if (class_name == QLatin1String("OverlayLayer"))
        if (auto *l = qobject_cast<OverlayLayer *>(object)) return new AccessibleOverlay(l);
    // A screen: a named group, which a reader says as the focus comes into it
    // (a plain widget is a filler, which Orca never says).
    if (class_name == QLatin1String("QWidget") && object && object->property(SCREEN_PROPERTY).toBool())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping);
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

void name_screen(QWidget *screen, const QString &name, const QString &description)
{
    install();
    screen->setProperty(SCREEN_PROPERTY, true);
    screen->setAccessibleName(name);
    screen->setAccessibleDescription(description);
}

void announce(QWidget *source, const QString &text)
{
    if (!source || text.isEmpty()) return;
    source->setAccessibleDescription(text); // sends its own DescriptionChanged
    QAccessibleEvent alert(source, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    if (QWidget *window = source->window(); window && window != source) Announcer::of(window)->say(text);
}
}

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
}

void Announcer::say(const QString &text)
{
    // The message line and the 战报 often say the same at once: said once.
    if (pending_.contains(text)) return;
    // Texts of one pass of the event loop go out together: a reader reads
    // the notification's name when it gets to it, so a second renaming in
    // the same pass would leave the first text unheard (the player's turn
    // and the 战报's line of the move before it come together).
    pending_ << text;
    if (pending_.size() == 1) QTimer::singleShot(0, this, [this] { flush(); });
}

void Announcer::flush()
{
    if (pending_.isEmpty()) return;
    const QString text = pending_.join(tr("；"));
    pending_.clear();
    // Hidden and shown again: the bridge sends "showing" for a notification,
    // which is what a reader speaks.
    hide();
    setAccessibleName(text);
    show();
}

Announcer *Announcer::of(QWidget *window)
{
    if (auto *a = window->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly)) return a;
    return new Announcer(window);
}
