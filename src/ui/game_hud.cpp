#include "ui/game_hud.h"

#include "core/language.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/character_database.h"
#include "core/event_database.h"
#include "core/map_data.h"
#include "core/match_state.h"
#include "core/settings.h"
#include "match/match_texts.h"
#include "ui/accessible_widgets.h"
#include "ui/framed_panel.h"
#include "ui/goal_panel.h"
#include "ui/hud_buttons.h"
#include "ui/match_log_panel.h"
#include "ui/rich_label.h"
#include "ui/standing_bar.h"
#include "ui/ui_scale.h"

namespace {
const QColor PANEL_TINT = UITheme::HUD_PANEL_TINT;
const QColor INNER_TINT = UITheme::HUD_INNER_TINT;
// Read when drawn: the 色盲友好 setting may change the palette mid-match.
QColor side_text(Faction f) { return UITheme::side_colors(f).text; }
const QColor TITLE_COLOR = UITheme::HUD_TITLE;
const QColor MESSAGE_COLOR = UITheme::HUD_MESSAGE;
const QColor SEPARATOR_COLOR = QColor::fromRgbF(1.0f, 0.9f, 0.7f, 0.3f);

QFont sized(const QWidget *w, int px)
{
    QFont f = w->font();
    f.setPixelSize(px);
    return f;
}

QLabel *make_label(const QString &text, int px, const QColor &color, QWidget *parent, bool centred = true)
{
    auto *l = new QLabel(text, parent);
    l->setFont(sized(l, px));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    if (centred) l->setAlignment(Qt::AlignCenter);
    return l;
}

// A fixed label, said again on every change of language.
QLabel *said(QLabel *l, const char *source)
{
    Language::keep(l, [l, source] { l->setText(GameHud::tr(source)); });
    return l;
}

// The HUD's two-character commands stand letter-spaced in Chinese ("出 牌").
bool spaced(HudCommand c)
{
    return c != HudCommand::INFLUENCE && c != HudCommand::END_TURN && c != HudCommand::MENU;
}

void set_text_color(QLabel *l, const QColor &c)
{
    if (l->palette().color(QPalette::WindowText) == c) return;
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, c);
    l->setPalette(pal);
}

QWidget *make_separator(QWidget *parent)
{
    auto *s = new QWidget(parent);
    s->setFixedHeight(2);
    s->setAutoFillBackground(true);
    QPalette pal = s->palette();
    pal.setColor(QPalette::Window, SEPARATOR_COLOR);
    s->setPalette(pal);
    return s;
}

RichLabel *make_rich(QWidget *parent)
{
    auto *l = new RichLabel(QString(), parent);
    l->setFont(sized(l, 14));
    set_text_color(l, TITLE_COLOR);
    l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return l;
}

// The panel's content sits in a scroll area that shows a bar only when a very
// small window cannot hold it; the frame itself stays put.
QWidget *make_body(FramedPanel *panel, QScrollArea **area_out)
{
    auto *outer = new QVBoxLayout(panel);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *area = new QScrollArea(panel);
    area->setFocusPolicy(Qt::NoFocus); // Tab goes from button to button
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setStyleSheet(QStringLiteral(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
        "QScrollBar:vertical { width: 8px; background: transparent; margin: 0; }"
        "QScrollBar::handle:vertical { background: rgba(255, 230, 180, 110); border-radius: 4px; min-height: 24px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"));
    area->viewport()->setAutoFillBackground(false);
    auto *body = new QWidget;
    body->setAutoFillBackground(false);
    area->setWidget(body);
    outer->addWidget(area);
    *area_out = area;
    return body;
}

QString hex6(const QColor &c)
{
    auto ch = [](double v) { return QStringLiteral("%1").arg(int(std::lround(v * 255.0)), 2, 16, QLatin1Char('0')); };
    return ch(c.redF()) + ch(c.greenF()) + ch(c.blueF());
}
}

