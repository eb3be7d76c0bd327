#include <QAbstractButton>
#include <algorithm>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "core/character_database.h"
#include "core/language.h"
#include "core/event_database.h"
#include "map/map_renderer.h"
#include "match/match_texts.h"
#include "ui/game_hud.h"
#include "ui/hud_buttons.h"
#include "ui/match_log_panel.h"
#include "ui/rich_label.h"
#include "ui/styled_button.h"
#include "core/game_settings.h"
#include "core/pacing.h"
#include "core/settings.h"
#include "match/match_controller.h"
#include "longest_texts.h"
#include "reachable_setup.h"
#include "screen_test_util.h"
#include "screens/character_card_panel.h"
#include "screens/character_select.h"
#include "screens/coup_placement.h"
#include "screens/event_schedule.h"
#include "screens/game_window.h"
#include "screens/match_screen.h"
#include "screens/title_screen.h"
#include "screens/screen_util.h"
#include "test_registry.h"
#include "match_driver.h"
#include "test_services.h"
#include "ui/framed_panel.h"
#include "ui/overlay_layer.h"
#include "ui/ui_scale.h"
#include "ui/contrast.h"
#include "ui/holdings_chart.h"
#include "map/map_renderer.h"
#include "screens/coup_map_preview.h"
#include "core/map_data.h"
#include <functional>

// The window at the sizes players' screens give it, from a netbook up: every
// screen, with its fullest content, keeps each visible control whole inside
// the window and inside every panel that holds it, and no label cuts its text.
// Run a second time at a device-pixel ratio of 1.5 (the screens_ratio test).
namespace {
enum class View {
    Title,
    TitleRules,
    TitleLoad,
    TitleSettings,
    Faction,
    Character,
    CharacterRevealed,
    Events,
    Coup,
    Match,
    MatchCharacters,
    MatchLog,
    MatchPopup,
    MatchSlots,
    MatchSettings,
    MatchSettlement
};

// The roster's and the catalogue's longest texts on the HUD.
void show_longest_texts(GameHud *hud)
{
    const LongestTexts t = longest_texts();
    hud->show_characters(t.government.name, t.government.title, t.government.description, Faction::GOVERNMENT,
                         t.coup.name, t.coup.title, t.coup.description);
    hud->update_event_log(MatchTexts::event_log(9, t.event.name, t.event.description, false));
}

bool is_control(const QWidget *w)
{
    if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractSlider *>(w)) return true;
    const auto *l = qobject_cast<const QLabel *>(w);
    return l && !l->text().isEmpty();
}

// Where `w` lies outside its window or is cut by a widget that holds it; what
// a scroll area holds is only asked to lie inside the scroll area.
QString where_cut(const QWidget *w, const QWidget *window)
{
    QRect r = w->rect();
    const QWidget *child = w;
    for (const QWidget *p = w->parentWidget(); p; child = p, p = p->parentWidget()) {
        r.translate(child->pos());
        const auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget());
        const bool scrolls = area && area->viewport() == p;
        if (!scrolls && !p->rect().contains(r))
            return QStringLiteral("%1 %2 (%5,%6 %7x%8) leaves %3 %4 (%9x%10)")
                .arg(QString::fromLatin1(w->metaObject()->className()),
                     qobject_cast<const QLabel *>(w)     ? qobject_cast<const QLabel *>(w)->text().left(12)
                     : qobject_cast<const QAbstractButton *>(w) ? qobject_cast<const QAbstractButton *>(w)->text()
                                                                : QString(),
                     QString::fromLatin1(p->metaObject()->className()), p->objectName())
                .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(p->width()).arg(p->height());
        if (scrolls) {
            // Inside its scroll area by construction; the area itself is checked on.
            r = area->rect();
            child = area;
            p = area;
        }
        if (p == window) break;
    }
    if (const auto *l = qobject_cast<const QLabel *>(w); l && l->pixmap().isNull()) {
        // A line's leading may go; a line of text may not, nor its glyphs' height.
        const int line = l->fontMetrics().height();
        const bool cut = l->wordWrap() ? l->heightForWidth(l->width()) > l->height() + line / 2
                                       : l->sizeHint().width() > l->width() + 1 || l->height() < l->font().pixelSize();
        if (cut) return QStringLiteral("the text of %1 is cut (%2 x %3)").arg(l->text().left(16)).arg(l->width()).arg(l->height());
    }
    const auto *b = qobject_cast<const StyledButton *>(w);
    // A button whose word is a label of its own is checked by that label.
    if (b && !b->text().isEmpty() && !b->findChild<QLabel *>()) {
        // The button paints its text inside its frame, wrapped where it must.
        const QRect room = b->rect().adjusted(8, 4, -8, -4);
        const QRect text = b->fontMetrics().boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, b->text());
        if (text.width() > room.width() + 1 || text.height() > room.height() + b->fontMetrics().height() / 3)
            return QStringLiteral("the text of button %1 is cut (%2 x %3 in %4 x %5)")
                .arg(b->text()).arg(text.width()).arg(text.height()).arg(room.width()).arg(room.height());
    }
    return {};
}

