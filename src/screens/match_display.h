#pragma once

#include <QString>
#include <vector>

#include "core/faction.h"
#include "core/match_state.h"

class GameHud;
class MapRenderer;
class MatchController;
class MatchLayout;
class PreviewPanel;
struct ViewUpdate;

// The match as the map and the HUD show it: the message line, the hand, the
// panels and the record, the selection's marks and the keyboard's pointer
// among its choices. It reads the match and never changes it.
class MatchDisplay {
public:
    MatchDisplay(MapRenderer &map, GameHud &hud, PreviewPanel &preview, const MatchController &match,
                 MatchLayout &layout);

    void show_message(const QString &text);
    void hide_message();
    QString message_text() const;
    bool message_visible() const;
    void show_hand(const std::vector<int> &hand);
    void hide_hand();
    void show_confirm_button(bool visible);
    void show_characters(const QString &p_name, const QString &p_title, const QString &p_desc, Faction p_faction,
                         const QString &a_name, const QString &a_title, const QString &a_desc);
    void update_event_log(const QString &bbcode);
    // Each panel the match says changed, redrawn once.
    void refresh(const ViewUpdate &what);
    // The command whose choice is under way looks pressed.
    void show_command(int action_type);
    void show_preview(const QString &bbcode);

    // The selection's marks on the map.
    void clear_highlights();
    void set_reachable(const std::vector<int> &nodes);
    void set_pending_target(int index);
    void mark_refused(int index);
    void mark_move(int from, int to, Faction side);
    // The rings after a press on a place: where the selection now stands, so
    // a press it did not take leaves none behind.
    void show_selection();

    // The place the keyboard points at in the selection under way; -1 for none.
    int pointer() const { return pointer_; }
    void point_at(int index);

private:
    // What a screen reader says of a marked place.
    QString reachable_words() const;

    MapRenderer &map_;
    GameHud &hud_;
    PreviewPanel &preview_;
    const MatchController &match_;
    MatchLayout &layout_;
    int pointer_ = -1;
    Phase shown_phase_ = Phase::SETUP; // the phase the HUD's buttons are set for
};
