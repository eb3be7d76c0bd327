#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/language.h"
#include "core/pacing.h"
#include "core/settings.h"
#include "match/match_history.h"
#include "match/save_games.h"
#include "match/tutorial.h"
#include "match_screen_fixture.h"
#include "screen_test_util.h"
#include "screens/game_window.h"
#include "screens/title_screen.h"
#include "screens/tutorial_guide.h"
#include "test_registry.h"
#include "ui/goal_panel.h"
#include "ui/match_log_panel.h"
#include "ui/overlay_confirm.h"
#include "ui/overlay_unit_select.h"
#include "ui/preview_panel.h"
#include "ui/styled_button.h"
#include "ui/tutorial_panel.h"

namespace {
using Step = Tutorial::Step;

// The tutorial's match on a real screen, the computer's turn scripted: one
// march (总统府 → 大学城), then it gives up its last point.
struct Tour {
    TestServices s;
    RecordingSound sound;
    RecordingHost host;
    std::unique_ptr<MatchScreen> screen;
    TutorialGuide *guide = nullptr;

    explicit Tour(QSize size = QSize(1280, 720))
    {
        screen.reset(TutorialGuide::make_screen(host));
        guide = TutorialGuide::of(screen.get());
        screen->controller()->ai_decide = [n = 0](Faction) mutable {
            return n++ == 0 ? AIChoice(Action::march(0, 8)) : AIChoice(Action::end_turn());
        };
        screen->resize(size);
        screen->show();
        QApplication::setActiveWindow(screen.get());
        settle();
    }
    MatchController &c() { return *screen->controller(); }
    const MatchState &st() { return c().state(); }
    GameHud &hud() { return *screen->game_hud(); }
    Step step() const { return guide->tutorial().step(); }
    TutorialPanel &panel() { return *guide->panel(); }

    // Queued closings and deferred deletes run, as the event loop would.
    void settle()
    {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::processEvents();
            flush();
        }
    }
    QPoint node(int i) const
    {
        const MapRenderer *map = screen->map_renderer();
        return map->mapTo(screen.get(), map->node_positions()[size_t(i)].toPoint());
    }
    QRect rect_of(const QWidget *w) const { return QRect(w->mapTo(screen.get(), QPoint()), w->size()); }
    // A click where the window would deliver it: to the topmost widget under
    // the point, so a panel lying over it would take it.
    void click(QPoint at)
    {
        QWidget *top = screen->childAt(at);
        QVERIFY(top);
        QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFrom(screen.get(), at));
        settle();
    }
    void click(QWidget *w)
    {
        QVERIFY(w && w->isVisible());
        click(rect_of(w).center());
    }
    void key(int k)
    {
        QWidget *to = QApplication::focusWidget();
        QTest::keyClick(to ? to : screen.get(), Qt::Key(k));
        settle();
    }
    QAbstractButton *overlay_button(const QString &text) { return button_in_overlays(*screen, text); }
    // Closes what the match waits for (the popups, the unit choice) by their
    // default buttons, 继续 and 确认, in any language.
    void close_overlays()
    {
        for (int i = 0; i < 6; ++i) {
            OverlayLayer *top = OverlayLayer::top_of(screen.get());
            if (!top || qobject_cast<ConfirmDialog *>(top)) return;
            StyledButton *ok = nullptr;
            for (StyledButton *b : top->findChildren<StyledButton *>())
                if (b->is_default_choice() && b->isVisible()) ok = b;
            QVERIFY(ok);
            click(ok);
        }
    }
    std::vector<QRect> aim() const { return guide->target_rects(); }
    bool aims_at(const QRect &r) const
    {
        const auto rects = aim();
        return std::find(rects.begin(), rects.end(), r) != rects.end();
    }
    bool aims_at_node(int i) const
    {
        const auto rects = aim();
        return rects.size() == 1 && rects.front().contains(node(i)) && rects.front().width() < 80;
    }

    // Does what the step asks, as a player would, from wherever the match
    // stands (a step skipped leaves its task to be done).
    void do_task(Step k)
    {
        switch (k) {
        case Tutorial::EVENT: close_overlays(); break;
        case Tutorial::CARD:
            close_overlays();
            click(hud().card_buttons()[0]);
            Pacing::advance(2.0);
            settle();
            break;
        case Tutorial::MARCH: command(HudCommand::MARCH, 3, 2); break;
        case Tutorial::ATTACK:
            command(HudCommand::ATTACK, 5, 4);
            close_overlays();
            break;
        case Tutorial::INFLUENCE: command(HudCommand::INFLUENCE, 5, 6); break;
        case Tutorial::GOALS: key(Qt::Key_Return); break;
        case Tutorial::END_TURN:
            click(hud().button(HudCommand::END_TURN));
            if (ConfirmDialog *ask = ConfirmDialog::open_on(screen.get())) click(ask->accept_button());
            break;
        case Tutorial::COMPUTER_TURN:
            Pacing::run_until_idle();
            settle();
            break;
        case Tutorial::DONE: break;
        }
    }
    void command(HudCommand cmd, int from, int to)
    {
        click(hud().button(cmd));
        click(node(from));
        click(node(to));
        click(hud().button(HudCommand::CONFIRM));
    }
};

