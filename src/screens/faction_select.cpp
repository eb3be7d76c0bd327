#include "screens/faction_select.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

#include "core/game_settings.h"
#include "core/settings.h"
#include "screens/screen_host.h"
#include "screens/screen_util.h"
#include "ui/framed_panel.h"
#include "ui/styled_button.h"
#include "ui/ui_theme.h"
#include "ui/ui_scale.h"

namespace {
struct FactionCard {
    const char *token;
    const char *name;
    const char *description;
};
FactionCard card_data(Faction f)
{
    if (f == Faction::COUP)
        return {"sprites/token_coup.png", QT_TRANSLATE_NOOP("FactionSelectScreen", "政变方"),
                QT_TRANSLATE_NOOP("FactionSelectScreen", "夺取权力，颠覆秩序")};
    return {"sprites/token_government.png", QT_TRANSLATE_NOOP("FactionSelectScreen", "政府方"),
            QT_TRANSLATE_NOOP("FactionSelectScreen", "守住政权，挫败政变")};
}
}

FactionSelectScreen::FactionSelectScreen(ScreenHost &host, QWidget *parent) : QWidget(parent), host_(host)
{
    // Laid out for whatever window it has, down to 1024 x 600 at 1.0.
    UiScale::set_smallest_layout(this, QSize(UiScale::SMALLEST_WIDTH, UiScale::SMALLEST_HEIGHT));
    if (Settings::exists()) strength_ = Settings::instance().difficulty();
    // Dimmed once here rather than on every paint.
    const QPixmap bg = ScreenUtil::load_image(QStringLiteral("ui/title_bg.png"));
    if (!bg.isNull()) background_ = QPixmap::fromImage(UITheme::tint_image(bg.toImage(), 0.4, 0.4, 0.5, 1.0));
    _build_ui();
    ScreenUtil::arrows_move_focus(this);
}

QColor FactionSelectScreen::faction_color(Faction f)
{
    return UITheme::side_colors(f).choice;
}

void FactionSelectScreen::_build_ui()
{
    auto *outer = new QVBoxLayout(this);
    outer->addStretch(1);
    auto *title = ScreenUtil::label(tr("选择你的阵营"), this, QColor(255, 255, 255), 40, true);
    outer->addWidget(title);
    const auto gap = [&](int h) {
        auto *sp = new QSpacerItem(0, h, QSizePolicy::Minimum, QSizePolicy::Fixed);
        outer->addSpacerItem(sp);
        gaps_.push_back({sp, h});
    };
    gap(30);

    auto *row = new QHBoxLayout;
    row->setSpacing(48);
    row->addStretch(1);
    row->addWidget(_make_card(Faction::GOVERNMENT));
    row->addWidget(_make_card(Faction::COUP));
    row->addStretch(1);
    outer->addLayout(row);
    gap(24);
    outer->addWidget(_make_strength_row(), 0, Qt::AlignHCenter);
    gap(18);

    outer->addWidget(ScreenUtil::label(tr("选择阵营后将进入角色选择"), this, QColor(170, 170, 190), 18));
    outer->addStretch(1);
}

