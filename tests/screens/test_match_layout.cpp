#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include "core/character_database.h"
#include "core/event_database.h"
#include "core/language.h"
#include "core/map_data.h"
#include "core/pacing.h"
#include "core/random_service.h"
#include "core/settings.h"
#include "map/map_renderer.h"
#include "match/match_controller.h"
#include "match/match_texts.h"
#include "reachable_setup.h"
#include "screens/game_window.h"
#include "screens/match_screen.h"
#include "game_font.h"
#include "test_registry.h"
#include "test_services.h"
#include "ui/framed_panel.h"
#include "ui/game_hud.h"
#include "ui/hud_buttons.h"
#include "ui/goal_panel.h"
#include "ui/match_log_panel.h"
#include "ui/overlay_layer.h"
#include "ui/preview_panel.h"

// What lies over the map never hides a place: the goal panel, the message
// line and the attack preview keep off every token and name, in every window
// and phase; and the 战报 keeps room for eight lines, opening at the newest.
// The side panels keep one width whatever they show.
namespace {
QRect in_window(const QWidget *w, const QWidget *window) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

// The part of `w` its parents leave in sight (a scroll area shows a window of its content).
QRect shown(const QWidget *w, const QWidget *window)
{
    QRect r = in_window(w, window);
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) r &= in_window(p, window);
    return r;
}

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

// The window at `size` in round 1's card duel, the government's, the
// computer doing nothing; null when the match did not start.
MatchScreen *open_match(GameWindow &w, QSize size)
{
    use_reachable_setup(Faction::GOVERNMENT, QStringLiteral("gov_starov"), QStringLiteral("coup_druzhin"));
    w.resize(size);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return nullptr;
    w.enter(ScreenId::Match);
    auto *match = qobject_cast<MatchScreen *>(w.current_screen());
    if (!match || !match->started()) return nullptr;
    match->controller()->ai_decide = [](Faction) { return AIAction{}; };
    match->controller()->close_popups();
    Pacing::run_until_idle();
    return match;
}

// 大字体 on or off and the game in `language` ("zh", "en"), for the window
// made next; false when there is no such translation.
bool read_as(bool large_text, const QString &language)
{
    Settings::instance().set_large_text(large_text);
    return Language::apply_code(language) == language;
}

// Both characters and the round's event on the HUD, the longest of the
// roster and the catalogue (the event naming the longest places it can) or
// the shortest.
void show_texts(GameHud *hud, bool longest)
{
    const auto pick = [longest](const auto &list) {
        const auto size = [](const auto &c) { return c.name.size() + c.description.size(); };
        return *std::max_element(list.begin(), list.end(),
                                 [&](const auto &a, const auto &b) { return longest ? size(a) < size(b) : size(a) > size(b); });
    };
    const CharacterCard gov = pick(CharacterDatabase::get_government_characters());
    const CharacterCard coup = pick(CharacterDatabase::get_coup_characters());
    std::vector<EventCard> events = EventDatabase::get_coup_events();
    for (const EventCard &e : EventDatabase::get_government_events()) events.push_back(e);
    const EventCard ev = pick(events);
    LogEntry landed;
    landed.kind = LogKind::EVENT;
    landed.places = {11, 1};
    landed.units = 3;
    hud->show_characters(gov.name, gov.title, gov.description, Faction::GOVERNMENT, coup.name, coup.title,
                         coup.description);
    hud->update_event_log(
        MatchTexts::event_log(9, ev.name, ev.description, false, longest ? MatchTexts::event_outcome(landed) : QString()));
    QApplication::processEvents();
}

// The government's action phase with points to spend, after round 1's card duel.
void to_action_phase(MatchScreen *match)
{
    MatchController &c = *match->controller();
    RandomService::queue({0});
    c.play_card(0);
    Pacing::run_until_idle();
    c.state().points(Faction::GOVERNMENT) = 5;
    c.state().turn_holder = c.state().current_faction = Faction::GOVERNMENT;
}

