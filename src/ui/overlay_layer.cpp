#include "ui/overlay_layer.h"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QChildEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QStyleHints>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "core/fonts.h"
#include "core/language.h"
#include "ui/accessible_widgets.h"
#include "ui/styled_button.h"

namespace {
quint64 g_next_seq = 0;

// Sees every pointer event of the application ahead of the widgets (and of
// the map view's own filter). After a layer closes, it swallows what is left
// of that gesture: the presses of a double click, within the double-click
// time of the last button event, and their releases.
class PointerGuard : public QObject {
public:
    static PointerGuard &instance()
    {
        static auto *guard = new PointerGuard(qApp);
        return *guard;
    }
    void arm()
    {
        until_ = last_ + ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        armed_ = true;
        eat_release_ = held_; // closed on a press: its release is not for what lies beneath
        // Installed again to come first, ahead of filters installed since.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        const QEvent::Type t = e->type();
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick && t != QEvent::MouseButtonRelease)
            return false;
        const ulong ts = static_cast<QMouseEvent *>(e)->timestamp();
        // One physical event reaches the filter once per widget it propagates
        // through; only the first delivery of each counts.
        if (ts == seen_ts_ && t == seen_type_) return eating_;
        seen_ts_ = ts;
        seen_type_ = t;
        if (t == QEvent::MouseButtonRelease) {
            held_ = false;
            eating_ = eat_release_;
            eat_release_ = false;
            if (!eating_) last_ = ts;
            return eating_;
        }
        held_ = true;
        eating_ = armed_ && ts <= until_;
        if (eating_) eat_release_ = true;
        else armed_ = false;
        last_ = ts;
        return eating_;
    }

private:
    explicit PointerGuard(QObject *parent) : QObject(parent) { qApp->installEventFilter(this); }
    ulong last_ = 0;  // time of the last button event let through
    ulong until_ = 0; // presses up to this time belong to the closing gesture
    bool armed_ = false;
    bool held_ = false;
    bool eat_release_ = false;
    ulong seen_ts_ = ~0ul;
    QEvent::Type seen_type_ = QEvent::None;
    bool eating_ = false;
};

bool on_a_layer(const QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (qobject_cast<const OverlayLayer *>(w)) return true;
    return false;
}

// The control the keyboard last stood on in each window, outside the
// layers. A layer that closes while only the screen holds the focus (the
// keyboard went on to the map, or its button went away) hands it back
// there: the screen taking it would have a reader say the whole screen again.
class FocusMemory : public QObject {
public:
    static void start()
    {
        static auto *memory = new FocusMemory(qApp);
        (void)memory;
    }
    static QWidget *last(const QWidget *window)
    {
        return window ? qobject_cast<QWidget *>(window->property(KEY).value<QPointer<QObject>>().data()) : nullptr;
    }

private:
    static constexpr const char *KEY = "valdmora_keyboard_last";
    explicit FocusMemory(QObject *parent) : QObject(parent) { qApp->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // Only where the keyboard went on purpose (Tab, or the game moving
        // it as Tab would): not a window's first child as the window opens.
        if (e->type() == QEvent::FocusIn && watched->isWidgetType()) {
            const Qt::FocusReason why = static_cast<QFocusEvent *>(e)->reason();
            if (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason) remember(static_cast<QWidget *>(watched));
        }
        return false;
    }
    static void remember(QWidget *w)
    {
        if (w->isWindow() || !(w->focusPolicy() & Qt::TabFocus) || on_a_layer(w)) return;
        QWidget *window = w->window();
        if (window->focusProxy() == w) return; // the screen itself
        window->setProperty(KEY, QVariant::fromValue(QPointer<QObject>(w)));
    }
};
}

void OverlayLayer::remember_focus() { FocusMemory::start(); }

OverlayLayer::OverlayLayer(QWidget *parent, int draw_order, double dim_opacity)
    : QWidget(parent), draw_order_(draw_order), dim_opacity_(std::clamp(dim_opacity, 0.0, 1.0)), seq_(g_next_seq++)
{
    PointerGuard::instance(); // watching from the first layer on
    FocusMemory::start();
    Accessibility::install();
    setAttribute(Qt::WA_NoMousePropagation);
    setMouseTracking(true); // hover never reaches what lies beneath
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    if (parent) {
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    }
    show();
    restack(parent);
    // A layer opened beneath a higher one leaves the keyboard to that one.
    return_focus_ = QApplication::focusWidget();
    if (top_of(parent) == this) setFocus(Qt::OtherFocusReason);
    QAccessibleEvent opened(this, QAccessible::DialogStart);
    QAccessible::updateAccessibility(&opened);
    connect(&Language::notifier(), &Language::Notifier::changed, this, [this] {
        if (!closed_) retell();
    });
}

void OverlayLayer::close_overlay()
{
    if (closed_) return;
    closed_ = true;
    // Before hiding: Qt would pass the focus to the next widget in the
    // window's chain, which may lie under another layer.
    hand_back_focus();
    PointerGuard::instance().arm();
    QAccessibleEvent ended(this, QAccessible::DialogEnd);
    QAccessible::updateAccessibility(&ended);
    hide();
    emit closed();
    deleteLater();
}

QList<OverlayLayer *> OverlayLayer::stack_of(const QWidget *parent)
{
    QList<OverlayLayer *> layers;
    if (!parent) return layers;
    for (OverlayLayer *l : parent->findChildren<OverlayLayer *>(Qt::FindDirectChildrenOnly))
        if (!l->closed_) layers.append(l);
    std::stable_sort(layers.begin(), layers.end(), [](const OverlayLayer *a, const OverlayLayer *b) {
        return a->draw_order_ != b->draw_order_ ? a->draw_order_ < b->draw_order_ : a->seq_ < b->seq_;
    });
    return layers;
}

