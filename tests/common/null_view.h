/*
 * Implements the match view with empty bodies, so that a controller can run without a window. Its
 * only state is the message text and a flag for its visibility, set by show_message and read back
 * through the two getters.
 */
#pragma once

#include "match/match_view.h"

// A match view that shows nothing: headless runs, soak tests, benchmarks.
// It still keeps the message line, because the controller reads it back.
class NullView : public MatchView {
public:
    void show_message(const QString &text) override { text_ = text; visible_ = true; }
    // Only the flag falls; message_text() still returns the last text.
    void hide_message() override { visible_ = false; }
    QString message_text() const override { return text_; }
    bool message_visible() const override { return visible_; }

    void show_hand(const std::vector<int> &) override {}
    void hide_hand() override {}
    void show_confirm_button(bool) override {}
    void show_characters(const QString &, const QString &, const QString &, Faction, const QString &,
                         const QString &, const QString &) override {}
    void update_event_log(const QString &) override {}
    bool shows_preview() const override { return false; }
    void refresh(const ViewUpdate &) override {}
    void clear_highlights() override {}
    void set_reachable(const std::vector<int> &) override {}
    void set_pending_target(int) override {}
    // Nothing opens, so nothing here can report a popup closed. In a headless run drive_until ends
    // the wait through the controller's close_popups().
    void show_event_popup(const LogEntry &, bool) override {}
    void show_combat_popup(const CombatReport &) override {}
    // Likewise answered from outside, by the driver's call to choose_units().
    void show_unit_select(int, int, int, Faction) override {}
    void close_unit_select() override {}
    void show_dice_roll(const RadioRollLine &, const QColor &) override {}
    void hide_dice_roll() override {}
    void show_settlement(const SettlementInfo &) override {}
    void show_slot_panel(const std::vector<int> &) override {}
    void close_slot_panel() override {}
    void show_toast(const QString &, bool) override {}
    void play_sound(SoundCue) override {}
    void return_to_menu() override {}

private:
    QString text_;
    bool visible_ = false;
};
