#pragma once

#include <QObject>
#include <QTest>
#include <deque>
#include <initializer_list>
#include <memory>

#include "core/game_manager.h"
#include "core/game_settings.h"
#include "core/map_data.h"
#include "core/pacing.h"
#include "core/random_service.h"
#include "match/match_controller.h"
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
        c = std::make_unique<MatchController>(view);
        c->ai_decide = [this](Faction) {
            if (ai_script.empty()) return AIAction{};
            const AIAction a = ai_script.front();
            ai_script.pop_front();
            return a;
        };
    }

    GameManager &gm() { return GameManager::instance(); }
    Faction me() const { return GameSettings::instance().player_faction; }
    Faction ai() const { return opposing_side(me()); }
    const LocationState &loc(int i) { return *gm().get_location(i); }
    static QString loc_name(int i) { return MapData::instance().get_location_name(i); }

    // Every location empty and neutral, then the given cells.
    void board(std::initializer_list<BoardCell> cells)
    {
        if (gm().locations.empty()) gm().initialize_game();
        for (int i = 0; i < 14; ++i) gm().set_location(i, Faction::NEUTRAL, 0);
        for (const BoardCell &cell : cells) gm().set_location(cell.index, cell.controller, cell.units, cell.neutral);
    }

    // The action phase with `turn` to move and both sides' points set.
    void action_phase(Faction turn, int gov_ap, int coup_ap)
    {
        if (gm().locations.empty()) gm().initialize_game();
        gm().set_phase(Phase::ACTION);
        gm().set_action_points(Faction::GOVERNMENT, gov_ap);
        gm().set_action_points(Faction::COUP, coup_ap);
        c->current_faction_turn = turn;
        gm().set_current_faction(turn);
    }

    void effect(EffectKind key, Faction f, std::optional<int> value = {}, std::optional<bool> used = {},
                std::optional<bool> first_only = {})
    {
        EffectRecord r;
        r.faction = f;
        r.value = value;
        r.used = used;
        r.first_only = first_only;
        gm().event_effects[key] = r;
    }

    // Button, origin click, target click, confirm.
    void command(HudCommand button, int from, int to)
    {
        c->_on_action_requested(button);
        c->_on_node_clicked(from);
        c->_on_node_clicked(to);
        c->_on_confirm_action();
    }
};
