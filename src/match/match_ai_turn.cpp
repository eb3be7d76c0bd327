#include "core/game_manager.h"
#include "core/map_data.h"
#include "core/pacing.h"
#include "core/random_service.h"
#include "match/match_controller.h"

namespace {
constexpr double THINK_WAIT = 0.6;
constexpr double ATTACK_WAIT = 0.8;
constexpr double STEP_WAIT = 0.6;
constexpr int INFLUENCE_COST = 1;
}

void MatchController::_ai_do_one_action()
{
    const Faction side = current_faction_turn;
    Pacing::wait(this, THINK_WAIT, [this, side] {
        auto &gm = GameManager::instance();
        if (gm.get_action_points(side) <= 0) {
            _after_action();
            return;
        }

        const AIAction act = ai_decide ? ai_decide(side) : AIAction{};
        const MapData &map = MapData::instance();
        const bool known_from = gm.get_location(act.from) != nullptr;
        const bool known_to = gm.get_location(act.to) != nullptr;
        const bool usable = (act.type == AIAction::ATTACK && known_from && known_to)
                            || (act.type == AIAction::MARCH && known_from && known_to)
                            || (act.type == AIAction::INFLUENCE && gm.get_location(act.target));
        if (!usable) {
            // Nothing to do: the rest of the points are given up for the round.
            gm.set_action_points(side, 0);
            view_.update_display();
            _after_action();
            return;
        }

        if (act.type == AIAction::ATTACK) {
            _show_msg(QStringLiteral("AI: %1 进攻 %2").arg(map.get_location_name(act.from), map.get_location_name(act.to)));
            Pacing::wait(this, ATTACK_WAIT, [this, side, act] {
                // The popup stays open on its own; the turn goes on.
                _do_combat(act.from, act.to, side);
                GameManager::instance().spend_action_points(side, attack_cost(side));
                _finish_ai_action(side);
            });
        } else if (act.type == AIAction::MARCH) {
            _show_msg(QStringLiteral("AI: %1 → %2").arg(map.get_location_name(act.from), map.get_location_name(act.to)));
            Pacing::wait(this, STEP_WAIT, [this, side, act] {
                auto &gm = GameManager::instance();
                gm.set_location(act.from, side, gm.get_location(act.from)->units - 1);
                gm.set_location(act.to, side, gm.get_location(act.to)->units + 1);
                gm.spend_action_points(side, march_cost(side));
                view_.play_sound(SoundCue::MARCH);
                _finish_ai_action(side);
            });
        } else {
            const int die = RandomService::roll_die();
            Pacing::wait(this, STEP_WAIT, [this, side, act, die] {
                auto &gm = GameManager::instance();
                const QString name = MapData::instance().get_location_name(act.target);
                (side == Faction::COUP ? gm.coup_influence_used : gm.government_influence_used) = true;
                if (die <= 3) {
                    gm.set_location(act.target, side, gm.get_location(act.target)->units);
                    _show_msg(QStringLiteral("AI: 影响 %1 成功（%2）").arg(name).arg(die));
                    view_.play_sound(SoundCue::INFLUENCE_SUCCESS);
                } else {
                    _show_msg(QStringLiteral("AI: 影响 %1 失败（%2）").arg(name).arg(die));
                    view_.play_sound(SoundCue::INFLUENCE_FAIL);
                }
                gm.spend_action_points(side, INFLUENCE_COST);
                _finish_ai_action(side);
            });
        }
    });
}

void MatchController::_finish_ai_action(Faction side)
{
    view_.update_display();
    _after_action();
}
