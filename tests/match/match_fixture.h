#pragma once

#include <QObject>
#include <QTest>
#include <deque>
#include <initializer_list>
#include <memory>

#include "board_setup.h"
#include "core/game_settings.h"
#include "core/map_data.h"
#include "core/pacing.h"
#include "core/random_service.h"
#include "match/match_controller.h"
#include "match_driver.h"
#include "recording_sound.h"
#include "recording_view.h"
#include "test_services.h"

// QCOMPARE prints locations readably.
inline char *toString(const LocationState &l)
{
    return qstrdup(QStringLiteral("#%1 %2 x%3%4")
                       .arg(l.index)
                       .arg(faction_display_name(l.controller))
                       .arg(l.units)
                       .arg(l.has_neutral_units ? " (militia)" : "")
                       .toUtf8()
                       .constData());
}

// One location of a board fixture.
struct BoardCell {
    int index;
    Faction controller;
    int units;
    bool neutral = false;
};

// Fresh services, a recording view and a controller on top of them.
struct MatchFixture {
    TestServices s;
    RecordingSound sound;
    RecordingView view;
    std::unique_ptr<MatchController> c;
    std::deque<AIAction> ai_script; // what the computer does next; empty = nothing

    explicit MatchFixture(Faction player = Faction::GOVERNMENT, const QString &player_char = {},
                          const QString &ai_char = {})
    {
        auto &gs = GameSettings::instance();
        gs.player_faction = player;
        gs.player_character_id = player_char;
        gs.ai_character_id = ai_char;
        gs.coup_placement = {{3, 4}, {5, 3}, {11, 3}};
        c = std::make_unique<MatchController>(view, GameSettings::instance());
        c->ai_decide = [this](Faction) {
            if (ai_script.empty()) return AIAction{};
            const AIAction a = ai_script.front();
            ai_script.pop_front();
            return a;
        };
    }

    // The match the controller owns and plays.
    MatchState &st() { return c->state(); }
    void fresh_board() { BoardSetup::fresh(st()); }
    void set_location(int index, Faction controller, int units, bool neutral = false)
    {
        BoardSetup::set(st(), index, controller, units, neutral);
    }
    Faction me() const { return GameSettings::instance().player_faction; }
    Faction ai() const { return opposing_side(me()); }
    const LocationState &loc(int i) { return *st().location(i); }
    static QString loc_name(int i) { return MapData::get_location_name(i); }

    // Every location empty and neutral, then the given cells.
    void board(std::initializer_list<BoardCell> cells)
    {
        if (st().locations.empty()) fresh_board();
        for (int i = 0; i < 14; ++i) set_location(i, Faction::NEUTRAL, 0);
        for (const BoardCell &cell : cells) set_location(cell.index, cell.controller, cell.units, cell.neutral);
    }

    // The action phase with `turn` to move and both sides' points set.
    void action_phase(Faction turn, int gov_ap, int coup_ap)
    {
        if (st().locations.empty()) fresh_board();
        st().phase = Phase::ACTION;
        st().points(Faction::GOVERNMENT) = gov_ap;
        st().points(Faction::COUP) = coup_ap;
        st().turn_holder = turn;
        st().current_faction = turn;
    }

    void effect(EffectKind key, Faction f, std::optional<int> value = {}, std::optional<bool> used = {},
                std::optional<bool> first_only = {})
    {
        EffectRecord r;
        r.faction = f;
        r.value = value;
        r.used = used;
        r.first_only = first_only;
        st().event_effects[key] = r;
    }

    // The match goes on from the position as set up (MatchDriver).
    void play_from_here() { MatchDriver::play_from_here(*c); }
    void continue_turn() { MatchDriver::continue_turn(*c); }
    void start_action_phase() { MatchDriver::start_action_phase(*c); }
    void end_round() { MatchDriver::end_round(*c); }

    // The computer carries `a` out from the position as it stands, through its
    // own turn: the pause, the rules' check, the payment, the outcome shown.
    // Returns once the record has the action's line, before the computer's
    // next step.
    void ai_does(const AIAction &a)
    {
        ai_script = {a};
        const size_t lines = st().log.size();
        continue_turn();
        for (int i = 0; i < 400 && st().log.size() == lines; ++i) Pacing::advance(0.05);
    }

    // Button, origin click, target click, confirm.
    void command(HudCommand button, int from, int to)
    {
        c->give_command(button);
        c->pick_place(from);
        c->pick_place(to);
        c->confirm();
    }
};