// The overlay a widget lies on, or the screen beneath them all.
const QWidget *layer_of(const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (qobject_cast<const OverlayLayer *>(p)) return p;
    return nullptr;
}

QRect in_window(const QWidget *w, const QWidget *window) { return QRect(w->mapTo(window, QPoint()), w->size()); }

void press(QWidget *w)
{
    QTest::lastMouseTimestamp += 1000; // never taken for the end of a gesture that closed a panel
    left_click(w);
    QApplication::processEvents();
}
}


// What glyphs read against what lies under each of them, from the window
// drawn with the words (`with`) and without them: the pixels that differ are
// glyphs. Each glyph pixel takes the ink of the strongest pixel near it (an
// anti-aliased edge has a full-strength stroke beside it) and is measured
// against the background under it. Returns the ratio that all but the worst
// 3 % of the pixels in `area` reach, and how many pixels there are.
std::pair<double, int> glyph_contrast(const QImage &with, const QImage &without, QRect area)
{
    const auto distance = [](QRgb a, QRgb b) {
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
    };
    area &= with.rect();
    std::vector<double> ratios;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb under = without.pixel(x, y);
            if (distance(with.pixel(x, y), under) < 24) continue;
            QRgb ink = with.pixel(x, y);
            int strongest = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= with.width() || ny >= with.height()) continue;
                    const int d = distance(with.pixel(nx, ny), without.pixel(nx, ny));
                    if (d > strongest) strongest = d, ink = with.pixel(nx, ny);
                }
            ratios.push_back(Contrast::ratio(QColor(ink), QColor(under)));
        }
    if (ratios.empty()) return {21.0, 0};
    std::sort(ratios.begin(), ratios.end());
    return {ratios[ratios.size() * 3 / 100], int(ratios.size())};
}

// The window's pixels over `text`, drawn with its words and without them
// (`show(false)` takes them away, `show(true)` puts them back).
std::pair<QImage, QImage> with_and_without(GameWindow &w, QWidget *text, const std::function<void(bool)> &show)
{
    const QRect r(text->mapTo(&w, QPoint()), text->size());
    const QImage with = w.grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    show(false);
    const QImage without = w.grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    show(true);
    return {with, without};
}

// A label's or a button's text: cleared and put back before any layout pass can move a thing.
std::pair<double, int> text_contrast(GameWindow &w, QWidget *text)
{
    auto *label = qobject_cast<QLabel *>(text);
    auto *button = qobject_cast<QAbstractButton *>(text);
    const QString words = label ? label->text() : button->text();
    const auto [with, without] = with_and_without(w, text, [&](bool shown) {
        const QString t = shown ? words : QString();
        label ? label->setText(t) : button->setText(t);
    });
    return glyph_contrast(with, without, with.rect());
}

