/*
 * Drives the match history panel through the real title screen or match screen and checks both
 * what is shown and what lands in the history file. Most tests write a file into a temporary data
 * folder, open the panel with key presses and read its labels back; the last one plays matches and
 * reads the stored record directly. The data folder is process-wide state in SaveGames, so it has
 * to be set before a history file is written or a screen is built, and it is reset afterwards.
 */
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QTest>

#include "match/match_controller.h"
#include "match/match_history.h"
#include "match/save_games.h"
#include "match/save_games_record.h"
#include "match_screen_fixture.h"
#include "recording_sound.h"
#include "screen_test_util.h"
#include "screens/history_panel.h"
#include "screens/title_screen.h"
#include "test_registry.h"
#include "match_driver.h"
#include "test_services.h"
#include "ui/overlay_confirm.h"
#include "ui/styled_button.h"

using MatchHistory::Entry;
using MatchHistory::Result;

namespace {
// Builds a match from its number: the id is n as 32 zero-padded hex digits, and the date is n days
// after 1 November 2026, so a larger n is a newer match. entry(25, ...) has an id ending in 19 and
// falls on 26 November.
Entry entry(int n, Result result)
{
    Entry e;
    e.id = QStringLiteral("%1").arg(n, 32, 16, QLatin1Char('0'));
    e.date = QDateTime(QDate(2026, 11, 1), QTime(9, 0)).addDays(n);
    e.character = QStringLiteral("gov_krysh");
    e.opponent = QStringLiteral("coup_druzhin");
    e.result = result;
    e.rounds = result == Result::ABANDONED ? 3 : 9;
    // An abandoned match has no winner, so the field keeps its default.
    if (result != Result::ABANDONED) e.winner = result == Result::WON ? Faction::GOVERNMENT : Faction::COUP;
    // Set 0 is what the table test later expects to read as 总统府+广播电台 in the last column of a lost
    // match.
    if (result == Result::LOST) e.victory_sets = {0};
    return e;
}

// Replaces the whole history file with these bytes. The path follows the current data folder, so
// call this only once the temporary folder is set, and before opening the panel that should show
// it.
void put(const QByteArray &bytes)
{
    QFile f(MatchHistory::path());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A title screen over its own empty data folder.
struct Title {
    // Members are destroyed in reverse order: the screen goes first, while its host, the folder
    // and the services still exist.
    TestServices s;
    RecordingSound sound;
    QTemporaryDir data;
    FakeHost host;
    std::unique_ptr<TitleScreen> screen;
    Title()
    {
        SaveGames::set_data_dir_for_tests(data.path());
        screen = std::make_unique<TitleScreen>(host);
        screen->resize(1280, 720);
        screen->show();
        // QApplication::focusWidget() reports only focus inside the active window, and the key
        // helpers depend on it.
        QApplication::setActiveWindow(screen.get());
    }
    ~Title() { SaveGames::set_data_dir_for_tests(QString()); }
    void key(int k)
    {
        // The focus is looked up for each press, because the previous key may have moved it or
        // opened an overlay.
        QWidget *to = QApplication::focusWidget();
        QTest::keyClick(to ? to : screen.get(), Qt::Key(k));
    }
    // Opens 战绩 by keyboard alone: arrows to its button, then Enter.
    HistoryPanel *open()
    {
        auto *b = button(screen.get(), QStringLiteral("战绩"));
        // The limit of 12 presses turns an unreachable button into a null result instead of an
        // endless loop.
        for (int i = 0; i < 12 && QApplication::focusWidget() != b; ++i) key(Qt::Key_Down);
        if (QApplication::focusWidget() != b) return nullptr;
        key(Qt::Key_Return);
        return screen->history_panel();
    }
    // The table's cell texts, row by row (the heading row first).
    static QList<QStringList> rows(QWidget *table)
    {
        auto *g = qobject_cast<QGridLayout *>(table->layout());
        QList<QStringList> out;
        for (int r = 0; r < g->rowCount(); ++r) {
            QStringList row;
            // Empty grid positions are skipped, so an index into a row equals the column only if
            // no earlier cell is missing. Every filled cell must be a QLabel.
            for (int c = 0; c < g->columnCount(); ++c)
                if (auto *item = g->itemAtPosition(r, c)) row << qobject_cast<QLabel *>(item->widget())->text();
            out << row;
        }
        return out;
    }
};
}

// Qt Test runs each private slot as a separate test; each makes its own folder, so none relies on
// entries left by another.
class TestHistoryPanel : public QObject {
    Q_OBJECT
private slots:
    void shows_the_last_twenty_newest_first()
    {
        Title t;
        MatchHistory::Book book;
        // Matches 5, 10, 15, 20 and 25 are lost, which gives 5 losses, 20 wins and runs of four
        // wins between them.
        for (int i = 1; i <= 25; ++i) book.entries.push_back(entry(i, i % 5 == 0 ? Result::LOST : Result::WON));
        book.entries.push_back(entry(30, Result::ABANDONED));
        std::swap(book.entries[3], book.entries[20]); // the file's order is not the table's
        put(MatchHistory::to_bytes(book));

        HistoryPanel *p = t.open();
        QVERIFY(p);
        QVERIFY(p->notice_label()->isHidden());
        const QList<QStringList> rows = Title::rows(p->recent_table());
        // Twenty matches plus the heading row, out of 26 stored.
        QCOMPARE(rows.size(), 21);
        QCOMPARE(rows[1][0], entry(30, Result::ABANDONED).date.toString("yyyy-MM-dd HH:mm"));
        QCOMPARE(rows[1][6], QStringLiteral("中途退出"));
        // Only the date of this helper entry is used; match 25 itself was stored as a loss, as the
        // next check shows.
        QCOMPARE(rows[2][0], entry(25, Result::WON).date.toString("yyyy-MM-dd HH:mm"));
        QCOMPARE(rows[2][6], QStringLiteral("负"));
        QCOMPARE(rows[2][7], QStringLiteral("总统府+广播电台"));
        // Row 1 is match 30 and row r after it is match 27 - r, so row 20 is match 7 and matches 1
        // to 6 are dropped.
        QCOMPARE(rows[20][0], entry(7, Result::WON).date.toString("yyyy-MM-dd HH:mm"));
        // The year-first, zero-padded format makes text order the same as time order.
        for (int r = 2; r < rows.size(); ++r) QVERIFY(rows[r][0] < rows[r - 1][0]);
        // 20 of 25 won, then a loss and the abandoned match: no streak now, 4 at best.
        auto *summary = p->findChild<QLabel *>(QStringLiteral("HistorySummary"));
        QVERIFY2(summary->text().contains(QStringLiteral("共 26 局　胜 20　负 5　中途退出 1")), qPrintable(summary->text()));
        QVERIFY(summary->text().contains(QStringLiteral("当前连胜 0　最长连胜 4")));
        const QList<QStringList> sides = Title::rows(p->findChild<QWidget *>(QStringLiteral("SideStrengthTable")));
        // The abandoned match counts in the total of 26 but not among the wins.
        QCOMPARE(sides[1].mid(0, 3), (QStringList{"你执政府方", "—", "胜 20 / 26 局"}));
        // Esc closes it.
        t.key(Qt::Key_Escape);
        // The panel is still read after Esc, so closing must not delete it at once.
        QVERIFY(p->is_closed());
    }

