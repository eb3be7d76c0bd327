#include "screens/character_select.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "core/character_database.h"
#include "core/game_settings.h"
#include "core/log.h"
#include "core/random_service.h"
#include "screens/character_card_panel.h"
#include "screens/screen_host.h"
#include "screens/screen_util.h"
#include "sound/sfx.h"
#include "ui/styled_button.h"
#include "ui/ui_theme.h"
#include "ui/ui_scale.h"

namespace {
constexpr int GAP = 16;
// What each locked card may give the turned one in width.
constexpr int LOCKED_GIVE = 130;
QColor face_down_tint(Faction f) { return UITheme::side_colors(f).back; }
QColor title_color(Faction f) { return UITheme::side_colors(f).heading; }
}

CharacterSelectScreen::CharacterSelectScreen(ScreenHost &host, QWidget *parent) : QWidget(parent), host_(host)
{
    // Laid out for whatever window it has, down to 1024 x 600 at 1.0.
    UiScale::set_smallest_layout(this, QSize(UiScale::SMALLEST_WIDTH, UiScale::SMALLEST_HEIGHT));
    const Faction f = GameSettings::instance().player_faction;
    const auto &db = CharacterDatabase::instance();
    characters_ = f == Faction::GOVERNMENT ? db.get_government_characters() : db.get_coup_characters();
    RandomService::shuffle(characters_);
    faction_name_ = faction_display_name(f == Faction::GOVERNMENT ? Faction::GOVERNMENT : Faction::COUP);
    background_ = ScreenUtil::load_image(QStringLiteral("ui/bg_select.png"));
    _build_ui();
    ScreenUtil::arrows_move_focus(this);
}

void CharacterSelectScreen::_build_ui()
{
    const Faction f = GameSettings::instance().player_faction;
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(GAP);
    outer->addStretch(1);
    outer->addWidget(ScreenUtil::label(tr("选择你的角色 — %1").arg(faction_name_), this,
                                       QColor(255, 255, 255), 36, true));
    hint_ = ScreenUtil::label(tr("三张牌只能翻开一张：翻开的就是你的角色，选定后点确认"), this,
                              QColor(170, 170, 190), 18);
    hint_->setObjectName(QStringLiteral("DrawHint"));
    outer->addWidget(hint_);
    outer->addSpacing(10);

    auto *row = new QHBoxLayout;
    row->setSpacing(30);
    row->addStretch(1);
    for (int i = 0; i < 3; ++i) {
        auto *panel = new CharacterCardPanel(this, face_down_tint(f));
        panel->setObjectName(QStringLiteral("CharacterCard_%1").arg(i));
        panel->set_position(i);
        connect(panel, &FramedPanel::pressed, this, [this, i] { _on_card_pressed(i); });
        panels_[size_t(i)] = panel;
        row->addWidget(panel);
        // The keyboard starts on the first card, its ring in sight.
        if (i == 0) ScreenUtil::set_entry_focus(this, panel);
    }
    row->addStretch(1);
    outer->addLayout(row);
    outer->addSpacing(10);

    confirm_btn_ = ScreenUtil::confirm_button(tr("确认选择"), this);
    confirm_btn_->setMinimumSize(200, 48);
    connect(confirm_btn_, &StyledButton::clicked, this, &CharacterSelectScreen::_on_confirm);
    outer->addWidget(confirm_btn_, 0, Qt::AlignHCenter);
    outer->addStretch(1);
}

void CharacterSelectScreen::_on_card_pressed(int i)
{
    // Only the first card clicked is ever turned over.
    if (any_revealed_ || revealed_[size_t(i)]) return;
    if (SFX::exists()) SFX::instance().play_click();
    revealed_[size_t(i)] = true;
    any_revealed_ = true;
    hint_->setText(tr("其余两张已锁定：点“选择此角色”，再点确认"));
    for (int k = 0; k < 3; ++k) {
        if (k == i) continue;
        panels_[size_t(k)]->set_tint(0.4, 0.4, 0.4);
        panels_[size_t(k)]->set_inert(true);
        panels_[size_t(k)]->set_locked();
    }
    const Faction f = GameSettings::instance().player_faction;
    CharacterCardPanel *panel = panels_[size_t(i)];
    // The keyboard may rest on any card (the first takes it on entry): it
    // never stays on one that is locked now.
    const bool by_keyboard = std::any_of(panels_.begin(), panels_.end(), [](auto *p) { return p->hasFocus(); });
    StyledButton *pick = panel->reveal(characters_[size_t(i)], title_color(f));
    connect(pick, &StyledButton::clicked, this, [this, i] { _on_pick(i); });
    panel->flash();
    _layout_cards();
    // The keyboard goes on where the mouse would: to the card's pick button.
    if (by_keyboard) pick->setFocus(Qt::TabFocusReason);
}