// The step's panel as the issue wants it: up, short, naming its rules section,
// and clear of everything it points at.
void check_panel(Tour &t)
{

    TutorialPanel &p = t.panel();
    QVERIFY(p.isVisible());
    QVERIFY2(p.text().count(QLatin1Char('\n')) <= 1, qPrintable(p.text()));
    QVERIFY2(p.text().contains(QStringLiteral("F1")), qPrintable(p.text()));
    QCOMPARE(p.title(), t.guide->tutorial().title());
    QCOMPARE(p.accessibleName(), p.title());
    const QRect panel = t.rect_of(&p);
    for (const QRect &r : t.aim()) QVERIFY2(!panel.intersects(r), qPrintable(p.title()));
    // Its words fit its box, in two rows at most: nothing is cut off or wraps.
    QLabel *words = p.findChildren<QLabel *>().last();
    QCOMPARE(words->text(), p.text());
    const int rows = words->heightForWidth(words->width()) / QFontMetrics(words->font()).lineSpacing();
    QVERIFY2(rows <= 2, qPrintable(p.text()));
    QVERIFY(words->height() >= words->heightForWidth(words->width()));
}

// The arrow into a popup stops at its frame: it crosses none of its words
// (it ran through the question's count of points and the popup's last line).
void check_arrow_outside(Tour &t, const OverlayLayer *popup)
{
    QRect box;
    for (const QWidget *w : popup->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisible()) box = box.united(t.rect_of(w));
    const QLineF arrow = t.guide->pointer()->shaft();
    // None at all, where the panel lies right by the popup.
    for (int i = 0; !arrow.isNull() && i <= 20; ++i) QVERIFY2(!box.contains(arrow.pointAt(i / 20.0).toPoint()), qPrintable(t.panel().title()));
}

// The saves and the record in a folder of the test's own.
struct DataDir {
    QTemporaryDir dir;
    DataDir() { SaveGames::set_data_dir_for_tests(dir.path()); }
    ~DataDir() { SaveGames::set_data_dir_for_tests(QString()); }
};

int last_of(const MatchState &s, LogKind kind)
{
    for (int i = int(s.log.size()) - 1; i >= 0; --i)
        if (s.log[size_t(i)].kind == kind && s.log[size_t(i)].side == s.player_faction) return i;
    return -1;
}
}

