#include "ai/ai_reason.h"

#include <functional>

namespace AIReason {
namespace {
using AIEvaluator::Term;

// Every location of a coup's winning set, the goal term's own first.
constexpr int VICTORY_PLACES[] = {0, 4, 1, 13, 6};
constexpr int THREAT_PER_STACK = 15;

bool held(const GameState &s, Faction side, int i) { return AIEvaluator::_controls(s, side, i); }

// A key location's part of the key term: its weight, won or lost.
double key_value(const GameState &s, Faction side, int i)
{
    int weight = 0;
    for (const auto &[region, w] : AIEvaluator::KEY_REGIONS)
        if (region == i) weight = w;
    const Cell &c = s.board[i];
    if (held(s, side, i)) return weight;
    return c.control == opposing_side(side) ? -weight : 0.0;
}

// A key location's part of the threat term.
double threat_value(const GameState &s, Faction side, int i)
{
    if (s.board[i].control != side) return 0.0;
    double v = 0;
    for (int n : MapData::neighbors_view(i))
        if (s.board.contains(n) && s.board[n].control == opposing_side(side) && s.board[n].units >= 2)
            v -= THREAT_PER_STACK;
    return v;
}

// What one location adds to a term going from one board to another.
using PlaceGain = std::function<double(const GameState &before, const GameState &after, int place)>;

// The location whose weighted gain in a term is largest and above 0, or -1.
template <typename Places>
std::pair<int, double> best_place(const Places &places, const GameState &before, std::span<const Outcome> outcomes,
                                  const PlaceGain &gain_at)
{
    int best = -1;
    double best_gain = 0.0;
    for (int i : places) {
        if (!before.board.contains(i)) continue;
        double gain = 0.0, total = 0.0;
        for (const Outcome &o : outcomes) {
            gain += o.weight * gain_at(before, o.after, i);
            total += o.weight;
        }
        if (total > 0 && gain / total > best_gain) {
            best_gain = gain / total;
            best = i;
        }
    }
    return {best, best_gain};
}
}

AIEvaluator::Terms difference(const AIEvaluator::Terms &to, const AIEvaluator::Terms &from)
{
    AIEvaluator::Terms d{};
    for (size_t t = 0; t < d.size(); ++t) d[t] = to[t] - from[t];
    return d;
}

AIEvaluator::Terms expected_gain(const GameState &before, std::span<const Outcome> outcomes, Faction side)
{
    AIEvaluator::Terms mean{};
    double total = 0.0;
    for (const Outcome &o : outcomes) {
        const AIEvaluator::Terms t = AIEvaluator::evaluate_terms(o.after, side);
        for (size_t i = 0; i < mean.size(); ++i) mean[i] += o.weight * t[i];
        total += o.weight;
    }
    if (total <= 0) return {};
    for (double &m : mean) m /= total;
    return difference(mean, AIEvaluator::evaluate_terms(before, side));
}

ActionReason from_gain(const AIEvaluator::Terms &gain, const GameState &before, std::span<const Outcome> outcomes,
                       Faction side)
{
    std::array<int, AIEvaluator::KEY_REGIONS.size()> keys{};
    for (size_t i = 0; i < keys.size(); ++i) keys[i] = AIEvaluator::KEY_REGIONS[i].first;
    // A key location given up is no relief: leaving one never reads as making it safe.
    const auto relief = [&] {
        return best_place(keys, before, outcomes, [side](const GameState &b, const GameState &a, int i) {
            return a.board[i].control == side ? threat_value(a, side, i) - threat_value(b, side, i) : 0.0;
        });
    };
    const double threat = gain[Term::THREAT] > 0 ? std::min(gain[Term::THREAT], relief().second) : 0.0;

    // In the order that wins a tie.
    const std::pair<ReasonTerm, double> terms[] = {
        {ReasonTerm::GOAL, gain[Term::GOAL]},       {ReasonTerm::KEY_LOCATION, gain[Term::KEY_LOCATIONS]},
        {ReasonTerm::THREAT, threat},               {ReasonTerm::CONTROL, gain[Term::CONTROL]},
        {ReasonTerm::UNITS, gain[Term::UNITS]},     {ReasonTerm::SUPPORT, gain[Term::SUPPORT]},
    };
    ReasonTerm best = ReasonTerm::NO_GAIN;
    double most = 0.0;
    for (const auto &[term, g] : terms)
        if (g > most) {
            most = g;
            best = term;
        }

    // The place, worked out for the winning term alone.
    switch (best) {
    case ReasonTerm::GOAL:
        // The coup gains a place of its sets by holding it; the government by taking it from the coup.
        return {best, best_place(VICTORY_PLACES, before, outcomes, [side](const GameState &b, const GameState &a, int i) {
                          const double won = double(held(a, Faction::COUP, i)) - double(held(b, Faction::COUP, i));
                          return side == Faction::COUP ? won : -won;
                      }).first};
    case ReasonTerm::KEY_LOCATION:
        return {best, best_place(keys, before, outcomes, [side](const GameState &b, const GameState &a, int i) {
                          return key_value(a, side, i) - key_value(b, side, i);
                      }).first};
    case ReasonTerm::THREAT: return {best, relief().first};
    default: return {best, -1};
    }
}

ActionReason explain(const GameState &before, std::span<const Outcome> outcomes, Faction side)
{
    return from_gain(expected_gain(before, outcomes, side), before, outcomes, side);
}
}