void CharacterSelectScreen::_on_pick(int i)
{
    selected_index_ = i;
    CharacterCardPanel *picked = panels_[size_t(i)];
    picked->set_frame_tint(UITheme::TINT_SELECTED);
    picked->set_tint(1.1, 1.1, 1.0);
    for (int k = 0; k < 3; ++k) {
        if (k == i) continue;
        panels_[size_t(k)]->set_tint(0.6, 0.6, 0.6);
        panels_[size_t(k)]->set_inert(true);
    }
    const bool by_keyboard = picked->pick_button() && picked->pick_button()->hasFocus();
    picked->set_picked(true);
    ScreenUtil::set_confirm_enabled(confirm_btn_, true);
    if (by_keyboard) confirm_btn_->setFocus(Qt::TabFocusReason);
}

void CharacterSelectScreen::_on_confirm()
{
    if (selected_index_ < 0) return;
    auto &settings = GameSettings::instance();
    const CharacterCard &mine = characters_[size_t(selected_index_)];
    settings.player_character_id = mine.id;

    const auto &db = CharacterDatabase::instance();
    const auto opposing =
        settings.player_faction == Faction::GOVERNMENT ? db.get_coup_characters() : db.get_government_characters();
    const auto ai = CharacterDatabase::draw_random_character(opposing);
    settings.ai_character_id = ai ? ai->id : QString();

    Log::info(QStringLiteral("角色选择"), QStringLiteral("玩家选择: %1 (%2)").arg(mine.name, mine.title));
    Log::info(QStringLiteral("角色选择"),
              QStringLiteral("AI 选择: %1 (%2)").arg(ai ? ai->name : QString(), ai ? ai->title : QString()));
    host_.switch_to(ScreenId::EventSchedule);
}

void CharacterSelectScreen::resizeEvent(QResizeEvent *)
{
    const double sq = ScreenUtil::squeeze(this);
    const double text = UiScale::text_factor_of(this) * UiScale::factor_of(this);
    if (sq == squeeze_ && text == text_scale_) return;
    squeeze_ = sq;
    text_scale_ = text;
    layout()->setSpacing(ScreenUtil::squeezed(GAP, 8, sq));
    UiScale::apply_one(this);
    _layout_cards();
}

void CharacterSelectScreen::_layout_cards()
{
    // The longest ability, revealed, fits a card 50 px lower at the normal
    // text size. Larger text may need more: the turned card then widens until
    // its lines fit, and the two locked cards narrow by as much, so the row
    // keeps its width.
    const int height = ScreenUtil::squeezed(CharacterCardPanel::HEIGHT, 50, ScreenUtil::squeeze(this));
    const auto place = [&](int wide) {
        const int narrow = CharacterCardPanel::WIDTH - (wide - CharacterCardPanel::WIDTH) / 2;
        for (CharacterCardPanel *panel : panels_)
            ScreenUtil::set_fixed_size(panel, QSize(panel->is_revealed() ? wide : narrow, height));
    };
    const auto turned = std::find_if(panels_.begin(), panels_.end(), [](auto *p) { return p->is_revealed(); });
    if (turned == panels_.end() || !(*turned)->layout()) {
        place(CharacterCardPanel::WIDTH);
        return;
    }
    // Its texts measured at the size they are drawn at.
    for (QWidget *w : (*turned)->findChildren<QWidget *>()) w->ensurePolished();
    const auto lines_fit = [&] {
        (*turned)->layout()->activate();
        for (QLabel *l : (*turned)->findChildren<QLabel *>())
            if (l->wordWrap() && l->heightForWidth(l->width()) > l->height()) return false;
        return true;
    };
    int wide = CharacterCardPanel::WIDTH;
    for (place(wide); !lines_fit() && wide < CharacterCardPanel::WIDTH + 2 * LOCKED_GIVE;) place(wide += 10);
}

void CharacterSelectScreen::keyPressEvent(QKeyEvent *e)
{
    // With no control holding the keyboard (the card picked by the mouse),
    // Enter confirms the pick as the button would.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat() && confirm_btn_->isEnabled()) {
        confirm_btn_->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void CharacterSelectScreen::paintEvent(QPaintEvent *)
{
    if (background_.isNull()) return;
    QPainter p(this);
    p.drawPixmap(rect(), background_);
    ScreenUtil::plate_words_over_the_moon(p, this, {hint_});
}
