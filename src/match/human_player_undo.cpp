// The undo (撤销) of the player's marches of the turn under way, newest first.
#include <QCoreApplication>

#include "match/human_player.h"
#include "match/match_presenter.h"
#include "match/match_saving.h"
#include "match/match_texts.h"
#include "match/round_flow.h"

QString HumanPlayer::undo_refusal() const
{
    if (state_.match_over() || state_.phase != Phase::ACTION) return QCoreApplication::translate("MatchController", "现在没有可撤销的行军");
    if (state_.turn_holder != me()) return QCoreApplication::translate("MatchController", "回合已交给电脑，不能撤销");
    if (undo_.empty() && undo_after_chance_) return QCoreApplication::translate("MatchController", "进攻或施加影响之后，之前的行军不能撤销");
    if (state_.step != MatchStep::ACTING && !selecting()) return QCoreApplication::translate("MatchController", "现在没有可撤销的行军");
    if (undo_.empty()) return QCoreApplication::translate("MatchController", "本回合还没有可撤销的行军");
    return QString();
}

void HumanPlayer::forget_undo(bool by_chance)
{
    undo_.clear();
    undo_after_chance_ = by_chance;
}

void HumanPlayer::undo()
{
    const QString refusal = undo_refusal();
    if (!refusal.isEmpty()) {
        presenter_.say(refusal);
        return;
    }
    // A turn about to pass on after its last march stays with the player.
    presenter_.keep_turn();
    presenter_.player_acts();
    clear_selection();
    // The record as it stood, and a line for the march taken back.
    LogEntry line;
    for (auto it = state_.log.rbegin(); it != state_.log.rend(); ++it)
        if (it->kind == LogKind::MARCH) {
            line = *it;
            break;
        }
    line.kind = LogKind::UNDO;
    line.reason = {};
    state_ = std::move(undo_.back());
    undo_.pop_back();
    presenter_.record(line);
    Changes all;
    for (size_t i = 0; i < state_.locations.size(); ++i) all.location(int(i));
    all.points = {true, true};
    presenter_.note(all);
    saving_.count_action();
    flow_.continue_turn();
    presenter_.say(MatchTexts::undone(line.from, line.to));
}
