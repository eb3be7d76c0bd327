/*
 * Shows a character card that starts face down and can be turned over once. Its look comes from
 * the frame tint, the card tint and the flash level, which _restyle() multiplies together whenever
 * one of them changes. Its state for screen readers is put into words by _name_for_access() in the
 * same way. reveal() replaces the face-down labels and layout with the character's texts and a
 * pick button, and that button's existence is what marks the card as revealed.
 */
#include "screens/character_card_panel.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "core/game_settings.h"
#include "core/pacing.h"
#include "screens/screen_util.h"
#include "ui/rich_label.h"
#include "ui/styled_button.h"

namespace {
constexpr double FLASH_PEAK = 1.5;
constexpr double FLASH_SECONDS = 0.3;
// Six steps over 0.3 s: one every 0.05 s, each lowering the level by about 0.083.
constexpr int FLASH_STEPS = 6;
const QColor MARK_COLOR(220, 220, 235);
const QColor HINT_COLOR(170, 170, 190);

// Channels are capped at 1, so 220 of 255 times 1.5 gives full brightness and not 1.29. Alpha is
// kept.
QColor scaled(const QColor &c, double r, double g, double b)
{
    return QColor::fromRgbF(float(std::min(1.0, c.redF() * r)), float(std::min(1.0, c.greenF() * g)),
                            float(std::min(1.0, c.blueF() * b)), c.alphaF());
}

QFrame *separator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:rgba(200,200,220,0.35); border:none;"));
    return line;
}
}

CharacterCardPanel::CharacterCardPanel(QWidget *parent, const QColor &frame_tint)
    : FramedPanel(parent), frame_tint_(frame_tint)
{
    setFixedSize(WIDTH, HEIGHT);
    setCursor(Qt::PointingHandCursor);
    set_keyboard_press(true);
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(20, 20, 20, 20);
    col->addStretch(1);
    mark_ = ScreenUtil::label(QStringLiteral("?"), this, MARK_COLOR, 96, true);
    col->addWidget(mark_);
    hint_ = ScreenUtil::label(tr("点击翻开"), this, HINT_COLOR, 18);
    col->addWidget(hint_);
    col->addStretch(1);
    _restyle();
    _name_for_access();
}

void CharacterCardPanel::set_position(int i)
{
    position_ = i;
    _name_for_access();
}

void CharacterCardPanel::set_picked(bool picked)
{
    picked_ = picked;
    _name_for_access();
}

void CharacterCardPanel::_name_for_access()
{
    const QString place = tr("角色卡 %1").arg(position_ + 1);
    // Returns before the description is set: on a turned card it holds the ability text from
    // reveal(), and a later set_picked() must not replace it.
    if (is_revealed()) {
        setAccessibleName(tr("%1：%2%3").arg(place, character_name_,
                                                       picked_ ? tr("（已选择）") : QString()));
        return;
    }
    setAccessibleName(inert_ ? tr("%1（未翻开，不可翻开）").arg(place)
                             : tr("%1（未翻开）").arg(place));
    setAccessibleDescription(inert_ ? tr("已锁定：三张牌只能翻开一张") : tr("按回车或空格翻开；只能翻开一张"));
}

void CharacterCardPanel::set_frame_tint(const QColor &modulate)
{
    frame_tint_ = modulate;
    _restyle();
}

void CharacterCardPanel::set_tint(double r, double g, double b)
{
    tint_[0] = r;
    tint_[1] = g;
    tint_[2] = b;
    _restyle();
}

void CharacterCardPanel::flash()
{
    // Each flash takes a new number, so the steps still waiting from an earlier flash see a
    // mismatch and do nothing.
    const int gen = ++flash_generation_;
    flash_ = FLASH_PEAK;
    _restyle();
    for (int k = 1; k <= FLASH_STEPS; ++k) {
        const double t = double(k) / FLASH_STEPS;
        Pacing::wait(this, FLASH_SECONDS * t, [this, gen, t] {
            if (gen != flash_generation_) return;
            // Falls evenly from the peak: halfway, 1.5 - 0.5 * 0.5 = 1.25, and at t = 1 exactly 1,
            // the resting level.
            flash_ = FLASH_PEAK + (1.0 - FLASH_PEAK) * t;
            _restyle();
        });
    }
}

