#pragma once

#include <QString>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "core/action.h"
#include "core/character_card.h"
#include "core/effect_record.h"
#include "core/faction.h"
#include "core/match_setup.h"
#include "core/location_state.h"
#include "core/match_log.h"

// Where the match stands in its interaction: what it waits for next.
enum class MatchStep {
    SETUP,           // not started
    CHOOSING_CARD,   // the card duel: waiting for the player's card
    REVEALING,       // the pause after the reveal
    ACTING,          // the turn holder acts; no selection under way
    CHOOSING_ORIGIN, // the player picked a command and picks its origin
    CHOOSING_TARGET, // ... and its target among the highlighted ones
    TARGET_CHOSEN,   // ... and may confirm
    CHOOSING_UNITS,  // the player's total victory waits for the unit choice
    DECIDING,        // the ninth round is over: the winner is being decided
    SETTLED,         // the settlement is on screen
};

// The player's selection under way.
struct Selection {
    Action::Type kind = Action::NONE;
    int from = -1;
    int to = -1;
    bool operator==(const Selection &) const = default;
};

// The player's total victory waiting for the number of units to move in.
struct UnitChoice {
    int atk_idx = -1;
    int def_idx = -1;
    int total = 0;
    Faction atk_faction = Faction::NEUTRAL;
    bool operator==(const UnitChoice &) const = default;
};

// The whole match as one plain value: copy it to try something, compare it in
// tests, write it out to save. The match controller owns the live one; the
// rules, the computer players and the save code are handed it, the views read
// it through a const reference. Its base is the setup it was started from.
struct MatchState : MatchSetup {
    // --- round and turn ------------------------------------------------------
    int round = 1;
    Phase phase = Phase::SETUP;
    MatchStep step = MatchStep::SETUP;
    Faction current_faction = Faction::GOVERNMENT; // the turn holder as announced
    Faction turn_holder = Faction::GOVERNMENT;     // who acts now (set from the reveal on)
    Faction initiative = Faction::GOVERNMENT;      // who won this round's card duel

    // --- both sides, indexed by side_slot() ------------------------------------
    std::array<int, 2> action_points{0, 0};
    // The round event's change to the points, kept until the reveal so the
    // card values do not wipe it out.
    std::array<int, 2> round_point_delta{0, 0};
    std::array<bool, 2> influence_used{false, false};
    std::array<std::vector<int>, 2> decks;
    std::array<std::vector<int>, 2> hands;
    std::array<int, 2> played{0, 0}; // the card each side played this round
    std::array<int, 2> free_marches_used{0, 0}; // this round's marches that cost no point

    // --- board -------------------------------------------------------------------
    std::vector<LocationState> locations; // 14 once a match has begun, index = position
    EffectMap event_effects;

    // --- from the setup ------------------------------------------------------------
    // Each side's character's ability as these rules play it (taken from the
    // roster with the setup; empty for an unknown id).
    std::array<CharacterAbility, 2> abilities;

    // --- the player's interaction ---------------------------------------------------
    Selection selection;
    UnitChoice unit_choice; // meaningful while step is CHOOSING_UNITS
    bool coup_won = false;  // meaningful once step is SETTLED
    int hints_used = 0;     // the player's 提示 asked for in this match
    // Names this match in the player's record of matches (战绩), kept by
    // saves, so a match resumed and finished counts once. Empty until begun.
    QString match_id;
    static QString new_match_id();

    // The record of the match (战报), beside the state it explains, so that a
    // save carries it too.
    std::vector<LogEntry> log;
    // The locations each side held (held_by) at the end of every finished
    // round, by side slot: the settlement's chart. A round played before a
    // resume from a save without the figures has none (only leading rounds).
    std::vector<std::optional<std::array<int, 2>>> holdings;
    // 局势: the coup's chance to win, in thousandths, as the player's side
    // could tell it after each action while the player had it shown, with
    // the round of the action: the HUD's bar and a line on the chart.
    std::vector<std::array<int, 2>> standing;
    static constexpr int MAX_STANDING = 1000; // entries kept

    static constexpr int LAST_ROUND = 9;

    static size_t side_slot(Faction f) { return f == Faction::COUP ? 1 : 0; }

    int &points(Faction f) { return action_points[side_slot(f)]; }
    int points(Faction f) const { return action_points[side_slot(f)]; }
    bool &influence_flag(Faction f) { return influence_used[side_slot(f)]; }
    bool influence_flag(Faction f) const { return influence_used[side_slot(f)]; }
    std::vector<int> &deck(Faction f) { return decks[side_slot(f)]; }
    std::vector<int> &hand(Faction f) { return hands[side_slot(f)]; }
    const std::vector<int> &hand(Faction f) const { return hands[side_slot(f)]; }
    const CharacterAbility &ability(Faction f) const { return abilities[side_slot(f)]; }
    const QString &character_of(Faction f) const { return f == player_faction ? player_character_id : ai_character_id; }
    // The side may still march once this round without paying.
    bool has_free_march(Faction f) const
    {
        return f != Faction::NEUTRAL && free_marches_used[side_slot(f)] < ability(f).free_marches;
    }

    // The hand `side` refills to: 3, or the player's character's own size.
    int hand_target(Faction side) const;
    bool is_player(Faction f) const { return f == player_faction; }

    // nullptr outside 0..13 (or before the board is laid out).
    const LocationState *location(int index) const;
    // The side is the controller and the location carries no militia.
    bool controls(Faction f, int index) const;
    // How many locations the side controls.
    int held_by(Faction f) const;
    // The coup controls every place of one of its victory sets.
    bool coup_holds_victory_set() const;
    // What holdings gets at a round's end: both sides' held_by, by side slot.
    std::array<int, 2> holdings_now() const { return {held_by(Faction::GOVERNMENT), held_by(Faction::COUP)}; }
    // Rounds whose end has passed: all of them once the match is over.
    int finished_rounds() const { return match_over() ? LAST_ROUND : round - 1; }

    bool selecting() const
    {
        return step == MatchStep::CHOOSING_ORIGIN || step == MatchStep::CHOOSING_TARGET
               || step == MatchStep::TARGET_CHOSEN;
    }
    bool match_over() const { return step == MatchStep::DECIDING || step == MatchStep::SETTLED; }

    // Takes a setup's choices, with both sides' abilities under its rules.
    void take_setup(const MatchSetup &from);
    // Both sides' abilities from the roster, for the characters and rules held.
    void take_abilities();

    bool operator==(const MatchState &) const = default;
};