    void empty_record_says_so()
    {
        Title t;
        HistoryPanel *p = t.open();
        QVERIFY(p);
        QVERIFY(p->findChild<QLabel *>(QStringLiteral("HistoryEmpty")));
        // With no entries the table is not built at all, so the accessor returns null.
        QVERIFY(!p->recent_table());
        QVERIFY(!p->clear_button()->isEnabled());
        QVERIFY(!QFile::exists(MatchHistory::path())); // looking writes nothing
    }

    void a_damaged_file_is_named_on_the_screen()
    {
        Title t;
        // The JSON stops inside the first match object, so it cannot be parsed.
        put("{\"format\": \"valdmora-history\", \"version\": 1, \"matches\": [ {");
        HistoryPanel *p = t.open();
        QVERIFY(p);
        // The middle of the set-aside name varies, so it is found by pattern and then looked for
        // in the notice.
        const QStringList aside = QDir(t.data.path()).entryList({"history.damaged-*.json"});
        QCOMPARE(aside.size(), 1);
        QVERIFY(p->notice_label()->isVisible());
        QVERIFY2(p->notice_label()->text().contains(aside.first()), qPrintable(p->notice_label()->text()));
        QVERIFY(p->notice_label()->text().contains(QStringLiteral("已损坏")));
    }

