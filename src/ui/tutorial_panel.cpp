/*
 * Provides the panel that holds a tutorial step's words and buttons, and the layer that draws
 * rings and an arrow towards what the step is about. The panel keeps no progress of its own:
 * show_step() fills it and picks its buttons, and a click only goes out as a signal. The pointer
 * stores the geometry last given to point_at() and works the arrow out again in shaft() on each
 * paint. Its line widths, gaps and arrowhead grow with the window's interface scale.
 */
#include "ui/tutorial_panel.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/language.h"
#include "ui/accessible_widgets.h"
#include "ui/styled_button.h"
#include "ui/ui_scale.h"

namespace {
StyledButton *small_button(const QString &text, QWidget *parent)
{
    auto *b = new StyledButton(text, parent);
    b->set_font_size(14);
    b->setMinimumSize(76, 30);
    return b;
}

}

TutorialPanel::TutorialPanel(QWidget *parent) : FramedPanel(parent, UITheme::border_style(UITheme::TINT_SELECTED))
{
    setObjectName(QStringLiteral("TutorialPanel"));
    // Opaque, so the map beneath never blurs its words.
    set_solid(true);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(14, 8, 14, 10);
    lay->setSpacing(4);
    auto *top = new QHBoxLayout;
    top->setSpacing(6);
    title_ = plain_label(15, UITheme::text_gold, this, true);
    title_->setWordWrap(false);
    top->addWidget(title_, 1);
    acknowledge_ = small_button(QString(), this);
    skip_ = small_button(QString(), this);
    end_ = small_button(QString(), this);
    close_ = small_button(QString(), this);
    for (StyledButton *b : {acknowledge_, skip_, end_, close_}) top->addWidget(b);
    lay->addLayout(top);
    text_ = plain_label(14, UITheme::text_primary, this, true);
    lay->addWidget(text_);
    // The buttons are created without text and get their words only here, so a new button needs
    // its line too. Title and text are not covered: they stay as show_step() last received them.
    Language::keep(this, [this] {
        acknowledge_->setText(tr("知道了"));
        skip_->setText(tr("跳过"));
        end_->setText(tr("结束教程"));
        close_->setText(tr("关闭"));
        acknowledge_->setAccessibleDescription(tr("这一步读完了（Enter）"));
        skip_->setAccessibleDescription(tr("跳过这一步（N）"));
        end_->setAccessibleDescription(tr("结束教程，对局照常进行（Esc）"));
    });
    connect(acknowledge_, &StyledButton::clicked, this, &TutorialPanel::acknowledged);
    connect(skip_, &StyledButton::clicked, this, &TutorialPanel::skipped);
    connect(end_, &StyledButton::clicked, this, &TutorialPanel::ended);
    connect(close_, &StyledButton::clicked, this, &TutorialPanel::closed);
    hide();
}