// For a picked card's tint of 1.1, 1.1, 1.0 the peak is 1.1: the frame colour is scaled by 1, 1
// and 0.91 and the brightness is 1.1. For a dimmed card at 0.4 the divisor stays 1, so the colour
// takes the whole 0.4 and the brightness is 1.
void CharacterCardPanel::_restyle()
{
    // Brightness above 1 goes into the style's multiplier; the colour part of
    // the tint (at most 1 per channel) goes into the modulate.
    const double r = tint_[0] * flash_, g = tint_[1] * flash_, b = tint_[2] * flash_;
    const double peak = std::max({r, g, b, 1e-6});
    FrameStyle style = UITheme::border_style(scaled(frame_tint_, r / std::max(peak, 1.0), g / std::max(peak, 1.0),
                                                    b / std::max(peak, 1.0)));
    style.brightness = std::max(peak, 1.0);
    set_frame_style(style);
    // Both labels are gone once the card is turned, while tints and flashes go on arriving.
    if (mark_) ScreenUtil::set_label_color(mark_, scaled(MARK_COLOR, r, g, b));
    // A locked card's words stay readable: they say why it no longer turns.
    if (hint_) ScreenUtil::set_label_color(hint_, locked_ ? HINT_COLOR : scaled(HINT_COLOR, r, g, b));
}

void CharacterCardPanel::set_inert(bool inert)
{
    inert_ = inert;
    // In Qt this also covers the child widgets, so the mouse reaches nothing on an inert card.
    setAttribute(Qt::WA_TransparentForMouseEvents, inert);
    setCursor(inert ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // Out of the keyboard's reach as well as the pointer's.
    if (inert) set_keyboard_press(false);
    _name_for_access();
}

void CharacterCardPanel::set_locked()
{
    // A turned card has no hint left and cannot be locked.
    if (!hint_) return;
    // It says why it no longer turns, in place of the invitation to click.
    hint_->setText(tr("已锁定\n只能翻开一张"));
    hint_->setWordWrap(true);
    // Set before _restyle(), which then gives the hint its full colour even though the card around
    // it is dimmed.
    locked_ = true;
    _restyle();
}

// To be called once per card: the labels built here are not removed by a second call. The returned
// button belongs to the panel, and the caller connects its click.
StyledButton *CharacterCardPanel::reveal(const CharacterCard &card, const QColor &title_color)
{
    delete mark_;
    delete hint_;
    // _restyle() and set_locked() test these pointers, so they must not keep pointing at deleted
    // labels.
    mark_ = hint_ = nullptr;
    // A widget holds one layout at a time; the old one has to go before the new column can be
    // installed.
    delete layout();
    setCursor(Qt::ArrowCursor);
    // Turned over for good: its pick button is the control now.
    set_keyboard_press(false);
    character_name_ = tr("%1（%2）").arg(card.name, card.title);

    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(20, 22, 20, 20);
    col->setSpacing(10);
    auto *name = ScreenUtil::label(card.name, this, QColor(255, 255, 255), 24, true);
    name->setObjectName(QStringLiteral("CharacterName"));
    name->setWordWrap(true);
    col->addWidget(name);
    auto *title = ScreenUtil::label(tr("（%1）").arg(card.title), this, title_color, 18);
    title->setObjectName(QStringLiteral("CharacterTitle"));
    col->addWidget(title);
    col->addWidget(separator(this));

    QFont body = font();
    body.setPixelSize(16);
    auto *quote = new RichLabel(QStringLiteral("[color=#ccccdd][i]\"%1\"[/i][/color]").arg(card.quote), this);
    quote->setFont(body);
    col->addWidget(quote);
    col->addWidget(separator(this));
    // The setup record already holds the rules this match will be played by.
    const bool classic = GameSettings::exists() && GameSettings::instance().classic_rules;
    auto *ability =
        new RichLabel(tr("[color=#ffcc44]能力：[/color]\n%1").arg(card.ability_text(classic)), this);
    ability->setFont(body);
    ability->setStyleSheet(QStringLiteral("color:#E8E8F0;"));
    col->addWidget(ability);
    col->addStretch(1);

    // From here is_revealed() is true, so the naming call further down has to come after this
    // line.
    pick_button_ = new StyledButton(tr("选择此角色"), this, true);
    pick_button_->setMinimumSize(180, 44);
    pick_button_->setAccessibleName(tr("选择此角色：%1").arg(card.name));
    // What the turned card says, heard with the button the focus moves to.
    pick_button_->setAccessibleDescription(tr("%1；能力：%2").arg(card.title, card.ability_text(classic)));
    col->addWidget(pick_button_, 0, Qt::AlignHCenter);
    // Widgets added to a shown panel would otherwise appear only on the next
    // pass of the event loop.
    for (auto *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) w->show();
    _name_for_access();
    // Follows _name_for_access(), which sets only the name of a turned card; this replaces the
    // face-down description about turning it over.
    setAccessibleDescription(card.ability_text(classic));
    return pick_button_;
}
