#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include "core/pacing.h"
#include "core/random_service.h"
#include "map/map_renderer.h"
#include "match/match_controller.h"
#include "match/match_texts.h"
#include "reachable_setup.h"
#include "screens/game_window.h"
#include "screens/match_screen.h"
#include "test_registry.h"
#include "test_services.h"
#include "ui/game_hud.h"
#include "ui/goal_panel.h"
#include "ui/match_log_panel.h"
#include "ui/preview_panel.h"

// What lies over the map never hides a place: the goal panel, the message
// line and the attack preview keep off every token and name, in every window
// and phase; and the 战报 keeps room for eight lines, opening at the newest.
namespace {
QRect in_window(const QWidget *w, const QWidget *window) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

// A record long enough to scroll: every kind of line, over several rounds.
std::vector<LogEntry> long_record()
{
    std::vector<LogEntry> log;
    for (int r = 1; r <= 4; ++r)
        for (int i = 0; i < 6; ++i) {
            LogEntry e;
            e.round = r;
            e.kind = i % 2 ? LogKind::MARCH : LogKind::INFLUENCE;
            e.side = i % 3 ? Faction::COUP : Faction::GOVERNMENT;
            e.from = 0;
            e.to = 4;
            e.units = 1;
            e.roll = 3;
            log.push_back(e);
        }
    return log;
}
}

class TestMatchLayout : public QObject {
    Q_OBJECT
private slots:
    void nothing_over_a_place_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("phase");
        for (const QSize size : {QSize(1024, 600), QSize(1280, 720), QSize(1920, 1080)})
            for (const char *phase : {"cards", "attack", "long message"})
                QTest::addRow("%s %dx%d", phase, size.width(), size.height()) << size << QString::fromLatin1(phase);
    }
    void nothing_over_a_place()
    {
        QFETCH(QSize, size);
        QFETCH(QString, phase);
        TestServices s;
        use_reachable_setup(Faction::GOVERNMENT, QStringLiteral("gov_starov"), QStringLiteral("coup_druzhin"));
        GameWindow w;
        w.resize(size);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.enter(ScreenId::Match);
        auto *match = qobject_cast<MatchScreen *>(w.current_screen());
        QVERIFY(match && match->started());
        MatchController &c = *match->controller();
        c.ai_decide = [](Faction) { return AIAction{}; };
        c.close_popups();
        Pacing::run_until_idle();
        GameHud *hud = match->game_hud();
        QVERIFY(!hud->card_buttons().empty());

        if (phase != "cards") {
            RandomService::queue({0});
            c.play_card(0);
            Pacing::run_until_idle();
            c.state().points(Faction::GOVERNMENT) = 5;
            c.state().turn_holder = c.state().current_faction = Faction::GOVERNMENT;
        }
        if (phase == "attack") {
            // The palace on the radio station's militia.
            c.give_command(HudCommand::ATTACK);
            c.pick_place(0);
            c.pick_place(4);
            QVERIFY(match->preview_panel()->isVisible());
        }
        if (phase == "long message")
            match->show_message(QStringLiteral("提示：国民公园 → 总统府 进攻（2点）— 集中兵力夺取总统府：胜率 41% → 53%"));
        c.state().log = long_record();
        match->refresh(ViewUpdate{{}, false, true});
        QApplication::processEvents();

        std::vector<QRect> places;
        for (const QRect &r : match->map_renderer()->place_rects())
            places.push_back(QRect(match->map_renderer()->mapTo(&w, r.topLeft()), r.size()));
        QCOMPARE(int(places.size()), 14);
        const std::pair<const char *, const QWidget *> over[] = {
            {"goal panel", hud->goal_panel()}, {"message line", hud->dice_label}, {"preview", match->preview_panel()}};
        for (const auto &[what, widget] : over) {
            if (!widget->isVisible()) continue;
            const QRect r = in_window(widget, &w);
            QVERIFY2(QRect(QPoint(0, 0), size).contains(r), what);
            for (size_t i = 0; i < places.size(); ++i)
                QVERIFY2(!r.intersects(places[i]),
                         qPrintable(QStringLiteral("%1 over %2").arg(QLatin1String(what), MatchTexts::location_name(int(i)))));
        }
        QVERIFY(hud->dice_label->isVisible() || phase == "attack");

        // The record: eight lines at least (in its drawer below 1280 x 720),
        // the newest in view, the first line in view whole.
        if (hud->compact()) hud->toggle_drawer(hud->log_drawer());
        QApplication::processEvents();
        QTextBrowser *view = hud->match_log()->view();
        QVERIFY(view->isVisible());
        QVERIFY2(view->viewport()->height() >= MatchLogPanel::MIN_LINES * view->fontMetrics().lineSpacing(),
                 qPrintable(QString::number(view->viewport()->height())));
        const QScrollBar *bar = view->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QVERIFY2(bar->value() == bar->maximum(), qPrintable(QStringLiteral("%1 of %2, view %3").arg(bar->value()).arg(bar->maximum()).arg(view->viewport()->height())));
        const QTextBlock last = view->document()->lastBlock();
        const QRectF last_at = view->document()->documentLayout()->blockBoundingRect(last);
        QVERIFY(last_at.bottom() - bar->value() <= view->viewport()->height());
        const QTextBlock first = view->cursorForPosition(QPoint(4, 0)).block();
        const double top = view->document()->documentLayout()->blockBoundingRect(first).top();
        QVERIFY2(std::abs(top - bar->value()) <= 1.0, qPrintable(QStringLiteral("%1 vs %2").arg(top).arg(bar->value())));
    }
};

VALDMORA_TEST(TestMatchLayout)
#include "test_match_layout.moc"
