/*
 * Passes each decision to the planner of the chosen strength and runs the expert's searches in the
 * background. A search is a Job with its own copy of the position, and three slots hold at most
 * one each: the computer's thinking, the player's hint and the standing. Callers start a job, poll
 * it, then collect it by giving the same position again; a job for another position is never used.
 * Emptying or refilling a slot cancels its search and waits for the thread to end. Only the
 * recorded times have a lock, so the slots must be used from one thread.
 */
#include "ai/ai_opponent.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "ai/ai_player.h"
#include "ai/expert_search.h"
#include "ai/hard_planner.h"
#include "core/match_state.h"
#include "core/pacing.h"
#include "core/random_service.h"

namespace AIOpponent {
namespace {
// How many of the best actions the easy computer picks among, at random.
constexpr int EASY_CHOICES = 3;

AIChoice easy_action(const MatchState &live, Faction side)
{
    GameState s = GameState::of(live);
    s.current_ap_gov = live.points(Faction::GOVERNMENT);
    s.current_ap_reb = live.points(Faction::COUP);
    const AIPlayer::ActionCosts costs = AIPlayer::action_costs(live.event_effects, side);
    AIActionList actions;
    AIPlayer::list_legal_actions(s, side, costs, actions);
    // Without this the draw below would have an empty list to choose from.
    if (actions.empty()) return {};
    const AIEvaluator::Summary start(s, side);
    std::vector<std::pair<double, int>> scored;
    for (int i = 0; i < actions.size(); ++i)
        scored.push_back({AIPlayer::trial_score(start, s, actions[i], side, costs), i});
    // Best first; ties keep the listing order, so the draw below is reproducible.
    std::stable_sort(scored.begin(), scored.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    // The bound shrinks with the list: two legal actions give 2, not 3.
    const int pick = RandomService::index(std::min(EASY_CHOICES, int(scored.size())));
    const AIAction &chosen = actions[scored[size_t(pick)].second];
    return {chosen, AIPlayer::trial_reason(start, s, chosen, side, costs)};
}

// --- decision times ----------------------------------------------------------
std::atomic<bool> g_recording{false};
// Guards g_times. The recording flag is atomic instead, so a decision that is not recorded skips
// the lock.
std::mutex g_times_lock;
std::vector<double> g_times[2];

using Clock = std::chrono::steady_clock;
double ms_since(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

void note_time(Faction side, double ms)
{
    if (!g_recording.load()) return;
    std::lock_guard<std::mutex> lock(g_times_lock);
    g_times[MatchState::side_slot(side)].push_back(ms);
}

// --- the expert's head start ----------------------------------------------------
// One search on its own thread over a copy of the position.
struct Job {
    // The key, side and card are set before the thread starts and stay fixed. The worker writes
    // pick, result and ms, so they may be read only after `done` is seen true or the thread is
    // joined.
    std::uint64_t key = 0;
    Faction side = Faction::NEUTRAL;
    bool card = false; // the duel's card, not an action
    int pick = 0;
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    ExpertSearch::Choice result;
    double ms = 0.0;
    std::thread worker;

    ~Job()
    {
        // The worker holds a pointer to this job, so it must end before the memory goes, and
        // destroying a joinable std::thread would end the program. Setting the flag first keeps
        // the wait short.
        cancel = true;
        if (worker.joinable()) worker.join();
    }
};
std::unique_ptr<Job> g_job;
std::unique_ptr<Job> g_hint; // the player's hint, beside the computer's own thinking
std::unique_ptr<Job> g_standing; // the player's 局势, after every action

// The search's seed also serves as the identity of the position, so one number both starts a
// search and finds its result again.
std::uint64_t key_of(const MatchState &live, Faction side) { return ExpertSearch::seed_of(live, side); }

bool matches(const Job *job, std::uint64_t key, Faction side, bool card)
{
    return job && job->key == key && job->side == side && job->card == card;
}

ExpertSearch::Choice expert_choice(const MatchState &live, Faction side, double &ms)
{
    const std::uint64_t key = key_of(live, side);
    if (matches(g_job.get(), key, side, false)) {
        // If the head start is still running, the decision waits for it rather than starting over.
        // The time reported is the search's own, not the length of this wait.
        if (g_job->worker.joinable()) g_job->worker.join();
        if (!g_job->result.cancelled) {
            ms = g_job->ms;
            ExpertSearch::Choice c = g_job->result;
            g_job.reset();
            return c;
        }
    }
    // Reached with no job, one for another position or card, or a cancelled one. Clearing it first
    // keeps an outdated search from running beside the new one.
    g_job.reset();
    const auto t0 = Clock::now();
    const ExpertSearch::Choice c = ExpertSearch::decide(live, side, key, ExpertSearch::default_budget());
    ms = ms_since(t0);
    return c;
}
}

Action decide(AIStrength strength, const MatchState &live, Faction side)
{
    return decide_explained(strength, live, side).action;
}

AIChoice decide_explained(AIStrength strength, const MatchState &live, Faction side)
{
    const auto t0 = Clock::now();
    AIChoice out;
    switch (strength) {
    case AIStrength::EASY: out = easy_action(live, side); break;
    case AIStrength::HARD: {
        const Action a = HardPlanner::decide(live, side);
        out = {a, HardPlanner::explain(live, side, a)};
        break;
    }
    case AIStrength::EXPERT: {
        double ms = 0;
        const Action a = expert_choice(live, side, ms).action;
        // The reason is the one the turn planner gives for the same action.
        out = {a, HardPlanner::explain(live, side, a)};
        // Returns here because the shared line below would time only this call, which is short
        // when the head start had already finished.
        note_time(side, ms);
        return out;
    }
    case AIStrength::NORMAL: out = AIPlayer::decide_explained(live, side); break;
    }
    note_time(side, ms_since(t0));
    return out;
}

int choose_card(AIStrength strength, const MatchState &live, Faction side, const std::vector<int> &hand)
{
    if (strength == AIStrength::HARD) return HardPlanner::choose_card(live, side, hand);
    if (strength == AIStrength::EXPERT) {
        const std::uint64_t key = key_of(live, side);
        if (matches(g_job.get(), key, side, true)) {
            if (g_job->worker.joinable()) g_job->worker.join();
            // The worker chose from the hand in its copy of the match, so the position is checked
            // against the hand given here.
            if (!g_job->result.cancelled && g_job->pick < int(hand.size())) {
                note_time(side, g_job->ms);
                const int pick = g_job->pick;
                g_job.reset();
                return pick;
            }
        }
        g_job.reset();
        const auto t0 = Clock::now();
        const int pick = ExpertSearch::choose_card(live, side, hand, key, ExpertSearch::default_budget());
        note_time(side, ms_since(t0));
        return pick;
    }
    return RandomService::index(int(hand.size()));
}

void forget()
{
    HardPlanner::forget();
    stop_thinking();
}

namespace {
// A fresh job in `slot` for this position; nullptr when the one there is already it.
Job *new_job(std::unique_ptr<Job> &slot, std::uint64_t key, Faction side, bool card)
{
    // A job for the same position is kept, running or finished, so asking repeatedly does not
    // restart it. Otherwise the assignment below destroys the old job and blocks until its thread
    // has ended.
    if (matches(slot.get(), key, side, card)) return nullptr;
    slot = std::make_unique<Job>();
    slot->key = key;
    slot->side = side;
    slot->card = card;
    return slot.get();
}

void start_job(const MatchState &live, Faction side, bool card)
{
    const std::uint64_t key = key_of(live, side);
    Job *job = new_job(g_job, key, side, card);
    if (!job) return;
    // The position is captured by value because the live match may change while the search runs.
    // The job is captured as a pointer, which stays valid because its destructor joins this
    // thread.
    job->worker = std::thread([job, copy = live, side, key, card] {
        ExpertSearch::Budget b = ExpertSearch::default_budget();
        b.cancel = &job->cancel;
        const auto t0 = Clock::now();
        if (card) {
            job->pick = ExpertSearch::choose_card(copy, side, copy.hands[MatchState::side_slot(side)], key, b);
            // choose_card returns only a position in the hand, so whether it was cut short is read
            // from the flag.
            job->result.cancelled = job->cancel.load();
        } else {
            job->result = ExpertSearch::decide(copy, side, key, b);
        }
        job->ms = ms_since(t0);
        // Must stay last: whoever sees `done` true may read the result and the time at once.
        job->done = true;
    });
}
}

void think_ahead(AIStrength strength, const MatchState &live, Faction side)
{
    if (strength != AIStrength::EXPERT || Pacing::scale() <= 0.0) return;
    start_job(live, side, false);
}

void think_ahead_card(AIStrength strength, const MatchState &live, Faction side)
{
    if (strength != AIStrength::EXPERT || Pacing::scale() <= 0.0) return;
    start_job(live, side, true);
}

bool thought_ready(const MatchState &live, Faction side)
{
    // With no job for this position there is nothing to wait for, and the decision will run its
    // own search.
    if (!matches(g_job.get(), key_of(live, side), side, false)) return true;
    return g_job->done.load();
}

void stop_thinking()
{
    // Each reset waits for its thread, so no search is running once this returns.
    g_job.reset();
    g_hint.reset();
    g_standing.reset();
}

namespace {
// The player's own job in `slot` for this position: on its own thread while
// real time passes, at once at pacing 0.
template <class Search>
void ask(std::unique_ptr<Job> &slot, const MatchState &live, Faction side, Search search)
{
    const std::uint64_t key = key_of(live, side);
    Job *job = new_job(slot, key, side, false);
    if (!job) return;
    // Captures by value, since the thread goes on using these after ask() has returned.
    const auto work = [job, side, key, search](const MatchState &copy) {
        ExpertSearch::Budget b = ExpertSearch::default_budget();
        b.cancel = &job->cancel;
        job->result = search(copy, side, key, b);
        job->done = true;
    };
    // At pacing 0 the job is already done when ask() returns and has no thread, which is why
    // take() tests joinable().
    if (Pacing::scale() <= 0.0) work(live);
    else job->worker = std::thread([work, copy = live] { work(copy); });
}

bool ready(const std::unique_ptr<Job> &slot, const MatchState &live, Faction side)
{
    if (!matches(slot.get(), key_of(live, side), side, false)) return true;
    return slot->done.load();
}

std::optional<ExpertSearch::Choice> take(std::unique_ptr<Job> &slot, const MatchState &live, Faction side)
{
    // Does not wait for a search: `done` is tested first, so the join covers only the thread's
    // last steps. Taking empties the slot, so a second call for the same position gives nothing,
    // and a cancelled result is dropped.
    if (!matches(slot.get(), key_of(live, side), side, false) || !slot->done.load()) return std::nullopt;
    if (slot->worker.joinable()) slot->worker.join();
    const ExpertSearch::Choice c = slot->result;
    slot.reset();
    if (c.cancelled) return std::nullopt;
    return c;
}
}

void ask_hint(const MatchState &live, Faction side)
{
    ask(g_hint, live, side, [](const MatchState &copy, Faction s, std::uint64_t key, const ExpertSearch::Budget &b) {
        return ExpertSearch::decide(copy, s, key, b, true);
    });
}

bool hint_ready(const MatchState &live, Faction side) { return ready(g_hint, live, side); }

std::optional<Hint> take_hint(const MatchState &live, Faction side)
{
    const std::optional<ExpertSearch::Choice> c = take(g_hint, live, side);
    if (!c) return std::nullopt;
    return Hint{c->action, c->before, c->after};
}

void ask_standing(const MatchState &live, Faction viewer)
{
    ask(g_standing, live, viewer, [](const MatchState &copy, Faction s, std::uint64_t key, const ExpertSearch::Budget &b) {
        // The standing is a single number, carried in `after` so that it can share the hint's job
        // and slot code. A failed estimate is marked cancelled, which makes take() discard it.
        ExpertSearch::Choice c;
        bool ok = true;
        c.after = ExpertSearch::coup_standing(copy, s, key, b, &ok);
        c.cancelled = !ok;
        return c;
    });
}

bool standing_ready(const MatchState &live, Faction viewer) { return ready(g_standing, live, viewer); }

std::optional<double> take_standing(const MatchState &live, Faction viewer)
{
    const std::optional<ExpertSearch::Choice> c = take(g_standing, live, viewer);
    if (!c) return std::nullopt;
    return c->after;
}

void record_times(bool on)
{
    // Switching recording off clears the lists too, so the times must be taken before that.
    g_recording = on;
    std::lock_guard<std::mutex> lock(g_times_lock);
    g_times[0].clear();
    g_times[1].clear();
}

std::vector<double> take_times(Faction side)
{
    std::lock_guard<std::mutex> lock(g_times_lock);
    // Hands over the list and leaves an empty one, so the next call returns only later decisions.
    return std::exchange(g_times[MatchState::side_slot(side)], {});
}
}