    // 清空战绩 asks first; 取消 keeps everything, 清空 empties it.
    void clearing_asks_first()
    {
        Title t;
        put(MatchHistory::to_bytes({{entry(1, Result::WON), entry(2, Result::LOST)}, {}}));
        HistoryPanel *p = t.open();
        QVERIFY(p);
        for (int i = 0; i < 4 && QApplication::focusWidget() != p->clear_button(); ++i) t.key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), p->clear_button());
        t.key(Qt::Key_Space);
        ConfirmDialog *ask = ConfirmDialog::open_on(t.screen.get());
        QVERIFY(ask);
        t.key(Qt::Key_Escape);
        // load() reads the stored record again, so this checks the file and not just the panel.
        QCOMPARE(MatchHistory::load().book.entries.size(), size_t(2));
        // Esc must close only the dialog on top, leaving the panel beneath it open.
        QVERIFY(!p->is_closed());

        // Focus has to return to the button, or the next Space would not ask again.
        QCOMPARE(QApplication::focusWidget(), p->clear_button());
        t.key(Qt::Key_Space);
        ask = ConfirmDialog::open_on(t.screen.get());
        QVERIFY(ask);
        QVERIFY(ask->findChild<QLabel *>(QStringLiteral("ConfirmDetail"))->text().contains(QStringLiteral("2 局")));
        // 取消 holds the keyboard first: one step to 清空.
        for (int i = 0; i < 3 && QApplication::focusWidget() != ask->accept_button(); ++i) t.key(Qt::Key_Tab);
        t.key(Qt::Key_Space);
        QVERIFY(MatchHistory::load().book.entries.empty());
        // The open panel must refresh itself in place; it is not reopened here.
        QVERIFY(p->findChild<QLabel *>(QStringLiteral("HistoryEmpty")));
        QVERIFY(!p->clear_button()->isEnabled());
    }

    // The match screen's hook: a match left midway is recorded, and the same
    // match resumed and finished replaces that entry; leaving its settlement
    // adds nothing.
    void the_match_screen_records_each_match_once()
    {
        QTemporaryDir data;
        SaveGames::set_data_dir_for_tests(data.path());
        // A copy, because the match and its controller are gone by the time it is resumed.
        MatchState left;
        {
            auto m = std::make_unique<Match>();
            m->play_into_action_phase();
            left = m->c().state();
            QVERIFY(!left.match_id.isEmpty());
        } // 主菜单 or closing the window: the screen goes
        std::vector<Entry> all = MatchHistory::load().book.entries;
        QCOMPARE(all.size(), size_t(1));
        QCOMPARE(all[0].result, Result::ABANDONED);
        QCOMPARE(all[0].id, left.match_id);
        {
            auto m = std::make_unique<Match>();
            // Resuming keeps the match id, which is what lets the finished result replace the
            // abandoned entry instead of adding a second one.
            m->c().resume(SaveRecord::at_sound_point(left));
            QCOMPARE(m->c().state().match_id, left.match_id);
            MatchDriver::settle(m->c(), false); // the government (the player) wins
            // Read while the screen still exists: the win is recorded at settlement, not when the
            // screen closes. The same checks after the block show that closing neither adds an
            // entry nor turns the win into an abandoned match.
            all = MatchHistory::load().book.entries;
            QCOMPARE(all.size(), size_t(1));
            QCOMPARE(all[0].result, Result::WON);
        }
        all = MatchHistory::load().book.entries;
        QCOMPARE(all.size(), size_t(1));
        QCOMPARE(all[0].result, Result::WON);
        // A new match is a new entry; one left before its first card is none.
        { Match m; }
        QCOMPARE(MatchHistory::load().book.entries.size(), size_t(1));
        SaveGames::set_data_dir_for_tests(QString());
    }
};

VALDMORA_TEST(TestHistoryPanel)
#include "test_history_panel.moc"
