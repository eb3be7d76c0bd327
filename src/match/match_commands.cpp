#include <algorithm>

#include "core/game_manager.h"
#include "core/map_data.h"
#include "core/random_service.h"
#include "match/match_controller.h"

namespace {
constexpr int MARCH_COST = 1;
constexpr int ATTACK_COST = 2;
constexpr int INFLUENCE_COST = 1;

bool &influence_flag(Faction side)
{
    auto &gm = GameManager::instance();
    return side == Faction::COUP ? gm.coup_influence_used : gm.government_influence_used;
}
}

int MatchController::march_cost(Faction side)
{
    const auto &fx = GameManager::instance().event_effects;
    const auto it = fx.find(Effects::ENEMY_MARCH_COST);
    if (it != fx.end() && it->second.faction != side) return it->second.value.value_or(MARCH_COST);
    return MARCH_COST;
}

int MatchController::attack_cost(Faction side)
{
    const auto &fx = GameManager::instance().event_effects;
    const auto it = fx.find(Effects::ATTACK_COST);
    if (it != fx.end() && it->second.faction == side) return it->second.value.value_or(ATTACK_COST);
    return ATTACK_COST;
}

void MatchController::_on_action_requested(const QString &action)
{
    if (_is_ai() || match_over()) return;
    const Faction me = player_faction();
    if (action == QLatin1String("march")) {
        if (_check_ap_cost(march_cost(me))) _start_selection(Action::MARCH);
    } else if (action == QLatin1String("attack")) {
        if (_check_ap_cost(attack_cost(me))) _start_selection(Action::ATTACK);
    } else if (action == QLatin1String("influence")) {
        if (influence_flag(me)) _show_msg(QStringLiteral("本回合已使用过影响！"));
        else if (_check_ap_cost(INFLUENCE_COST)) _start_selection(Action::INFLUENCE);
    } else if (action == QLatin1String("end_turn")) {
        // Only a turn in progress can end; elsewhere the press would skip the card duel.
        if (GameManager::instance().current_phase != Phase::ACTION || unit_select()) return;
        GameManager::instance().set_action_points(me, 0);
        _clear_pending();
        view_.update_display();
        _after_action();
    }
    // "play_card" and anything else: a card is played from the hand list.
}

bool MatchController::_check_ap_cost(int cost)
{
    const auto &gm = GameManager::instance();
    if (gm.current_phase != Phase::ACTION || unit_select()) return false;
    if (gm.get_action_points(player_faction()) < cost) {
        _show_msg(QStringLiteral("需要 %1 行动点！").arg(cost));
        return false;
    }
    return true;
}

void MatchController::_start_selection(Action::Type act)
{
    _clear_pending();
    state_.step = MatchStep::CHOOSING_ORIGIN;
    state_.selection = {act, -1, -1};
    if (act == Action::MARCH) _show_msg(QStringLiteral("选择出发节点"));
    else if (act == Action::ATTACK) _show_msg(QStringLiteral("选择攻击出发节点"));
    else _show_msg(QStringLiteral("选择影响出发节点"));
}

void MatchController::_on_node_clicked(int index)
{
    if (!is_moving()) return;
    const auto &gm = GameManager::instance();
    const auto &map = MapData::instance();
    const Faction me = player_faction();

    if (pending_from() < 0) {
        if (!_can_start_from(index)) return;
        state_.selection.from = index;
        state_.step = MatchStep::CHOOSING_TARGET;
        reachable_.clear();
        for (int n : map.get_neighbors(index)) {
            const LocationState *loc = gm.get_location(n);
            if (!loc) continue;
            bool keep = false;
            if (pending_action() == Action::MARCH) keep = gm.controls(me, n) || loc->units == 0;
            else if (pending_action() == Action::ATTACK) keep = !gm.controls(me, n) && !map.is_garrison(n);
            else keep = loc->controller == Faction::NEUTRAL && loc->units > 0;
            if (keep) reachable_.push_back(n);
        }
        view_.set_reachable(reachable_);
        _show_msg(QStringLiteral("选择目标节点"));
        return;
    }

    if (std::find(reachable_.begin(), reachable_.end(), index) != reachable_.end()) {
        state_.selection.to = index;
        state_.step = MatchStep::TARGET_CHOSEN;
        view_.set_pending_target(index);
        view_.show_confirm_button(true);
        return;
    }
    _clear_pending();
    _show_msg(QStringLiteral("已取消"));
}

bool MatchController::_can_start_from(int index) const
{
    const auto &gm = GameManager::instance();
    const LocationState *origin = gm.get_location(index);
    return origin && gm.controls(player_faction(), index) && origin->units > 0;
}

std::vector<int> MatchController::selection_candidates() const
{
    if (!is_moving()) return {};
    if (pending_from() >= 0) return reachable_;
    std::vector<int> origins;
    for (int i = 0; i < MapData::LOCATION_COUNT; ++i)
        if (_can_start_from(i)) origins.push_back(i);
    return origins;
}

void MatchController::_on_confirm_action()
{
    if (pending_from() < 0 || pending_to() < 0) return;
    auto &gm = GameManager::instance();
    const int from = pending_from();
    const int to = pending_to();
    const Action::Type kind = pending_action();
    const Faction me = player_faction();
    _clear_pending();

    if (kind == Action::MARCH) {
        if (gm.spend_action_points(me, march_cost(me))) {
            gm.set_location(from, me, gm.get_location(from)->units - 1);
            gm.set_location(to, me, gm.get_location(to)->units + 1);
            _show_msg(QStringLiteral("行军完成"));
            view_.play_sound(SoundCue::MARCH);
        }
    } else if (kind == Action::ATTACK) {
        bool dialog = false;
        if (gm.spend_action_points(me, attack_cost(me))) dialog = _do_combat(from, to, me);
        view_.update_display();
        // The unit choice finishes the action itself.
        if (dialog) return;
    } else if (kind == Action::INFLUENCE) {
        if (gm.spend_action_points(me, INFLUENCE_COST)) {
            influence_flag(me) = true;
            const int die = RandomService::roll_die();
            const MapData &map = MapData::instance();
            if (die <= 3) {
                gm.set_location(to, me, gm.get_location(to)->units);
                _show_msg(QStringLiteral("影响成功！（%1）占领 %2").arg(die).arg(map.get_location_name(to)));
                view_.play_sound(SoundCue::INFLUENCE_SUCCESS);
            } else {
                _show_msg(QStringLiteral("影响失败（%1）").arg(die));
                view_.play_sound(SoundCue::INFLUENCE_FAIL);
            }
        }
    }
    _finish_player_action();
}

void MatchController::_finish_player_action()
{
    const Faction me = player_faction();
    view_.update_display();
    _after_action();
}
