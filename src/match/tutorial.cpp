/*
 * Runs a scripted lesson on top of a live match. The setup and the queued deal fix how the match
 * starts; after that step_ moves from EVENT to DONE as done() compares the match with the log
 * length and round noted by begin(). observe() drives this: it passes the finished steps and then
 * lets keep_dice() fit the random service's queue to the step it stopped on. The texts, marks and
 * suggested moves are worked out from the current step and match state on request and change
 * nothing. The deal has to be queued before the decks are shuffled, and observe() has to be called
 * after each change of the match or screen.
 */
#include "match/tutorial.h"

#include <algorithm>

#include "core/card_database.h"
#include "core/event_database.h"
#include "core/match_setup.h"
#include "core/map_data.h"
#include "core/match_state.h"
#include "core/random_service.h"
#include "core/rules.h"

namespace {
// The lesson's own moves while they are legal: 皮亚港 → 国民公园, 纳诺机场
// on 广播电台 (3 or more against one militia: tier A), 纳诺机场 on 警察厅.
constexpr int MARCH_FROM = 3, MARCH_TO = 2;
constexpr int ATTACK_FROM = 5, ATTACK_TO = 4;
constexpr int INFLUENCE_FROM = 5, INFLUENCE_TO = 6;
// The attack's dice, the attacker's first: 4 or more apart in its favour (完胜);
// the influence's die: 1 (won).
const std::vector<int> ATTACK_DICE{6, 1};
const std::vector<int> INFLUENCE_DICE{1};

// True from the moment the player can give a command until the turn passes on, including while a
// command is half chosen. The marks, the dice and the end of the computer's turn all depend on it.
bool player_acting(const MatchState &s)
{
    return s.turn_holder == s.player_faction && (s.step == MatchStep::ACTING || s.selecting());
}

// The player's turn of the round it began in is over.
bool turn_over(const MatchState &s, int round)
{
    // A later round counts as over even if the player already holds the turn again, which the
    // check below would miss.
    if (s.match_over() || s.round > round) return true;
    // The other side must really be acting or selecting; holding the turn during the card steps
    // does not count. This relies on the player moving first in the round, which the fixed decks
    // ensure for round 1.
    return s.turn_holder != s.player_faction && (s.step == MatchStep::ACTING || s.selecting());
}

// The influence factory takes the target before the origin, the reverse of this function's own
// parameters.
Action make(Action::Type type, int from, int to)
{
    return type == Action::INFLUENCE ? Action::influence(to, from) : Action{type, from, to, -1};
}

HudCommand command_of(Action::Type type)
{
    switch (type) {
    case Action::MARCH: return HudCommand::MARCH;
    case Action::ATTACK: return HudCommand::ATTACK;
    case Action::INFLUENCE: return HudCommand::INFLUENCE;
    default: return HudCommand::END_TURN;
    }
}

// NONE for the steps that teach no command; marks() calls this only for the three that do.
Action::Type type_of(Tutorial::Step step)
{
    switch (step) {
    case Tutorial::MARCH: return Action::MARCH;
    case Tutorial::ATTACK: return Action::ATTACK;
    case Tutorial::INFLUENCE: return Action::INFLUENCE;
    default: return Action::NONE;
    }
}
}

// Must hold the same cards as the coup's template in CardDatabase, here two 5s, five 4s and five
// 3s, because shuffle_draws() can only reorder what is there.
const std::vector<int> Tutorial::COUP_DECK{5, 4, 3, 3, 4, 5, 4, 3, 4, 3, 4, 3};
const std::vector<int> Tutorial::GOVERNMENT_DECK{2, 2, 2, 3, 4, 3, 2, 3, 4, 2, 3, 3};

void Tutorial::write_setup(MatchSetup &gs)
{
    const auto schedule = [](std::initializer_list<std::pair<int, const char *>> rounds) {
        EventSchedule out;
        for (const auto &[round, id] : rounds) out[round] = EventDatabase::find_event(QString::fromLatin1(id));
        return out;
    };
    gs.player_faction = Faction::COUP;
    gs.player_character_id = QStringLiteral("coup_oleshko");
    gs.ai_character_id = QStringLiteral("gov_starov");
    // 皮亚港 3, 纳诺机场 5, 奥里亚南站 2.
    gs.coup_placement = {{3, 3}, {5, 5}, {11, 2}};
    // Events that choose nothing and draw no die: each reads the same every time.
    gs.event_schedule = schedule({{1, "coup_forced_march"}, {2, "coup_ambush"}, {3, "coup_urban_warfare"},
                                  {4, "coup_night_raid"}});
    // Rounds 6 to 9, after the player's events of rounds 1 to 4, so no round has an event from
    // both schedules and round 5 has none.
    gs.ai_event_schedule = schedule({{6, "gov_fortification"}, {7, "gov_elite_counter"}, {8, "gov_double_march"},
                                     {9, "gov_capital_rally"}});
    gs.ai_strength = AIStrength::EASY;
    gs.classic_rules = false;
    gs.tutorial = true;
}

