/*
 * Wraps the single MatchState in setters that write a field and then emit the matching signal, so
 * listeners already see the new value when they run. Rule code that writes the state directly
 * calls announce() afterwards to send the same signals. initialize_game lays out the fourteen
 * locations that set_location and get_location index.
 */
#include "core/game_manager.h"

#include "core/log.h"
#include "core/map_data.h"

namespace {
size_t side_slot(Faction f) { return MatchState::side_slot(f); }
}

GameManager::GameManager()
{
    Log::info("GameManager", QStringLiteral("游戏管理器已加载"));
}

// Resets the round, phase and locations only, and emits nothing. Points, the current faction, the
// influence flags and event_effects keep what they held.
void GameManager::initialize_game()
{
    current_round = 1;
    current_phase = Phase::SETUP;
    locations.clear();
    locations.reserve(14);
    for (int i = 0; i < 14; ++i) locations.emplace_back(i);
    Log::info("GameManager", QStringLiteral("游戏初始化完成"));
}

void GameManager::set_location(int index, Faction controller, int units, bool neutral)
{
    // Valid indices run from 0 to 13. A bad one is logged, changes nothing and sends no signal.
    if (index < 0 || index >= int(locations.size()) || index > 13) {
        Log::error("GameManager", QStringLiteral("地点索引越界: %1").arg(index));
        return;
    }
    LocationState &loc = locations[size_t(index)];
    loc.controller = controller;
    loc.units = units;
    loc.has_neutral_units = neutral;
    emit location_state_changed(index);
}

// nullptr for a bad index. Otherwise the pointer leads into the vector itself: writes through it
// emit nothing, and initialize_game makes it invalid.
LocationState *GameManager::get_location(int index)
{
    if (index < 0 || index >= int(locations.size())) return nullptr;
    return &locations[size_t(index)];
}

const LocationState *GameManager::get_location(int index) const
{
    if (index < 0 || index >= int(locations.size())) return nullptr;
    return &locations[size_t(index)];
}

bool GameManager::controls(Faction faction, int index) const { return state_.controls(faction, index); }

// Call this once the state is fully written, since the points are read here and not passed in. An
// index listed twice is announced twice.
void GameManager::announce(const std::vector<int> &locations_written, const std::array<bool, 2> &points_changed)
{
    for (int index : locations_written) emit location_state_changed(index);
    for (Faction f : {Faction::GOVERNMENT, Faction::COUP})
        if (points_changed[side_slot(f)]) emit action_points_changed(f, get_action_points(f));
}

void GameManager::set_phase(Phase new_phase)
{
    current_phase = new_phase;
    // Listeners run before the log line is written, so if one of them sets a further phase, that
    // later phase is logged first.
    emit phase_changed(new_phase);
    Log::info("GameManager", QStringLiteral("阶段切换: ") + QLatin1String(phase_member_name(new_phase)));
}

void GameManager::set_current_faction(Faction faction)
{
    current_faction = faction;
    emit faction_changed(faction);
}

void GameManager::set_action_points(Faction faction, int points)
{
    action_points[side_slot(faction)] = points;
    emit action_points_changed(faction, points);
}

// All or nothing: with 3 points, a cost of 4 returns false and emits nothing, while a cost of 3
// leaves 0 and announces it.
bool GameManager::spend_action_points(Faction faction, int cost)
{
    int &ap = action_points[side_slot(faction)];
    if (ap < cost) return false;
    ap -= cost;
    emit action_points_changed(faction, ap);
    return true;
}

int GameManager::get_action_points(Faction faction) const
{
    return action_points[side_slot(faction)];
}

const std::vector<std::vector<int>> &GameManager::coup_victory_combinations()
{
    // Copied from MapData's sets on the first call; the returned reference then holds for the run.
    static const std::vector<std::vector<int>> combos = [] {
        std::vector<std::vector<int>> c;
        for (const PlaceSet &set : MapData::COUP_VICTORY_SETS) c.emplace_back(set.view().begin(), set.view().end());
        return c;
    }();
    return combos;
}

bool GameManager::check_coup_victory() const { return state_.coup_holds_victory_set(); }
