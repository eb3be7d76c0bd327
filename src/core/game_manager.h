#pragma once

#include <QObject>
#include <array>
#include <vector>

#include "core/effect_record.h"
#include "core/faction.h"
#include "core/location_state.h"
#include "core/service.h"

// The live state of the match in progress. It keeps no rules of turn order:
// the match controller drives it through the setters, and every change is
// announced synchronously.
class GameManager : public QObject, public Service<GameManager> {
    Q_OBJECT
public:
    GameManager();

    int current_round = 1;
    Phase current_phase = Phase::SETUP;
    Faction current_faction = Faction::GOVERNMENT;
    std::array<int, 2> action_points{0, 0}; // indexed by GOVERNMENT, COUP
    std::vector<LocationState> locations;
    bool government_influence_used = false;
    bool coup_influence_used = false;
    EffectMap event_effects;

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

    // The three winning combinations, in the order they are tested.
    static const std::vector<std::vector<int>> &coup_victory_combinations();

signals:
    void phase_changed(Phase new_phase);
    void action_points_changed(Faction faction, int points);
    void location_state_changed(int location_index);
    void faction_changed(Faction new_faction);
    void round_changed(int new_round);
};
