/*
 * Builds the figures and texts of the settlement screen from a finished match. settlement_info()
 * gathers figures from the board and the log, then has say() turn them into texts; say() needs
 * nothing but the figures, so it can run again after a change of language. side_reports() counts
 * the log per side, and report_rows() lays those counts out as a table with the expected values
 * beside the dice.
 */
#include "match/match_end.h"

#include <QCoreApplication>

#include "core/combat_types.h"
#include "core/map_data.h"

namespace MatchEnd {
namespace {
// The mean of a fair six-sided die: (1+2+3+4+5+6)/6 = 3.5. dice_note() states this figure and the
// influence odds in words, so a change here must be made there too.
constexpr double DIE_MEAN = 3.5;
// An influence succeeds on 1-3.
constexpr double INFLUENCE_CHANCE = 0.5;

// Four significant digits without trailing zeros: 3 fights give "10.5", 4 give "14".
QString figure(double x) { return QString::number(x, 'g', 4); }

bool attack_won(CombatResult r)
{
    return r == CombatResult::OCCUPY || r == CombatResult::TOTAL_VICTORY || r == CombatResult::MAJOR_VICTORY ||
           r == CombatResult::MINOR_VICTORY;
}
}

QStringList combination_texts()
{
    // The position in this list is the index that held_sets stores, so both must follow the order
    // of COUP_VICTORY_SETS.
    QStringList t;
    for (const PlaceSet &set : MapData::COUP_VICTORY_SETS) t << MapData::set_names(set);
    return t;
}

SettlementInfo settlement_info(const MatchState &gm, bool coup_wins)
{
    SettlementInfo info;
    info.coup_wins = coup_wins;
    // Complete combinations are looked for only when the coup won, and all of them are kept, not
    // just the first. The list stays empty when the radio die gave the win, which is how say()
    // tells the two apart.
    if (coup_wins) {
        const auto &sets = MapData::COUP_VICTORY_SETS;
        for (size_t c = 0; c < sets.size(); ++c) {
            bool all = true;
            for (int idx : sets[c].view()) all = all && gm.controls(Faction::COUP, idx);
            if (all) info.held_sets.push_back(int(c));
        }
    }
    // Militia-flagged records never carry GOVERNMENT in play; the coup count
    // deliberately does not look at the flag.
    for (const LocationState &loc : gm.locations) {
        if (loc.controller == Faction::GOVERNMENT && !loc.has_neutral_units) ++info.places_held[0];
        if (loc.controller == Faction::COUP) ++info.places_held[1];
    }
    // If the log held several radio rolls, the last would count.
    for (const LogEntry &l : gm.log)
        if (l.kind == LogKind::RADIO_ROLL) info.radio_die = l.roll;
    info.hints_used = gm.hints_used;
    info.player_faction = gm.player_faction;
    info.holdings = gm.holdings;
    info.standing = gm.standing;
    info.sides = side_reports(gm.log);
    // This comes last because the texts are made from the fields filled above.
    say(info);
    return info;
}

void say(SettlementInfo &info)
{
    info.result_text = info.coup_wins ? QCoreApplication::translate("MatchEnd", "政变方胜利！")
                                      : QCoreApplication::translate("MatchEnd", "政府方胜利！成功守住政权");
    // Held combinations take precedence over the die. A coup win with two sets lists both names;
    // one with no set and a 6 names the die; a government win mentions the die only if one was
    // cast.
    if (info.coup_wins) {
        const QStringList names = combination_texts();
        QStringList held;
        for (int c : info.held_sets) held << names.value(c);
        // No combination: the radio-station die gave the win (a record
        // from before the die was kept does not say which).
        const QString die = info.radio_die > 0
                                ? QCoreApplication::translate("MatchEnd", "广播电台骰子 %1 点").arg(info.radio_die)
                                : QCoreApplication::translate("MatchEnd", "骰子判定");
        info.detail_text = QCoreApplication::translate("MatchEnd", "达成条件: %1")
                               .arg(held.isEmpty() ? die : held.join(QCoreApplication::translate("MatchEnd", "；")));
    } else if (info.radio_die > 0) {
        info.detail_text = QCoreApplication::translate("MatchEnd", "政变方未达成任何胜利条件；广播电台骰子 %1 点")
                               .arg(info.radio_die);
    } else {
        info.detail_text = QCoreApplication::translate("MatchEnd", "政变方未达成任何胜利条件");
    }
    info.counts_text = QCoreApplication::translate("MatchEnd", "政府方: %1 区域  政变方: %2 区域")
                           .arg(info.places_held[0])
                           .arg(info.places_held[1]);
    info.hints_text = QCoreApplication::translate("MatchEnd", "使用提示: %1 次").arg(info.hints_used);
    info.player_result = player_result(info.player_won());
}

QString player_result(bool player_won) { return player_won ? QCoreApplication::translate("MatchEnd", "你赢了！") : QCoreApplication::translate("MatchEnd", "你输了"); }

std::array<SideReport, 2> side_reports(const std::vector<LogEntry> &log)
{
    std::array<SideReport, 2> out{};
    for (const LogEntry &e : log) {
        // Entries that belong to neither side are dropped before a slot is looked up for them.
        if (e.side == Faction::NEUTRAL) continue;
        SideReport &r = out[MatchState::side_slot(e.side)];
        switch (e.kind) {
        case LogKind::MARCH: ++r.marches; break;
        case LogKind::INFLUENCE:
            ++r.influences;
            r.influences_won += e.success ? 1 : 0;
            break;
        case LogKind::ATTACK:
            ++r.attacks;
            r.attacks_won += attack_won(CombatResult(e.result)) ? 1 : 0;
            // attacks counts every attack, fights only those where dice were thrown. The dice sums
            // must be measured against fights, or attacks settled without dice would raise the
            // expected value.
            if (e.tier >= 0) { // it came to the dice
                ++r.fights;
                r.own_dice += e.atk_die;
                // The defender's die is booked to the attacker's report, so both sums describe the
                // fights this side started.
                r.defender_dice += e.def_die;
            }
            break;
        default: break;
        }
    }
    return out;
}

std::vector<ReportRow> report_rows(const std::array<SideReport, 2> &sides)
{
    // Applies one formatter to both slots, so the two columns of a row cannot differ in how they
    // are made.
    auto row = [&](const QString &label, auto text) {
        return ReportRow{label, {text(sides[0]), text(sides[1])}};
    };
    auto dice = [](int sum, int fights) {
        // Without a fight there is no expected value to compare with, so a dash stands in the
        // cell. With 4 fights and a sum of 17 it shows 17 against 14.
        if (fights == 0) return QStringLiteral("—");
        return QCoreApplication::translate("MatchEnd", "%1（期望 %2）").arg(sum).arg(figure(fights * DIE_MEAN));
    };
    return {
        row(QCoreApplication::translate("MatchEnd", "行动"), [](const SideReport &r) { return QString::number(r.actions()); }),
        row(QCoreApplication::translate("MatchEnd", "行军 / 进攻 / 影响"),
            [](const SideReport &r) { return QStringLiteral("%1 / %2 / %3").arg(r.marches).arg(r.attacks).arg(r.influences); }),
        row(QCoreApplication::translate("MatchEnd", "进攻得手"),
            [](const SideReport &r) { return QStringLiteral("%1 / %2").arg(r.attacks_won).arg(r.attacks); }),
        row(QCoreApplication::translate("MatchEnd", "影响成功"),
            [](const SideReport &r) {
                // 5 influences with 3 successes show 3 / 5 and an expected 2.5; none at all shows
                // a dash.
                if (r.influences == 0) return QStringLiteral("—");
                return QCoreApplication::translate("MatchEnd", "%1 / %2（期望 %3）")
                    .arg(r.influences_won)
                    .arg(r.influences)
                    .arg(figure(r.influences * INFLUENCE_CHANCE));
            }),
        row(QCoreApplication::translate("MatchEnd", "进攻骰点数"), [&](const SideReport &r) { return dice(r.own_dice, r.fights); }),
        row(QCoreApplication::translate("MatchEnd", "守方骰点数"), [&](const SideReport &r) { return dice(r.defender_dice, r.fights); }),
    };
}

QString side_heading(Faction side, Faction player)
{
    // Both values go in through one arg() call, so a percent sign in the name could not be taken
    // for the second marker.
    return QCoreApplication::translate("MatchEnd", "%1（%2）").arg(faction_display_name(side), side == player ? QCoreApplication::translate("MatchEnd", "你") : QCoreApplication::translate("MatchEnd", "电脑"));
}

QString dice_note()
{
    return QCoreApplication::translate("MatchEnd", "骰点数：该方进攻时双方所掷骰子的合计，每颗骰子期望 3.5 点；影响掷出 1–3 成功，期望成功一半。");
}
}