bool OverlayLayer::is_on_open_layer(const QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (auto *l = qobject_cast<const OverlayLayer *>(w)) return !l->closed_;
    return false;
}

OverlayLayer *OverlayLayer::top_of(const QWidget *parent)
{
    const auto layers = stack_of(parent);
    return layers.isEmpty() ? nullptr : layers.last();
}

QWidget *OverlayLayer::focus_home(const QWidget *w)
{
    if (!w) return nullptr;
    for (QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        auto *layer = qobject_cast<OverlayLayer *>(p);
        if (layer && !layer->closed_) return layer;
    }
    return w->window();
}

void OverlayLayer::hand_back_focus()
{
    QWidget *fw = QApplication::focusWidget();
    if (fw && fw != this && !isAncestorOf(fw)) return; // the keyboard is elsewhere
    QWidget *target = nullptr;
    if (OverlayLayer *top = top_of(parentWidget())) {
        // The layer now on top, on the button it last had in focus.
        QWidget *inner = top->focusWidget();
        target = inner && top->isAncestorOf(inner) && inner->isVisible() && inner->isEnabled() ? inner : top;
    } else if (return_focus_ && return_focus_->isVisible() && return_focus_->isEnabled() && return_focus_ != this &&
               !isAncestorOf(return_focus_)) {
        target = return_focus_;
        // A widget inside another layer that has closed since is no home.
        for (QWidget *p = target; p; p = p->parentWidget())
            if (auto *l = qobject_cast<OverlayLayer *>(p); l && l->closed_) target = nullptr;
    }
    // Only the screen had it: back to the control the keyboard was on, if it
    // can still take it.
    QWidget *home = parentWidget();
    if (home && !top_of(home) &&
        (!target || target == home || target == home->window() || target == home->window()->focusProxy())) {
        QWidget *last = FocusMemory::last(home->window());
        if (last && home->isAncestorOf(last) && last->isVisible() && last->isEnabled() && !on_a_layer(last))
            target = last;
    }
    if (!target) target = home;
    if (target) target->setFocus(Qt::OtherFocusReason);
    else clearFocus();
}

QList<QWidget *> OverlayLayer::focus_stops() const
{
    QList<QWidget *> stops;
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) stops << w;
    return stops;
}

bool OverlayLayer::focusNextPrevChild(bool next)
{
    // Tab stays inside: from the last button it wraps to the first.
    const QList<QWidget *> stops = focus_stops();
    if (stops.isEmpty()) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    const qsizetype at = stops.indexOf(QApplication::focusWidget());
    qsizetype to;
    if (at < 0) to = next ? 0 : stops.size() - 1;
    else to = (at + (next ? 1 : stops.size() - 1)) % stops.size();
    stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void OverlayLayer::keyPressEvent(QKeyEvent *e)
{
    if (closed_) return;
    switch (e->key()) {
    case Qt::Key_Escape: on_escape(); return;
    case Qt::Key_Space:
        if (!continue_button_) {
            e->accept();
            return;
        }
        [[fallthrough]]; // a popup's Space is its 继续
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A focused button took its Enter itself; held keys repeat nothing.
        if (!e->isAutoRepeat()) on_enter();
        return;
    case Qt::Key_Up:
    case Qt::Key_Left: focusNextPrevChild(false); return;
    case Qt::Key_Down:
    case Qt::Key_Right: focusNextPrevChild(true); return;
    default:
        // Accepted all the same: a key pressed over a layer is not for the
        // screen beneath. Window keys (fullscreen) are shortcuts and come first.
        e->accept();
    }
}

void OverlayLayer::restack(QWidget *parent)
{
    // Raising bottom to top leaves the layers in draw order above every
    // other child of the parent.
    for (OverlayLayer *l : stack_of(parent)) l->raise();
}

void OverlayLayer::set_content(QWidget *content)
{
    static_cast<QGridLayout *>(layout())->addWidget(content, 0, 0, Qt::AlignCenter);
    // The layer is already showing: a layout would only show it later.
    content->show();
}

QLabel *OverlayLayer::make_label(const QString &text, int pixel_size, const QColor &color, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(Fonts::app_font(pixel_size));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    return label;
}

StyledButton *OverlayLayer::add_continue_button(QBoxLayout *layout, QWidget *parent)
{
    auto *b = new StyledButton(QString(), parent, true);
    Language::keep(b, [b] { b->setText(tr("继续")); });
    b->setMinimumSize(140, 40);
    b->set_default_choice(true);
    continue_button_ = b;
    connect(b, &StyledButton::clicked, this, &OverlayLayer::close_overlay);
    layout->addWidget(b, 0, Qt::AlignHCenter);
    return b;
}

QFrame *OverlayLayer::make_separator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 255, 70));
    line->setPalette(pal);
    return line;
}

void OverlayLayer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgbF(0, 0, 0, float(dim_opacity_)));
}

void OverlayLayer::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    if (!closed_) on_press(e->button());
}

void OverlayLayer::mouseReleaseEvent(QMouseEvent *e) { e->accept(); }
// The second press of a double click is a press like any other.
void OverlayLayer::mouseDoubleClickEvent(QMouseEvent *e) { mousePressEvent(e); }
void OverlayLayer::mouseMoveEvent(QMouseEvent *e) { e->accept(); }
void OverlayLayer::wheelEvent(QWheelEvent *e) { e->accept(); }

bool OverlayLayer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        // A child the parent shows later would otherwise land on top of us.
        if (event->type() == QEvent::ChildPolished && !closed_) {
            auto *child = static_cast<QChildEvent *>(event)->child();
            if (!qobject_cast<OverlayLayer *>(child)) restack(parentWidget());
        }
    }
    return QWidget::eventFilter(watched, event);
}
