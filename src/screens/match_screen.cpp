#include "screens/match_screen.h"

#include <QLabel>
#include <QResizeEvent>

#include "core/game_settings.h"
#include "map/map_renderer.h"
#include "match/match_controller.h"
#include "match/match_history.h"
#include "match/save_games.h"
#include "sound/sfx.h"
#include "ui/framed_panel.h"
#include "ui/game_hud.h"
#include "ui/hud_buttons.h"
#include "ui/goal_panel.h"
#include "ui/match_log_panel.h"
#include "ui/preview_panel.h"
#include "ui/settings_panel.h"
#include "ui/ui_scale.h"

MatchScreen::MatchScreen(ScreenHost &host, std::optional<MatchState> resume, QWidget *parent)
    : QWidget(parent), host_(host), resume_(std::move(resume))
{
    // Below 1280 x 720 the HUD narrows and folds its long texts into drawers,
    // keeping the text at 1.0 down to 1024 x 600.
    UiScale::set_smallest_layout(this, QSize(UiScale::SMALLEST_WIDTH, UiScale::SMALLEST_HEIGHT));
    map_ = new MapRenderer(this);
    hud_ = new GameHud(this);
    hud_->setProperty("draw_order", HUD_DRAW_ORDER);
    map_->set_button_area(hud_);
    // Above the HUD, below every popup.
    preview_ = new PreviewPanel(this);
    preview_->setProperty("draw_order", HUD_DRAW_ORDER);
    controller_ = std::make_unique<MatchController>(*this, GameSettings::instance());
    // The views draw the controller's match, read only; refresh() says what changed.
    map_->set_state(&controller_->state());
    hud_->set_state(&controller_->state());

    MatchController *c = controller_.get();
    connect(map_, &MapRenderer::node_clicked, c, [this](int index) {
        controller_->pick_place(index);
        // The mouse and the keyboard share one selection: after a pick by
        // either, Enter confirms it rather than re-picking the keyboard's place.
        set_keyboard_node(-1);
        // A press the selection did not take leaves no ring behind.
        map_->selected_node = controller_->pending_from();
        map_->pending_target = controller_->pending_to();
        map_->update();
        keep_message_clear();
    });
    connect(hud_, &GameHud::card_selected, c, &MatchController::play_card);
    connect(hud_, &GameHud::action_requested, this, &MatchScreen::_on_command);
    connect(hud_, &GameHud::confirm_requested, c, &MatchController::confirm);
    connect(hud_, &GameHud::save_requested, c, &MatchController::ask_save);
    connect(hud_, &GameHud::menu_requested, this, &MatchScreen::_on_menu_pressed);
    connect(hud_, &GameHud::settings_requested, this, &MatchScreen::open_settings);
}

MatchScreen::~MatchScreen()
{
    // Left by any way (the menu, 再来一局, closing the window): the record
    // counts the match once, finished or not.
    if (started_) MatchHistory::record(controller_->state());
    // The controller goes first: its waits are abandoned and nothing it does
    // can reach the widgets being torn down.
    controller_.reset();
}

void MatchScreen::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!started_) start_match();
}

void MatchScreen::start_match()
{
    started_ = true;
    map_->setGeometry(rect());
    hud_->setGeometry(rect());
    place_preview();
    controller_->autosave_each_round = true;
    if (resume_) controller_->resume(*std::exchange(resume_, std::nullopt));
    else controller_->start();
}

void MatchScreen::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // The map fits itself to the new size; the HUD lays itself out anew.
    map_->setGeometry(rect());
    hud_->setGeometry(rect());
    place_preview();
    keep_message_clear();
}

void MatchScreen::show_message(const QString &text) { hud_->show_message(text); }
void MatchScreen::hide_message() { hud_->dice_label->hide(); }

void MatchScreen::mark_refused(int index)
{
    if (map_->refused_node == index) return;
    map_->refused_node = index;
    map_->update();
}

void MatchScreen::show_command(int action_type)
{
    const auto command = [](int type) {
        switch (type) {
        case Action::MARCH: return HudCommand::MARCH;
        case Action::ATTACK: return HudCommand::ATTACK;
        case Action::INFLUENCE: return HudCommand::INFLUENCE;
        default: return HudCommand::PLAY_CARD;
        }
    };
    for (HudCommand c : {HudCommand::MARCH, HudCommand::ATTACK, HudCommand::INFLUENCE})
        hud_->button(c)->set_latched(c == command(action_type));
}
QString MatchScreen::message_text() const { return hud_->dice_label->text(); }
bool MatchScreen::message_visible() const { return !hud_->dice_label->isHidden(); }
void MatchScreen::show_hand(const std::vector<int> &hand) { hud_->show_hand(hand); }
void MatchScreen::hide_hand() { hud_->hide_hand(); }
void MatchScreen::show_confirm_button(bool visible) { hud_->show_confirm_button(visible); }

