/*
 * Drives the game window with seeded random input and checks the match's rules after each event. A
 * step picks a click, a mouse move or a key, lets Qt deliver it, moves the virtual clock, then has
 * check() append any broken rule to the failures. That list is not cleared here, so once a step
 * has returned false the later ones do too. The setup draws come from the caller's generator,
 * apart from the monkey's own.
 */
#include "monkey.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include "core/character_database.h"
#include "core/event_database.h"
#include "board_setup.h"
#include "core/match_state.h"
#include "core/game_settings.h"
#include "core/map_data.h"
#include "core/pacing.h"
#include "match/match_controller.h"
#include "screens/match_screen.h"

// Does not call the base quit, so the run carries on from the title screen.
void MonkeyWindow::quit()
{
    ++quits;
    enter(ScreenId::Title);
}

void Monkey::random_setup(std::mt19937 &rng)
{
    auto &s = GameSettings::instance();
    const auto &chars = CharacterDatabase::instance();
    const auto &events = EventDatabase::instance();
    s.player_faction = rng() % 2 ? Faction::COUP : Faction::GOVERNMENT;
    const auto gov = chars.get_government_characters();
    const auto coup = chars.get_coup_characters();
    const QString g = gov[rng() % gov.size()].id, c = coup[rng() % coup.size()].id;
    s.player_character_id = s.player_faction == Faction::COUP ? c : g;
    s.ai_character_id = s.player_faction == Faction::COUP ? g : c;
    EventSchedule coup_plan, gov_plan;
    for (int k = 0; k < 4; ++k) {
        // Takes one card of each neighbouring pair: 0 or 1 for k = 0, up to 6 or 7 for k = 3. The
        // four cards therefore differ without a check for duplicates, provided the list has at
        // least eight.
        coup_plan[1 + k] = &events.get_coup_events()[size_t(k * 2 + rng() % 2)];
        gov_plan[6 + k] = &events.get_government_events()[size_t(k * 2 + rng() % 2)];
    }
    s.event_schedule = s.player_faction == Faction::COUP ? coup_plan : gov_plan;
    s.ai_event_schedule = s.player_faction == Faction::COUP ? gov_plan : coup_plan;
    s.coup_placement = {{3, 4}, {5, 3}, {11, 3}};
}

Monkey::Monkey(MonkeyWindow &window, unsigned seed) : window_(window), rng_(seed)
{
    // Screens entered before this connection are not recorded; the set counts a screen visited
    // again once.
    QObject::connect(&window, &GameWindow::screen_changed, [this](ScreenId id) { screens_seen.insert(int(id)); });
}

bool Monkey::step()
{
    ++steps;
    // Of 100 values, 50 aim at a button, 30 click any point, 8 move the mouse and 12 press a key.
    // With no usable button the step sends no input, but the clock and the checks still run.
    const int kind = uniform(100);
    if (kind < 50) {
        // A button, where a player aims: somewhere on it.
        QList<QAbstractButton *> buttons;
        // Empty buttons are left out because uniform(0) would divide by zero. A button under an
        // overlay can still be listed; click_at looks up the window point again and hits what is
        // on top.
        for (QAbstractButton *b : window_.findChildren<QAbstractButton *>())
            if (b->isVisibleTo(&window_) && b->isEnabled() && b->width() > 0 && b->height() > 0) buttons << b;
        if (!buttons.isEmpty()) {
            QAbstractButton *b = buttons[uniform(int(buttons.size()))];
            const QPoint local(uniform(b->width()), uniform(b->height()));
            click_at(b->mapTo(&window_, local));
        }
    } else if (kind < 80) {
        click_at(QPoint(uniform(window_.width()), uniform(window_.height())));
    } else if (kind < 88) {
        QWidget *target = window_.childAt(QPoint(uniform(window_.width()), uniform(window_.height())));
        // The position is drawn afresh inside the widget found; the minimum of 1 keeps uniform
        // from dividing by zero.
        if (target) QTest::mouseMove(target, QPoint(uniform(std::max(1, target->width())), uniform(std::max(1, target->height()))));
    } else {
        press_key();
    }
    // Events left by the input are handled before the clock moves, and those raised by the clock
    // before the checks.
    QCoreApplication::processEvents();
    // Most steps let a little time pass; some let every pause run out.
    static constexpr double GAPS[] = {0.0, 0.1, 0.7, 1.6, 2.6, 3.1};
    // The 6 must match the number of entries in GAPS.
    Pacing::advance(GAPS[uniform(6)]);
    QCoreApplication::processEvents();
    check();
    return failures.isEmpty();
}