void TutorialPanel::show_step(const QString &title, const QString &text, bool reading, bool finished)
{
    title_->setText(title);
    text_->setText(text);
    // `finished` wins over `reading`: with both set, only the closing button shows.
    acknowledge_->setVisible(reading && !finished);
    skip_->setVisible(!finished);
    end_->setVisible(!finished);
    close_->setVisible(finished);
    setAccessibleName(title);
    // Heard unasked, as each new step comes: the panel's words are its description.
    Accessibility::announce(this, title + tr("：") + QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    show();
}

int TutorialPanel::natural_width() const
{
    const QFontMetrics fm(text_->font());
    int text = 0;
    // The label breaks at each newline, so the widest single line counts, not the whole text.
    for (const QString &line : text_->text().split(QLatin1Char('\n'))) text = std::max(text, fm.horizontalAdvance(line));
    int top = QFontMetrics(title_->font()).horizontalAdvance(title_->text());
    // isHidden() tells whether the button itself was hidden, so the sum is also right while the
    // whole panel is not on screen, when isVisible() would be false for all four.
    for (const StyledButton *b : {acknowledge_, skip_, end_, close_})
        if (!b->isHidden()) top += b->sizeHint().width() + layout()->spacing();
    // The frame's inset and the layout's margins; a few pixels spare, as a
    // row measured exactly may still wrap.
    const QMargins frame = contentsMargins(), m = layout()->contentsMargins();
    return std::max(text, top) + frame.left() + frame.right() + m.left() + m.right() + 8;
}

QString TutorialPanel::title() const { return title_->text(); }
QString TutorialPanel::text() const { return text_->text(); }

TutorialPointer::TutorialPointer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TutorialPointer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void TutorialPointer::point_at(const std::vector<Ring> &rings, QRect from, QRect stop_at)
{
    // The same geometry again costs no repaint.
    if (rings == rings_ && from == from_ && stop_at == stop_at_) return;
    rings_ = rings;
    from_ = from;
    stop_at_ = stop_at;
    update();
}

QLineF TutorialPointer::shaft() const
{
    if (rings_.empty() || !from_.isValid()) return {};
    const double k = UiScale::factor_of(this);
    // From the panel's edge to the first ring's.
    QRectF target = QRectF(rings_.front().rect).adjusted(-8 * k, -8 * k, 8 * k, 8 * k);
    // Into a popup, only as far as its frame: the ring marks the button
    // inside. A panel lying over the popup (a small window) has none: any
    // arrow would run across the popup's words.
    if (stop_at_.isValid() && stop_at_.contains(rings_.front().rect.center())) {
        if (stop_at_.intersects(from_)) return {};
        target = QRectF(stop_at_).adjusted(-4 * k, -4 * k, 4 * k, 4 * k);
    }
    // Both ends aim at centres. Even when the arrow stops at a popup's frame, it heads for the
    // marked control inside.
    const QPointF a = QRectF(from_).center(), b = QRectF(rings_.front().rect).center();
    const auto edge = [](const QRectF &box, QPointF inside, QPointF toward) {
        // Where the line from `inside` toward `toward` leaves the box.
        const QLineF line(inside, toward);
        // t is the part of the line covered before it meets the nearest side. From (50, 20) in a
        // box 100 by 40 at the origin towards (250, 120), the right side gives 50/200 = 0.25 and
        // the bottom 20/100 = 0.2, so the line leaves at (90, 40). A direction of zero is skipped,
        // which avoids dividing by it; 1 means the goal comes before any side.
        double t = 1.0;
        const double dx = line.dx(), dy = line.dy();
        if (dx > 0) t = std::min(t, (box.right() - inside.x()) / dx);
        if (dx < 0) t = std::min(t, (box.left() - inside.x()) / dx);
        if (dy > 0) t = std::min(t, (box.bottom() - inside.y()) / dy);
        if (dy < 0) t = std::min(t, (box.top() - inside.y()) / dy);
        return line.pointAt(std::clamp(t, 0.0, 1.0));
    };
    // The second call runs backwards, from the ring's centre to the panel's, to find the side of
    // the target that faces the panel.
    const QLineF line(edge(QRectF(from_), a, b), edge(target, b, a));
    // Panel and target nearly touch: there is no room for a shaft beside a head of 14 px.
    if (line.length() < 12 * k) return {};
    return line;
}

void TutorialPointer::paintEvent(QPaintEvent *)
{
    if (rings_.empty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double k = UiScale::factor_of(this);
    const QColor gold = UITheme::FOCUS_RING;
    const QColor shade(0, 0, 0, 200);
    // Dark beneath gold: the mark reads on the bright parts of the map too.
    const auto stroke = [&](const QPainterPath &path) {
        p.setBrush(Qt::NoBrush);
        // 7 px under 3.5 px leaves a dark rim of 1.75 px on each side of the gold.
        p.setPen(QPen(shade, 7 * k, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(QPen(gold, 3.5 * k, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    };
    for (const Ring &r : rings_) {
        QPainterPath path;
        const QRectF box = QRectF(r.rect).adjusted(-4 * k, -4 * k, 4 * k, 4 * k);
        if (r.round) path.addEllipse(box);
        else path.addRoundedRect(box, 8 * k, 8 * k);
        stroke(path);
    }
    const QLineF line = shaft();
    // Without a shaft the rings still stand alone.
    if (line.isNull()) return;
    // A head at the ring (or at the popup's frame).
    const QPointF start = line.p1(), end = line.p2();
    // Shaft and head share one path, so the dark pass of one cannot cover the gold of the other.
    QPainterPath arrow;
    arrow.moveTo(start);
    arrow.lineTo(end);
    const double head = 14 * k;
    // Runs back from the tip along the shaft. Cut to the head's length and turned 28 degrees
    // either way, it gives the two barbs; the copy must be taken before the first turn.
    QLineF side1 = QLineF(end, start);
    side1.setLength(head);
    QLineF side2 = side1;
    side1.setAngle(side1.angle() + 28);
    side2.setAngle(side2.angle() - 28);
    arrow.moveTo(side1.p2());
    arrow.lineTo(end);
    arrow.lineTo(side2.p2());
    stroke(arrow);
}
