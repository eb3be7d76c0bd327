/*
 * Passes the match's state on to the map, the HUD and the preview, reading the match only through
 * a const reference. Calls that change the map's marks end by having the layout recompute which
 * places the HUD must keep clear of, and new message or preview text makes it place the preview
 * again. The keyboard's pointer is held here and mirrored on the map as the focused node; a new
 * set of choices resets it to -1.
 */
#include "screens/match_display.h"

#include <QCoreApplication>

#include <QLabel>

#include "map/map_renderer.h"
#include "match/hud_command.h"
#include "match/match_controller.h"
#include "screens/match_layout.h"
#include "ui/game_hud.h"
#include "ui/goal_panel.h"
#include "ui/hud_buttons.h"
#include "ui/match_log_panel.h"
#include "ui/preview_panel.h"
#include "ui/accessible_widgets.h"
#include "ui/rich_label.h"
#include "core/map_data.h"

// Keeps references only, so all five objects must outlive this one.
MatchDisplay::MatchDisplay(MapRenderer &map, GameHud &hud, PreviewPanel &preview, const MatchController &match,
                           MatchLayout &layout)
    : map_(map), hud_(hud), preview_(preview), match_(match), layout_(layout)
{
}

void MatchDisplay::show_message(const QString &text)
{
    hud_.show_message(text);
    layout_.place_preview(); // clear of the line where it now stands
}
void MatchDisplay::hide_message() { hud_.dice_label->hide(); }
QString MatchDisplay::message_text() const { return hud_.message(); }
bool MatchDisplay::message_visible() const { return !hud_.dice_label->isHidden(); }
void MatchDisplay::show_hand(const std::vector<int> &hand) { hud_.show_hand(hand); }
void MatchDisplay::hide_hand() { hud_.hide_hand(); }
void MatchDisplay::show_confirm_button(bool visible) { hud_.show_confirm_button(visible); }

void MatchDisplay::show_characters(const QString &p_name, const QString &p_title, const QString &p_desc,
                                   Faction p_faction, const QString &a_name, const QString &a_title,
                                   const QString &a_desc)
{
    hud_.show_characters(p_name, p_title, p_desc, p_faction, a_name, a_title, a_desc);
}

void MatchDisplay::update_event_log(const QString &bbcode) { hud_.update_event_log(bbcode); }

// The flags in `what` choose which parts are redrawn, but the undo, turn and hint refusals are
// read again on every call, even when no flag is set.
void MatchDisplay::refresh(const ViewUpdate &what)
{
    const MatchState &st = match_.state();
    for (int index : what.locations) map_.location_changed(index);
    if (!what.locations.empty()) hud_.goal_panel()->refresh();
    if (what.panels) {
        // A new phase sets the HUD's buttons, and redraws the panels with them.
        if (st.phase != shown_phase_) {
            shown_phase_ = st.phase;
            hud_.on_phase_changed(st.phase);
        } else {
            hud_._update_display();
        }
    }
    if (what.log) hud_.match_log()->set_entries(st.log);
    // Whether 撤销 can act hangs on the turn, the step and the marches made.
    hud_.show_undo(match_.undo_refusal());
    // The turn's commands act only in the player's own turn.
    hud_.show_turn(match_.turn_refusal(), match_.hint_refusal());
}