class TestTutorial : public QObject {
    Q_OBJECT
private slots:
    // The whole tutorial through the real commands, each step pointing where
    // its task is done, on to an ordinary match.
    void played_through()
    {
        Tour t;
        const MatchState &s = t.st();
        QCOMPARE(s.player_faction, Faction::COUP);
        QCOMPARE(s.hand(Faction::COUP), (std::vector<int>{5, 4, 3}));
        QCOMPARE(s.hand(Faction::GOVERNMENT), (std::vector<int>{2, 2, 2}));
        // The whole of both decks as the tutorial deals them, the rest of the match too.
        QVERIFY(std::equal(s.decks[1].begin(), s.decks[1].end(), Tutorial::COUP_DECK.begin() + 3));
        QVERIFY(std::equal(s.decks[0].begin(), s.decks[0].end(), Tutorial::GOVERNMENT_DECK.begin() + 3));
        QCOMPARE(s.decks[1].size() + 3, Tutorial::COUP_DECK.size());

        QCOMPARE(t.step(), Tutorial::EVENT);
        check_panel(t);
        QVERIFY(t.aims_at(t.rect_of(t.overlay_button(QStringLiteral("继续")))));
        check_arrow_outside(t, OverlayLayer::top_of(t.screen.get()));
        t.do_task(Tutorial::EVENT);

        QCOMPARE(t.step(), Tutorial::CARD);
        check_panel(t);
        QVERIFY(t.aims_at(t.rect_of(t.hud().card_buttons()[0]))); // the 5
        t.click(t.hud().card_buttons()[0]);
        QCOMPARE(t.step(), Tutorial::CARD); // the duel is seen first
        QVERIFY(t.aims_at(t.rect_of(t.hud().dice_label)));
        Pacing::advance(2.0);
        t.settle();
        QCOMPARE(s.points(Faction::COUP), 7); // 5, and 强行军's 2

        QCOMPARE(t.step(), Tutorial::MARCH);
        check_panel(t);
        QVERIFY(t.aims_at(t.rect_of(t.hud().button(HudCommand::MARCH))));
        t.click(t.hud().button(HudCommand::MARCH));
        QVERIFY(t.aims_at_node(3));
        t.click(t.node(3));
        QVERIFY(t.aims_at_node(2));
        check_panel(t);
        t.click(t.node(2));
        QVERIFY(t.aims_at(t.rect_of(t.hud().button(HudCommand::CONFIRM))));
        t.click(t.hud().button(HudCommand::CONFIRM));

        QCOMPARE(t.step(), Tutorial::ATTACK);
        check_panel(t);
        t.click(t.hud().button(HudCommand::ATTACK));
        QVERIFY(t.aims_at_node(5));
        t.click(t.node(5));
        QVERIFY(t.aims_at_node(4));
        t.click(t.node(4));
        // The odds, then 确认.
        QVERIFY(t.aims_at(t.rect_of(t.screen->preview_panel())));
        QVERIFY(t.aims_at(t.rect_of(t.hud().button(HudCommand::CONFIRM))));
        check_panel(t);
        t.click(t.hud().button(HudCommand::CONFIRM));
        // The scripted dice: 6 against 1, a total victory.
        const LogEntry &attack = s.log[size_t(last_of(s, LogKind::ATTACK))];
        QCOMPARE(attack.atk_die, 6);
        QCOMPARE(attack.def_die, 1);
        QCOMPARE(attack.result, int(CombatResult::TOTAL_VICTORY));
        QCOMPARE(t.step(), Tutorial::ATTACK); // until the fight is read and the units are in
        t.close_overlays();

        QCOMPARE(t.step(), Tutorial::INFLUENCE);
        check_panel(t);
        t.do_task(Tutorial::INFLUENCE);
        QVERIFY(s.log[size_t(last_of(s, LogKind::INFLUENCE))].success);
        QCOMPARE(RandomService::queued_count(), 0); // no lesson's die left behind

        QCOMPARE(t.step(), Tutorial::GOALS);
        check_panel(t);
        QVERIFY(t.aims_at(t.rect_of(t.hud().goal_panel())));
        QVERIFY(t.panel().acknowledge_button()->isVisible());
        t.do_task(Tutorial::GOALS);

        QCOMPARE(t.step(), Tutorial::END_TURN);
        check_panel(t);
        QVERIFY(t.aims_at(t.rect_of(t.hud().button(HudCommand::END_TURN))));
        t.click(t.hud().button(HudCommand::END_TURN));
        // The question before the points go: the pointer and panel over it, at its yes.
        ConfirmDialog *ask = ConfirmDialog::open_on(t.screen.get());
        QVERIFY(ask);
        QWidget *yes = ask->accept_button();
        QVERIFY(t.aims_at(t.rect_of(yes)));
        check_panel(t);
        check_arrow_outside(t, ask);
        t.click(yes);

        QCOMPARE(t.step(), Tutorial::COMPUTER_TURN);
        check_panel(t);
        QVERIFY(t.aims_at(t.rect_of(t.hud().match_log())));
        t.do_task(Tutorial::COMPUTER_TURN);

        // Over: the closing words, and the match goes on as any other.
        QCOMPARE(t.step(), Tutorial::DONE);
        QVERIFY(t.panel().isVisible());
        QVERIFY(t.panel().close_button()->isVisible());
        QVERIFY(t.aim().empty());
        QCOMPARE(s.round, 2);
        t.do_task(Tutorial::CARD);
        QVERIFY(!t.panel().isVisible());
        QCOMPARE(s.step, MatchStep::ACTING);
        // A lesson, not a match of 战绩: leaving it enters nothing.
        QVERIFY(s.tutorial);
        const QString id = s.match_id;
        t.screen.reset();
        for (const MatchHistory::Entry &e : MatchHistory::load().book.entries) QVERIFY(e.id != id);
    }

