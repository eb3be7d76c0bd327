/*
 * Builds the text a player reads before confirming an attack or an influence. action_preview picks
 * the builder by action type; attack_preview asks Rules::combat_odds once and takes strengths,
 * tier and chances from that one answer, so they agree with each other. What each result leaves
 * behind is worked out here in consequence, so a change to how the rules apply losses or retreats
 * has to be carried over. The state is only read and no die is rolled.
 */
#include "match/attack_preview.h"

#include <QCoreApplication>
#include <algorithm>

#include "core/character_database.h"
#include "core/combat_odds.h"
#include "core/map_data.h"
#include "core/rules.h"
#include "core/side_colors.h"
#include "match/match_texts.h"

namespace MatchTexts {
namespace {
constexpr auto RED = "#ff5a5a";
constexpr auto DIM = "#c8c0b0";

// Both values go into one arg call, so a percent sign inside the text is never taken for a place
// marker.
QString coloured(const QString &hex, const QString &text)
{
    return QStringLiteral("[color=%1]%2[/color]").arg(hex, text);
}

QString side_colour(Faction f) { return SideColors::of(f).preview.name(); }

// The result names in the combat popup's colours.
QString result_colour(CombatResult r)
{
    switch (r) {
    case CombatResult::TOTAL_VICTORY: return QStringLiteral("#4dff66");
    case CombatResult::MAJOR_VICTORY: return QStringLiteral("#80ccff");
    case CombatResult::MINOR_VICTORY: return QStringLiteral("#ffe64d");
    case CombatResult::STALEMATE: return QStringLiteral("#cc804d");
    default: return QStringLiteral("#ff4d4d");
    }
}

// Where one defender of `f` would fall back from `idx`: the first neighbour it holds.
int retreat_place(const MatchState &s, int idx, Faction f)
{
    // Without this return, a neutral neighbour would count as held by the militia and be named as
    // their retreat.
    if (f == Faction::NEUTRAL) return -1;
    // With several held neighbours, the order of neighbors_view decides which one is named.
    for (int n : MapData::neighbors_view(idx)) {
        const LocationState *loc = s.location(n);
        if (loc && loc->controller == f) return n;
    }
    return -1;
}

QString holds(const QString &place, Faction f, int units)
{
    return QStringLiteral("%1 %2 %3").arg(place, faction_name(f)).arg(units);
}

// What one result leaves on both places.
QString consequence(const MatchState &s, Faction side, int from, int to, CombatResult r, const CombatOdds &odds)
{
    // Dereferenced unchecked: attack_preview has already returned when either place has no state.
    const LocationState &def = *s.location(to);
    const int a = odds.terms.atk_units;
    const QString origin = location_name(from), target = location_name(to);
    const int back = retreat_place(s, to, def.controller);
    const QString retreat = def.controller == Faction::NEUTRAL ? QCoreApplication::translate("MatchTexts", "民兵不撤退")
                            : back < 0 ? QCoreApplication::translate("MatchTexts", "守方无处可撤，损失1")
                                       : QCoreApplication::translate("MatchTexts", "守方1单位撤往%1").arg(location_name(back));
    switch (r) {
    case CombatResult::TOTAL_VICTORY:
        // The player picks how many units move in, so only the range is given. For the other side
        // all but one advance, yet at least one: 4 units become 3 there and 1 at the origin, a
        // single unit becomes 1 and 0.
        if (side == s.player_faction)
            return QCoreApplication::translate("MatchTexts", "守方全歼，你选几个单位进入%1（0~%2）").arg(target).arg(a);
        return QCoreApplication::translate("MatchTexts", "守方全歼；%1，%2")
            .arg(holds(target, side, std::max(1, a - 1)), holds(origin, side, a - std::max(1, a - 1)));
    case CombatResult::MAJOR_VICTORY:
        return QCoreApplication::translate("MatchTexts", "%1，%2；%3").arg(holds(target, side, 1), holds(origin, side, a - 1), retreat);
    // The attacker loses one unit but never the last: 3 become 2, 1 stays 1. The place itself ends
    // up held by nobody.
    case CombatResult::MINOR_VICTORY:
        return QCoreApplication::translate("MatchTexts", "%1 空出（中立），%2；%3").arg(target, holds(origin, side, std::max(1, a - 1)), retreat);
    // Both sides lose one, each with a floor of one unit.
    case CombatResult::STALEMATE:
        return QCoreApplication::translate("MatchTexts", "%1，%2")
            .arg(holds(origin, side, std::max(1, a - 1)), holds(target, def.controller, std::max(1, odds.terms.def_standing - 1)));
    default:
        return QCoreApplication::translate("MatchTexts", "%1，%2 不变").arg(holds(origin, side, std::max(1, a - 1)), target);
    }
}

// The character of `f` as a modifier's name, its family name alone ("沃伊诺夫"):
// the preview's lines stay short enough not to break inside a name.
QString ability_name(const MatchState &s, Faction f)
{
    // Falls back to the faction's name when the database isn't there or has no card for the id.
    const CharacterCard *c =
        CharacterDatabase::exists() ? CharacterDatabase::get_character_by_id(s.character_of(f)) : nullptr;
    return c ? c->short_name() : faction_name(f);
}

// Divides as doubles, since whole numbers would drop the fraction: 5 against 4 gives 1.25.
QString ratio_text(int a, int d) { return QString::number(double(a) / double(d), 'f', 2); }
}

QString chance_text(int pairs)
{
    // Out of the 36 ordered pairs of two dice: 10 pairs print as 27.8%.
    return QCoreApplication::translate("MatchTexts", "%1%（%2/36）").arg(QString::number(pairs * 100.0 / 36.0, 'f', 1)).arg(pairs);
}

QString attack_preview(const MatchState &s, Faction side, int from, int to)
{
    const LocationState *atk = s.location(from);
    const LocationState *def = s.location(to);
    if (!atk || !def) return QString();
    const CombatOdds odds = Rules::combat_odds(s, side, from, to);
    const AttackTerms &t = odds.terms;
    const QString origin = location_name(from), target = location_name(to);
    const int cost = Rules::cost(s, side, Action::ATTACK);

    QStringList lines;
    lines << QCoreApplication::translate("MatchTexts", "%1 %2 → %3  (%4 行动点)")
                 .arg(coloured(side_colour(side), faction_name(side)), origin, target)
                 .arg(cost);
    // The strength is the rules' own total; the units and raises after it explain it and are not
    // added up here.
    QString attack = QCoreApplication::translate("MatchTexts", "攻方战力 %1：%2单位").arg(t.atk_strength).arg(atk->units);
    if (t.attacker_ability) attack += QStringLiteral(" +1 %1").arg(ability_name(s, side));
    lines << attack;
    QString defence = QCoreApplication::translate("MatchTexts", "守方战力 %1：%2 %3单位")
                          .arg(t.def_strength)
                          .arg(coloured(side_colour(def->controller), faction_name(def->controller)))
                          .arg(def->units);
    if (t.defence_bonus) defence += QCoreApplication::translate("MatchTexts", " +%1 防御加成（事件）").arg(t.defence_bonus);
    if (t.defender_ability) defence += QStringLiteral(" +1 %1").arg(ability_name(s, def->controller));
    lines << defence;

    // One unit walks in and the rest stay: 3 attackers leave 1 at the target and 2 at the origin.
    if (t.occupies()) {
        lines << QCoreApplication::translate("MatchTexts", "无人防守：不掷骰，直接占领");
        lines << QCoreApplication::translate("MatchTexts", "%1，%2").arg(holds(target, side, 1), holds(origin, side, t.atk_units - 1));
        return lines.join(QLatin1Char('\n'));
    }
    // This return and the one above must stay ahead of the tier lines, which dereference base_tier
    // unchecked.
    if (!t.fought()) {
        lines << coloured(QLatin1String(RED), QCoreApplication::translate("MatchTexts", "战力不足：比值 %1 低于 0.50，不会开战")
                                                  .arg(ratio_text(t.atk_strength, t.def_strength)));
        lines << coloured(QLatin1String(RED), QCoreApplication::translate("MatchTexts", "确认仍会花掉 %1 行动点").arg(cost));
        return lines.join(QLatin1Char('\n'));
    }
    // Each raise named as it applies, in the fight's order.
    Tier tier = *t.base_tier;
    QString tier_line = QCoreApplication::translate("MatchTexts", "比值 %1 → %2档").arg(ratio_text(t.atk_strength, t.def_strength), tier_name(tier));
    // raise_tier gives the same tier back at the top, so an ability that changes nothing goes
    // unmentioned.
    if (t.ability_tier && Rules::raise_tier(tier) != tier) {
        tier = Rules::raise_tier(tier);
        tier_line += QCoreApplication::translate("MatchTexts", "，%1升至 %2档").arg(ability_name(s, side), tier_name(tier));
    }
    // Tested on the tier the ability has already raised. One step below the top with both, the
    // ability takes the last step and the boost is reported as spent without effect.
    if (t.boost) {
        if (Rules::raise_tier(tier) != tier) {
            tier = Rules::raise_tier(tier);
            tier_line += QCoreApplication::translate("MatchTexts", "，进攻加成（事件）升至 %1档").arg(tier_name(tier));
        } else {
            tier_line += QCoreApplication::translate("MatchTexts", "，已是A档：进攻加成（事件）照样用掉");
        }
    }
    lines << tier_line;
    if (t.dice_bonus > 0) lines << QCoreApplication::translate("MatchTexts", "骰子加成（事件）：偏移 −%1").arg(t.dice_bonus);
    // Of the 36 pairs, 10 give offset 0, 16 give offset 1 and 10 give offset 2, before any dice
    // bonus.
    lines << coloured(QLatin1String(DIM), QCoreApplication::translate("MatchTexts", "两枚骰子：攻方减守方 ≥2 偏移0，−1~1 偏移1，≤−2 偏移2"));

    // Listed from the attacker's best result to the worst; those no pair of dice can reach are
    // left out.
    for (CombatResult r : {CombatResult::TOTAL_VICTORY, CombatResult::MAJOR_VICTORY, CombatResult::MINOR_VICTORY,
                           CombatResult::STALEMATE, CombatResult::DEFEAT}) {
        const int n = odds.count(r);
        if (n == 0) continue;
        lines << QCoreApplication::translate("MatchTexts", "%1 %2：%3")
                     .arg(coloured(result_colour(r), result_name(r)), chance_text(n), consequence(s, side, from, to, r, odds));
    }
    return lines.join(QLatin1Char('\n'));
}

QString influence_preview(const MatchState &s, Faction side, int target)
{
    const LocationState *loc = s.location(target);
    if (!loc) return QString();
    // The odds are fixed words, three faces of six; only the names, cost and militia count are
    // filled in. %2 stands twice and one argument fills both.
    return QCoreApplication::translate("MatchTexts", "%1 施加影响 → %2  (%3 行动点)\n成功率 50%（掷出 1–3）：%2 的 %4 单位民兵归你\n失败（4–6）：点数照付，本回合不能再施加影响")
        .arg(coloured(side_colour(side), faction_name(side)), location_name(target))
        .arg(Rules::cost(s, side, Action::INFLUENCE))
        .arg(loc->units);
}

QString action_preview(const MatchState &s, Faction side, const Action &a)
{
    if (a.type == Action::ATTACK) return attack_preview(s, side, a.from, a.to);
    // An influence keeps its place in target, where an attack uses from and to.
    if (a.type == Action::INFLUENCE) return influence_preview(s, side, a.target);
    return QString();
}
}
