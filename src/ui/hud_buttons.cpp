/*
 * Dresses and words two kinds of StyledButton: a command button set up entirely in its
 * constructor, and a strength card whose look changes as it is used. The card keeps two
 * independent paths: describe() stores who holds it and whether it can be played, and say() turns
 * that into texts, while mark() stores a tint that paintEvent() multiplies into frame and text.
 * The paths share no fields, so either may run first.
 */
#include "ui/hud_buttons.h"

#include <QPainter>
#include <algorithm>

#include "core/language.h"

namespace {
// Multiplies the colour channels by f but replaces the alpha outright: red 0.8 at f 0.25 becomes
// 0.2, whatever alpha c had.
QColor scaled(const QColor &c, double f, double alpha)
{
    return QColor::fromRgbF(float(c.redF() * f), float(c.greenF() * f), float(c.blueF() * f), float(alpha));
}
}

HudButton::HudButton(const QString &text, QWidget *parent) : StyledButton(text, parent)
{
    set_frame(Normal, UITheme::border_style(UITheme::TINT_NORMAL));
    set_frame(Hover, UITheme::border_style(UITheme::TINT_HOVER));
    set_frame(Pressed, UITheme::border_style(UITheme::TINT_PRESSED));
    set_text_colors(TEXT, TEXT_HOVER, UITheme::text_disabled);
    set_font_size(16);
    setMinimumSize(170, 42);
}

CardButton::CardButton(int value, const QColor &faction_color, QWidget *parent)
    : StyledButton(QString(), parent), value_(value)
{
    // The base got an empty text because say() supplies it. Until describe() names a side, say()
    // stops after the face text.
    Language::keep(this, [this] { say(); });
    set_click_cue(false);
    const FrameStyle normal = UITheme::border_style(scaled(faction_color, 0.25, 0.9));
    const FrameStyle hover = UITheme::border_style(scaled(faction_color, 0.4, 0.95));
    set_frame(Normal, normal);
    set_frame(Hover, hover);
    set_frame(Pressed, hover);
    set_text_colors(Qt::white, Qt::white, UITheme::text_disabled);
    set_font_size(18);
    setMinimumSize(140, 42);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CardButton::describe(Faction side, bool playable, int key)
{
    if (side == side_ && playable == playable_ && key == key_) return;
    side_ = side;
    playable_ = playable;
    key_ = key;
    say();
}

void CardButton::say()
{
    setText(tr("%n 点", nullptr, value_));
    if (side_ == Faction::NEUTRAL) return;
    setAccessibleName(tr("%1力量牌 %n 点", nullptr, value_).arg(faction_display_name(side_)));
    const QString what = tr("点数高的一方先手，打出的点数就是本回合的行动点");
    if (!playable_) setAccessibleDescription(tr("现在不能打出；%1").arg(what));
    else if (key_ > 0) setAccessibleDescription(tr("可以打出（数字键 %1）；%2").arg(key_).arg(what));
    else setAccessibleDescription(tr("可以打出；%1").arg(what));
}

void CardButton::mark(bool picked)
{
    picked_ = picked;
    if (picked) {
        tint_ = {1.1, 1.1, 1.0};
        // Only the Normal frame changes, so hovering a picked card still shows the faction's hover
        // frame.
        set_frame(Normal, UITheme::border_style(UITheme::TINT_SELECTED));
    } else {
        tint_ = {0.5, 0.5, 0.5};
    }
    update();
}

void CardButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The tint's common factor goes into the frame's brightness, the rest into
    // its colour, so a factor above 1 still brightens.
    FrameStyle style = frame(visual_state());
    // For a picked card k is 1.1: red and green keep factor 1, blue gets 1.0 / 1.1, about 0.91,
    // and brightness rises by 1.1. Greyed, k is 0.5 and the colour stays as it is.
    const double k = std::max({tint_[0], tint_[1], tint_[2]});
    const QColor m = style.modulate;
    style.modulate = QColor::fromRgbF(float(m.redF() * tint_[0] / k), float(m.greenF() * tint_[1] / k),
                                      float(m.blueF() * tint_[2] / k), m.alphaF());
    style.brightness *= k;
    if (UITheme::exists()) UITheme::instance().paint_frame(p, rect(), style);
    const QColor t = current_text_color();
    // Text has no separate brightness, so each channel is capped at 1: white stays white when
    // picked and turns mid-grey at 0.5.
    p.setPen(QColor::fromRgbF(float(std::min(1.0, t.redF() * tint_[0])), float(std::min(1.0, t.greenF() * tint_[1])),
                              float(std::min(1.0, t.blueF() * tint_[2])), t.alphaF()));
    p.setFont(font());
    p.drawText(rect().adjusted(8, 4, -8, -4), Qt::AlignCenter, text());
    paint_focus(p);
}