// Replays the shuffle on its own copy and notes the index each swap needs. From {1,2,3} to
// {3,1,2}: position 2 wants the 2, found at 1, giving {1,3,2}; position 1 wants the 1, found at 0,
// giving {3,1,2}; the draws are 1, 0. Both lists must have the same length and the same cards.
std::vector<int> Tutorial::shuffle_draws(std::vector<int> from, const std::vector<int> &to)
{
    // RandomService::shuffle swaps position i with index(i + 1), from the back:
    // each draw brings the wanted card down to position i.
    std::vector<int> draws;
    // Stops at 1: the last card left is already at position 0, so n cards take n - 1 draws.
    for (int i = int(from.size()) - 1; i > 0; --i) {
        int j = i;
        while (j >= 0 && from[size_t(j)] != to[size_t(i)]) --j;
        // A card that is not found leaves j at -1; 0 keeps the index valid, though the result then
        // differs from `to`.
        j = std::max(j, 0);
        draws.push_back(j);
        // The copy has to follow the real shuffle, or the next search would look at cards in
        // places they have left.
        std::swap(from[size_t(i)], from[size_t(j)]);
    }
    return draws;
}

// Both decks share one queue, so a random draw made between this call and the deal would shift the
// cards that follow.
void Tutorial::queue_deal()
{
    // The coup's deck is shuffled first.
    for (int d : shuffle_draws(CardDatabase::coup_deck_template, COUP_DECK)) RandomService::queue_value(d);
    for (int d : shuffle_draws(CardDatabase::government_deck_template, GOVERNMENT_DECK))
        RandomService::queue_value(d);
}

// Log entries from before this moment do not count for the new step: a march made during an
// earlier step does not finish MARCH.
void Tutorial::begin(Step step, const MatchState &s)
{
    step_ = step;
    mark_ = s.log.size();
    mark_round_ = s.round;
}

bool Tutorial::logged_since_mark(const MatchState &s, int kind, Who who) const
{
    for (size_t i = std::min(mark_, s.log.size()); i < s.log.size(); ++i) {
        const LogEntry &e = s.log[i];
        if (int(e.kind) != kind) continue;
        // The two comparisons agree for the player's entry with PLAYER and for the other side's
        // entry with COMPUTER.
        if (who == ANYONE || (e.side == s.player_faction) == (who == PLAYER)) return true;
    }
    return false;
}

bool Tutorial::done(const MatchState &s, const Screen &screen) const
{
    switch (step_) {
    case EVENT:
        // Read and closed: the match has gone on to the cards.
        return s.step != MatchStep::SETUP && !screen.popup_open;
    // The duel's entry alone is not enough: the step lasts until the reveal is over, so its mark
    // on the message line stays up meanwhile.
    case CARD:
        return logged_since_mark(s, int(LogKind::DUEL), ANYONE) && s.step != MatchStep::CHOOSING_CARD
               && s.step != MatchStep::REVEALING;
    case MARCH: return logged_since_mark(s, int(LogKind::MARCH), PLAYER);
    case ATTACK:
        // The fight's popup read, the units of a total victory moved in.
        return logged_since_mark(s, int(LogKind::ATTACK), PLAYER) && s.step != MatchStep::CHOOSING_UNITS
               && !screen.popup_open;
    case INFLUENCE: return logged_since_mark(s, int(LogKind::INFLUENCE), PLAYER) && !screen.popup_open;
    case GOALS:
        // Read (知道了), or the player has gone on and ended the turn.
        return turn_over(s, mark_round_);
    // With points left the screen asks first; the step waits until that question is closed.
    case END_TURN: return turn_over(s, mark_round_) && !screen.asking;
    case COMPUTER_TURN: {
        if (s.match_over() || s.round > mark_round_) return true;
        // Back to the player, once the computer has done something.
        const bool acted = logged_since_mark(s, int(LogKind::MARCH), COMPUTER)
                           || logged_since_mark(s, int(LogKind::ATTACK), COMPUTER)
                           || logged_since_mark(s, int(LogKind::INFLUENCE), COMPUTER)
                           || logged_since_mark(s, int(LogKind::END_TURN), COMPUTER);
        // Without `acted`, skipping END_TURN during the player's own turn would finish this step
        // at once, since the player is still acting then.
        return acted && player_acting(s);
    }
    case DONE: return false;
    }
    return false;
}