// Every part of the HUD in sight and where it sits, in words, sorted: two
// HUDs laid out alike give the same list. The message line is left out (it
// says what just happened, which a fresh start has not).
QStringList hud_geometry(GameHud *hud, const QWidget *window)
{
    QStringList out;
    for (const QWidget *c : hud->findChildren<QWidget *>()) {
        if (!c->isVisibleTo(window) || c == hud->dice_label || hud->dice_label->isAncestorOf(c)) continue;
        const QRect r = in_window(c, window);
        const QRect s = shown(c, window);
        const auto *l = qobject_cast<const QLabel *>(c);
        const auto *b = qobject_cast<const QAbstractButton *>(c);
        out << QStringLiteral("%1 '%2' %3,%4 %5x%6 shown %7x%8")
                   .arg(QLatin1String(c->metaObject()->className()), (l ? l->text() : b ? b->text() : c->objectName()).left(16))
                   .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(s.width()).arg(s.height());
    }
    out << QStringLiteral("goal folded %1 brief %2").arg(hud->goal_panel()->folded()).arg(hud->goal_panel()->brief());
    out.sort();
    return out;
}

// A side panel that does not scroll shows every button and text of it
// whole, 主菜单 to its bottom edge; the right one scrolls only in a window
// below 1280 x 720. Empty when so, else what is cut.
QString cut_in_panels(GameHud *hud, const QWidget *window)
{
    for (const FramedPanel *panel : {hud->left_panel(), hud->right_panel()}) {
        if (!QRect(QPoint(0, 0), window->size()).contains(in_window(panel, window))) return QStringLiteral("panel outside");
        const bool scrolls = panel->findChild<QScrollArea *>()->verticalScrollBar()->isVisible();
        if (scrolls && panel == hud->right_panel() && !hud->compact()) return QStringLiteral("the right panel scrolls");
        if (scrolls) continue;
        for (const QWidget *c : panel->findChildren<QWidget *>()) {
            if (!c->isVisibleTo(window) || !(qobject_cast<const QLabel *>(c) || qobject_cast<const QAbstractButton *>(c)))
                continue;
            const auto *l = qobject_cast<const QLabel *>(c);
            if (shown(c, window) != in_window(c, window))
                return QStringLiteral("%1 cut").arg(l ? l->text() : static_cast<const QAbstractButton *>(c)->text());
        }
    }
    // A framed box inside the left panel keeps within the panel's room.
    const QWidget *body = hud->left_panel()->findChild<QScrollArea *>()->viewport();
    for (const FramedPanel *box : hud->left_panel()->findChildren<FramedPanel *>())
        if (box->isVisibleTo(window) && in_window(box, window).right() > shown(body, window).right())
            return QStringLiteral("a box wider than the left panel's room: %1 past %2")
                .arg(in_window(box, window).right())
                .arg(shown(body, window).right());
    return {};
}
}

class TestMatchLayout : public QObject {
    Q_OBJECT
    GameFont font_;
private slots:
    void initTestCase() { font_.use(); }
    void cleanupTestCase() { font_.restore(); }