void MatchScreen::show_characters(const QString &p_name, const QString &p_title, const QString &p_desc,
                                  Faction p_faction, const QString &a_name, const QString &a_title,
                                  const QString &a_desc)
{
    hud_->show_characters(p_name, p_title, p_desc, p_faction, a_name, a_title, a_desc);
}

void MatchScreen::update_event_log(const QString &bbcode) { hud_->update_event_log(bbcode); }
void MatchScreen::refresh(const ViewUpdate &what)
{
    const MatchState &st = controller_->state();
    for (int index : what.locations) map_->location_changed(index);
    if (!what.locations.empty()) hud_->goal_panel()->refresh();
    if (what.panels) {
        // A new phase sets the HUD's buttons, and redraws the panels with them.
        if (st.phase != shown_phase_) {
            shown_phase_ = st.phase;
            hud_->on_phase_changed(st.phase);
        } else {
            hud_->_update_display();
        }
    }
    if (what.log) hud_->match_log()->set_entries(st.log);
    // Whether 撤销 can act hangs on the turn, the step and the marches made.
    hud_->show_undo(controller_->undo_refusal());
}
// A new set of choices starts the keyboard's pointer afresh.
void MatchScreen::clear_highlights()
{
    set_keyboard_node(-1);
    map_->clear_highlights();
    keep_message_clear();
}

void MatchScreen::set_reachable(const std::vector<int> &nodes)
{
    set_keyboard_node(-1);
    map_->reachable_label = reachable_words();
    map_->set_reachable(nodes);
    keep_message_clear();
}

QString MatchScreen::reachable_words() const
{
    // What a screen reader says of a marked place: the command it may take.
    const MatchState &st = controller_->state();
    if (st.step == MatchStep::CHOOSING_ORIGIN) return QStringLiteral("可作为出发地");
    switch (controller_->pending_action()) {
    case Action::MARCH: return QStringLiteral("可行军");
    case Action::ATTACK: return QStringLiteral("可进攻");
    case Action::INFLUENCE: return QStringLiteral("可施加影响");
    default: return QStringLiteral("可选择");
    }
}

void MatchScreen::set_pending_target(int index)
{
    map_->set_pending_target(index);
    keep_message_clear();
}

void MatchScreen::mark_move(int from, int to, Faction side)
{
    map_->set_move_mark(from, to, side);
    keep_message_clear();
}

void MatchScreen::keep_message_clear()
{
    std::vector<int> marked = map_->reachable_nodes;
    for (int i : {map_->pending_target, map_->selected_node, map_->move_mark_from(), map_->move_mark_to()})
        if (i >= 0) marked.push_back(i);
    std::vector<QPointF> points;
    const auto &pos = map_->node_positions();
    for (int i : marked)
        if (i >= 0 && size_t(i) < pos.size())
            points.push_back(hud_->mapFrom(this, map_->mapTo(this, pos[size_t(i)].toPoint())));
    // A ring reaches NODE_RADIUS + 12 at the interface scale, the name hangs below.
    hud_->keep_message_clear(points, (MapRenderer::NODE_RADIUS + 12) * UiScale::factor_of(map_));
}

void MatchScreen::show_preview(const QString &bbcode)
{
    preview_->set_text(bbcode);
    place_preview();
}

void MatchScreen::place_preview()
{
    if (!preview_->isVisible()) return;
    const int left = hud_->left_panel()->geometry().right() + 1;
    const int right = hud_->right_panel()->geometry().left();
    std::vector<QPointF> keep;
    const auto &pos = map_->node_positions();
    const auto add = [&](int i) {
        if (i >= 0 && size_t(i) < pos.size()) keep.push_back(pos[size_t(i)]);
    };
    add(controller_->pending_from());
    add(controller_->pending_to());
    for (int n : controller_->selection_candidates()) add(n);
    // The goal panel keeps its place at the bottom: the preview goes above it.
    const QWidget *goal = hud_->goal_panel();
    const int bottom = goal->isVisible() ? goal->geometry().top() : height();
    preview_->place(QRect(left, 0, std::max(0, right - left), bottom), keep, pos);
}

void MatchScreen::play_sound(SoundCue cue)
{
    if (SFX::exists()) SFX::instance().play(cue);
}

SettingsPanel *MatchScreen::open_settings()
{
    // One panel at a time: a second request (the button, then Esc) finds the open one.
    if (!settings_) settings_ = new SettingsPanel(this);
    return settings_;
}

SettingsPanel *MatchScreen::settings_panel() const { return settings_; }

void MatchScreen::return_to_menu()
{
    if (leaving_) return; // the switch is already on its way
    leaving_ = true;
    host_.switch_to(ScreenId::Title);
}

void MatchScreen::start_new_match()
{
    // A fresh match screen: everything of this one goes with it.
    if (leaving_) return;
    leaving_ = true;
    host_.switch_to(ScreenId::Match);
}
