// What a screen reader is told unasked: the message line and each new line
// of the match record, as alerts from their widgets.
#include <QAccessible>
#include <QLabel>
#include <QTest>

#include "match/match_texts.h"
#include "test_registry.h"
#include "test_services.h"
#include "ui/accessible_widgets.h"
#include "ui/game_hud.h"
#include "ui/match_log_panel.h"

namespace {
// What the widget tells a screen reader it said last (the platform bridge
// sends the alert; the offscreen platform has none to listen).
QString said(QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description); }

LogEntry march(int round)
{
    LogEntry e;
    e.round = round;
    e.kind = LogKind::MARCH;
    e.side = Faction::COUP;
    e.from = 0;
    e.to = 4;
    e.units = 1;
    return e;
}
}

class TestAnnouncements : public QObject {
    Q_OBJECT
private slots:
    void the_message_line_is_announced()
    {
        TestServices s;
        GameHud hud;
        hud.show_message(QStringLiteral("选择目标节点"));
        QCOMPARE(said(hud.dice_label), QStringLiteral("选择目标节点"));
        hud.show_message(QStringLiteral("已取消"));
        QCOMPARE(said(hud.dice_label), QStringLiteral("已取消"));
    }

    // The text is also shown by the window's announcer, a notification that
    // appears anew at the end of the pass: the bridge tells a reader of its
    // showing (the offscreen platform has no bridge, so the showing itself is
    // counted), and the reader reads its name then.
    void the_window_announcer_shows_each_text_as_a_notification()
    {
        TestServices s;
        QWidget window;
        auto *line = new QLabel(&window);
        window.show();
        struct CountShows : QObject {
            int shows = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                shows += e->type() == QEvent::Show;
                return false;
            }
        } count;
        Accessibility::announce(line, QStringLiteral("AI: 纳诺机场 进攻 广播电台"));
        QCoreApplication::processEvents();
        const auto announcers = window.findChildren<Announcer *>();
        QCOMPARE(announcers.size(), 1);
        Announcer *a = announcers[0];
        a->installEventFilter(&count);
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(a);
        QCOMPARE(i->role(), QAccessible::Notification);
        Accessibility::announce(line, QStringLiteral("AI 完胜！占领 广播电台"));
        QCoreApplication::processEvents();
        QCOMPARE(count.shows, 1);
        QVERIFY(a->isVisible());
        QCOMPARE(i->text(QAccessible::Name), QStringLiteral("AI 完胜！占领 广播电台"));
        // Two texts in one pass (the player's turn and the 战报's line of the
        // move before it): one notification says both, in order; renamed
        // twice, the reader heard only the second. The same words from two
        // widgets at once are said once, later again.
        Accessibility::announce(line, QStringLiteral("你的回合 — 行动点: 1"));
        Accessibility::announce(line, QStringLiteral("政变方 行军 警察厅 → 老居民区"));
        Accessibility::announce(line, QStringLiteral("你的回合 — 行动点: 1"));
        QCOMPARE(count.shows, 1); // not before the pass is over
        QCoreApplication::processEvents();
        QCOMPARE(count.shows, 2);
        QCOMPARE(i->text(QAccessible::Name), QStringLiteral("你的回合 — 行动点: 1；政变方 行军 警察厅 → 老居民区"));
        Accessibility::announce(line, QStringLiteral("你的回合 — 行动点: 1"));
        QCoreApplication::processEvents();
        QCOMPARE(count.shows, 3);
        QCOMPARE(i->text(QAccessible::Name), QStringLiteral("你的回合 — 行动点: 1"));
        // One announcer a window, out of the pointer's and the keyboard's way.
        QCOMPARE(window.findChildren<Announcer *>().size(), 1);
        QCOMPARE(a->focusPolicy(), Qt::NoFocus);
        QVERIFY(a->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void new_record_lines_are_announced_once()
    {
        TestServices s;
        MatchLogPanel panel;
        std::vector<LogEntry> log{march(1)};
        panel.set_entries(log);
        const QString line = MatchTexts::log_line(log[0]);
        QCOMPARE(said(&panel), QStringLiteral("—— 第1回合 ——；") + line);
        // Only what is new is said: the round's heading and its line, not round 1 again.
        log.push_back(march(2));
        panel.set_entries(log);
        QCOMPARE(said(&panel), QStringLiteral("—— 第2回合 ——；") + line);
        // A resumed match's whole record: its last three lines only.
        MatchLogPanel fresh;
        std::vector<LogEntry> long_log;
        for (int r = 1; r <= 5; ++r) long_log.push_back(march(r));
        fresh.set_entries(long_log);
        QCOMPARE(said(&fresh), line + QStringLiteral("；—— 第5回合 ——；") + line);
    }
};

VALDMORA_TEST(TestAnnouncements)
#include "test_announcements.moc"
