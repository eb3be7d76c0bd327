#include <QAccessible>
#include <QTest>

#include "ai/expert_search.h"
#include "core/settings.h"
#include "match/match_end.h"
#include "match_fixture.h"
#include "test_registry.h"
#include "ui/game_hud.h"
#include "ui/holdings_chart.h"
#include "ui/overlay_settlement.h"
#include "ui/standing_bar.h"

namespace {
constexpr Faction G = Faction::GOVERNMENT;
constexpr Faction C = Faction::COUP;

// The setting for one case, put back after it.
struct Shown {
    explicit Shown(bool on) { Settings::instance().set_standing(on); }
    ~Shown() { Settings::instance().set_standing(false); }
};
}

// 局势: the expert's estimate of the chances after every action, shown only
// when the player turns it on.
class TestStanding : public QObject {
    Q_OBJECT
private slots:
    void init() { Pacing::set_scale(0); }

    // After the player's march the estimate of the position is recorded with
    // its round: the one the search gives from what the player's side sees.
    // Off (the default), nothing is worked out at all.
    void estimated_after_an_action_only_when_shown_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown") << true;
        QTest::newRow("off") << false;
    }
    void estimated_after_an_action_only_when_shown()
    {
        QFETCH(bool, shown);
        MatchFixture f(C);
        QVERIFY(!Settings::instance().standing());
        const Shown setting(shown);
        f.board({{0, G, 2}, {1, G, 1}, {2, C, 4}, {4, C, 1}, {12, G, 3}, {13, G, 1}});
        f.st().round = 3;
        f.action_phase(C, 2, 3);
        f.st().step = MatchStep::ACTING;
        f.command(HudCommand::MARCH, 2, 4);
        Pacing::run_until_idle();
        QCOMPARE(f.st().points(C), 2);
        if (!shown) {
            QVERIFY(f.st().standing.empty());
            return;
        }
        QCOMPARE(f.st().standing.size(), size_t(1));
        QCOMPARE(f.st().standing[0][0], 3);
        MatchState now = f.st();
        now.standing.clear();
        const double coup = ExpertSearch::coup_standing(now, C, ExpertSearch::seed_of(now, C), ExpertSearch::default_budget());
        QCOMPARE(f.st().standing[0][1], int(coup * 1000.0 + 0.5));
    }

    // The HUD's bar: hidden until the setting is on and an estimate is in;
    // then the government's share as its value, both sides' in its words.
    void the_bar_says_both_chances()
    {
        MatchFixture f(G);
        GameHud hud;
        hud.resize(1280, 720);
        MatchState s = f.st();
        hud.set_state(&s);
        hud._update_display();
        StandingBar *bar = hud.standing_bar();
        QVERIFY(bar->isHidden());
        s.standing = {{2, 380}};
        hud._update_display();
        QVERIFY(bar->isHidden()); // the setting is off
        {
            const Shown setting(true);
            QVERIFY(!bar->isHidden());
            QCOMPARE(bar->government_percent(), 62);
            QCOMPARE(bar->accessibleName(), QStringLiteral("局势（政府方胜率）"));
            QCOMPARE(bar->accessibleDescription(), QStringLiteral("政府方 62%，政变方 38%"));
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(bar);
            QVERIFY(a && a->valueInterface());
            QCOMPARE(a->valueInterface()->currentValue().toInt(), 62);
            QVERIFY(!bar->grab().isNull());
        }
        QVERIFY(bar->isHidden()); // turned off again
    }

    // The settlement's chart draws the player's chance after each action,
    // the round's estimates spread over its column; with the setting off, none.
    void the_chart_draws_the_players_chance()
    {
        MatchFixture f(C);
        SettlementInfo info = MatchEnd::settlement_info(f.st(), true);
        info.player_faction = C;
        info.standing = {{1, 250}, {1, 500}, {3, 1000}};
        QWidget screen;
        screen.resize(1280, 720);
        {
            const Shown setting(true);
            auto *report = new SettlementOverlay(&screen, info);
            HoldingsChart *chart = report->chart();
            QCOMPARE(chart->standing(), info.standing);
            const QRectF r = chart->plot_rect();
            const double column = r.width() / MatchState::LAST_ROUND;
            QCOMPARE(chart->standing_point(0).x(), r.left() + 0.25 * column);
            QCOMPARE(chart->standing_point(1).x(), r.left() + 0.75 * column);
            QCOMPARE(chart->standing_point(2).x(), r.left() + 2.5 * column);
            QCOMPARE(chart->standing_point(0).y(), r.bottom() - 0.25 * r.height());
            QCOMPARE(chart->standing_point(2).y(), r.top());
            QVERIFY(!chart->grab().isNull());
        }
        auto *hidden = new SettlementOverlay(&screen, info);
        QVERIFY(hidden->chart()->standing().empty());
    }
};

VALDMORA_TEST(TestStanding)
#include "test_standing.moc"
