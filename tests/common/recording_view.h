#pragma once

#include <QVariantList>
#include <optional>

#include "core/settings.h"
#include "match/match_view.h"

// A match view that records every call in order, with its arguments and the
// virtual time it came at, and keeps what the screen would show now.
class RecordingView : public MatchView {
public:
    struct Call {
        QString name;
        QVariantList args;
        double at = 0.0; // Pacing::now() when the call came
    };
    struct DiceLine {
        QString text;
        QColor color;
        double at = 0.0;
    };
    struct TimedText {
        QString text;
        double at = 0.0;
    };

    std::vector<Call> calls;

    // What is on screen now.
    QString message;
    bool message_shown = false;
    std::vector<int> hand;
    bool hand_shown = false;
    bool confirm_shown = false;
    std::vector<int> reachable;
    int pending_target = -1;
    QString preview; // "" when none is shown
    QString event_log;
    bool unit_select_open = false;
    bool dice_roll_open = false;
    bool slot_panel_open = false;
    int menu_returns = 0;
    // With holds_popups, event and combat popups stay open (and the match
    // waits) until close_popups(); without, they are gone as soon as shown.
    bool holds_popups = false;
    int open_popups = 0;
    std::pair<int, int> move_mark{-1, -1}; // the computer's move marked on the map
    int new_matches = 0;

    // Everything shown so far, in order.
    std::vector<TimedText> messages;
    std::vector<CombatReport> combats;
    std::vector<DiceLine> dice_lines;
    std::vector<SettlementInfo> settlements;
    QStringList toasts;
    QList<bool> held_toasts; // each toast: stays until closed
    QStringList slot_labels;
    QStringList event_logs;
    std::vector<SoundCue> sounds;

    int count(const QString &name) const;
    const Call *last(const QString &name) const;
    QStringList message_texts() const;
    bool saw_message(const QString &text) const;
    void clear();

    void show_message(const QString &text) override;
    void hide_message() override;
    QString message_text() const override { return message; }
    bool message_visible() const override { return message_shown; }
    void show_hand(const std::vector<int> &h) override;
    void hide_hand() override;
    void show_confirm_button(bool visible) override;
    void show_characters(const QString &p_name, const QString &p_title, const QString &p_desc, Faction p_faction,
                         const QString &a_name, const QString &a_title, const QString &a_desc) override;
    void update_event_log(const QString &bbcode) override;
    // Recorded as "refresh" with the places, whether the panels and whether the log changed.
    void refresh(const ViewUpdate &what) override;
    void clear_highlights() override;
    void set_reachable(const std::vector<int> &nodes) override;
    void set_pending_target(int index) override;
    void show_preview(const QString &bbcode) override;
    void show_event_popup(const LogEntry &line, bool coup_card) override;
    void show_combat_popup(const CombatReport &report) override;
    bool popup_open() const override { return open_popups > 0; }
    // As the match screen: 局势 as the settings have it.
    bool shows_standing() const override { return Settings::exists() && Settings::instance().standing(); }
    void close_popups() override;
    void mark_move(int from, int to, Faction side) override;
    void show_unit_select(int atk_idx, int def_idx, int total, Faction atk_faction) override;
    void close_unit_select() override;
    void show_dice_roll(const RadioRollLine &line, const QColor &color) override;
    void hide_dice_roll() override;
    void show_settlement(const SettlementInfo &info) override;
    void show_slot_panel(const std::vector<int> &offered) override;
    void close_slot_panel() override;
    void show_toast(const QString &text, bool held) override;
    // Also plays the cue on SFX, so a RecordingSound hears what the game would.
    void play_sound(SoundCue cue) override;
    void return_to_menu() override;
    void start_new_match() override;

private:
    void record(const QString &name, QVariantList args = {});
};