GameHud::GameHud(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GameHUD"));
    build_left();
    build_right();
    for (const auto &[command, b] : buttons_) {
        if (spaced(command)) b->set_letter_spacing(1);
        Language::keep(b, [this, b = b, command = command] {
            b->setText(label(command));
            set_tip(command, b);
        });
    }
    build_drawers();
    goal_ = new GoalPanel(this);
    if (parentWidget()) goal_->take_keys_from(parentWidget());
    connect(goal_, &GoalPanel::opened_changed, this, [this] {
        place_goal();
        place_message();
    });
    if (Settings::exists()) connect(&Settings::instance(), &Settings::standing_changed, this, &GameHud::_update_display);

    dice_label = make_label(QString(), 24, MESSAGE_COLOR, this);
    dice_label->setObjectName(QStringLiteral("DiceLabel"));
    dice_label->setWordWrap(true); // only where one line finds no empty room
    // A soft dark plate keeps the yellow line readable over light map areas.
    dice_label->setStyleSheet(QStringLiteral("QLabel#DiceLabel { background: rgba(0,0,0,110); border-radius: 8px; }"));
    dice_label->hide();

    apply_phase(Phase::SETUP);
    _update_display();
}

void GameHud::set_state(const MatchState *state)
{
    state_ = state;
    goal_->set_state(state);
    _update_display();
}

void GameHud::on_phase_changed(Phase phase)
{
    apply_phase(phase);
    _update_display();
}

