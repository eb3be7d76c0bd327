#include <algorithm>

#include "core/game_manager.h"
#include "core/map_data.h"
#include "core/random_service.h"
#include "match/match_controller.h"

QString MatchController::tier_for(int atk_units, int def_strength)
{
    // Integer forms of R >= 2.0 / 1.5 / 1.0 / 0.5, so the borders are exact.
    const int a = atk_units, d = def_strength;
    if (a >= 2 * d) return QStringLiteral("A");
    if (2 * a >= 3 * d) return QStringLiteral("B");
    if (a >= d) return QStringLiteral("C");
    if (2 * a >= d) return QStringLiteral("D");
    return {};
}

int MatchController::dice_shift(int diff)
{
    if (diff >= 2) return 0;
    if (diff <= -2) return 2;
    return 1;
}

QString MatchController::crt(const QString &tier, int shift)
{
    static const char *const table[4][3] = {
        {"完胜", "完胜", "大胜"},
        {"大胜", "小胜", "僵持"},
        {"小胜", "僵持", "失败"},
        {"僵持", "失败", "失败"},
    };
    const int row = tier.isEmpty() ? -1 : tier.at(0).unicode() - 'A';
    if (row < 0 || row > 3 || shift < 0 || shift > 2) return {};
    return QString::fromUtf8(table[row][shift]);
}

QString MatchController::raise_tier(const QString &tier)
{
    if (tier == QLatin1String("D")) return QStringLiteral("C");
    if (tier == QLatin1String("C")) return QStringLiteral("B");
    return QStringLiteral("A");
}

bool MatchController::_do_combat(int atk_idx, int def_idx, Faction atk_faction)
{
    auto &gm = GameManager::instance();
    const MapData &map = MapData::instance();
    const LocationState *atk = gm.get_location(atk_idx);
    const LocationState *def = gm.get_location(def_idx);
    if (!atk || !def) return false;

    const int a_units = atk->units;
    const Faction def_faction = def->controller;
    auto &fx = gm.event_effects;

    int strength = def->units;
    const auto db = fx.find(Effects::DEFENSE_BONUS);
    if (db != fx.end() && db->second.faction == def_faction) strength += 1;

    const QString target_name = map.get_location_name(def_idx);
    if (strength <= 0) {
        gm.set_location(atk_idx, atk_faction, a_units - 1);
        gm.set_location(def_idx, atk_faction, 1);
        _show_msg(QStringLiteral("占领 %1").arg(target_name));
        return false;
    }

    QString tier = tier_for(a_units, strength);
    if (tier.isEmpty()) {
        _show_msg(QStringLiteral("战力不足"));
        return false;
    }

    const auto boost = fx.find(Effects::ATTACK_BOOST);
    if (boost != fx.end() && boost->second.faction == atk_faction && !boost->second.used.value_or(false)) {
        boost->second.used = true;
        tier = raise_tier(tier);
    }

    const int atk_die = RandomService::roll_die();
    const int def_die = RandomService::roll_die();
    const int diff = atk_die - def_die;
    int shift = dice_shift(diff);

    const auto bonus = fx.find(Effects::DICE_BONUS);
    if (bonus != fx.end() && bonus->second.faction == atk_faction) {
        shift = std::max(0, shift - bonus->second.value.value_or(0));
        if (bonus->second.first_only.value_or(false)) fx.erase(bonus);
    }

    const QString result = crt(tier, shift);
    view_.play_sound(SoundCue::COMBAT);
    _show_combat_popup({atk_die, def_die, diff, tier, shift, result, a_units, strength});

    const bool players = atk_faction == player_faction();
    if (result == QStringLiteral("完胜")) {
        if (players) {
            _show_unit_select(atk_idx, def_idx, a_units, atk_faction);
            return true;
        }
        const int enter = std::max(1, a_units - 1);
        gm.set_location(atk_idx, atk_faction, a_units - enter);
        gm.set_location(def_idx, atk_faction, enter);
        _show_msg(QStringLiteral("AI 完胜！占领 %1").arg(target_name));
    } else if (result == QStringLiteral("大胜")) {
        _retreat(def_idx, def_faction);
        gm.set_location(atk_idx, atk_faction, a_units - 1);
        gm.set_location(def_idx, atk_faction, 1);
        _show_msg(QStringLiteral("大胜！占领 %1").arg(target_name));
    } else if (result == QStringLiteral("小胜")) {
        _retreat(def_idx, def_faction);
        gm.set_location(atk_idx, atk_faction, std::max(1, a_units - 1));
        // The defenders have left and nobody has moved in.
        gm.set_location(def_idx, Faction::NEUTRAL, 0);
        _show_msg(QStringLiteral("小胜！守方撤退"));
    } else if (result == QStringLiteral("僵持")) {
        gm.set_location(atk_idx, atk_faction, std::max(1, a_units - 1));
        gm.set_location(def_idx, def_faction, std::max(1, strength - 1));
        _show_msg(QStringLiteral("僵持"));
    } else {
        gm.set_location(atk_idx, atk_faction, std::max(1, a_units - 1));
        _show_msg(QStringLiteral("进攻失败"));
    }
    return false;
}

void MatchController::_retreat(int def_idx, Faction def_faction)
{
    if (def_faction == Faction::NEUTRAL) return;
    auto &gm = GameManager::instance();
    for (int n : MapData::instance().get_neighbors(def_idx)) {
        const LocationState *loc = gm.get_location(n);
        if (loc && loc->controller == def_faction) {
            gm.set_location(n, def_faction, loc->units + 1);
            return;
        }
    }
}

void MatchController::_show_combat_popup(const CombatReport &report) { view_.show_combat_popup(report); }

void MatchController::_show_unit_select(int atk_idx, int def_idx, int total, Faction atk_faction)
{
    state_.unit_choice = UnitChoice{atk_idx, def_idx, total, atk_faction};
    state_.step = MatchStep::CHOOSING_UNITS;
    view_.show_unit_select(atk_idx, def_idx, total, atk_faction);
}

void MatchController::_confirm_unit_select(int n)
{
    if (!unit_select()) return;
    const UnitChoice sel = state_.unit_choice;
    state_.unit_choice = {};
    state_.step = MatchStep::ACTING;
    n = std::clamp(n, 0, sel.total);
    const int left = sel.total - n;

    auto &gm = GameManager::instance();
    if (left <= 0) gm.set_location(sel.atk_idx, Faction::NEUTRAL, 0);
    else gm.set_location(sel.atk_idx, sel.atk_faction, left);
    gm.set_location(sel.def_idx, sel.atk_faction, n);
    _show_msg(QStringLiteral("完胜！%1单位占领 %2").arg(n).arg(MapData::instance().get_location_name(sel.def_idx)));

    view_.close_unit_select();
    view_.update_display();
    _after_action();
}
