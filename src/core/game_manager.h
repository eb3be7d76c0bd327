#pragma once

#include <QObject>
#include <array>
#include <vector>

#include "core/effect_record.h"
#include "core/faction.h"
#include "core/location_state.h"
#include "core/match_state.h"
#include "core/service.h"

// The live match. It keeps no rules of turn order: the match controller drives
// it through the setters, and every change is announced synchronously.
//
// The whole match is one MatchState value; the named fields below are that
// value's own members under their familiar names, never copies.
class GameManager : public QObject, public Service<GameManager> {
    Q_OBJECT
public:
    GameManager();

    MatchState &state() { return state_; }
    const MatchState &state() const { return state_; }

private:
    MatchState state_;

public:
    int &current_round = state_.round;
    Phase &current_phase = state_.phase;
    Faction &current_faction = state_.current_faction;
    std::array<int, 2> &action_points = state_.action_points; // indexed by GOVERNMENT, COUP
    std::vector<LocationState> &locations = state_.locations;
    bool &government_influence_used = state_.influence_used[0];
    bool &coup_influence_used = state_.influence_used[1];
    EffectMap &event_effects = state_.event_effects;

    void initialize_game();
    void set_location(int index, Faction controller, int units, bool neutral = false);
    LocationState *get_location(int index);
    const LocationState *get_location(int index) const;
    bool controls(Faction faction, int index) const;
    void set_phase(Phase new_phase);
    void set_current_faction(Faction faction);
    void set_action_points(Faction faction, int points);
    bool spend_action_points(Faction faction, int cost);
    int get_action_points(Faction faction) const;
    bool check_coup_victory() const;

    // Announces what a rule changed on the state directly: each location
    // written, then each side whose points changed.
    void announce(const std::vector<int> &locations_written, const std::array<bool, 2> &points_changed);

    // The three winning combinations, in the order they are tested.
    static const std::vector<std::vector<int>> &coup_victory_combinations();

signals:
    void phase_changed(Phase new_phase);
    void action_points_changed(Faction faction, int points);
    void location_state_changed(int location_index);
    void faction_changed(Faction new_faction);
    void round_changed(int new_round);
};
