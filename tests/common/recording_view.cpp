/*
 * Stands in for the match screen in tests by writing down what is asked of it. The view calls pass
 * through record(), which stamps each with the virtual time, and many also update plain fields
 * that mirror what a screen would show at that moment. A test can therefore check the history,
 * through count(), last() and the typed lists, or the present state, through fields such as
 * hand_shown. The two are separate: clear() empties histories and leaves the present state alone.
 */
#include "recording_view.h"

#include "core/pacing.h"
#include "match/match_texts.h"
#include "match/save_games.h"
#include "sound/sfx.h"

namespace {
// Wraps each number in a QVariant, so that a whole list can be stored as one recorded argument.
QVariantList ints(const std::vector<int> &v)
{
    QVariantList out;
    for (int x : v) out << x;
    return out;
}
}

void RecordingView::record(const QString &name, QVariantList args)
{
    calls.push_back({name, std::move(args), Pacing::now()});
}

int RecordingView::count(const QString &name) const
{
    int n = 0;
    for (const Call &c : calls) n += c.name == name ? 1 : 0;
    return n;
}

// Searches from the newest call backwards and gives null when there is none. The pointer leads
// into `calls`, so use it before clear() or a further recorded call.
const RecordingView::Call *RecordingView::last(const QString &name) const
{
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

QStringList RecordingView::message_texts() const
{
    QStringList out;
    for (const TimedText &m : messages) out << m.text;
    return out;
}

bool RecordingView::saw_message(const QString &text) const { return message_texts().contains(text); }

// Meant for use in mid-match: the shown message, the hand, open panels, highlights and the popup
// count stay as they are, and so do the menu_returns and new_matches counters.
void RecordingView::clear()
{
    calls.clear();
    messages.clear();
    combats.clear();
    dice_lines.clear();
    settlements.clear();
    toasts.clear();
    held_toasts.clear();
    event_logs.clear();
    sounds.clear();
}

void RecordingView::show_message(const QString &text)
{
    record("show_message", {text});
    message = text;
    message_shown = true;
    messages.push_back({text, Pacing::now()});
}

void RecordingView::hide_message()
{
    record("hide_message");
    // The text stays in `message`, so a test has to look at the flag to know whether it is still
    // on show.
    message_shown = false;
}

void RecordingView::show_hand(const std::vector<int> &h)
{
    record("show_hand", {ints(h)});
    hand = h;
    hand_shown = true;
}

void RecordingView::hide_hand()
{
    record("hide_hand");
    // `hand` keeps the cards last shown; only the flag changes.
    hand_shown = false;
}

void RecordingView::show_confirm_button(bool visible)
{
    record("show_confirm_button", {visible});
    confirm_shown = visible;
}

void RecordingView::show_characters(const QString &p_name, const QString &p_title, const QString &p_desc,
                                    Faction p_faction, const QString &a_name, const QString &a_title,
                                    const QString &a_desc)
{
    record("show_characters", {p_name, p_title, p_desc, faction_value(p_faction), a_name, a_title, a_desc});
}

void RecordingView::update_event_log(const QString &bbcode)
{
    record("update_event_log", {bbcode});
    event_log = bbcode;
    event_logs << bbcode;
}

void RecordingView::refresh(const ViewUpdate &what)
{
    QVariantList places;
    for (int i : what.locations) places << i;
    record("refresh", {places, what.panels, what.log});
}

void RecordingView::clear_highlights()
{
    record("clear_highlights");
    reachable.clear();
    // -1 stands for no target.
    pending_target = -1;
}

void RecordingView::set_reachable(const std::vector<int> &nodes)
{
    record("set_reachable", {ints(nodes)});
    reachable = nodes;
    // A new set of places drops the earlier target, so a target is kept only if set_pending_target
    // comes after this call.
    pending_target = -1;
}

void RecordingView::set_pending_target(int index)
{
    record("set_pending_target", {index});
    pending_target = index;
}

void RecordingView::show_event_popup(const LogEntry &line, bool coup_card)
{
    // As the popup says it.
    record("show_event_popup",
           {line.round, MatchTexts::event_popup_name(line), MatchTexts::event_popup_text(line), coup_card});
    // Popups are counted as open only when the test asked for them to be held; otherwise the call
    // is recorded and nothing stays open.
    if (holds_popups) ++open_popups;
}

void RecordingView::close_popups()
{
    record("close_popups");
    // Closes all of them at once, however many were counted.
    open_popups = 0;
}

void RecordingView::mark_move(int from, int to, Faction side)
{
    record("mark_move", {from, to, faction_value(side)});
    // Holds the latest move only, and clear_highlights() does not reset it; earlier moves are
    // found in `calls`.
    move_mark = {from, to};
}

void RecordingView::show_combat_popup(const CombatReport &report)
{
    // The enums are stored as ints, so a test compares them with int values. The report itself
    // goes into `combats`.
    record("show_combat_popup", {report.atk_dice, report.def_dice, report.diff, int(report.tier), report.shift,
                                 int(report.result), report.atk_u, report.def_u});
    combats.push_back(report);
    if (holds_popups) ++open_popups;
}

void RecordingView::show_unit_select(int atk_idx, int def_idx, int total, Faction atk_faction)
{
    record("show_unit_select", {atk_idx, def_idx, total, faction_value(atk_faction)});
    unit_select_open = true;
}

void RecordingView::close_unit_select()
{
    record("close_unit_select");
    unit_select_open = false;
}

void RecordingView::show_dice_roll(const RadioRollLine &roll, const QColor &color)
{
    // Records the finished wording, so tests check the line as text and not the roll's separate
    // values.
    const QString line = MatchTexts::radio_roll_line(roll);
    record("show_dice_roll", {line, color});
    dice_roll_open = true;
    dice_lines.push_back({line, color, Pacing::now()});
}

void RecordingView::hide_dice_roll()
{
    record("hide_dice_roll");
    dice_roll_open = false;
}

void RecordingView::show_settlement(const SettlementInfo &info)
{
    record("show_settlement", {info.coup_wins, info.result_text, info.detail_text, info.counts_text});
    settlements.push_back(info);
}

void RecordingView::show_slot_panel(const std::vector<int> &offered)
{
    QStringList labels;
    // Slots are turned into their labels, in the order offered; an empty offer still opens the
    // panel, with no labels.
    for (int slot : offered) labels << SaveGames::slot_label(slot);
    record("show_slot_panel", {labels});
    slot_labels = labels;
    slot_panel_open = true;
}

void RecordingView::close_slot_panel()
{
    record("close_slot_panel");
    slot_panel_open = false;
}

void RecordingView::show_preview(const QString &bbcode)
{
    record("show_preview", {bbcode});
    preview = bbcode;
}

void RecordingView::show_toast(const QString &text, bool held)
{
    record("show_toast", {text, held});
    toasts << text;
    // Grows in step with `toasts`: the same index in both lists means the same toast.
    held_toasts << held;
}

void RecordingView::play_sound(SoundCue cue)
{
    record("play_sound", {int(cue)});
    sounds.push_back(cue);
    // Passes the cue on, so that a RecordingSound in the same test hears it. Without the services
    // the cue is only recorded.
    if (SFX::exists()) SFX::instance().play(cue);
}

void RecordingView::return_to_menu()
{
    record("return_to_menu");
    ++menu_returns;
}

void RecordingView::start_new_match()
{
    record("start_new_match");
    // Only counts the request; no match is started here.
    ++new_matches;
}
