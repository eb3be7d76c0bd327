#include "match/match_end.h"

#include "core/map_data.h"

namespace MatchEnd {
const QStringList &combination_texts()
{
    static const QStringList texts{QStringLiteral("总统府+广播电台"), QStringLiteral("广播电台+陆军总部+警察厅"),
                                   QStringLiteral("总统府+圆厅议会")};
    return texts;
}

SettlementInfo settlement_info(const MatchState &gm, bool coup_wins)
{
    SettlementInfo info;
    info.coup_wins = coup_wins;
    info.result_text = coup_wins ? QStringLiteral("政变方胜利！") : QStringLiteral("政府方胜利！成功守住政权");

    if (coup_wins) {
        QStringList held;
        const auto &sets = MapData::COUP_VICTORY_SETS;
        for (size_t c = 0; c < sets.size(); ++c) {
            bool all = true;
            for (int idx : sets[c].view()) all = all && gm.controls(Faction::COUP, idx);
            if (all) held.append(combination_texts().at(qsizetype(c)));
        }
        // No combination: the radio-station die gave the win.
        info.detail_text = QStringLiteral("达成条件: %1")
                               .arg(held.isEmpty() ? QStringLiteral("骰子判定") : held.join(QStringLiteral("；")));
    } else {
        info.detail_text = QStringLiteral("政变方未达成任何胜利条件");
    }

    // Militia-flagged records never carry GOVERNMENT in play; the coup count
    // deliberately does not look at the flag.
    int gov = 0, coup = 0;
    for (const LocationState &loc : gm.locations) {
        if (loc.controller == Faction::GOVERNMENT && !loc.has_neutral_units) ++gov;
        if (loc.controller == Faction::COUP) ++coup;
    }
    info.counts_text = QStringLiteral("政府方: %1 区域  政变方: %2 区域").arg(gov).arg(coup);
    return info;
}
}
