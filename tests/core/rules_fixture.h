#pragma once

#include <QStringList>
#include <deque>

#include "core/rules.h"

// A match state in the action phase from a short board text: "0:G3 4:C2 1:N2m"
// is the government on 0 with 3 units, the coup on 4 with 2, militia on 1 with
// 2. Every other location is neutral and empty. Both sides hold `points`.
inline MatchState rules_state(const QString &board, int points = 3, Faction player = Faction::GOVERNMENT)
{
    MatchState s;
    s.phase = Phase::ACTION;
    s.step = MatchStep::ACTING;
    s.player_faction = player;
    s.action_points = {points, points};
    for (int i = 0; i < 14; ++i) s.locations.emplace_back(i);
    for (const QString &cell : board.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int colon = cell.indexOf(QLatin1Char(':'));
        const int index = cell.left(colon).toInt();
        const QChar side = cell.at(colon + 1);
        const bool militia = cell.endsWith(QLatin1Char('m'));
        const int units = cell.mid(colon + 2, cell.size() - colon - 2 - (militia ? 1 : 0)).toInt();
        const Faction f = side == QLatin1Char('G') ? Faction::GOVERNMENT
                          : side == QLatin1Char('C') ? Faction::COUP
                                                     : Faction::NEUTRAL;
        s.locations[size_t(index)] = LocationState(index, f, units, militia);
    }
    return s;
}

// Dice that give the listed rolls in order, then 1s.
struct QueuedDice {
    std::deque<int> rolls;
    Dice dice()
    {
        return [this] {
            if (rolls.empty()) return 1;
            const int r = rolls.front();
            rolls.pop_front();
            return r;
        };
    }
};