// The window brought to `view`, with its fullest content: a match set up
// as the menu would, then the screen or overlay the view names.
void open_view(GameWindow &w, View view)
{
    w.enter(ScreenId::Match);
    auto *match = qobject_cast<MatchScreen *>(w.current_screen());
    QVERIFY(match && match->started());
    if (view != View::MatchPopup) match->controller()->close_popups();
    Pacing::run_until_idle();
    QApplication::processEvents();
    const bool in_match = view >= View::Match;
    if (!in_match) QVERIFY(match->controller()->write_autosave());

    switch (view) {
    case View::MatchPopup: QVERIFY(OverlayLayer::top_of(match)); break;
    case View::MatchSlots:
    case View::MatchSettings:
        QTest::keyClick(match, view == View::MatchSlots ? Qt::Key_S : Qt::Key_Escape,
                        view == View::MatchSlots ? Qt::ControlModifier : Qt::NoModifier);
        QVERIFY(OverlayLayer::top_of(match));
        break;
    case View::MatchSettlement:
        match->controller()->ai_decide = [](Faction) { return AIAction{}; };
        match->controller()->play_card(0);
        match->controller()->state().round = MatchState::LAST_ROUND;
        {
            // A whole match's chart: both sides' figures every round, level
            // twice, and the player's chances after each action.
            MatchState &st = match->controller()->state();
            const int held[9][2] = {{4, 6}, {5, 7}, {6, 6}, {5, 9}, {5, 9}, {4, 10}, {7, 7}, {5, 9}, {6, 8}};
            st.holdings.clear();
            for (const auto &h : held) st.holdings.push_back(std::array<int, 2>{h[0], h[1]});
            st.standing.clear();
            for (int k = 0; k < 27; ++k) st.standing.push_back({1 + k / 3, 300 + 20 * k});
        }
        MatchDriver::settle(*match->controller(), true);
        QVERIFY(OverlayLayer::top_of(match));
        break;
    case View::Match:
    case View::MatchCharacters:
    case View::MatchLog: {
        GameHud *hud = match->game_hud();
        show_longest_texts(hud);
        hud->show_confirm_button(true);
        // A drawer opens below 1280 x 720 only; above, the texts stay in the panels.
        QTest::keyClick(match, view == View::MatchLog ? Qt::Key_L : Qt::Key_C);
        if (view == View::Match) hud->close_drawers();
        QCOMPARE(hud->drawer_open(), view != View::Match && hud->compact());
        break;
    }
    case View::Title:
    case View::TitleRules:
    case View::TitleLoad:
    case View::TitleSettings: {
        w.enter(ScreenId::Title);
        QApplication::processEvents();
        QVERIFY(button(w.current_screen(), QStringLiteral("继续游戏")));
        const char *opens = view == View::TitleRules ? "游戏说明" : view == View::TitleLoad ? "读取存档" : "设置";
        if (view != View::Title) {
            press(button(w.current_screen(), QString::fromUtf8(opens)));
            QVERIFY(OverlayLayer::top_of(w.current_screen()));
        }
        break;
    }
    case View::Faction: w.enter(ScreenId::FactionSelect); break;
    case View::Character:
    case View::CharacterRevealed: {
        w.enter(ScreenId::CharacterSelect);
        auto *chars = qobject_cast<CharacterSelectScreen *>(w.current_screen());
        QApplication::processEvents();
        if (view == View::Character) break;
        // The roster's longest ability, turned over and picked.
        int longest = 0;
        for (int i = 1; i < 3; ++i)
            if (chars->characters()[size_t(i)].description.size() >
                chars->characters()[size_t(longest)].description.size())
                longest = i;
        press(chars->card_panel(longest));
        Pacing::run_until_idle();
        QVERIFY(chars->card_panel(longest)->pick_button());
        press(chars->card_panel(longest)->pick_button());
        break;
    }
    case View::Events: {
        w.enter(ScreenId::EventSchedule);
        auto *events = qobject_cast<EventScheduleScreen *>(w.current_screen());
        QApplication::processEvents();
        // Two rules on their slots, the longest in the catalogue among them.
        for (int i = 0; i < 2; ++i) {
            press(events->event_card(i));
            press(events->round_slot(i + 1));
        }
        QCOMPARE(events->event_schedule().size(), size_t(2));
        break;
    }
    case View::Coup:
        GameSettings::instance().player_faction = Faction::COUP;
        GameSettings::instance().player_character_id = QStringLiteral("coup_druzhin");
        w.enter(ScreenId::CoupPlacement);
        break;
    }
}

