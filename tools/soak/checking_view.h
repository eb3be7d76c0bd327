#pragma once

#include <QObject>
#include <QStringList>

#include "null_view.h"

class MatchController;
struct MatchState;

// A null view that checks the board every time the controller refreshes the
// screen (after every action, every reveal, every round start) and records
// what a balance report needs: the radio-station roll and the settlement.
//
// A refresh may come in the middle of an action, so the full check (the
// points the controller reads for the waiting side against the manager's)
// waits until the action is done: a zero-second wait fires once the
// controller has handed control back.
class CheckingView : public NullView {
public:
    void attach(const MatchController *controller);
    // The board alone, without a controller's own record of the points.
    void watch(const MatchState &state) { state_ = &state; }

    void refresh(const ViewUpdate &what) override;
    void show_hand(const std::vector<int> &hand) override;
    void show_dice_roll(const RadioRollLine &line, const QColor &color) override;
    void show_settlement(const SettlementInfo &info) override;

    // Checks the board now; a broken rule is added to `failures`. Without
    // `with_points` the controller's own record of the points is left out.
    void check(const char *where, bool with_points = true);

    QStringList failures;
    int checks = 0;
    bool radio_roll = false;
    int settlements = 0;
    bool settled_coup_wins = false;

private:
    const MatchController *controller_ = nullptr;
    const MatchState *state_ = nullptr;
    QObject waits_; // context of the deferred checks
};