bool GameHud::eventFilter(QObject *watched, QEvent *event)
{
    // The panels' scroll areas would take the arrows on their way up; they
    // belong to the match screen (its selection's choices, the buttons).
    if (event->type() == QEvent::KeyPress && (watched == left_area_ || watched == right_area_)) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        if (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GameHud::build_left()
{
    left_ = new FramedPanel(this, UITheme::border_style(PANEL_TINT));
    left_body_ = make_body(left_, &left_area_);
    left_area_->installEventFilter(this);
    QWidget *body = left_body_;
    left_stack_ = new QVBoxLayout(body);
    left_stack_->setContentsMargins(0, 0, 0, 0);
    left_stack_->setSpacing(8);
    left_stack_->addWidget(said(make_label(QString(), 18, TITLE_COLOR, body), QT_TR_NOOP("角色信息")));
    left_stack_->addWidget(make_separator(body));
    left_stack_->addWidget(said(make_label(QString(), 18, TITLE_COLOR, body), QT_TR_NOOP("操作")));

    for (const HudCommand command : {HudCommand::PLAY_CARD, HudCommand::MARCH, HudCommand::ATTACK,
                                     HudCommand::INFLUENCE, HudCommand::CONFIRM, HudCommand::END_TURN}) {
        auto *b = new HudButton(label(command), body);
        left_stack_->addWidget(b, 0, Qt::AlignHCenter);
        action_buttons_.push_back(b);
        buttons_.emplace_back(command, b);
        if (command == HudCommand::PLAY_CARD) {
            // The cards are played from the hand: 出牌 hands the keyboard to its first card.
            connect(b, &QAbstractButton::clicked, this, [this] {
                if (!cards_.empty()) cards_.front()->setFocus(Qt::TabFocusReason);
                emit action_requested(HudCommand::PLAY_CARD);
            });
        } else if (command != HudCommand::CONFIRM) {
            connect(b, &QAbstractButton::clicked, this, [this, command] { emit action_requested(command); });
        } else {
            connect(b, &QAbstractButton::clicked, this, &GameHud::confirm_requested);
            b->hide();
        }
    }

    // 撤销 takes 确认's place while no target is picked: the column has no
    // room for another row at 720 px, and the two are never needed at once.
    undo_ = new HudButton(label(HudCommand::UNDO), body);
    left_stack_->insertWidget(left_stack_->indexOf(action_buttons_[4]) + 1, undo_, 0, Qt::AlignHCenter);
    buttons_.emplace_back(HudCommand::UNDO, undo_);
    connect(undo_, &QAbstractButton::clicked, this, [this] { emit action_requested(HudCommand::UNDO); });
    undo_->hide();
    show_undo(tr("现在没有可撤销的行军"));

    left_stack_->addWidget(make_separator(body));
    left_stack_->addWidget(said(make_label(QString(), 18, TITLE_COLOR, body), QT_TR_NOOP("事件记录")));
    auto *log_panel = new FramedPanel(body, UITheme::border_style(INNER_TINT));
    log_panel_ = log_panel;
    log_panel->setObjectName(QStringLiteral("EventLogPanel"));
    auto *log_lay = new QVBoxLayout(log_panel);
    log_lay->setContentsMargins(4, 2, 4, 2);
    log_label_ = make_rich(log_panel);
    log_lay->addWidget(log_label_);
    left_stack_->addWidget(log_panel);
    left_stack_->addStretch(1);
}

void GameHud::build_right()
{
    right_ = new FramedPanel(this, UITheme::border_style(PANEL_TINT));
    QWidget *body = make_body(right_, &right_area_);
    right_area_->installEventFilter(this);
    auto *stack = new QVBoxLayout(body);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8); // the record keeps its eight lines beside a hand of four
    turn_label_ = make_label(QString(), 20, TITLE_COLOR, body);
    phase_label_ = make_label(QString(), 18, side_text(Faction::GOVERNMENT), body);
    stack->addWidget(turn_label_);
    stack->addWidget(phase_label_);
    stack->addWidget(make_separator(body));
    points_title_ = said(make_label(QString(), 18, TITLE_COLOR, body), QT_TR_NOOP("行动点"));
    stack->addWidget(points_title_);
    gov_ap_ = make_label(QString(), 20, side_text(Faction::GOVERNMENT), body);
    coup_ap_ = make_label(QString(), 20, side_text(Faction::COUP), body);
    stack->addWidget(gov_ap_);
    stack->addWidget(coup_ap_);
    standing_ = new StandingBar(body);
    standing_->hide(); // until the setting is on and the first estimate is in
    stack->addWidget(standing_);
    stack->addWidget(make_separator(body));

    hand_title_ = said(make_label(QString(), 16, TITLE_COLOR, body), QT_TR_NOOP("手牌 — 点击选择"));
    hand_title_->hide();
    stack->addWidget(hand_title_);
    hand_list_ = new QWidget(body);
    // Two cards a row leave the record its eight lines in the card phase.
    hand_grid_ = new QGridLayout(hand_list_);
    hand_grid_->setContentsMargins(0, 0, 0, 0);
    hand_grid_->setSpacing(8);
    hand_list_->hide();
    stack->addWidget(hand_list_);
    // The match record takes the rest of the height, the hand's too once it
    // is played; 保存, 设置 and 主菜单 sit at the bottom, so neither moves
    // them (the second click of a double-click on a card lands on the record).
    match_log_ = new MatchLogPanel(body);
    stack->addWidget(match_log_, 1);
    stack->addWidget(make_separator(body));

    // 提 示 above the three, in the action phase.
    hint_button_ = new HudButton(label(HudCommand::HINT), body);
    connect(hint_button_, &QAbstractButton::clicked, this, [this] { emit action_requested(HudCommand::HINT); });
    stack->addWidget(hint_button_, 0, Qt::AlignHCenter);
    buttons_.emplace_back(HudCommand::HINT, hint_button_);
    hint_button_->hide();
    auto *save = new HudButton(label(HudCommand::SAVE), body);
    auto *settings = new HudButton(label(HudCommand::SETTINGS), body);
    auto *menu = new HudButton(label(HudCommand::MENU), body);
    connect(save, &QAbstractButton::clicked, this, &GameHud::save_requested);
    connect(settings, &QAbstractButton::clicked, this, &GameHud::settings_requested);
    connect(menu, &QAbstractButton::clicked, this, &GameHud::menu_requested);
    stack->addWidget(save, 0, Qt::AlignHCenter);
    stack->addWidget(settings, 0, Qt::AlignHCenter);
    stack->addWidget(menu, 0, Qt::AlignHCenter);
    other_buttons_ = {save, settings, menu};
    buttons_.emplace_back(HudCommand::SAVE, save);
    buttons_.emplace_back(HudCommand::SETTINGS, settings);
    buttons_.emplace_back(HudCommand::MENU, menu);
}

HudButton *GameHud::button(HudCommand command) const
{
    for (const auto &[c, b] : buttons_)
        if (c == command) return b;
    return nullptr;
}

QString GameHud::label(HudCommand command)
{
    switch (command) {
    case HudCommand::PLAY_CARD: return tr("出牌");
    case HudCommand::MARCH: return tr("行军");
    case HudCommand::ATTACK: return tr("进攻");
    case HudCommand::INFLUENCE: return tr("施加影响");
    case HudCommand::CONFIRM: return tr("确认");
    case HudCommand::END_TURN: return tr("结束回合");
    case HudCommand::HINT: return tr("提示");
    case HudCommand::UNDO: return tr("撤销");
    case HudCommand::SAVE: return tr("保存");
    case HudCommand::SETTINGS: return tr("设置");
    case HudCommand::MENU: return tr("主菜单");
    }
    return {};
}

QString GameHud::key_hint(HudCommand command)
{
    switch (command) {
    case HudCommand::PLAY_CARD: return tr("在右侧手牌中点一张打出（数字键 1–4）");
    case HudCommand::CONFIRM: return tr("确认（Enter）");
    case HudCommand::HINT: return tr("提示（H）");
    case HudCommand::UNDO: return tr("撤销本回合最近一次行军（Ctrl+Z）");
    case HudCommand::SAVE: return tr("保存（Ctrl+S）");
    case HudCommand::SETTINGS: return tr("设置（Esc）；游戏说明（F1）");
    default: return QString();
    }
}

QString GameHud::phase_name(Phase p)
{
    switch (p) {
    case Phase::SETUP: return tr("部署阶段");
    case Phase::DRAW: return tr("出牌阶段");
    case Phase::REVEAL: return tr("揭示阶段");
    case Phase::ACTION: return tr("行动阶段");
    case Phase::EVENT: return tr("事件阶段");
    case Phase::GAME_OVER: return tr("游戏结束");
    }
    return QString();
}

void GameHud::apply_phase(Phase phase)
{
    // Order of action_buttons_: 出牌, 行军, 进攻, 施加影响, 确认, 结束回合.
    // The confirm button belongs to show_confirm_button alone.
    const bool draw = phase == Phase::DRAW;
    const bool action = phase == Phase::ACTION;
    action_phase_ = action;
    action_buttons_[0]->setVisible(draw);
    for (size_t i : {1u, 2u, 3u, 5u}) action_buttons_[i]->setVisible(action);
    // 提示 only in the action phase, where no hand takes the room; the
    // record gives it up and the buttons below stay put.
    if (hint_button_) hint_button_->setVisible(action);
    // 出牌 and 行军 take turns in the first slot; the slots below keep their
    // room while hidden. So the column is as tall in every phase, 结束回合
    // stays where it was (a double-click on 确认 never ends the turn) and the
    // panel's width never depends on the phase.
    for (size_t i : {1u, 2u, 3u, 4u, 5u}) {
        QSizePolicy keep = action_buttons_[i]->sizePolicy();
        keep.setRetainSizeWhenHidden(i != 1 || !draw);
        action_buttons_[i]->setSizePolicy(keep);
    }
    place_undo();
    layout_hud();
}

void GameHud::_update_display()
{
    if (!state_) return;
    const MatchState &st = *state_;
    turn_label_->setText(tr("回合 %1 / 9").arg(st.round));
    // Who is to act: the player picks a card in the duel, the winner of the
    // initiative opens the action phase, then whoever holds the turn.
    const Faction acting = st.phase == Phase::DRAW     ? st.player_faction
                           : st.phase == Phase::REVEAL ? st.turn_holder
                                                       : st.current_faction;
    const bool gov = acting == Faction::GOVERNMENT;
    phase_label_->setText(QStringLiteral("%1 · %2")
                              .arg(faction_display_name(gov ? Faction::GOVERNMENT : Faction::COUP),
                                   phase_name(st.phase)));
    set_text_color(phase_label_, side_text(gov ? Faction::GOVERNMENT : Faction::COUP));
    set_text_color(gov_ap_, side_text(Faction::GOVERNMENT));
    set_text_color(coup_ap_, side_text(Faction::COUP));
    gov_ap_->setText(tr("政府 AP: %1").arg(st.points(Faction::GOVERNMENT)));
    coup_ap_->setText(tr("政变 AP: %1").arg(st.points(Faction::COUP)));
    for (size_t i = 0; i < cards_.size(); ++i) describe_card(cards_[i], int(i));
    const bool standing = Settings::exists() && Settings::instance().standing() && !st.standing.empty();
    if (standing) standing_->set_coup_chance(st.standing.back()[1]);
    const bool standing_shown = !standing_->isHidden();
    standing_->setVisible(standing);
    wrap_readouts();
    // The bar's row is part of the right panel's height: whether it scrolls is decided anew.
    if (standing != standing_shown) layout_hud();
}

void GameHud::show_hand(const std::vector<int> &hand)
{
    for (CardButton *c : cards_) {
        hand_grid_->removeWidget(c);
        c->hide();
        c->deleteLater(); // may be the card whose press is still being handled
    }
    cards_.clear();
    const bool coup = state_ && state_->player_faction == Faction::COUP;
    const QColor color = UITheme::side_colors(coup ? Faction::COUP : Faction::GOVERNMENT).base;
    for (size_t i = 0; i < hand.size(); ++i) {
        auto *c = new CardButton(hand[i], color, hand_list_);
        hand_columns_ = compact_ ? 1 : 2;
        hand_grid_->addWidget(c, int(i) / hand_columns_, int(i) % hand_columns_);
        const int idx = int(i);
        connect(c, &QAbstractButton::clicked, this, [this, idx] { pick_card(idx); });
        describe_card(c, idx);
        c->show();
        cards_.push_back(c);
    }
    // Tab reaches the hand straight after 出牌, before the buttons below it.
    QWidget *before = action_buttons_[0];
    for (CardButton *c : cards_) {
        QWidget::setTabOrder(before, c);
        before = c;
    }
    fold_cards();
    hand_title_->show();
    hand_list_->show();
    layout_hud();
}

void GameHud::describe_card(CardButton *c, int index) const
{
    // Played in the card duel, by the number keys 1-4, until one is picked.
    const bool playable = state_ && state_->phase == Phase::DRAW && !state_->match_over() &&
                          std::none_of(cards_.begin(), cards_.end(), [](const CardButton *b) { return b->picked(); });
    c->describe(state_ ? state_->player_faction : Faction::GOVERNMENT, playable, index < 4 ? index + 1 : 0);
}

void GameHud::lay_out_cards()
{
    const int columns = compact_ ? 1 : 2;
    if (columns == hand_columns_) return;
    hand_columns_ = columns;
    for (CardButton *c : cards_) hand_grid_->removeWidget(c);
    for (size_t i = 0; i < cards_.size(); ++i) hand_grid_->addWidget(cards_[i], int(i) / columns, int(i) % columns);
}

void GameHud::pick_card(int index)
{
    for (size_t i = 0; i < cards_.size(); ++i) cards_[i]->mark(int(i) == index);
    // Once one is picked, none can be played: each says so.
    for (size_t i = 0; i < cards_.size(); ++i) describe_card(cards_[i], int(i));
    emit card_selected(index);
}

void GameHud::hide_hand()
{
    hand_title_->hide();
    hand_list_->hide();
    layout_hud();
}

void GameHud::show_confirm_button(bool visible)
{
    action_buttons_[4]->setVisible(visible);
    place_undo();
    layout_hud();
}

QString GameHud::character_text(const QString &name, const QString &title, const QString &desc, const QColor &color)
{
    return tr("[color=#%1]%2（%3）[/color]\n[color=#ffffff]%4[/color]").arg(hex6(color), name, title, desc);
}

GameHud::LongestTexts GameHud::longest_texts()
{
    const auto longest = [](const std::vector<CharacterCard> &cards) {
        const auto it = std::max_element(cards.begin(), cards.end(), [](const auto &a, const auto &b) {
            return a.title.size() + a.description.size() < b.title.size() + b.description.size();
        });
        return it == cards.end() ? QString() : character_text(it->name, it->title, it->description, Qt::white);
    };
    const EventCard *ev = nullptr;
    for (const auto *list : {&EventDatabase::get_coup_events(), &EventDatabase::get_government_events()})
        for (const EventCard &e : *list)
            if (!ev || e.name.size() + e.description.size() > ev->name.size() + ev->description.size()) ev = &e;
    // The longest place an event can name: two of the longest names.
    LogEntry landed;
    landed.kind = LogKind::EVENT;
    landed.places = {11, 1};
    landed.units = 3;
    const QString event = ev ? MatchTexts::event_log(MatchState::LAST_ROUND, ev->name, ev->description, false,
                                                     MatchTexts::event_outcome(landed))
                             : QString();
    return {longest(CharacterDatabase::get_government_characters()), longest(CharacterDatabase::get_coup_characters()),
            event};
}

void GameHud::show_characters(const QString &p_name, const QString &p_title, const QString &p_desc,
                              Faction p_faction, const QString &a_name, const QString &a_title,
                              const QString &a_desc)
{
    const QColor blue = UITheme::side_colors(Faction::GOVERNMENT).light;
    const QColor red = UITheme::side_colors(Faction::COUP).light;
    const bool gov = p_faction == Faction::GOVERNMENT;
    if (character_panel_) {
        left_stack_->removeWidget(character_panel_);
        character_panel_->hide();
        character_panel_->deleteLater();
    }
    auto *panel = new FramedPanel(left_body_, UITheme::border_style(INNER_TINT));
    auto *lay = new QVBoxLayout(panel);
    lay->setContentsMargins(4, 2, 4, 2);
    lay->setSpacing(6);
    p_label_ = make_rich(panel);
    a_label_ = make_rich(panel);
    p_label_->set_bbcode(character_text(p_name, p_title, p_desc, gov ? blue : red));
    a_label_->set_bbcode(character_text(a_name, a_title, a_desc, gov ? red : blue));
    lay->addWidget(p_label_);
    lay->addWidget(make_separator(panel));
    lay->addWidget(a_label_);
    left_stack_->insertWidget(1, panel);
    character_panel_ = panel;
    panel->show();
    layout_hud();
}

void GameHud::update_event_log(const QString &text)
{
    log_label_->set_bbcode(text);
    layout_hud();
}

void GameHud::show_message(const QString &text)
{
    message_ = text;
    dice_label->setTextFormat(Qt::PlainText);
    dice_label->setText(text);
    place_message();
    dice_label->show();
    dice_label->raise();
    Accessibility::announce(dice_label, text);
}

void GameHud::show_undo(const QString &refusal)
{
    show_refusal(HudCommand::UNDO, button(HudCommand::UNDO), refusal);
}

void GameHud::show_turn(const QString &refusal, const QString &hint_refusal)
{
    for (HudCommand c : {HudCommand::MARCH, HudCommand::ATTACK, HudCommand::INFLUENCE, HudCommand::END_TURN,
                         HudCommand::HINT})
        show_refusal(c, button(c), c == HudCommand::HINT ? hint_refusal : refusal);
}

void GameHud::show_refusal(HudCommand command, HudButton *b, const QString &why)
{
    QString &held = refusals_[command];
    if (held == why && b->isEnabled() == why.isEmpty()) return;
    held = why;
    b->setEnabled(why.isEmpty());
    set_tip(command, b);
}

void GameHud::set_tip(HudCommand command, HudButton *b)
{
    const auto at = refusals_.find(command);
    b->setToolTip(at != refusals_.end() && !at->second.isEmpty() ? at->second : key_hint(command));
}

void GameHud::place_undo()
{
    // One of 确认 and 撤销 fills the slot in the action phase; elsewhere the
    // hidden 确认 keeps it.
    undo_->setVisible(action_phase_ && action_buttons_[4]->isHidden());
    QSizePolicy keep = action_buttons_[4]->sizePolicy();
    keep.setRetainSizeWhenHidden(undo_->isHidden());
    action_buttons_[4]->setSizePolicy(keep);
}
