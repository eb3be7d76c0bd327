#include "ai/ai_evaluator.h"

namespace AIEvaluator {

bool _controls(const GameState &state, Faction side, int region)
{
    if (!state.board.contains(region)) return false;
    const Cell &c = state.board[region];
    return c.control == side && !c.has_neutral;
}

bool check_coup_victory(const GameState &state)
{
    const auto coup = [&](int i) { return _controls(state, Faction::COUP, i); };
    return (coup(0) && coup(4)) || (coup(4) && coup(13) && coup(6)) || (coup(0) && coup(1));
}

Terms evaluate_terms(const GameState &state, Faction for_side)
{
    const Faction enemy = for_side == Faction::GOVERNMENT ? Faction::COUP : Faction::GOVERNMENT;
    const Board &b = state.board;
    const auto held = [&](const Cell &c) { return c.control == for_side && !c.has_neutral; };
    Terms t{};

    for (int i = 0; i < b.count; ++i) {
        const Cell &c = b[i];
        if (held(c)) {
            t[CONTROL] += 10.0;
            t[UNITS] += 1.5 * c.units;
            // Neighbours count by controller alone; militia and empty cells add nothing.
            for (int n : MapData::neighbors_view(i)) {
                if (!b.contains(n)) continue;
                if (b[n].control == for_side)
                    t[SUPPORT] += 2.0;
                else if (b[n].control == enemy)
                    t[SUPPORT] += 3.0;
            }
        } else if (c.control == enemy) {
            t[CONTROL] -= 10.0;
            t[UNITS] -= 1.5 * c.units;
        }
    }

    for (const auto &[region, weight] : KEY_REGIONS) {
        if (!b.contains(region)) continue;
        const Cell &c = b[region];
        if (held(c))
            t[KEY_LOCATIONS] += weight;
        else if (c.control == enemy)
            t[KEY_LOCATIONS] -= weight;
        if (c.control != for_side) continue;
        for (int n : MapData::neighbors_view(region))
            if (b.contains(n) && b[n].control == enemy && b[n].units >= 2) t[THREAT] -= 15.0;
    }

    const bool coup_wins = check_coup_victory(state);
    if (for_side == Faction::COUP) {
        if (coup_wins) t[GOAL] += 9999.0;
        if (_controls(state, Faction::COUP, 0) || _controls(state, Faction::COUP, 4)) t[GOAL] += 40.0;
        if (_controls(state, Faction::COUP, 0) || _controls(state, Faction::COUP, 1)) t[GOAL] += 40.0;
    } else if (!coup_wins && state.turn >= 8) {
        t[GOAL] += 500.0;
    }
    return t;
}

double evaluate(const GameState &state, Faction for_side)
{
    double sum = 0.0;
    for (double v : evaluate_terms(state, for_side)) sum += v;
    return sum;
}

}