// One call can pass several steps. If the player ends the turn during GOALS and the computer is
// acting in the same round, GOALS and END_TURN both finish here and COMPUTER_TURN begins. Steps
// that need a log entry stop the loop, because begin() has just moved the mark to the log's end.
bool Tutorial::observe(const MatchState &s, const Screen &screen)
{
    const Step before = step_;
    while (running() && done(s, screen)) begin(Step(step_ + 1), s);
    // Needed even when the step stays the same: the turn may have passed on, or another command
    // may have used up a die.
    keep_dice(s);
    return step_ != before;
}

void Tutorial::acknowledge(const MatchState &s, const Screen &screen)
{
    if (!reading()) return;
    skip(s, screen);
}

void Tutorial::skip(const MatchState &s, const Screen &screen)
{
    // Past DONE there is no step to move to.
    if (!running()) return;
    begin(Step(step_ + 1), s);
    // What the match has already done ends the next steps too.
    observe(s, screen);
}

void Tutorial::end()
{
    // From here observe() changes no step, and lesson_dice() asks for nothing.
    step_ = DONE;
    drop_dice();
}

QString Tutorial::title() const
{
    // Indexed by Step, so the order must follow the enum up to COMPUTER_TURN. QT_TR_NOOP only
    // marks the words for translation; tr() looks them up below.
    static const char *const names[] = {QT_TR_NOOP("事件"),     QT_TR_NOOP("出牌"), QT_TR_NOOP("行军"),
                                        QT_TR_NOOP("进攻"),     QT_TR_NOOP("施加影响"), QT_TR_NOOP("目标"),
                                        QT_TR_NOOP("结束回合"), QT_TR_NOOP("电脑回合")};
    // DONE has no entry in names, so it must return before the lookup.
    if (!running()) return tr("教程完成");
    return tr("教程 %1/%2 · %3").arg(int(step_) + 1).arg(STEP_COUNT).arg(tr(names[step_]));
}

QString Tutorial::text() const { return text(step_); }

QString Tutorial::section(Step step)
{
    switch (step) {
    case MARCH:
    case ATTACK:
    case INFLUENCE: return tr("行动类型");
    case GOALS: return tr("胜利条件");
    default: return tr("回合流程");
    }
}

QString Tutorial::text(Step step)
{
    // Each line fits the panel's width in one row.
    QString first, second;
    switch (step) {
    case EVENT:
        first = tr("回合开始时翻开事件：读完效果，按「继续」。");
        second = tr("强行军：本回合行动点+2");
        break;
    case CARD:
        first = tr("打出一张手牌（点击或按数字键），看比牌。");
        second = tr("点数大者先行动");
        break;
    case MARCH:
        first = tr("按「行 军」，点出发地和目的地，再按「确 认」。");
        second = tr("每次1个单位，花1点");
        break;
    case ATTACK:
        first = tr("按「进 攻」，选出发地和目标，看过胜率再确认。");
        second = tr("花2点，兵力比越大越稳");
        break;
    case INFLUENCE:
        first = tr("按「施加影响」，选相邻的中立地点，再确认。");
        second = tr("掷1–3成功，每回合一次");
        break;
    case GOALS:
        first = tr("目标面板：第9回合结束时占住任意一组即获胜。");
        second = tr("读完按「知道了」");
        break;
    case END_TURN:
        first = tr("按「结束回合」，剩下的点数作废，轮到电脑。");
        second = tr("问你时再按「结束回合」");
        break;
    case COMPUTER_TURN:
        first = tr("电脑在行动：每一步和理由都记在「战报」里。");
        second = tr("它的回合结束，教程就完成了");
        break;
    case DONE:
        return tr("教程完成！对局照常进行，不计入战绩。\n规则随时按 F1 查看");
    }
    // The pointer to the rules joins the second line, so MARCH ends in 「行动类型」 and the text stays
    // at two lines.
    return first + QLatin1Char('\n') + second + tr(" · 详见 F1「%1」").arg(section(step));
}