    // The side panels' widths follow the window and the text size alone: the
    // shortest and the longest texts of any match give the same panels, the
    // texts wrapping inside (whole, at the normal size, in every window), and
    // 大字体 turned on mid-match gives the panels a window opened with it has.
    void side_panels_keep_their_width_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("large_text");
        for (const QSize size : {QSize(1024, 600), QSize(1180, 660), QSize(1280, 720), QSize(1920, 1080)})
            for (const bool large : {false, true})
                QTest::addRow("%dx%d%s", size.width(), size.height(), large ? ", large text" : "") << size << large;
    }
    void side_panels_keep_their_width()
    {
        QFETCH(QSize, size);
        QFETCH(bool, large_text);
        TestServices s;
        GameWindow w;
        MatchScreen *match = open_match(w, size);
        QVERIFY(match);
        GameHud *hud = match->game_hud();
        const auto widths = [hud] { return std::pair(hud->left_panel()->width(), hud->right_panel()->width()); };

        if (large_text) {
            Settings::instance().set_large_text(true);
            QApplication::processEvents();
        }
        show_texts(hud, false);
        const auto short_texts = widths();
        show_texts(hud, true);
        QCOMPARE(widths(), short_texts);
        if (!large_text) QVERIFY2(hud->left_needed_height(short_texts.first) <= size.height(),
                                  qPrintable(QString::number(hud->left_needed_height(short_texts.first))));
        // The same panels as a window that had 大字体 (or not) from the start:
        // chosen anew for another window size and back.
        w.resize(size + QSize(40, 0));
        QApplication::processEvents();
        w.resize(size);
        QApplication::processEvents();
        QCOMPARE(widths(), short_texts);
        // Never over a place.
        for (const QRect &r : match->map_renderer()->place_rects()) {
            const QRect place(match->map_renderer()->mapTo(&w, r.topLeft()), r.size());
            for (const QWidget *panel : {hud->left_panel(), hud->right_panel()})
                QVERIFY(!QRect(panel->mapTo(&w, QPoint(0, 0)), panel->size()).intersects(place));
        }
    }

    void nothing_over_a_place_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("phase");
        QTest::addColumn<bool>("large_text");
        QTest::addColumn<QString>("language");
        const QString zh = QStringLiteral("zh"), en = QStringLiteral("en");
        for (const QSize size : {QSize(1024, 600), QSize(1280, 720), QSize(1366, 728), QSize(1920, 1080)})
            for (const char *phase : {"cards", "attack", "long message"})
                QTest::addRow("%s %dx%d", phase, size.width(), size.height())
                    << size << QString::fromLatin1(phase) << false << zh;
        // A squarer window: the panels run over the map's edges.
        QTest::addRow("attack 1280x1024") << QSize(1280, 1024) << QStringLiteral("attack") << false << zh;
        // 大字体: a fuller map, the preview down to its chances.
        for (const QSize size : {QSize(1280, 720), QSize(1920, 1080)})
            QTest::addRow("attack %dx%d, large text", size.width(), size.height())
                << size << QStringLiteral("attack") << true << zh;
        // The goal panel finds no empty spot whole: it folds to its heading.
        QTest::addRow("cards 1024x600, large text") << QSize(1024, 600) << QStringLiteral("cards") << true << zh;
        QTest::addRow("attack 1024x600, large text") << QSize(1024, 600) << QStringLiteral("attack") << true << zh;
        // 大字体 in a 16:9 window: the hand, eight lines and the buttons still fit.
        for (const QSize size : {QSize(1280, 720), QSize(1920, 1080)})
            QTest::addRow("cards %dx%d, large text", size.width(), size.height())
                << size << QStringLiteral("cards") << true << zh;
        // English: longer names, and the record's first line under the hand.
        for (const QSize size : {QSize(1024, 600), QSize(1280, 720)})
            for (const bool large : {false, true})
                QTest::addRow("cards %dx%d, English%s", size.width(), size.height(), large ? ", large text" : "")
                    << size << QStringLiteral("cards") << large << en;
        QTest::addRow("attack 1280x720, English") << QSize(1280, 720) << QStringLiteral("attack") << false << en;
    }
    void nothing_over_a_place()
    {
        QFETCH(QSize, size);
        QFETCH(QString, phase);
        QFETCH(bool, large_text);
        QFETCH(QString, language);
        TestServices s;
        QVERIFY(read_as(large_text, language));
        GameWindow w;
        MatchScreen *match = open_match(w, size);
        QVERIFY(match);
        MatchController &c = *match->controller();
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
        // The side panels hold what they show (the right one, in the card
        // phase in English with 大字体, still scrolls by a few pixels).
        const QString cut = cut_in_panels(hud, &w);
        QVERIFY2(cut.isEmpty() || (cut == QLatin1String("the right panel scrolls") && large_text && language == QLatin1String("en")),
                 qPrintable(cut));
        // Nothing over the map lies over a side panel or another.
        const std::pair<const char *, const QWidget *> laid[] = {{"left panel", hud->left_panel()},
                                                                 {"right panel", hud->right_panel()},
                                                                 {"goal panel", hud->goal_panel()},
                                                                 {"message line", hud->dice_label}};
        for (size_t i = 0; i < std::size(laid); ++i)
            for (size_t j = i + 1; j < std::size(laid); ++j)
                if (laid[i].second->isVisible() && laid[j].second->isVisible())
                    QVERIFY2(!in_window(laid[i].second, &w).intersects(in_window(laid[j].second, &w)),
                             qPrintable(QStringLiteral("%1 over %2").arg(QLatin1String(laid[i].first), QLatin1String(laid[j].first))));
        // The readouts break only between words: each line fits the panel,
        // so none is wrapped inside a word ("行动/阶段").
        for (const QLabel *l : {hud->turn_label(), hud->phase_label(), hud->gov_ap_label(), hud->coup_ap_label()})
            for (const QString &line : l->text().split(QLatin1Char('\n')))
                QVERIFY2(l->fontMetrics().horizontalAdvance(line) <= l->contentsRect().width(),
                         qPrintable(QStringLiteral("%1 in %2 px").arg(line).arg(l->contentsRect().width())));
        if (phase == "attack") {
            // Nor over what the HUD shows: a button, the round, the points,
            // the characters, the event, the 战报 (as far as their panels show them).
            // A 1024 x 600 window with 大字体 holds not even the chances
            // there: the preview keeps off the buttons alone.
            const bool texts_too = !(large_text && size.width() < 1280);
            const QRect preview = in_window(match->preview_panel(), &w);
            for (const QWidget *c : hud->findChildren<QWidget *>()) {
                const auto *l = qobject_cast<const QLabel *>(c);
                if (!c->isVisibleTo(&w) ||
                    !((texts_too && ((l && !l->text().isEmpty()) || qobject_cast<const MatchLogPanel *>(c))) ||
                      qobject_cast<const QAbstractButton *>(c)))
                    continue;
                QVERIFY2(!preview.intersects(shown(c, &w)),
                         qPrintable(QStringLiteral("preview over %1 %2").arg(QLatin1String(c->metaObject()->className()),
                                                                             l ? l->text().left(12) : c->objectName())));
            }
            // The whole where the map has the room.
            if (size == QSize(1280, 1024)) QCOMPARE(match->preview_panel()->detail(), PreviewPanel::Detail::WHOLE);
        }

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

    // A change mid-match (the window's size or scale, the language, 大字体,
    // 局势), and back where a row says so, leaves the HUD as a fresh start in
    // the state it ends in shows it, part for part.
    void a_change_mid_match_lays_out_as_a_fresh_start_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("phase");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("back");
        const QString zh = QStringLiteral("zh"), en = QStringLiteral("en");
        const QString cards = QStringLiteral("cards"), action = QStringLiteral("action");
        for (const QString &phase : {cards, action})
            for (const bool back : {false, true}) {
                const char *how = back ? " and back" : "";
                const char *ph = phase == cards ? "cards" : "action";
                const auto row = [&](const char *name, QSize size, const QString &language, const char *change) {
                    QTest::addRow("%s, %s%s", ph, name, how) << size << language << phase << QString::fromLatin1(change) << back;
                };
                row("1280x720 resize 1600x900", QSize(1280, 720), zh, "resize 1600x900");
                row("1280x720 resize 1024x600", QSize(1280, 720), zh, "resize 1024x600");
                // The scale set by hand: 100 % in a window that 自动 shows at 125 %.
                row("1600x900 scale 100%", QSize(1600, 900), zh, "scale 100%");
                row("1024x600 resize 1280x720", QSize(1024, 600), zh, "resize 1280x720");
                row("1280x720 English to Chinese", QSize(1280, 720), en, "language");
                row("1280x720 Chinese to English", QSize(1280, 720), zh, "language");
                row("1024x600 English to Chinese", QSize(1024, 600), en, "language");
                row("1024x600 large text", QSize(1024, 600), zh, "large text");
                row("1280x720 large text", QSize(1280, 720), zh, "large text");
                // A 1920 x 1080 screen less a title bar.
                row("1919x1060 standing", QSize(1919, 1060), zh, "standing");
                row("1280x720 standing", QSize(1280, 720), zh, "standing");
            }
    }
    void a_change_mid_match_lays_out_as_a_fresh_start()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        QFETCH(QString, phase);
        QFETCH(QString, change);
        QFETCH(bool, back);
        const QString other_language = language == QLatin1String("zh") ? QStringLiteral("en") : QStringLiteral("zh");
        const QSize other_size = change.startsWith(QLatin1String("resize"))
                                     ? QSize(change.section(QLatin1Char(' '), 1).section(QLatin1Char('x'), 0, 0).toInt(),
                                             change.section(QLatin1Char('x'), 1).toInt())
                                     : size;
        // The state the match ends in, for the fresh start.
        const bool changed = !back;
        const QSize end_size = changed ? other_size : size;
        const QString end_language = changed && change == QLatin1String("language") ? other_language : language;
        const bool end_large = changed && change == QLatin1String("large text");
        const bool end_standing = changed && change == QLatin1String("standing");
        const int end_scale = changed && change == QLatin1String("scale 100%") ? 100 : 0;

        const auto open = [&](GameWindow &w, QSize at) -> MatchScreen * {
            MatchScreen *match = open_match(w, at);
            if (!match) return nullptr;
            if (phase == QLatin1String("action")) to_action_phase(match);
            // An estimate to show when 局势 is on.
            match->controller()->state().standing = {{1, 480}};
            match->refresh(ViewUpdate{{}, true, true});
            QApplication::processEvents();
            return match;
        };
        const auto apply = [&](bool to_other) {
            if (change.startsWith(QLatin1String("resize")))
                return;
            if (change == QLatin1String("language"))
                Language::apply_code(to_other ? other_language : language);
            else if (change == QLatin1String("scale 100%"))
                Settings::instance().set_scale_percent(to_other ? 100 : 0);
            else if (change == QLatin1String("large text"))
                Settings::instance().set_large_text(to_other);
            else
                Settings::instance().set_standing(to_other);
            QApplication::processEvents();
        };

        QStringList fresh;
        QString fresh_cut;
        {
            TestServices s;
            QVERIFY(read_as(end_large, end_language));
            Settings::instance().set_standing(end_standing);
            Settings::instance().set_scale_percent(end_scale);
            GameWindow w;
            MatchScreen *match = open(w, end_size);
            QVERIFY(match);
            fresh = hud_geometry(match->game_hud(), &w);
            fresh_cut = cut_in_panels(match->game_hud(), &w);
        }
        TestServices s;
        QVERIFY(read_as(false, language));
        Settings::instance().set_standing(false);
        Settings::instance().set_scale_percent(0);
        GameWindow w;
        MatchScreen *match = open(w, size);
        QVERIFY(match);
        w.resize(other_size);
        QApplication::processEvents();
        apply(true);
        if (back) {
            w.resize(size);
            QApplication::processEvents();
            apply(false);
        }
        GameHud *hud = match->game_hud();
        const QStringList after = hud_geometry(hud, &w);
        QStringList missing, extra;
        for (const QString &line : fresh)
            if (!after.contains(line)) missing << line;
        for (const QString &line : after)
            if (!fresh.contains(line)) extra << line;
        for (const QString &line : missing) qWarning("fresh only: %s", qPrintable(line));
        for (const QString &line : extra) qWarning("after the change only: %s", qPrintable(line));
        QVERIFY2(missing.isEmpty() && extra.isEmpty(), "laid out otherwise than a fresh start (the lines above)");
        QVERIFY2(fresh_cut.isEmpty(), qPrintable(fresh_cut));
    }

    // Where no empty spot holds the goal panel it folds to one line that
    // still tells each set's count; the player opens it whole over the map
    // (G, a click, Enter on it as a keyboard stop) and folds it again (G,
    // Esc, a click), and a window with the room shows it whole once more.
    void the_goal_panel_folds_and_opens_on_asking_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("large_text");
        QTest::addRow("1024x600, large text") << QStringLiteral("zh") << true;
        QTest::addRow("1024x600, English") << QStringLiteral("en") << false;
    }
    void the_goal_panel_folds_and_opens_on_asking()
    {
        QFETCH(QString, language);
        QFETCH(bool, large_text);
        TestServices s;
        QVERIFY(read_as(large_text, language));
        GameWindow w;
        MatchScreen *match = open_match(w, QSize(1024, 600));
        QVERIFY(match);
        GameHud *hud = match->game_hud();
        GoalPanel *goal = hud->goal_panel();
        const auto covers_a_place = [&] {
            for (const QRect &r : hud->kept_clear())
                if (goal->geometry().intersects(r)) return true;
            return false;
        };
        const auto shown_lines = [goal] {
            QStringList out;
            for (const QLabel *l : goal->findChildren<QLabel *>())
                if (l->isVisibleTo(goal) && !l->text().isEmpty()) out << l->text();
            return out;
        };
        QVERIFY(goal->folded() && !goal->opened());
        QVERIFY(goal->isVisible() && !covers_a_place());
        QCOMPARE(shown_lines().size(), 1);
        // Each set's count at a glance: the coup holds none of them yet.
        const MatchState &st = match->controller()->state();
        for (size_t i = 0; i < MapData::COUP_VICTORY_SETS.size(); ++i) {
            int held = 0;
            for (int idx : MapData::COUP_VICTORY_SETS[i].view()) held += st.controls(Faction::COUP, idx) ? 1 : 0;
            QVERIFY2(goal->summary().contains(GoalPanel::set_mark(int(i)) +
                                              QStringLiteral("%1/%2").arg(held).arg(MapData::COUP_VICTORY_SETS[i].count)),
                     qPrintable(goal->summary()));
        }
        // A button to a screen reader, named by its line.
        QAccessibleInterface *a11y = QAccessible::queryAccessibleInterface(goal);
        QVERIFY(a11y);
        QCOMPARE(a11y->role(), QAccessible::Button);
        QCOMPARE(a11y->text(QAccessible::Name), goal->summary());
        QCOMPARE(goal->focusPolicy(), Qt::TabFocus);

        const auto opened_whole = [&] {
            const QStringList lines = shown_lines();
            return goal->opened() && QRect(QPoint(0, 0), hud->size()).contains(goal->geometry()) &&
                   lines.contains(GoalPanel::end_rule()) && lines.size() == 3 + 3 && hud->dice_label->isVisible() &&
                   !hud->dice_label->geometry().intersects(goal->geometry());
        };
        QTest::keyClick(match, Qt::Key_G);
        QVERIFY(opened_whole());
        QTest::keyClick(match, Qt::Key_Escape); // folds it, and opens no settings
        QVERIFY(goal->folded() && !goal->opened() && !covers_a_place());
        QVERIFY(OverlayLayer::stack_of(match).isEmpty());
        QTest::mouseClick(goal, Qt::LeftButton, {}, goal->rect().center());
        QVERIFY(opened_whole());
        QTest::mouseClick(goal, Qt::LeftButton, {}, goal->rect().center());
        QVERIFY(!goal->opened() && !covers_a_place());
        goal->setFocus(Qt::TabFocusReason);
        QTest::keyClick(goal, Qt::Key_Return);
        QVERIFY(opened_whole());
        QTest::keyClick(match, Qt::Key_G);
        QVERIFY(!goal->opened());

        // Room again: whole, and a press goes on to the map beneath.
        QTest::keyClick(match, Qt::Key_G);
        w.resize(1920, 1080);
        QApplication::processEvents();
        QVERIFY(!goal->folded() && !goal->opened());
        QVERIFY(goal->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(goal->focusPolicy(), Qt::NoFocus);
        QVERIFY(shown_lines().size() >= 1 + 3); // the heading and the sets, the end rule where it fits
    }
};

VALDMORA_TEST(TestMatchLayout)
#include "test_match_layout.moc"