QWidget *FactionSelectScreen::_make_card(Faction f)
{
    const FactionCard data = card_data(f);
    const QColor color = faction_color(f);
    QColor tint = QColor::fromRgbF(color.redF() * 0.15f, color.greenF() * 0.15f, color.blueF() * 0.15f, 0.9f);
    auto *card = new FramedPanel(this, UITheme::border_style(tint));
    card->setObjectName(QStringLiteral("FactionCard_%1").arg(faction_value(f)));
    card->setMinimumSize(300, 320);

    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(24, 24, 24, 20);
    col->setSpacing(14);

    auto *token = new QLabel(card);
    token->setObjectName(QStringLiteral("Token"));
    token->setFixedSize(96, 96);
    token->setAlignment(Qt::AlignCenter);
    const QPixmap pm = ScreenUtil::load_image(QString::fromLatin1(data.token));
    if (!pm.isNull()) {
        // The full image, scaled by the label to whatever size the interface scale gives it.
        token->setPixmap(pm);
        token->setScaledContents(true);
        token->setStyleSheet(QStringLiteral("background:transparent;"));
    } else {
        // No token image: a square in the faction colour stands in for it.
        token->setStyleSheet(QStringLiteral("background:%1;").arg(ScreenUtil::css(color)));
    }
    col->addWidget(token, 0, Qt::AlignHCenter);
    tokens_.push_back(token);
    card_columns_.push_back(col);

    // The side's light shade: its card colour reads below 4.5:1 on the card.
    col->addWidget(ScreenUtil::label(tr(data.name), card, UITheme::side_colors(f).light, 30, true));
    auto *desc = ScreenUtil::label(tr(data.description), card, QColor(220, 220, 230), 18);
    desc->setWordWrap(true);
    col->addWidget(desc);
    // What each strength of the computer achieved against this side, by the
    // rules the new match will be played by.
    const bool classic = Settings::exists() && Settings::instance().rules() == Settings::RuleSet::Classic;
    QStringList rates;
    for (AIStrength d : ALL_STRENGTHS)
        rates << QStringLiteral("%1 %2%").arg(ai_strength_name(d)).arg(measured_win_rate(d, f, classic), 0, 'f', 0);
    // The heading on a line of its own: the three figures then fit on one line
    // on the narrowest card instead of wrapping their last one.
    auto *odds = ScreenUtil::label(tr("%1：").arg(rates_heading(f)) + QLatin1Char('\n') + rates.join(QStringLiteral(" · ")),
                                   card, QColor(190, 190, 205), 15);
    odds->setObjectName(QStringLiteral("StrengthRates"));
    odds->setToolTip(tr("你选%1时，对手电脑（%2）按各强度对普通强度电脑的实测胜率（每项 10000 局，专家 1000 局）。")
                         .arg(faction_display_name(f), faction_display_name(opposing_side(f))));
    odds->setWordWrap(true);
    col->addWidget(odds);
    col->addStretch(1);

    auto *btn = new StyledButton(tr("选择"), card, true);
    btn->setObjectName(QStringLiteral("ChooseFaction_%1").arg(faction_value(f)));
    // Heard as what it does: both cards' buttons read "选择" on screen.
    btn->setAccessibleName(tr("选择%1").arg(tr(data.name)));
    btn->setAccessibleDescription(tr(data.description));
    btn->setMinimumSize(160, 44);
    connect(btn, &StyledButton::clicked, this, [this, f] { _on_select(f); });
    col->addWidget(btn, 0, Qt::AlignHCenter);
    // The keyboard starts on the first side's choice, its ring in sight.
    if (!ScreenUtil::entry_focus(this)) ScreenUtil::set_entry_focus(this, btn);
    return card;
}

QString FactionSelectScreen::rates_heading(Faction player_side)
{
    return tr("对手电脑（%1）的胜率").arg(faction_display_name(opposing_side(player_side)));
}

double FactionSelectScreen::measured_win_rate(AIStrength strength, Faction player_side, bool classic)
{
    // The computer's share of wins over 10,000 matches against the normal
    // computer on the player's side, from
    //   soak 10000 1 --gov normal --coup LEVEL   (the player takes the government)
    //   soak 10000 1 --gov LEVEL --coup normal   (the player takes the coup)
    // by the full rules, and the same with --classic for 经典规则 (the expert's
    // rows over 1,000 matches: its search makes matches a hundred times dearer;
    // it won all 1,000 as the government by both rules).
    struct Rate {
        AIStrength strength;
        double as_coup;       // the computer is the coup
        double as_government; // the computer is the government
    };
    static constexpr Rate FULL[] = {
        {AIStrength::EASY, 8.9, 68.0},
        {AIStrength::NORMAL, 15.1, 84.9},
        {AIStrength::HARD, 56.4, 97.8},
        {AIStrength::EXPERT, 96.3, 100.0},
    };
    static constexpr Rate CLASSIC[] = {
        {AIStrength::EASY, 11.8, 58.5},
        {AIStrength::NORMAL, 20.5, 79.5},
        {AIStrength::HARD, 67.5, 95.3},
        {AIStrength::EXPERT, 97.8, 100.0},
    };
    for (const Rate &r : classic ? std::span<const Rate>(CLASSIC) : std::span<const Rate>(FULL))
        if (r.strength == strength) return player_side == Faction::COUP ? r.as_government : r.as_coup;
    return 0.0;
}

