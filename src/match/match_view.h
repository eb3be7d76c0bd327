#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "core/combat_types.h"
#include "core/faction.h"
#include "core/match_log.h"
#include "match/sound_cue.h"

// Who attacked, from where, where to: the head of the combat popup. No
// origin (-1): not said.
struct CombatSides {
    Faction attacker = Faction::NEUTRAL;
    int from = -1;
    int to = -1;
    bool operator==(const CombatSides &) const = default;
};

// One line of the radio station's roll: the intro (no die yet), a die, or
// the deciding die with its result.
struct RadioRollLine {
    int die = 0; // 0: the intro
    bool decided = false;
    bool coup_wins = false;
    bool operator==(const RadioRollLine &) const = default;
};

// What one settled fight shows on the combat popup.
struct CombatReport {
    int atk_dice = 0;
    int def_dice = 0;
    int diff = 0;
    Tier tier = Tier::A; // after the attack boost
    int shift = 0;       // after the dice bonus
    CombatResult result = CombatResult::DEFEAT; // a fought one: 完胜 .. 失败
    int atk_u = 0;
    int def_u = 0;  // defender strength, bonus included
    CombatSides sides; // "政变方 皮亚港 → 国民公园"
    int units_in = -1; // units the computer's total victory moved in; -1 while the player chooses
    bool operator==(const CombatReport &) const = default;
};

// One side's match, counted from the match record.
struct SideReport {
    int marches = 0;
    int attacks = 0;     // refused ones (too weak) included: they cost their points too
    int attacks_won = 0; // the place taken, or the defender thrown back
    int influences = 0;
    int influences_won = 0;
    int fights = 0;       // attacks that came to the dice
    int own_dice = 0;     // the sum of the side's dice in those fights
    int defender_dice = 0; // ... and of the defenders' dice against them
    int actions() const { return marches + attacks + influences; }
    bool operator==(const SideReport &) const = default;
};

// The settlement screen's content.
// The texts are made from the figures beside them (MatchEnd::say), again
// after a change of language.
struct SettlementInfo {
    bool coup_wins = false;
    std::vector<int> held_sets;        // the coup's victory sets held at the end, by index; none: the die's win
    int radio_die = 0;                 // the radio station's deciding die; 0: none was cast
    std::array<int, 2> places_held{}; // locations held at the end, by side slot (militia's not the government's)
    QString result_text; // "政变方胜利！" / "政府方胜利！成功守住政权"
    QString detail_text; // "达成条件: ..." / "政变方未达成任何胜利条件"
    QString counts_text; // "政府方: %d 区域  政变方: %d 区域"
    int hints_used = 0;  // the player's 提示 in this match
    QString hints_text;  // "使用提示: %d 次"
    // The report: the player's own result, the locations each side held
    // after every round (by side slot: government, coup) and what each did.
    Faction player_faction = Faction::GOVERNMENT;
    QString player_result; // "你赢了！" / "你输了"
    std::vector<std::optional<std::array<int, 2>>> holdings; // none: a round without figures
    std::vector<std::array<int, 2>> standing; // 局势 after each action: round, the coup's chance in thousandths
    std::array<SideReport, 2> sides{};
    bool player_won() const { return coup_wins == (player_faction == Faction::COUP); }
    bool operator==(const SettlementInfo &) const = default;
};

// What changed in the match since the view last drew it. The view reads the
// match itself (a const reference it was given); this says what to redraw.
struct ViewUpdate {
    std::vector<int> locations; // places written, each once, in the order written
    bool panels = false;        // round, phase, turn holder or points
    bool log = false;           // the match record: a line added or amended, or a new match
    bool any() const { return !locations.empty() || panels || log; }
    void location(int index)
    {
        for (int i : locations)
            if (i == index) return;
        locations.push_back(index);
    }
};

