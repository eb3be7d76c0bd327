#include "ui/overlay_layer.h"

#include <QChildEvent>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "core/fonts.h"

namespace {
quint64 g_next_seq = 0;
}

OverlayLayer::OverlayLayer(QWidget *parent, int draw_order, double dim_opacity)
    : QWidget(parent), draw_order_(draw_order), dim_opacity_(std::clamp(dim_opacity, 0.0, 1.0)), seq_(g_next_seq++)
{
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
}

void OverlayLayer::close_overlay()
{
    if (closed_) return;
    closed_ = true;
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
