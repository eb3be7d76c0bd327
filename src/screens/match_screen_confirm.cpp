// The match screen's questions before something is lost: leaving for the
// title, closing the window, overwriting a save.
#include "match/match_controller.h"
#include "core/settings.h"
#include "match/save_games.h"
#include "screens/match_screen.h"
#include "ui/overlay_confirm.h"

namespace {
const QString LOST = QStringLiteral("自上次保存以来的进度将会丢失。");
}

void MatchScreen::_on_command(HudCommand command)
{
    MatchController &c = *controller_;
    const MatchState &s = c.state();
    const int left = s.points(c.player_faction());
    const bool ask = command == HudCommand::END_TURN && left > 0 && !c.ai_to_move() && s.phase == Phase::ACTION &&
                     !c.match_over() && (!Settings::exists() || Settings::instance().confirm_end_turn());
    // Once a turn: a second press after 取消 ends it.
    const std::pair<int, Faction> turn{s.round, s.turn_holder};
    if (!ask || asked_end_turn_ == turn) {
        c.give_command(command);
        return;
    }
    asked_end_turn_ = turn;
    auto *q = new ConfirmDialog(this, QStringLiteral("还有 %1 点行动点，确定结束？").arg(left),
                                QStringLiteral("可在设置中关闭此询问。"), QStringLiteral("结束回合"));
    connect(q, &ConfirmDialog::accepted, controller_.get(), [this] { controller_->give_command(HudCommand::END_TURN); });
}

void MatchScreen::_on_menu_pressed()
{
    if (!controller_->has_unsaved_actions()) {
        controller_->leave();
        return;
    }
    auto *ask = new ConfirmDialog(this, QStringLiteral("返回主菜单？"), LOST, QStringLiteral("返回主菜单"));
    connect(ask, &ConfirmDialog::accepted, controller_.get(), &MatchController::leave);
}

bool MatchScreen::ask_before_closing(std::function<void()> close)
{
    if (leaving_ || controller_->match_over()) return false;
    // The autosave keeps the match as it stands: nothing is lost, so nothing
    // to ask. Only when it cannot be written is there something to lose.
    if (controller_->write_autosave() || !controller_->has_unsaved_actions()) return false;
    // This question replaces any other one that is open.
    if (ConfirmDialog *other = ConfirmDialog::open_on(this)) other->close_overlay();
    auto *ask = new ConfirmDialog(this, QStringLiteral("确定退出游戏？"), LOST, QStringLiteral("退出游戏"));
    connect(ask, &ConfirmDialog::accepted, this, std::move(close));
    return true;
}

void MatchScreen::_on_slot_chosen(int slot)
{
    if (!SaveGames::slot_file_exists(slot)) {
        controller_->save_to(slot);
        return;
    }
    auto *ask = new ConfirmDialog(this, QStringLiteral("覆盖槽位 %1 的存档？").arg(slot), SaveGames::slot_label(slot),
                                  QStringLiteral("覆盖"));
    MatchController *c = controller_.get();
    connect(ask, &ConfirmDialog::accepted, c, [c, slot] { c->save_to(slot); });
    // Back to the slots, to pick another.
    connect(ask, &ConfirmDialog::rejected, c, &MatchController::ask_save);
}