void MatchDisplay::show_command(int action_type)
{
    // Any type other than the three map commands becomes PLAY_CARD, which the loop below never
    // compares with, so such a type releases all three buttons.
    const auto command = [](int type) {
        switch (type) {
        case Action::MARCH: return HudCommand::MARCH;
        case Action::ATTACK: return HudCommand::ATTACK;
        case Action::INFLUENCE: return HudCommand::INFLUENCE;
        default: return HudCommand::PLAY_CARD;
        }
    };
    for (HudCommand c : {HudCommand::MARCH, HudCommand::ATTACK, HudCommand::INFLUENCE})
        hud_.button(c)->set_latched(c == command(action_type));
    // While no origin is picked, the places it may start from are marked and
    // named for a reader, whether the pointer or the keys choose.
    const bool choosing = match_.state().step == MatchStep::CHOOSING_ORIGIN && command(action_type) != HudCommand::PLAY_CARD;
    // An empty list is handed to the map as well, so the origins of an earlier command do not stay
    // marked once one is picked or the command changes. Only the announcement is skipped for it.
    const std::vector<int> origins = choosing ? match_.selection_candidates() : std::vector<int>{};
    map_.set_origins(origins);
    if (origins.empty()) return;
    QStringList names;
    for (int i : origins) names << MapData::get_location_name(i);
    Announcer::of(map_.window())
        ->say(QCoreApplication::translate("MatchScreen", "可作为出发地：%1")
                  .arg(names.join(QCoreApplication::translate("MatchScreen", "、"))));
}

void MatchDisplay::show_preview(const QString &bbcode)
{
    // The text goes in before the placing, because place_preview tries shorter levels of detail
    // until one fits, and that depends on the words. It does nothing while the preview is hidden.
    preview_.set_text(bbcode);
    layout_.place_preview();
    // Heard as well as seen: what the command picked would do (an attack's odds).
    const QString plain = RichLabel::strip_tags(bbcode).simplified();
    if (!plain.isEmpty()) Accessibility::announce(&preview_, plain);
}

// A new set of choices starts the keyboard's pointer afresh.
void MatchDisplay::clear_highlights()
{
    // With the pointer at -1, the next forward step in MatchKeys lands on the first choice and a
    // backward step on the last.
    point_at(-1);
    map_.clear_highlights();
    layout_.keep_message_clear();
}

void MatchDisplay::set_reachable(const std::vector<int> &nodes)
{
    point_at(-1);
    // Set before the nodes, so the words already match the new choices when the map receives them.
    map_.reachable_label = reachable_words();
    map_.set_reachable(nodes);
    layout_.keep_message_clear();
}

QString MatchDisplay::reachable_words() const
{
    // The command the place may take.
    const MatchState &st = match_.state();
    // The step is tested before the action: a march still choosing its origin reads 可作为出发地, and
    // only afterwards do its targets read 可行军.
    if (st.step == MatchStep::CHOOSING_ORIGIN) return QCoreApplication::translate("MatchScreen", "可作为出发地");
    switch (match_.pending_action()) {
    case Action::MARCH: return QCoreApplication::translate("MatchScreen", "可行军");
    case Action::ATTACK: return QCoreApplication::translate("MatchScreen", "可进攻");
    case Action::INFLUENCE: return QCoreApplication::translate("MatchScreen", "可施加影响");
    default: return QCoreApplication::translate("MatchScreen", "可选择");
    }
}

void MatchDisplay::set_pending_target(int index)
{
    map_.set_pending_target(index);
    layout_.keep_message_clear();
}

void MatchDisplay::mark_refused(int index)
{
    // The same place refused again needs no repaint.
    if (map_.refused_node == index) return;
    map_.refused_node = index;
    map_.update();
}

void MatchDisplay::mark_move(int from, int to, Faction side)
{
    map_.set_move_mark(from, to, side);
    layout_.keep_message_clear();
}

void MatchDisplay::show_selection()
{
    // These are plain fields written directly, so the repaint has to be requested here. Both
    // values come from the match, not from the place pressed.
    map_.selected_node = match_.pending_from();
    map_.pending_target = match_.pending_to();
    map_.update();
    layout_.keep_message_clear();
}

void MatchDisplay::point_at(int index)
{
    // Both copies must change together: MatchKeys looks up pointer_ among the choices to find the
    // next one, while the map is told which node has the focus. Setting pointer_ alone would leave
    // the two showing different places.
    pointer_ = index;
    map_.set_focused_node(index);
}
