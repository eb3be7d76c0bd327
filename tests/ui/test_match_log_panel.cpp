#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include "match/match_texts.h"
#include "game_font.h"
#include "test_registry.h"
#include "test_services.h"
#include "ui/game_hud.h"
#include "ui/match_log_panel.h"

namespace {
LogEntry march(int round, Faction side)
{
    LogEntry e;
    e.round = round;
    e.kind = LogKind::MARCH;
    e.side = side;
    e.from = 0;
    e.to = 4;
    e.units = 1;
    return e;
}
}

class TestMatchLogPanel : public QObject {
    Q_OBJECT
    GameFont font_; // measured in the type the player sees
private slots:
    void initTestCase() { font_.use(); }
    void cleanupTestCase() { font_.restore(); }
private slots:
    // A heading opens each round; each line is in its side's colour.
    void grouped_by_round_in_the_sides_colours()
    {
        TestServices s;
        MatchLogPanel panel;
        const std::vector<LogEntry> log{march(1, Faction::GOVERNMENT), march(1, Faction::COUP),
                                        march(2, Faction::COUP)};
        panel.set_entries(log);
        const QString line_g = MatchTexts::log_line(log[0]);
        const QString line_c = MatchTexts::log_line(log[1]);
        QCOMPARE(panel.lines(), (QStringList{"—— 第1回合 ——", line_g, line_c, "—— 第2回合 ——", line_c}));
        const QString html = panel.view()->toHtml();
        QVERIFY(html.contains(UITheme::side_colors(Faction::GOVERNMENT).light.name()));
        QVERIFY(html.contains(UITheme::side_colors(Faction::COUP).light.name()));
        panel.set_entries({});
        QVERIFY(panel.lines().isEmpty());
    }

    // The computer's reason follows its line.
    void the_reason_follows_the_line()
    {
        TestServices s;
        MatchLogPanel panel;
        LogEntry e = march(4, Faction::COUP);
        e.reason = {ReasonTerm::GOAL, 0};
        panel.set_entries({e});
        QCOMPARE(panel.lines(), (QStringList{"—— 第4回合 ——", "政变方 行军 总统府 → 广播电台，1单位（逼近政变目标：总统府）"}));
        QVERIFY(panel.view()->toPlainText().contains("1单位（逼近政变目标：总统府）"));
    }

    // The newest line stays in view as the record grows past the panel.
    void the_newest_line_is_in_view()
    {
        TestServices s;
        GameHud hud;
        hud.resize(1920, 1080);
        hud.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hud));
        MatchLogPanel *panel = hud.match_log();
        QVERIFY(panel && panel->isVisible());
        QVERIFY(panel->height() >= 90);
        QVERIFY(panel->geometry().bottom() <= hud.right_panel()->height());
        std::vector<LogEntry> log;
        for (int r = 1; r <= 9; ++r)
            for (int i = 0; i < 6; ++i) log.push_back(march(r, i % 2 ? Faction::COUP : Faction::GOVERNMENT));
        panel->set_entries(log);
        QScrollBar *bar = panel->view()->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());

        // A smaller window rewraps the record: the newest line stays in view...
        const int before = bar->maximum();
        hud.resize(1280, 720);
        QApplication::processEvents();
        QVERIFY(bar->maximum() > before);
        QCOMPARE(bar->value(), bar->maximum());
        // ...unless the player has scrolled back to read (as the wheel, a drag or the keys do).
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        QCOMPARE(bar->value(), 0);
        hud.resize(1920, 1080);
        QApplication::processEvents();
        QCOMPARE(bar->value(), 0);
    }
};

VALDMORA_TEST(TestMatchLogPanel)
#include "test_match_log_panel.moc"