// Every effect the match controller has on the screen goes through this
// interface, the one route from the match to the map, the HUD, the log and
// the sound. The match screen implements it with the map view, the HUD and the
// overlays; tests use a recording view, headless runs a null view.
//
// Overlays that continue the match call back into the controller:
//   unit selection "确认"      -> MatchController::choose_units(n)
//   slot panel slot button     -> MatchController::save_to(slot)
//   settlement "返回主菜单"    -> MatchController::settlement_return()
//   settlement "再来一局"      -> MatchController::play_again()
// The event and combat popups stay until the player closes them, and the match
// waits for that (popup_open); the view then calls
// MatchController::popup_closed(). The toast closes itself.
class MatchView {
public:
    virtual ~MatchView() = default;

    // HUD message line (dice_label).
    virtual void show_message(const QString &text) = 0;
    virtual void hide_message() = 0;
    virtual QString message_text() const = 0;
    virtual bool message_visible() const = 0;

    // HUD.
    virtual void show_hand(const std::vector<int> &hand) = 0;
    virtual void hide_hand() = 0;
    virtual void show_confirm_button(bool visible) = 0;
    virtual void show_characters(const QString &p_name, const QString &p_title, const QString &p_desc,
                                 Faction p_faction, const QString &a_name, const QString &a_title,
                                 const QString &a_desc) = 0;
    virtual void update_event_log(const QString &bbcode) = 0;
    // The match changed: once for each step of the match (an input handled, a
    // wait run out), with all it changed; the view redraws each panel once.
    virtual void refresh(const ViewUpdate &what) = 0;

    // Map view highlights. The controller keeps the reachable list itself.
    virtual void clear_highlights() = 0;
    virtual void set_reachable(const std::vector<int> &nodes) = 0;
    virtual void set_pending_target(int index) = 0;
    // A place the player's last click could not take, marked until the next
    // click or command; -1 clears it.
    virtual void mark_refused(int index) { (void)index; }
    // The command whose choice is under way (its button looks pressed);
    // nothing (-1) once it has ended.
    virtual void show_command(int action_type) { (void)action_type; }
    // The computer's move on the map: origin and target; -1, -1 clears it.
    virtual void mark_move(int from, int to, Faction side) { (void)from, (void)to, (void)side; }
    // What the chosen action would do, before 确认 (BBCode-style); "" hides it.
    virtual void show_preview(const QString &bbcode) { (void)bbcode; }
    // Whether the view shows that preview at all; one that does not spares the
    // controller working out the attack's odds for it.
    virtual bool shows_preview() const { return true; }
    // Whether the player has 局势 shown (the estimate of the chances after
    // every action); only then is it worked out.
    virtual bool shows_standing() const { return false; }

    // Overlays.
    // The round's event, from its line of the record (its round, card and the
    // places it picked), in the colour of the side whose card it is.
    virtual void show_event_popup(const LogEntry &line, bool coup_card) = 0;
    virtual void show_combat_popup(const CombatReport &report) = 0;
    // Whether an event or combat popup is open: the match goes on only once
    // the player has closed them all. Views without popups never hold it up.
    virtual bool popup_open() const { return false; }
    // Closes every event and combat popup (a driver playing for the player).
    virtual void close_popups() {}
    virtual void show_unit_select(int atk_idx, int def_idx, int total, Faction atk_faction) = 0;
    virtual void close_unit_select() = 0;
    // The radio-station roll: one large line, replaced step by step.
    virtual void show_dice_roll(const RadioRollLine &line, const QColor &color) = 0;
    virtual void hide_dice_roll() = 0;
    virtual void show_settlement(const SettlementInfo &info) = 0;
    // The save offered offered, each labelled from its file as it is now.
    virtual void show_slot_panel(const std::vector<int> &offered) = 0;
    virtual void close_slot_panel() = 0;
    // A notice; `held` stays until the player closes it (a failure to read).
    virtual void show_toast(const QString &text, bool held) = 0;

    virtual void play_sound(SoundCue cue) = 0;

    // Leave the match for the title screen.
    virtual void return_to_menu() = 0;
    // Leave it for a new match from the setup record as it stands.
    virtual void start_new_match() {}
};