QWidget *FactionSelectScreen::_make_strength_row()
{
    auto *box = new QWidget(this);
    box->setObjectName(QStringLiteral("StrengthRow"));
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    line->addWidget(ScreenUtil::label(tr("电脑强度"), box, QColor(220, 220, 230), 20));
    for (AIStrength d : ALL_STRENGTHS) {
        auto *b = new StyledButton(ai_strength_name(d), box);
        b->setObjectName(QStringLiteral("Strength_%1").arg(ai_strength_key(d)));
        b->setMinimumSize(96, 40);
        // A choice of three: the chosen one is checked for assistive technology.
        b->setCheckable(true);
        b->setAccessibleName(tr("电脑强度 %1").arg(ai_strength_name(d)));
        connect(b, &StyledButton::clicked, this, [this, d] {
            strength_ = d;
            if (Settings::exists()) Settings::instance().set_difficulty(d);
            _show_strength();
        });
        strength_buttons_.push_back({d, b});
        line->addWidget(b);
    }
    _show_strength();
    return box;
}

void FactionSelectScreen::_show_strength()
{
    // The chosen strength wears the selection frame and gold text.
    for (const auto &[d, b] : strength_buttons_) {
        b->setChecked(d == strength_);
        if (d == strength_) {
            UITheme::apply_button_style(b, true);
            b->set_frame(StyledButton::Normal, UITheme::border_style(UITheme::TINT_SELECTED));
            b->set_frame(StyledButton::Hover, UITheme::border_style(UITheme::TINT_SELECTED));
        } else {
            UITheme::apply_button_style(b);
        }
    }
}

void FactionSelectScreen::_on_select(Faction f)
{
    // The click cue has already played on the press.
    GameSettings &setup = GameSettings::instance();
    setup.player_faction = f;
    setup.ai_strength = strength_;
    setup.tutorial = false;
    // A new match is set up: it plays by the rules the player prefers now.
    setup.classic_rules = Settings::exists() && Settings::instance().rules() == Settings::RuleSet::Classic;
    host_.switch_to(ScreenId::CharacterSelect);
}

void FactionSelectScreen::resizeEvent(QResizeEvent *)
{
    // Larger text in a window under 720 px: the emblems and the gaps give up
    // what the lines need; in a taller window, or at the normal size, nothing moves.
    const double tight = ScreenUtil::squeeze(this) * std::clamp((UiScale::text_factor_of(this) - 1.0) / 0.25, 0.0, 1.0);
    if (tight == tight_) return;
    tight_ = tight;
    for (QWidget *token : tokens_) {
        const int side = ScreenUtil::squeezed(96, 40, tight);
        ScreenUtil::set_fixed_size(token, QSize(side, side));
    }
    for (QLayout *col : card_columns_) {
        col->setSpacing(ScreenUtil::squeezed(14, 8, tight));
        const int edge = ScreenUtil::squeezed(24, 10, tight);
        col->setContentsMargins(edge, edge, edge, ScreenUtil::squeezed(20, 8, tight));
    }
    for (auto [sp, h] : gaps_) sp->changeSize(0, ScreenUtil::squeezed(h, h / 2, tight), QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout()->invalidate();
    UiScale::apply_one(this);
    for (QLayout *col : card_columns_) UiScale::apply_one(col->parentWidget());
}

void FactionSelectScreen::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(12, 12, 22));
    if (!background_.isNull()) {
        // Cover the window, keep the aspect ratio, crop the overflow.
        const QSize scaled = background_.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        const QRect target(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
        p.drawPixmap(target, background_);
    }
    p.fillRect(rect(), QColor(0, 0, 0, 128));
}