// Tries the lesson's own move first and then the other candidates in order, returning the first
// the rules accept. If the match has drifted from the script, the pointer still shows a move that
// can be made.
Action Tutorial::suggestion(const MatchState &s, Action::Type type, int origin)
{
    const Faction me = s.player_faction;
    int want_from = -1, want_to = -1;
    switch (type) {
    case Action::MARCH: want_from = MARCH_FROM, want_to = MARCH_TO; break;
    case Action::ATTACK: want_from = ATTACK_FROM, want_to = ATTACK_TO; break;
    case Action::INFLUENCE: want_from = INFLUENCE_FROM, want_to = INFLUENCE_TO; break;
    default: return {};
    }
    std::vector<int> origins;
    // The player has already picked an origin, so only targets from there are of use.
    if (origin >= 0) {
        origins = {origin};
    } else {
        origins.push_back(want_from);
        for (int i = 0; i < MapData::LOCATION_COUNT; ++i)
            if (i != want_from) origins.push_back(i);
    }
    for (int from : origins) {
        if (Rules::check_origin(s, me, from) != Refusal::NONE) continue;
        // The lesson's target is tried from each origin without asking whether it is a neighbour;
        // Rules::check decides.
        std::vector<int> targets{want_to};
        for (int n : MapData::neighbors_view(from))
            if (n != want_to) targets.push_back(n);
        for (int to : targets) {
            const Action a = make(type, from, to);
            if (Rules::check(s, me, a) == Refusal::NONE) return a;
        }
    }
    // No legal move: marks() then points at nothing.
    return {};
}

std::vector<TutorialMark> Tutorial::marks(const MatchState &s, const Screen &screen) const
{
    using M = TutorialMark;
    switch (step_) {
    case EVENT:
        if (screen.popup_open) return {{M::POPUP_BUTTON}};
        return {};
    case CARD: {
        if (screen.popup_open) return {};
        if (s.step == MatchStep::REVEALING) return {{M::MESSAGE}};
        const std::vector<int> &hand = s.hand(s.player_faction);
        // The empty hand must be ruled out before the search below, which would otherwise give an
        // index to no card.
        if (s.step != MatchStep::CHOOSING_CARD || hand.empty()) return {};
        // The highest card: the most points for the lessons to come.
        const auto best = std::max_element(hand.begin(), hand.end());
        // Of equal cards the first is marked; the opening hand 5, 4, 3 gives index 0.
        return {{M::HAND_CARD, int(best - hand.begin())}};
    }
    case MARCH:
    case ATTACK:
    case INFLUENCE: {
        if (screen.popup_open || screen.asking || !player_acting(s)) return {};
        const Action::Type type = type_of(step_);
        // With no command chosen, or a different one, the pointer goes back to the lesson's
        // button.
        if (!s.selecting() || s.selection.kind != type) return {{M::COMMAND, -1, command_of(type)}};
        if (s.step == MatchStep::TARGET_CHOSEN) {
            if (type == Action::ATTACK) return {{M::PREVIEW}, {M::COMMAND, -1, HudCommand::CONFIRM}};
            return {{M::COMMAND, -1, HudCommand::CONFIRM}};
        }
        const Action a = suggestion(s, type, s.selection.from);
        if (a.empty()) return {};
        return {{M::PLACE, s.step == MatchStep::CHOOSING_ORIGIN ? a.from : a.destination()}};
    }
    case GOALS:
        if (screen.popup_open || screen.asking) return {};
        return {{M::GOAL_PANEL}};
    case END_TURN:
        // Tested before popup_open, so the question's button is marked even if both flags are set.
        if (screen.asking) return {{M::POPUP_BUTTON}};
        if (screen.popup_open || !player_acting(s)) return {};
        return {{M::COMMAND, -1, HudCommand::END_TURN}};
    case COMPUTER_TURN:
        if (screen.popup_open) return {};
        return {{M::MATCH_LOG}};
    case DONE: return {};
    }
    return {};
}

// Empty outside the player's own action time, so the computer's rolls do not get the lesson's
// dice.
std::vector<int> Tutorial::lesson_dice(const MatchState &s) const
{
    if (!player_acting(s)) return {};
    if (step_ == ATTACK) return ATTACK_DICE;
    if (step_ == INFLUENCE) return INFLUENCE_DICE;
    return {};
}

void Tutorial::keep_dice(const MatchState &s)
{
    const std::vector<int> want = lesson_dice(s);
    if (want.empty()) {
        drop_dice();
        return;
    }
    // Another draw (a command other than the lesson's) may have taken some.
    if (queued_ == want && RandomService::queued_count() == int(want.size())) return;
    // Starts afresh instead of topping up: if {6, 1} has lost its 6, adding to the remaining 1
    // would put the dice in the wrong order.
    RandomService::clear_queue();
    for (int d : want) RandomService::queue_value(d);
    queued_ = want;
}

void Tutorial::drop_dice()
{
    // Clears only when the lesson has dice queued. observe() comes through here on steps without
    // dice, and an unconditional clear would also remove values queued elsewhere, such as those of
    // queue_deal().
    if (queued_.empty()) return;
    RandomService::clear_queue();
    queued_.clear();
}
