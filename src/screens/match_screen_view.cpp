// The match screen as the controller's view: each call goes to the part of
// the screen whose job it is.
#include "core/settings.h"
#include "match/match_controller.h"
#include "match/match_history.h"
#include "screens/match_display.h"
#include "screens/match_overlays.h"
#include "screens/match_screen.h"
#include "sound/sfx.h"

// The calls here use display_ and overlays_ without a null check. The constructor makes the
// controller before either of them, so the controller must not call its view until construction is
// done; the match itself starts only at the first showEvent().
void MatchScreen::show_message(const QString &text) { display_->show_message(text); }
void MatchScreen::hide_message() { display_->hide_message(); }
QString MatchScreen::message_text() const { return display_->message_text(); }
bool MatchScreen::message_visible() const { return display_->message_visible(); }
void MatchScreen::show_hand(const std::vector<int> &hand) { display_->show_hand(hand); }
void MatchScreen::hide_hand() { display_->hide_hand(); }
void MatchScreen::show_confirm_button(bool visible) { display_->show_confirm_button(visible); }

void MatchScreen::show_characters(const QString &p_name, const QString &p_title, const QString &p_desc,
                                  Faction p_faction, const QString &a_name, const QString &a_title,
                                  const QString &a_desc)
{
    display_->show_characters(p_name, p_title, p_desc, p_faction, a_name, a_title, a_desc);
}

void MatchScreen::update_event_log(const QString &bbcode) { display_->update_event_log(bbcode); }
// The signal goes out after the display has been updated, so a directly connected listener finds
// the map and the HUD already showing the new state.
void MatchScreen::refresh(const ViewUpdate &what)
{
    display_->refresh(what);
    emit refreshed();
}
void MatchScreen::show_command(int action_type) { display_->show_command(action_type); }
void MatchScreen::show_preview(const QString &bbcode) { display_->show_preview(bbcode); }
void MatchScreen::clear_highlights() { display_->clear_highlights(); }
void MatchScreen::set_reachable(const std::vector<int> &nodes) { display_->set_reachable(nodes); }
void MatchScreen::set_pending_target(int index) { display_->set_pending_target(index); }
void MatchScreen::mark_refused(int index) { display_->mark_refused(index); }
void MatchScreen::mark_move(int from, int to, Faction side) { display_->mark_move(from, to, side); }

// The log entry is passed on whole, not as text, so the popup can word it again in another
// language.
void MatchScreen::show_event_popup(const LogEntry &line, bool coup_card) { overlays_->show_event_popup(line, coup_card); }

void MatchScreen::show_combat_popup(const CombatReport &report) { overlays_->show_combat_popup(report); }
// Asked of the overlays each time; the screen keeps no flag of its own that could fall out of
// step.
bool MatchScreen::popup_open() const { return overlays_->popup_open(); }
// 局势 is the player's choice in the settings (辅助显示).
bool MatchScreen::shows_standing() const { return Settings::exists() && Settings::instance().standing(); }
void MatchScreen::close_popups() { overlays_->close_popups(); }

void MatchScreen::show_unit_select(int atk_idx, int def_idx, int total, Faction atk_faction)
{
    // The interface supplies the attacker's side, but the unit choice is built from the two
    // locations and the total alone.
    Q_UNUSED(atk_faction);
    overlays_->show_unit_select(atk_idx, def_idx, total);
}

void MatchScreen::close_unit_select() { overlays_->close_unit_select(); }
void MatchScreen::show_dice_roll(const RadioRollLine &line, const QColor &color) { overlays_->show_dice_roll(line, color); }
void MatchScreen::hide_dice_roll() { overlays_->hide_dice_roll(); }

void MatchScreen::show_settlement(const SettlementInfo &info)
{
    // The match is over: it enters the record now (leaving finds it there).
    MatchHistory::record(controller_->state());
    // Shown after the record call. The destructor calls MatchHistory::record() again when the
    // screen goes, so counting a match once depends on record() accepting the same match twice.
    overlays_->show_settlement(info);
}

// Takes slot numbers, not labels; MatchOverlays derives each label from its number.
void MatchScreen::show_slot_panel(const std::vector<int> &offered) { overlays_->show_slot_panel(offered); }
void MatchScreen::close_slot_panel() { overlays_->close_slot_panel(); }
void MatchScreen::show_toast(const QString &text, bool held) { overlays_->show_toast(text, held); }

void MatchScreen::play_sound(SoundCue cue)
{
    // With no sound object the cue is dropped and the match goes on silently.
    if (SFX::exists()) SFX::instance().play(cue);
}
