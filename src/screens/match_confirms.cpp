/*
 * Puts a question before match actions that could lose something, and otherwise leaves the way
 * free. Two conventions are in use: ask_end_turn and ask_before_closing return true when a
 * question opened and leave the action to the caller on false, while ask_leave and ask_overwrite
 * run the callback themselves, before returning, when there is nothing to ask. Once a question is
 * open, the callback hangs on the dialog's accepted signal.
 */
#include "screens/match_confirms.h"

#include <QCoreApplication>

#include "core/settings.h"
#include "match/match_controller.h"
#include "match/save_games.h"
#include "ui/overlay_confirm.h"

namespace {
// Only marked for extraction here; the lookup happens in the dialogs' lambdas, which must use the
// same "MatchScreen" context to find it.
const char *const LOST = QT_TRANSLATE_NOOP("MatchScreen", "自上次保存以来的进度将会丢失。");
}

MatchConfirms::MatchConfirms(QWidget &screen, MatchController &match) : screen_(screen), match_(match) {}

bool MatchConfirms::ask_end_turn(std::function<void()> end_turn)
{
    const MatchState &s = match_.state();
    const int left = s.points(match_.player_faction());
    // With no Settings instance the question is asked, as if the option were on.
    const bool ask = left > 0 && !match_.ai_to_move() && s.phase == Phase::ACTION && !match_.match_over() &&
                     (!Settings::exists() || Settings::instance().confirm_end_turn());
    const std::pair<int, Faction> turn{s.round, s.turn_holder};
    if (!ask || asked_end_turn_ == turn) return false;
    // Recorded when asking, not when answered, so a cancelled question is not repeated in that
    // turn. With 2 points left in round 3, the first press returns true; a second returns false
    // and the caller ends the turn.
    asked_end_turn_ = turn;
    // Each question says its words when it opens and again after a change of language.
    auto *q = new ConfirmDialog(
        &screen_, [left] { return QCoreApplication::translate("MatchScreen", "还有 %n 点行动点，确定结束？", nullptr, left); },
        [] { return QCoreApplication::translate("MatchScreen", "可在设置中关闭此询问。"); },
        [] { return QCoreApplication::translate("MatchScreen", "结束回合"); });
    QObject::connect(q, &ConfirmDialog::accepted, &match_, std::move(end_turn));
    return true;
}

void MatchConfirms::ask_leave(std::function<void()> leave)
{
    if (!match_.has_unsaved_actions()) {
        leave();
        return;
    }
    auto *ask = new ConfirmDialog(
        &screen_, [] { return QCoreApplication::translate("MatchScreen", "返回主菜单？"); },
        [] { return QCoreApplication::translate("MatchScreen", LOST); },
        [] { return QCoreApplication::translate("MatchScreen", "返回主菜单"); });
    QObject::connect(ask, &ConfirmDialog::accepted, &match_, std::move(leave));
}

bool MatchConfirms::ask_before_closing(std::function<void()> close)
{
    // A finished match closes with no autosave attempt.
    if (match_.match_over()) return false;
    // The autosave keeps the match as it stands: nothing is lost, so nothing
    // to ask. Only when it cannot be written is there something to lose.
    if (match_.write_autosave() || !match_.has_unsaved_actions()) return false;
    // This question replaces any other one that is open.
    if (ConfirmDialog *other = ConfirmDialog::open_on(&screen_)) other->close_overlay();
    auto *ask = new ConfirmDialog(
        &screen_, [] { return QCoreApplication::translate("MatchScreen", "确定退出游戏？"); },
        [] { return QCoreApplication::translate("MatchScreen", LOST); },
        [] { return QCoreApplication::translate("MatchScreen", "退出游戏"); });
    QObject::connect(ask, &ConfirmDialog::accepted, &screen_, std::move(close));
    return true;
}

void MatchConfirms::ask_overwrite(int slot, std::function<void()> save, std::function<void()> back)
{
    // An empty slot is saved into at once, and `back` is never called.
    if (!SaveGames::slot_file_exists(slot)) {
        save();
        return;
    }
    auto *ask = new ConfirmDialog(
        &screen_, [slot] { return QCoreApplication::translate("MatchScreen", "覆盖槽位 %1 的存档？").arg(slot); },
        [slot] { return SaveGames::slot_label(slot); }, [] { return QCoreApplication::translate("MatchScreen", "覆盖"); });
    QObject::connect(ask, &ConfirmDialog::accepted, &match_, std::move(save));
    QObject::connect(ask, &ConfirmDialog::rejected, &match_, std::move(back));
}