void Monkey::click_at(QPoint window_pos)
{
    QWidget *found = window_.childAt(window_pos);
    // Where no child lies at the point, the window itself takes the click. The press needs the
    // target's own coordinates: a hit at (500, 300) on a widget whose corner is at (480, 290)
    // becomes (20, 10).
    QPointer<QWidget> target = found ? found : &window_;
    const QPoint local = target->mapFrom(&window_, window_pos);
    const Qt::MouseButton button = uniform(10) == 0 ? Qt::RightButton : Qt::LeftButton;
    // A press may replace the very widget it hit (a card turning over);
    // Qt then drops the release, and so does the monkey.
    QTest::mousePress(target, button, Qt::NoModifier, local);
    if (target) QTest::mouseRelease(target, button, Qt::NoModifier, local);
}

void Monkey::press_key()
{
    static constexpr Qt::Key KEYS[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Tab,
                                       Qt::Key_Backtab, Qt::Key_Left,  Qt::Key_Right, Qt::Key_Up,    Qt::Key_Down,
                                       Qt::Key_1,       Qt::Key_2,     Qt::Key_3,     Qt::Key_Plus,  Qt::Key_Minus};
    QWidget *target = QApplication::focusWidget();
    // Focus may be nowhere or in another top-level window; the key then goes to the game window.
    if (!target || target->window() != &window_) target = &window_;
    QTest::keyClick(target, KEYS[uniform(int(std::size(KEYS)))]);
}

void Monkey::check()
{
    // Records the failure without stopping, so one step can report several broken rules.
    const auto fail = [&](const QString &what) {
        failures << QStringLiteral("step %1 on screen %2: %3").arg(steps).arg(int(window_.current_id())).arg(what);
    };
    if (!window_.current_screen() || !window_.current_screen()->isVisible()) fail(QStringLiteral("no screen shown"));

    if (window_.current_id() != ScreenId::Match) return;
    const auto *screen = qobject_cast<MatchScreen *>(window_.current_screen());
    const MatchController *controller = screen ? screen->controller() : nullptr;
    if (!controller) {
        fail(QStringLiteral("match screen without its controller"));
        return;
    }
    const MatchState &gm = controller->state();
    if (!gm.locations.empty() && int(gm.locations.size()) != MapData::LOCATION_COUNT)
        fail(QStringLiteral("%1 locations").arg(gm.locations.size()));
    for (const LocationState &loc : gm.locations)
        if (loc.units < 0) fail(QStringLiteral("location %1 has %2 units").arg(loc.index).arg(loc.units));
    for (Faction f : {Faction::GOVERNMENT, Faction::COUP})
        if (gm.points(f) < 0) fail(QStringLiteral("%1 points below zero").arg(faction_display_name(f)));
    ++match_steps;
    furthest_round = std::max(furthest_round, controller->state().round);
    // Also catches an empty board, which the size check above lets pass.
    if (int(gm.locations.size()) != MapData::LOCATION_COUNT) fail(QStringLiteral("match without a board"));
    // Before the first reveal the manager still holds the last match's
    // points (a new board leaves them alone); the two records meet from the
    // action phase on.
    if (gm.phase != Phase::ACTION) return;
    // The controller's count and the state's must agree for both sides: 2 remaining against 3
    // points is a failure.
    for (Faction f : {Faction::GOVERNMENT, Faction::COUP})
        if (controller->remaining_of(f) != gm.points(f))
            fail(QStringLiteral("%1: remaining %2, manager %3")
                     .arg(faction_display_name(f))
                     .arg(controller->remaining_of(f))
                     .arg(gm.points(f)));
}
