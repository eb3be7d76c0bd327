// 提示: the expert's choice for the player, asked for by the player alone.
#include <QCoreApplication>

#include "ai/ai_opponent.h"
#include "core/map_data.h"
#include "core/pacing.h"
#include "core/rules.h"
#include "match/match_advice.h"
#include "match/match_texts.h"
#include "match/match_view.h"

namespace {
// How often the match looks again for a hint still being worked out.
constexpr double HINT_POLL = 0.05;

QString place(int i) { return MapData::get_location_name(i); }

// The line while the search thinks; taken down only while it still stands.
QString thinking_text() { return QCoreApplication::translate("MatchController", "提示：正在推演……"); }

// Rounds to the nearest whole percent, since the cast alone would drop the fraction: 0.526 gives
// 52.6 + 0.5 = 53.1, shown as 53.
int percent(double chance) { return int(chance * 100.0 + 0.5); }

// True as soon as one set holds the place. hint_text then words an attack there as seizing it for
// COUP and as retaking it for the other side.
bool in_a_victory_set(int place_index)
{
    for (const PlaceSet &set : MapData::COUP_VICTORY_SETS)
        for (int i : set.view())
            if (i == place_index) return true;
    return false;
}
}

// Picks the move and its reason by the action's kind, then fills one shared template. `before` and
// `after` are fractions, so 0.41 and 0.53 read 41% → 53%. Each chained arg fills the
// lowest-numbered marker left, so the calls must keep the order move, why, before, after.
QString MatchAdvice::hint_text(const MatchState &s, Faction side, const Action &a, double before, double after)
{
    QString move, why;
    // Ending the turn counts as 0 points here without asking the rules.
    const int cost = a.type == Action::END_TURN ? 0 : Rules::cost(s, side, a.type);
    switch (a.type) {
    case Action::ATTACK: {
        move = QCoreApplication::translate("MatchController", "%1 → %2 进攻").arg(place(a.from), place(a.to));
        const LocationState *to = s.location(a.to);
        // Also false for a null location, which is then worded like a place the other side does
        // not hold.
        const bool theirs = to && to->controller == opposing_side(side);
        if (in_a_victory_set(a.to))
            why = (side == Faction::COUP ? QCoreApplication::translate("MatchController", "集中兵力夺取%1") : QCoreApplication::translate("MatchController", "集中兵力夺回%1")).arg(place(a.to));
        else
            why = (theirs ? QCoreApplication::translate("MatchController", "打击%1的守军") : QCoreApplication::translate("MatchController", "拿下%1")).arg(place(a.to));
        break;
    }
    case Action::MARCH: {
        move = QCoreApplication::translate("MatchController", "%1 → %2 行军").arg(place(a.from), place(a.to));
        const LocationState *to = s.location(a.to);
        // Units already standing there make it a gathering of forces; an empty or null location
        // reads as being occupied.
        why = (to && to->units > 0 ? QCoreApplication::translate("MatchController", "向%1集结兵力") : QCoreApplication::translate("MatchController", "占据%1")).arg(place(a.to));
        break;
    }
    case Action::INFLUENCE:
        move = QCoreApplication::translate("MatchController", "影响%1").arg(place(a.target));
        why = QCoreApplication::translate("MatchController", "争取%1的中立力量").arg(place(a.target));
        break;
    default:
        move = QCoreApplication::translate("MatchController", "结束回合");
        why = QCoreApplication::translate("MatchController", "保存实力，守住阵地");
        break;
    }
    // %n: the cost decides the English noun's number.
    return QCoreApplication::translate("MatchController", "提示：%1（%n点）— %2：胜率 %3% → %4%", nullptr, cost)
        .arg(move)
        .arg(why)
        .arg(percent(before))
        .arg(percent(after));
}

MatchAdvice::MatchAdvice(MatchState &state, MatchView &view, MatchPresenter &presenter, QObject *context)
    : state_(state), view_(view), presenter_(presenter), context_(context)
{
}

bool MatchAdvice::hint_allowed() const
{
    const Faction me = state_.player_faction;
    return state_.turn_holder == me && !state_.match_over() && state_.phase == Phase::ACTION
           && state_.step != MatchStep::CHOOSING_UNITS && state_.points(me) > 0;
}

// Tests hint_allowed first, so an empty answer means exactly that a hint may be asked for. The
// reasons after it go from the general to the particular, the turn before the phase and the
// points, and the last line catches whatever is left.
QString MatchAdvice::hint_refusal() const
{
    if (hint_allowed()) return QString();
    if (const QString turn = MatchTexts::turn_refusal(state_); !turn.isEmpty()) return turn;
    if (state_.phase == Phase::DRAW) return QCoreApplication::translate("MatchController", "先出牌：提示在你的行动阶段可用");
    if (state_.phase == Phase::ACTION && state_.step == MatchStep::CHOOSING_UNITS)
        return QCoreApplication::translate("MatchController", "先选择进入的单位数");
    if (state_.phase == Phase::ACTION && state_.points(state_.player_faction) <= 0)
        return QCoreApplication::translate("MatchController", "没有剩余的行动点可供提示");
    return QCoreApplication::translate("MatchController", "提示在你的行动阶段可用");
}

void MatchAdvice::ask_hint()
{
    // While one search is pending a further press does nothing: it neither counts another hint nor
    // starts a second chain of polls.
    if (!hint_allowed() || hint_pending_) return;
    // Counted at the press, so a hint that comes too late to be shown still counts.
    ++state_.hints_used;
    hint_pending_ = true;
    view_.show_message(thinking_text());
    AIOpponent::ask_hint(state_, state_.player_faction);
    await_hint();
}

// Calls itself again through Pacing::wait every HINT_POLL seconds until the search is ready, so
// the window's thread is not held up. ask_hint makes the first call directly.
void MatchAdvice::await_hint()
{
    const Faction me = state_.player_faction;
    if (!AIOpponent::hint_ready(state_, me)) {
        Pacing::wait(context_, HINT_POLL, [this] { await_hint(); });
        return;
    }
    // Cleared before the result is looked at, so that a dropped hint does not block the next
    // press.
    hint_pending_ = false;
    const std::optional<AIOpponent::Hint> h = AIOpponent::take_hint(state_, me);
    // The turn has moved on since the press: that hint answers nothing now.
    if (!h || !hint_allowed()) {
        if (view_.message_text() == thinking_text()) view_.hide_message();
        return;
    }
    const Action &a = h->action;
    int from = a.from;
    // An influence may name no origin, but the arrow needs a start: the first neighbour of the
    // target that the player controls is taken. With none, `from` stays negative.
    if (a.type == Action::INFLUENCE && from < 0)
        for (int n : MapData::neighbors_view(a.target))
            if (state_.controls(me, n)) {
                from = n;
                break;
            }
    // Ending the turn has no places to join, so only its line is shown.
    if (a.type != Action::END_TURN) view_.mark_move(from, a.destination(), me);
    view_.show_message(hint_text(state_, me, a, h->before, h->after));
}
