/*
 * Stands in for a screen and tests the board when the match controller reports a refresh, a hand
 * or a settlement, collecting broken rules as text. attach or watch must supply the state first;
 * until then a check is counted but tests nothing. A refresh is tested at once without the
 * controller's points, then again with them after a zero-second wait. The radio roll and the
 * settlement are noted along the way for the balance report.
 */
#include "checking_view.h"

#include "core/map_data.h"
#include "core/pacing.h"
#include "match/match_controller.h"

void CheckingView::attach(const MatchController *controller)
{
    // The state belongs to the controller, so no check may run once that controller is deleted.
    // Attaching null turns the board tests off.
    controller_ = controller;
    state_ = controller ? &controller->state() : nullptr;
}

void CheckingView::refresh(const ViewUpdate &)
{
    check("refresh", false);
    Pacing::wait(&waits_, 0.0, [this] { check("after refresh"); });
}

void CheckingView::show_hand(const std::vector<int> &hand)
{
    for (int card : hand)
        if (card < 2 || card > 5) failures << QStringLiteral("hand holds card %1").arg(card);
    check("hand", false);
}

void CheckingView::show_dice_roll(const RadioRollLine &line, const QColor &color)
{
    radio_roll = true;
    NullView::show_dice_roll(line, color);
}

void CheckingView::show_settlement(const SettlementInfo &info)
{
    ++settlements;
    settled_coup_wins = info.coup_wins;
    check("settlement");
}

void CheckingView::check(const char *where, bool with_points)
{
    ++checks;
    if (!state_) return;
    const MatchState &gm = *state_;
    // The limit counts the whole list, hand lines included, so nothing is added here once it holds
    // 20 entries.
    const auto fail = [&](const QString &what) {
        // One line per broken rule is enough to find the match again by its seed.
        if (failures.size() < 20) failures << QStringLiteral("%1 (round %2, at %3)").arg(what).arg(gm.round).arg(where);
    };
    if (int(gm.locations.size()) != MapData::LOCATION_COUNT)
        fail(QStringLiteral("%1 locations").arg(gm.locations.size()));
    for (size_t i = 0; i < gm.locations.size(); ++i) {
        const LocationState &loc = gm.locations[i];
        if (loc.index != int(i)) fail(QStringLiteral("location %1 has index %2").arg(i).arg(loc.index));
        if (loc.units < 0) fail(QStringLiteral("location %1 has %2 units").arg(i).arg(loc.units));
        const int c = int(loc.controller);
        if (c < 0 || c > 2) fail(QStringLiteral("location %1 has controller %2").arg(i).arg(c));
    }
    for (Faction f : {Faction::GOVERNMENT, Faction::COUP}) {
        const int points = gm.points(f);
        if (points < 0) fail(QStringLiteral("%1 has %2 points").arg(faction_display_name(f)).arg(points));
        // After watch alone there is no controller to compare with, and only the sign of the
        // points is tested.
        if (with_points && controller_ && controller_->remaining_of(f) != points)
            fail(QStringLiteral("%1: remaining %2, manager %3")
                     .arg(faction_display_name(f))
                     .arg(controller_->remaining_of(f))
                     .arg(points));
    }
    if (gm.round < 1 || gm.round > 9) fail(QStringLiteral("round %1").arg(gm.round));
}