// The rows of a contrast check: each view in each theme (0 standard, 1
// colour-blind, 2 high contrast).
void in_every_theme(std::initializer_list<std::pair<View, const char *>> views)
{
    QTest::addColumn<View>("view");
    QTest::addColumn<int>("theme");
    const char *themes[] = {"standard", "colour-blind", "high contrast"};
    for (int t = 0; t < 3; ++t)
        for (const auto &[view, name] : views)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(name), QLatin1String(themes[t]))))
                << view << t;
}

// The window at 1280 x 720 in `theme`, brought to `view`.
void open_in_theme(GameWindow &w, View view, int theme)
{
    Settings::instance().set_colour_blind(theme == 1);
    Settings::instance().set_high_contrast(theme == 2);
    use_reachable_setup(Faction::GOVERNMENT, QStringLiteral("gov_starov"), QStringLiteral("coup_druzhin"));
    w.resize(1280, 720);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    open_view(w, view);
}

class TestWindowSizes : public QObject {
    Q_OBJECT
private slots:
    void every_control_lies_inside_the_window_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<View>("view");
        QTest::addColumn<bool>("large_text");
        const std::pair<View, const char *> views[] = {
            {View::Title, "title"},       {View::TitleRules, "rules"},   {View::TitleLoad, "load list"},
            {View::TitleSettings, "settings"}, {View::Faction, "faction"}, {View::Character, "characters"},
            {View::CharacterRevealed, "character revealed"}, {View::Events, "events"}, {View::Coup, "deployment"},
            {View::Match, "match"}, {View::MatchCharacters, "characters drawer"}, {View::MatchLog, "log drawer"},
            {View::MatchPopup, "event popup"}, {View::MatchSlots, "save slots"}, {View::MatchSettings, "match settings"},
            {View::MatchSettlement, "settlement"}};
        for (QSize size : {QSize(1024, 600), QSize(1280, 693), QSize(1366, 728), QSize(1280, 720), QSize(1920, 1080)})
            for (const auto &[view, name] : views)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2x%3").arg(QLatin1String(name)).arg(size.width()).arg(size.height())))
                    << size << view << false;
        // 大字体: text a quarter larger in the same window, the smallest window first.
        for (QSize size : {QSize(1024, 600), QSize(1280, 720), QSize(1920, 1080)})
            for (const auto &[view, name] : views)
                QTest::newRow(qPrintable(
                    QStringLiteral("%1 %2x%3, large text").arg(QLatin1String(name)).arg(size.width()).arg(size.height())))
                    << size << view << true;
    }
    void every_control_lies_inside_the_window()
    {
        QFETCH(QSize, size);
        QFETCH(View, view);
        QFETCH(bool, large_text);
        TestServices s;
        Settings::instance().set_large_text(large_text);
        // A match to continue, so the title shows its longest menu and the load list its autosave row.
        use_reachable_setup(Faction::GOVERNMENT, QStringLiteral("gov_starov"), QStringLiteral("coup_druzhin"));
        GameWindow w;
        w.resize(size);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        open_view(w, view);
        if (QTest::currentTestFailed()) return;
        QApplication::processEvents();
        QCOMPARE(w.size(), size);
        int seen = 0;
        for (QWidget *c : w.findChildren<QWidget *>()) {
            if (!c->isVisibleTo(&w) || !is_control(c)) continue;
            ++seen;
            const QString cut = where_cut(c, &w);
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
        }
        QVERIFY(seen > 3);
        // The settlement's report squeezed into a short window: its chart (its
        // axis's rounds drawn at its foot) lies clear of the headings and rows below.
        if (QWidget *report = w.findChild<QWidget *>(QStringLiteral("SettlementReport"))) {
            const auto parts = report->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
            for (QWidget *a : parts)
                for (QWidget *b : parts)
                    if (a < b && a->isVisibleTo(&w) && b->isVisibleTo(&w))
                        QVERIFY2(!a->geometry().intersects(b->geometry()),
                                 qPrintable(QStringLiteral("%1 overlaps %2").arg(QString::fromLatin1(a->metaObject()->className()), QString::fromLatin1(b->metaObject()->className()))));
        }
        // Nor does a button lie over a panel or another button of its own layer.
        const auto panels = w.findChildren<FramedPanel *>();
        for (QAbstractButton *b : w.findChildren<QAbstractButton *>()) {
            if (!b->isVisibleTo(&w)) continue;
            for (QWidget *other : panels) {
                if (!other->isVisibleTo(&w) || other->isAncestorOf(b) || layer_of(other) != layer_of(b)) continue;
                if (qobject_cast<QAbstractButton *>(other) && (b->isAncestorOf(other) || other == b)) continue;
                QVERIFY2(!in_window(b, &w).intersects(in_window(other, &w)),
                         qPrintable(QStringLiteral("%1 over %2 %3").arg(b->text(), QString::fromLatin1(other->metaObject()->className()), other->objectName())));
            }
        }
    }

    // Below 1280 x 720 the character texts and the 战报 leave the panels for
    // drawers over the map: their buttons and C, L open them, one at a time,
    // Esc or the same again closes; at 1280 x 720 and up nothing folds.
    void drawers_fold_the_long_texts_below_1280x720()
    {
        TestServices s;
        use_reachable_setup(Faction::COUP, QStringLiteral("coup_sharov"), QStringLiteral("gov_krysh"));
        GameWindow w;
        w.resize(1024, 600);
        w.show();
        w.enter(ScreenId::Match);
        auto *match = qobject_cast<MatchScreen *>(w.current_screen());
        QVERIFY(match && match->started());
        match->controller()->close_popups();
        Pacing::run_until_idle();
        QApplication::processEvents();
        GameHud *hud = match->game_hud();
        QVERIFY(hud->compact());
        QCOMPARE(UiScale::factor_of(match), 1.0); // the text keeps its size
        QVERIFY(!hud->player_character_label()->isVisibleTo(&w));
        QVERIFY(!hud->match_log()->isVisibleTo(&w));
        // The map keeps its size: the panels lie over its empty edges at most.
        for (const QRect &r : match->map_renderer()->place_rects()) {
            const QRect place(match->map_renderer()->mapTo(&w, r.topLeft()), r.size());
            for (const QWidget *panel : {hud->left_panel(), hud->right_panel()})
                QVERIFY(!QRect(panel->mapTo(&w, QPoint(0, 0)), panel->size()).intersects(place));
        }

        left_click(hud->characters_drawer_button());
        QVERIFY(hud->player_character_label()->isVisibleTo(&w));
        QVERIFY(QRect(QPoint(), w.size()).contains(hud->characters_drawer()->geometry()));
        QVERIFY(hud->characters_drawer()->geometry().left() >= hud->left_panel()->geometry().right());
        QTest::keyClick(match, Qt::Key_L); // one drawer at a time
        QVERIFY(!hud->characters_drawer()->isVisible());
        QVERIFY(hud->match_log()->isVisibleTo(&w));
        QVERIFY(hud->log_drawer()->geometry().right() <= hud->right_panel()->geometry().left());
        QTest::keyClick(match, Qt::Key_Escape);
        QVERIFY(!hud->drawer_open());
        QVERIFY(!OverlayLayer::top_of(match)); // Esc closed the drawer, not opened the settings
        QTest::keyClick(match, Qt::Key_C);
        QTest::keyClick(match, Qt::Key_C);
        QVERIFY(!hud->drawer_open());

        // Larger again: the texts go back to their panels.
        QTest::keyClick(match, Qt::Key_L);
        w.resize(1280, 720);
        QApplication::processEvents();
        QVERIFY(!hud->compact());
        QVERIFY(!hud->drawer_open());
        QVERIFY(hud->player_character_label()->isVisibleTo(&w));
        QVERIFY(hud->match_log()->isVisibleTo(&w));
        QVERIFY(!hud->characters_drawer_button()->isVisibleTo(&w));
        QTest::keyClick(match, Qt::Key_C);
        QVERIFY(!hud->drawer_open());
        QCOMPARE(hud->button(HudCommand::MENU)->minimumSize(), QSize(170, 42));
    }

    // The window opens on the screen's free area, never larger, centred;
    // its smallest size follows the screen's pixel density and size.
    void the_window_fits_the_screen_it_opens_on_data()
    {
        QTest::addColumn<QRect>("free");
        QTest::addColumn<QRect>("opens");
        QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << QRect(320, 180, 1280, 720);
        QTest::newRow("1366x768 less a panel") << QRect(0, 0, 1366, 740) << QRect(43, 10, 1280, 720);
        QTest::newRow("1920x1080 at 150 %, panel on top") << QRect(0, 27, 1280, 693) << QRect(0, 27, 1280, 693);
        QTest::newRow("1024x600 less a panel") << QRect(0, 0, 1024, 576) << QRect(0, 0, 1024, 576);
        QTest::newRow("second screen's origin") << QRect(1920, 0, 1024, 600) << QRect(1920, 0, 1024, 600);
    }
    void the_window_fits_the_screen_it_opens_on()
    {
        QFETCH(QRect, free);
        QFETCH(QRect, opens);
        QCOMPARE(GameWindow::opening_rect(std::nullopt, {free}), opens);
        // A saved place that still fits is kept, whatever its size.
        const QRect saved(free.topLeft() + QPoint(5, 5), QSize(1000, 560));
        QCOMPARE(GameWindow::opening_rect(Settings::Placement{saved, false}, {free}), saved);
    }

    void the_smallest_window_follows_the_screen_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("free");
        QTest::addColumn<QSize>("smallest");
        QTest::newRow("100 %") << 1.0 << QSize(1920, 1050) << QSize(1024, 600);
        QTest::newRow("125 %") << 1.25 << QSize(1536, 840) << QSize(819, 480);
        QTest::newRow("150 %") << 1.5 << QSize(1280, 693) << QSize(683, 400);
        QTest::newRow("200 % on 1920x1080") << 2.0 << QSize(960, 513) << QSize(512, 300);
        QTest::newRow("300 %, never below half") << 3.0 << QSize(1280, 693) << QSize(512, 300);
        QTest::newRow("a netbook's free area") << 1.0 << QSize(1024, 576) << QSize(1024, 576);
    }
    void the_smallest_window_follows_the_screen()
    {
        QFETCH(double, ratio);
        QFETCH(QSize, free);
        QFETCH(QSize, smallest);
        QCOMPARE(GameWindow::minimum_size_for(ratio, free), smallest);
    }

    // Screens that lay themselves out smaller keep 1.0 from 1280 x 720 down to
    // 1024 x 600; below that, and for a screen that does not shrink, the
    // interface scales down. Above 1280 x 720 nothing changes.
    void the_scale_keeps_text_while_the_layout_shrinks_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QSize>("smallest");
        QTest::addColumn<double>("factor");
        const QSize shrinks(UiScale::SMALLEST_WIDTH, UiScale::SMALLEST_HEIGHT), fixed(1280, 720);
        QTest::newRow("1024x600, shrinks") << QSize(1024, 600) << 0 << shrinks << 1.0;
        QTest::newRow("1366x728, shrinks") << QSize(1366, 728) << 0 << shrinks << 1.0;
        QTest::newRow("1280x693, shrinks") << QSize(1280, 693) << 0 << shrinks << 1.0;
        QTest::newRow("1024x576, shrinks") << QSize(1024, 576) << 0 << shrinks << 0.95;
        QTest::newRow("512x300 at 200 %") << QSize(512, 300) << 0 << shrinks << 0.5;
        QTest::newRow("1024x600, fixed layout") << QSize(1024, 600) << 0 << fixed << 0.8;
        QTest::newRow("1920x1080, shrinks") << QSize(1920, 1080) << 0 << shrinks << 1.5;
        QTest::newRow("1280x720, shrinks") << QSize(1280, 720) << 0 << shrinks << 1.0;
        QTest::newRow("125 % in 1280x720, shrinks") << QSize(1280, 720) << 125 << shrinks << 1.2;
        QTest::newRow("100 % in 960x513") << QSize(960, 513) << 100 << shrinks << 0.85;
    }
    void the_scale_keeps_text_while_the_layout_shrinks()
    {
        QFETCH(QSize, window);
        QFETCH(int, percent);
        QFETCH(QSize, smallest);
        QFETCH(double, factor);
        QCOMPARE(UiScale::factor_for(window, percent, smallest), factor);
    }

    // Every text as drawn, on what lies under it (panels, pictures, the
    // screens' backgrounds) in each theme, reads at 4.5:1 or more. Disabled
    // controls and the locked cards of the draw are exempt, as WCAG has it.
    void every_text_reads_on_its_own_background_data()
    {
        in_every_theme({{View::Title, "title"}, {View::TitleLoad, "load list"}, {View::TitleSettings, "settings"},
                        {View::Faction, "faction"}, {View::Character, "characters"},
                        {View::CharacterRevealed, "character revealed"}, {View::Events, "events"},
                        {View::Coup, "deployment"}, {View::Match, "match"}, {View::MatchPopup, "event popup"},
                        {View::MatchSlots, "save slots"}, {View::MatchSettlement, "settlement"}});
    }
    void every_text_reads_on_its_own_background()
    {
        QFETCH(View, view);
        QFETCH(int, theme);
        TestServices s;
        GameWindow w;
        open_in_theme(w, view, theme);
        if (QTest::currentTestFailed()) return;
        QApplication::processEvents();
        // The topmost layer only: what an open overlay covers is not read.
        const QWidget *top = nullptr;
        for (OverlayLayer *o : w.findChildren<OverlayLayer *>())
            if (o->isVisible() && !o->is_closed()) top = o;
        int read = 0;
        QStringList faint;
        for (QWidget *c : w.findChildren<QWidget *>()) {
            if (!c->isVisibleTo(&w) || !c->isEnabled() || (top && !top->isAncestorOf(c))) continue;
            const auto *l = qobject_cast<QLabel *>(c);
            const auto *b = qobject_cast<StyledButton *>(c);
            if (!(l && !l->text().isEmpty() && l->pixmap().isNull()) && !(b && !b->text().isEmpty() && !b->findChild<QLabel *>()))
                continue;
            bool locked = false;
            for (QWidget *p = c; p; p = p->parentWidget())
                if (auto *card = qobject_cast<CharacterCardPanel *>(p)) locked = card->testAttribute(Qt::WA_TransparentForMouseEvents);
            if (locked) continue;
            const auto [ratio, pixels] = text_contrast(w, c);
            if (pixels < 12) continue;
            ++read;
            if (ratio < Contrast::TEXT_MINIMUM)
                faint << QStringLiteral("%1 \"%2\" %3:1").arg(QString::fromLatin1(c->metaObject()->className()),
                                                            (l ? l->text() : b->text()).left(14)).arg(ratio, 0, 'f', 2) + QStringLiteral(" [%1 in %2] ").arg(c->objectName(), c->parentWidget()->objectName()) + (l ? l->text().mid(14, 120) : QString());
        }
        QVERIFY(read > 2);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
    }

    // A longer language's help on the setup screens reaches the picture's
    // moon: its words keep their contrast over it (the schedule's keys line
    // and the draw's line ended light on light). Measured with the words
    // made clear, so what stays under them (a plate) is what they read on.
    void help_reads_over_the_moon_in_english_data()
    {
        QTest::addColumn<View>("view");
        QTest::addColumn<QString>("name");
        QTest::newRow("schedule's keys") << View::Events << QStringLiteral("KeysHint");
        QTest::newRow("draw's line") << View::CharacterRevealed << QString();
    }
    void help_reads_over_the_moon_in_english()
    {
        QFETCH(View, view);
        QFETCH(QString, name);
        TestServices s;
        Language::apply_code(QStringLiteral("en"));
        struct Back {
            ~Back() { Language::apply_code(QStringLiteral("zh")); }
        } back;
        GameWindow w;
        open_in_theme(w, view, 0);
        if (QTest::currentTestFailed()) return;
        QLabel *help = name.isEmpty() ? qobject_cast<CharacterSelectScreen *>(w.current_screen())->hint_label()
                                      : w.current_screen()->findChild<QLabel *>(name);
        QVERIFY(help && help->isVisible());
        if (view == View::CharacterRevealed) // the draw's longest line, as before the flip
            help->setText(QCoreApplication::translate("CharacterSelectScreen", "三张牌只能翻开一张：翻开的就是你的角色，选定后点确认"));
        QApplication::processEvents();
        const QColor ink = help->palette().color(QPalette::WindowText);
        const auto [with, without] = with_and_without(w, help, [help, ink](bool shown) {
            ScreenUtil::set_label_color(help, shown ? ink : QColor(0, 0, 0, 0));
            help->repaint();
        });
        const auto [ratio, pixels] = glyph_contrast(with, without, with.rect());
        QVERIFY(pixels > 100);
        QVERIFY2(ratio >= Contrast::TEXT_MINIMUM, qPrintable(QString::number(ratio)));
    }

    // The words the map, the deployment's map and the settlement's chart paint
    // themselves (place names, unit counts, the chart's axes, legend and
    // figures), measured against what is really behind them: the map image,
    // the marks of a selection, the chart's panel. Measured in small patches,
    // so one faint name among many still shows.
    void painted_words_read_on_what_lies_behind_them_data()
    {
        in_every_theme({{View::Match, "map with every mark"}, {View::Coup, "deployment map"},
                        {View::MatchSettlement, "settlement chart"}});
    }
    void painted_words_read_on_what_lies_behind_them()
    {
        QFETCH(View, view);
        QFETCH(int, theme);
        TestServices s;
        Settings::instance().set_standing(true); // the chart's dashed line of chances and its scale
        GameWindow w;
        open_in_theme(w, view, theme);
        if (QTest::currentTestFailed()) return;
        QWidget *painter = nullptr;
        std::function<void(bool)> words;
        if (auto *map = w.findChild<MapRenderer *>(); map && view == View::Match) {
            // Every mark at once, on places whose names they run under.
            std::vector<int> reachable;
            for (int i = 0; i < MapData::LOCATION_COUNT; i += 2) reachable.push_back(i);
            map->set_reachable(reachable);
            map->set_pending_target(4);
            map->selected_node = 1;
            map->focused_node = 7;
            map->refused_node = 9;
            map->set_move_mark(5, 6, Faction::COUP);
            map->origin_nodes = {3, 11, 13};
            painter = map;
            words = [map](bool on) { map->set_words_drawn(on); };
        } else if (auto *preview = w.findChild<CoupMapPreview *>(); preview && view == View::Coup) {
            preview->set_counts({5, 4, 3}); // a count on each entry point's disc
            painter = preview;
            words = [preview](bool on) { preview->set_words_drawn(on); };
        } else if (auto *chart = w.findChild<HoldingsChart *>(); chart && view == View::MatchSettlement) {
            painter = chart;
            words = [chart](bool on) { chart->set_words_drawn(on); };
        }
        QVERIFY(painter && painter->isVisible());
        QApplication::processEvents();
        const auto [with, without] = with_and_without(w, painter, words);
        int read = 0;
        QStringList faint;
        const QSize patch(64, 32);
        for (int y = 0; y < with.height(); y += patch.height())
            for (int x = 0; x < with.width(); x += patch.width()) {
                const auto [ratio, pixels] = glyph_contrast(with, without, QRect(QPoint(x, y), patch));
                if (pixels < 12) continue;
                ++read;
                if (ratio < Contrast::TEXT_MINIMUM)
                    faint << QStringLiteral("%1:1 at %2,%3").arg(ratio, 0, 'f', 2).arg(x).arg(y);
            }
        QVERIFY(read > 5);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
    }
};

VALDMORA_TEST(TestWindowSizes)
#include "test_window_sizes.moc"