    // 跳过 at every step goes to the next one only; the step skipped is no
    // longer asked for, and the rest of the tutorial still runs to its end.
    void skipped_at_each_step_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<bool>("by_key");
        static const char *const names[] = {"event", "card", "march", "attack",
                                            "influence", "goals", "end_turn", "computer_turn"};
        for (int k = 0; k < Tutorial::STEP_COUNT; ++k) {
            QTest::addRow("%s by 跳过", names[k]) << k << false;
            // The first step's popup holds the keyboard: N is the screen's key.
            if (k > 0) QTest::addRow("%s by N", names[k]) << k << true;
        }
    }
    void skipped_at_each_step()
    {
        QFETCH(int, at);
        QFETCH(bool, by_key);
        Tour t;
        for (int k = 0; k < at; ++k) t.do_task(Step(k));
        QCOMPARE(int(t.step()), at);
        const MatchState before = t.st();
        if (by_key) t.key(Qt::Key_N);
        else t.click(t.panel().skip_button());
        QCOMPARE(int(t.step()), at + 1);
        QVERIFY(t.st() == before); // the match is untouched
        // The task skipped, done now, ends nothing more.
        t.do_task(Step(at));
        if (at + 1 < Tutorial::COMPUTER_TURN) QCOMPARE(int(t.step()), at + 1);
        for (int k = at + 1; k < Tutorial::STEP_COUNT; ++k) {
            if (t.step() == Step(k)) check_panel(t);
            t.do_task(Step(k));
        }
        QCOMPARE(t.step(), Tutorial::DONE);
        QCOMPARE(t.st().round, 2);
    }

    // Esc: what holds the keyboard takes it first (an open popup, a selection
    // not yet confirmed); otherwise it ends the tutorial, and the match goes on.
    void escape_order_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<bool>("selecting");
        QTest::addColumn<int>("after");
        QTest::addRow("event popup closes first") << int(Tutorial::EVENT) << false << int(Tutorial::CARD);
        QTest::addRow("card: ends") << int(Tutorial::CARD) << false << int(Tutorial::DONE);
        QTest::addRow("march chosen: cancelled first") << int(Tutorial::MARCH) << true << int(Tutorial::MARCH);
        QTest::addRow("march: ends") << int(Tutorial::MARCH) << false << int(Tutorial::DONE);
        QTest::addRow("goals: ends") << int(Tutorial::GOALS) << false << int(Tutorial::DONE);
        QTest::addRow("computer's turn: ends") << int(Tutorial::COMPUTER_TURN) << false << int(Tutorial::DONE);
    }
    void escape_order()
    {
        QFETCH(int, at);
        QFETCH(bool, selecting);
        QFETCH(int, after);
        Tour t;
        for (int k = 0; k < at; ++k) t.do_task(Step(k));
        if (selecting) {
            t.click(t.hud().button(HudCommand::MARCH));
            QVERIFY(t.c().is_moving());
        }
        t.key(Qt::Key_Escape);
        QCOMPARE(int(t.step()), after);
        QVERIFY(!t.c().is_moving());
        if (after != int(Tutorial::DONE)) {
            QVERIFY(t.panel().isVisible());
            return;
        }
        QVERIFY(!t.panel().isVisible());
        QVERIFY(t.aim().empty());
        QVERIFY(!t.screen->settings_panel()); // Esc went to the tutorial, not to the settings
        QCOMPARE(RandomService::queued_count(), 0);
        // The match is an ordinary one now: the steps' tasks end nothing.
        for (int k = at; k < Tutorial::STEP_COUNT; ++k) t.do_task(Step(k));
        QCOMPARE(t.st().round, 2);
        QVERIFY(!t.panel().isVisible());
    }

    // In English the lines are longer: the panel widens so each keeps its one row.
    void english_lines_keep_one_row_each()
    {
        QCOMPARE(Language::apply_code(QStringLiteral("en")), QStringLiteral("en"));
        struct Back {
            ~Back() { Language::apply_code(QStringLiteral("zh")); }
        } back;
        Tour t;
        for (int k = 0; k < Tutorial::STEP_COUNT; ++k) {
            QVERIFY2(t.panel().text().startsWith(QLatin1Char('E')) || k > 0, qPrintable(t.panel().text()));
            check_panel(t);
            t.do_task(Step(k));
        }
        QCOMPARE(t.step(), Tutorial::DONE);
    }

    // In a small window the 战报 is in a drawer: the last step points at its
    // button, and the panel still keeps clear of what it points at.
    void small_window_points_at_the_log_drawer()
    {
        Tour t(QSize(1024, 600));
        for (int k = 0; k < Tutorial::COMPUTER_TURN; ++k) {
            check_panel(t);
            t.do_task(Step(k));
        }
        QCOMPARE(t.step(), Tutorial::COMPUTER_TURN);
        check_panel(t);
        QVERIFY(t.aims_at(t.rect_of(t.hud().log_drawer_button())));
    }

    // Into a popup the arrow stops at its frame; when the panel itself lies
    // over the popup (1024 x 600 with 大字体) there is none, as any would run
    // across the popup's words.
    void the_arrow_keeps_off_a_popups_words_data()
    {
        QTest::addColumn<QRect>("panel");
        QTest::addColumn<bool>("arrow");
        QTest::newRow("panel above the popup") << QRect(300, 10, 400, 60) << true;
        QTest::newRow("panel over the popup's top") << QRect(300, 10, 400, 150) << false;
    }
    void the_arrow_keeps_off_a_popups_words()
    {
        QFETCH(QRect, panel);
        QFETCH(bool, arrow);
        TutorialPointer pointer;
        pointer.resize(1024, 600);
        const QRect popup(200, 120, 600, 380), button(440, 400, 140, 50);
        pointer.point_at({{button, false}}, panel, popup);
        const QLineF shaft = pointer.shaft();
        QCOMPARE(!shaft.isNull(), arrow);
        for (int i = 0; arrow && i <= 20; ++i) QVERIFY(!popup.contains(shaft.pointAt(i / 20.0).toPoint()));
    }

    // The whole tutorial by the keyboard alone, from the title's offer on a
    // real window: each step's task done with keys at the place it points at.
    void by_the_keyboard_alone()
    {
        TestServices s;
        RecordingSound sound;
        DataDir data;
        GameWindow w;
        w.resize(1280, 720);
        w.show();
        QApplication::setActiveWindow(&w);
        w.enter(ScreenId::Title);
        const auto key = [](int k) {
            QWidget *to = QApplication::focusWidget();
            QVERIFY(to);
            QTest::keyClick(to, Qt::Key(k));
            for (int i = 0; i < 4; ++i) {
                QCoreApplication::processEvents();
                flush();
            }
        };
        const auto tab_to = [&](QWidget *target) {
            for (int i = 0; i < 60 && !target->hasFocus(); ++i) key(Qt::Key_Tab);
            return target->hasFocus();
        };
        QVERIFY(tab_to(button(w.current_screen(), QStringLiteral("开始游戏"))));
        key(Qt::Key_Return);
        ConfirmDialog *ask = ConfirmDialog::open_on(w.current_screen());
        QVERIFY(ask);
        QVERIFY(tab_to(ask->accept_button())); // 开始教程
        key(Qt::Key_Return);
        for (int i = 0; i < 20 && w.current_id() != ScreenId::Tutorial; ++i) QCoreApplication::processEvents();
        QCOMPARE(w.current_id(), ScreenId::Tutorial);
        auto *screen = qobject_cast<MatchScreen *>(w.current_screen());
        TutorialGuide *guide = TutorialGuide::of(screen);
        QVERIFY(guide);
        const MatchState &st = screen->controller()->state();
        GameHud &hud = *screen->game_hud();
        const auto step = [guide] { return guide->tutorial().step(); };
        // A command by its button, its origin and target by the arrows, to the places pointed at.
        const auto command = [&](HudCommand cmd, Action::Type type) {
            QVERIFY(tab_to(hud.button(cmd)));
            key(Qt::Key_Return);
            const Action a = Tutorial::suggestion(st, type);
            for (int place : {a.from, a.destination()}) {
                for (int i = 0; i < 20 && screen->keyboard_node() != place; ++i) key(Qt::Key_Right);
                QCOMPARE(screen->keyboard_node(), place);
                key(Qt::Key_Return);
            }
            key(Qt::Key_Return); // 确 认
        };

        QCOMPARE(step(), Tutorial::EVENT);
        key(Qt::Key_Return); // the popup holds the keyboard
        QCOMPARE(step(), Tutorial::CARD);
        key(Qt::Key_1);
        Pacing::advance(2.0);
        key(Qt::Key_Shift); // nothing: only lets the screen catch up
        QCOMPARE(step(), Tutorial::MARCH);
        command(HudCommand::MARCH, Action::MARCH);
        QCOMPARE(step(), Tutorial::ATTACK);
        command(HudCommand::ATTACK, Action::ATTACK);
        for (int i = 0; i < 4 && OverlayLayer::top_of(screen); ++i) key(Qt::Key_Return); // the fight, the units
        QCOMPARE(step(), Tutorial::INFLUENCE);
        command(HudCommand::INFLUENCE, Action::INFLUENCE);
        QCOMPARE(step(), Tutorial::GOALS);
        // The panel's buttons are Tab stops too.
        QVERIFY(tab_to(guide->panel()->acknowledge_button()));
        key(Qt::Key_Space);
        QCOMPARE(step(), Tutorial::END_TURN);
        QVERIFY(tab_to(hud.button(HudCommand::END_TURN)));
        key(Qt::Key_Return);
        ConfirmDialog *end = ConfirmDialog::open_on(screen);
        QVERIFY(end);
        QVERIFY(tab_to(end->accept_button()));
        key(Qt::Key_Return);
        QCOMPARE(step(), Tutorial::COMPUTER_TURN);
        for (int i = 0; i < 100 && st.round == 1; ++i) Pacing::advance(0.5);
        key(Qt::Key_Shift);
        QCOMPARE(step(), Tutorial::DONE);
    }

    // Before the first match ever, 开始游戏 offers the tutorial once; either
    // answer is kept, and the title's entry is there whatever was answered.
    void offered_once_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("goes_to");
        QTest::addRow("开始教程") << QStringLiteral("开始教程") << int(ScreenId::Tutorial);
        QTest::addRow("直接开始") << QStringLiteral("直接开始") << int(ScreenId::FactionSelect);
        QTest::addRow("Esc") << QString() << int(ScreenId::FactionSelect);
    }
    void offered_once()
    {
        QFETCH(QString, answer);
        QFETCH(int, goes_to);
        TestServices s;
        DataDir saves;
        QTemporaryDir config;
        Settings::instance().open(config.filePath(QStringLiteral("Valdmora.conf")));
        {
            FakeHost host;
            TitleScreen title(host);
            title.resize(1280, 720);
            title.show();
            left_click(button(&title, QStringLiteral("开始游戏")));
            ConfirmDialog *ask = ConfirmDialog::open_on(&title);
            QVERIFY(ask);
            QVERIFY(host.switches.empty());
            if (answer.isEmpty()) QTest::keyClick(ask, Qt::Key_Escape);
            else left_click(answer == QStringLiteral("开始教程") ? ask->accept_button() : ask->cancel_button());
            QCOMPARE(host.switches, std::vector<ScreenId>{ScreenId(goes_to)});
        }
        // Kept in the settings file: a new run asks no more.
        QSettings file(config.filePath(QStringLiteral("Valdmora.conf")), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("game/tutorial_offered")).toString(), QStringLiteral("true"));
        FakeHost host;
        TitleScreen title(host);
        title.resize(1280, 720);
        title.show();
        left_click(button(&title, QStringLiteral("开始游戏")));
        QVERIFY(!ConfirmDialog::open_on(&title));
        QCOMPARE(host.switches, std::vector<ScreenId>{ScreenId::FactionSelect});
        left_click(button(&title, QStringLiteral("教程")));
        QCOMPARE(host.switches.back(), ScreenId::Tutorial);
    }

    // A player with a match behind them (a save, even a damaged one; the
    // record) is no newcomer: no offer.
    void no_offer_after_a_match_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("due");
        QTest::addRow("nothing") << QString() << true;
        QTest::addRow("a slot") << QStringLiteral("save_slot_2.json") << false;
        QTest::addRow("the autosave") << QStringLiteral("autosave.json") << false;
        QTest::addRow("the record") << QStringLiteral("history.json") << false;
    }
    void no_offer_after_a_match()
    {
        QFETCH(QString, file);
        QFETCH(bool, due);
        TestServices s;
        DataDir saves;
        if (!file.isEmpty()) {
            QFile f(saves.dir.filePath(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{");
        }
        QCOMPARE(TitleScreen::tutorial_due(), due);
    }
};

VALDMORA_TEST(TestTutorial)
#include "test_tutorial.moc"
