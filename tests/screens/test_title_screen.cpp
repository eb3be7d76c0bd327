/*
 * Drives a real title screen with synthetic clicks and key presses, then checks its widgets, the
 * calls it makes on a fake host (screen switches, quits, a resumed match) and the number of click
 * sounds. A fixture points the save folder at a temporary one before it builds the screen, because
 * the menu reads the saves while it is built; a case that writes saves and wants the menu to show
 * them builds the screen again. Game settings, user settings and the save folder are shared by the
 * whole process, so cases set what they depend on. Closed overlays are deleted later, so a case
 * either accepts "closed or gone" or flushes the deferred deletes before it expects a null
 * pointer.
 */
#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>
#include <algorithm>
#include <optional>
#include <sys/stat.h>

#include "core/card_database.h"
#include "core/event_database.h"
#include "board_setup.h"
#include "core/match_state.h"
#include "core/map_data.h"
#include "core/game_settings.h"
#include "core/settings.h"
#include "match/match_controller.h"
#include "match/match_texts.h"
#include "match/save_games.h"
#include "match/save_games_record.h"
#include "headless_match.h"
#include "null_view.h"
#include "core/pacing.h"
#include "reachable_setup.h"
#include "recording_sound.h"
#include "screen_test_util.h"
#include "screens/title_background.h"
#include "screens/title_panels.h"
#include "screens/title_screen.h"
#include "screens/title_texts.h"
#include "test_registry.h"
#include "test_services.h"
#include "ui/framed_panel.h"
#include "ui/overlay_confirm.h"
#include "ui/styled_button.h"

namespace {
// Reading order, row by row and left to right: the second of a row stands directly after the
// first, which the position checks rely on. 继续游戏 is absent because these cases start from an empty
// save folder.
const QStringList MENU{"开始游戏", "游戏说明", "教程", "读取存档", "战绩", "设置", "创作声明", "退出游戏"};
// The second of a row of two.
bool second_of_row(const QString &text) { return text == QStringLiteral("战绩") || text == QStringLiteral("教程"); }

// A title screen over its own empty save folder.
struct Fixture {
    TestServices s;
    RecordingSound sound;
    QTemporaryDir saves;
    // Declared before the screen that is built on it: members are destroyed in reverse order, so
    // the screen goes first and the host and the folder outlive it.
    FakeHost host;
    std::unique_ptr<TitleScreen> screen;
    explicit Fixture(QSize size = QSize(1280, 720))
    {
        // Must come before the screen is built, or the menu would read the saves of whatever
        // folder was set before.
        SaveGames::set_data_dir_for_tests(saves.path());
        // The tutorial's offer before a first match has tests of its own.
        Settings::instance().set_tutorial_offered(true);
        screen = std::make_unique<TitleScreen>(host);
        screen->resize(size);
        screen->show();
    }
    // The destructor's body runs before the members are destroyed, so the folder setting is
    // changed while the temporary folder still exists.
    ~Fixture() { SaveGames::set_data_dir_for_tests(QString()); }
    QAbstractButton *menu(const QString &text) { return button(screen.get(), text); }
    // Null both when no list is open and when the open list has no such button, so a null answer
    // can stand for "this slot offers no such button". The list is looked up again at each call,
    // which matters after a delete has replaced it.
    QAbstractButton *in_list(const QString &name)
    {
        return screen->load_list() ? screen->load_list()->findChild<QAbstractButton *>(name) : nullptr;
    }
    // Puts raw bytes in a slot's place, past the record builder, which is how the cases get a
    // damaged save. A failed QVERIFY in a helper marks the test as failed but returns from the
    // helper alone; the calling case runs on.
    void write(int slot, const QByteArray &bytes)
    {
        QFile f(SaveGames::_get_save_path(slot));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A save of the match set up in GameSettings, or of a reachable one for
    // the side when the settings hold none for it.
    void write_record(int slot, int round, int player_faction)
    {
        // A reference to the shared settings, so the setup read further down is the one in force
        // after use_reachable_setup has run. A case that wants its own characters in the save must
        // set them for the same faction first, otherwise they are replaced here.
        const auto &gs = GameSettings::instance();
        if (gs.player_character_id.isEmpty() || gs.player_faction != Faction(player_faction))
            use_reachable_setup(Faction(player_faction));
        // A match state with a setup and no play: such a record can be listed and started anew but
        // offers nothing to continue, which no_continue_without_a_resumable_save depends on.
        MatchState none_begun;
        none_begun.setup() = gs.setup();
        QJsonObject r = SaveGames::build_save_data(none_begun);
        // Overwritten after the build so that the row's text is known in advance: round 7 and
        // faction 1 in slot 1 read "槽位 1 — 第7回合 政变方  2026/12/30 04:05". Faction 0 reads 政府方, and
        // the seconds are not shown.
        r["round"] = round;
        r["player_faction"] = player_faction;
        r["timestamp"] = QStringLiteral("2026-12-30T04:05:06");
        QVERIFY(SaveGames::write_slot(slot, r));
    }
};
}

// Qt Test runs each private slot as a test, except that a slot named like another with "_data"
// added fills the table for it; the other then runs once per row and reads its columns with
// QFETCH.
class TestTitleScreen : public QObject {
    Q_OBJECT
private slots:
    void menu_in_order_with_hover_colours()
    {
        Fixture fx;
        // Above the screen's top edge, so the first entry passes the "further down than the last"
        // check without a special case.
        int last_y = -1;
        for (const QString &text : MENU) {
            auto *b = static_cast<StyledButton *>(fx.menu(text));
            QVERIFY2(b, qPrintable(text));
            const int y = b->mapTo(fx.screen.get(), QPoint()).y();
            // 战绩 shares 读取存档's row and its width, 教程 游戏说明's.
            const bool paired = text == QStringLiteral("读取存档") || text == QStringLiteral("游戏说明") || second_of_row(text);
            // The second of a row must be level with the entry before it, and the others must lie
            // lower. This holds only while MENU keeps the two of a row next to each other.
            QVERIFY(second_of_row(text) ? y == last_y : y > last_y);
            last_y = y;
            // Two buttons and their 12 px gap share the width of a full one: (320 - 12) / 2 = 154.
            QVERIFY(b->width() >= (paired ? 154 : 320) && b->height() >= 68);
            QCOMPARE(b->current_text_color(), TitleScreen::MENU_TEXT);
            // The events are sent by hand, so the hover colour does not depend on where the real
            // pointer is. The colour is read before, during and after, which also catches a hover
            // that sticks.
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(b, &enter);
            QCOMPARE(b->current_text_color(), TitleScreen::MENU_TEXT_HOVER);
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(b, &leave);
            QCOMPARE(b->current_text_color(), TitleScreen::MENU_TEXT);
        }
        QVERIFY(shows_text(fx.screen.get(), QStringLiteral("Valdmora")));
        QVERIFY(shows_text(fx.screen.get(), QStringLiteral("VALDMORA")));
        QVERIFY(shows_text(fx.screen.get(), QStringLiteral("v2.0")));

        // One column, 12 px between every two of its items; 战绩 shares its
        // row with 读取存档, 12 px to its right, and the row is as wide as the others.
        QList<QWidget *> column;
        // The direct children are enough for the two title lines and keep out labels that lie
        // deeper, inside other widgets.
        for (auto *l : fx.screen->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (l->text() == QLatin1String("Valdmora") || l->text() == QLatin1String("VALDMORA")) column << l;
        for (const QString &text : MENU)
            if (!second_of_row(text)) column << fx.menu(text);
        const QRect load = fx.menu(QStringLiteral("读取存档"))->geometry();
        const QRect record = fx.menu(QStringLiteral("战绩"))->geometry();
        QCOMPARE(record.top(), load.top());
        // QRect::right() is left + width - 1, the last pixel inside, hence the - 1. A button at 0
        // with a width of 154 has its right at 153; the next at 166 gives 166 - 153 - 1 = 12.
        QCOMPARE(record.left() - load.right() - 1, 12);
        // From the left edge of the first to the right edge of the second, with + 1 because both
        // end pixels count: 154 + 12 + 154 = 320 for the narrowest case.
        QCOMPARE(record.right() - load.left() + 1, fx.menu(QStringLiteral("开始游戏"))->width());
        const QRect rules = fx.menu(QStringLiteral("游戏说明"))->geometry();
        const QRect tutorial = fx.menu(QStringLiteral("教程"))->geometry();
        QCOMPARE(tutorial.top(), rules.top());
        QCOMPARE(tutorial.left() - rules.right() - 1, 12);
        QCOMPARE(tutorial.right() - rules.left() + 1, fx.menu(QStringLiteral("开始游戏"))->width());
        std::sort(column.begin(), column.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
        // Two title lines and six menu rows: the eight entries less the two that stand second in a
        // row. The count guards the loop below, which would pass on an empty column.
        QCOMPARE(column.size(), 8);
        // bottom() is the last pixel inside the widget, so bottom() + 1 is the first free one and
        // the difference is the gap itself.
        for (int i = 1; i < column.size(); ++i)
            QCOMPARE(column[i]->y() - (column[i - 1]->geometry().bottom() + 1), 12);
    }

    void start_and_exit()
    {
        Fixture fx;
        left_click(fx.menu(QStringLiteral("开始游戏")));
        QCOMPARE(fx.host.switches, std::vector<ScreenId>{ScreenId::FactionSelect});
        left_click(fx.menu(QStringLiteral("退出游戏")));
        // The press has only raised the question; the host hears of the quit once it is accepted.
        QCOMPARE(fx.host.quits, 0);
        ConfirmDialog *ask = ConfirmDialog::open_on(fx.screen.get());
        QVERIFY(ask);
        QCOMPARE(ask->findChild<QLabel *>(QStringLiteral("ConfirmQuestion"))->text(), QStringLiteral("确定退出游戏？"));
        left_click(ask->accept_button());
        QCOMPARE(fx.host.quits, 1);
        // 开始游戏, 退出游戏 and the question's 确定 make one click sound each.
        QCOMPARE(fx.sound.count("click"), 3);
    }

    void exit_asks_first_data()
    {
        QTest::addColumn<int>("answer"); // Qt::Key, or 0/1 for a click on 取消/确定
        QTest::addColumn<int>("quits");
        QTest::newRow("取消") << 0 << 0;
        QTest::newRow("确定") << 1 << 1;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return) << 1;
    }
    void exit_asks_first()
    {
        QFETCH(int, answer);
        QFETCH(int, quits);
        Fixture fx;
        left_click(fx.menu(QStringLiteral("退出游戏")));
        // A QPointer turns null when the dialog is deleted, so it can still be tested after the
        // answer, whether the dialog is gone by then or merely closed.
        QPointer<ConfirmDialog> ask = ConfirmDialog::open_on(fx.screen.get());
        QVERIFY(ask);
        // The question is framed in the game's style and lies over the whole menu.
        QVERIFY(ask->findChild<FramedPanel *>());
        QCOMPARE(ask->geometry(), fx.screen->rect());
        // The column mixes two kinds of answer without a clash, since the codes of Escape and
        // Return lie far above 0 and 1.
        if (answer == 0) left_click(ask->cancel_button());
        else if (answer == 1) left_click(ask->accept_button());
        else QTest::keyClick(ask.data(), Qt::Key(answer));
        QVERIFY(!ask || ask->is_closed());
        QCOMPARE(fx.host.quits, quits);
    }

    // At start-up the picture decodes on a worker thread: the first frame goes
    // out without it and the next turn of the loop brings it, drawn as a
    // screen that loaded it on the spot draws it.
    void prefetched_background_follows_the_first_frame_data()
    {
        QTest::addColumn<bool>("with_assets");
        QTest::newRow("picture") << true;
        QTest::newRow("missing picture") << false;
    }
    void prefetched_background_follows_the_first_frame()
    {
        QFETCH(bool, with_assets);
        // Holds the "no assets" state for the whole test once it is filled, so both the reference
        // picture and the later grabs are made under it. In the other row it stays empty and
        // changes nothing.
        std::optional<NoAssets> none;
        if (!with_assets) none.emplace();
        QImage loaded_at_once;
        {
            // The inner scope ends the first fixture before the second begins. If they overlapped,
            // the first one's destructor would change the save folder under the second.
            Fixture fx;
            QCoreApplication::processEvents();
            loaded_at_once = fx.screen->grab().toImage();
        }
        // Before the fixture, so that the screen is built while the picture is still pending; the
        // check on the next line makes sure the case really starts in that state.
        TitleBackground::prefetch();
        QVERIFY(TitleBackground::pending());
        Fixture fx;
        // Only the layout settles: the first paint is the grab's.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QImage first = fx.screen->grab().toImage();
        // Here the waiting picture is taken over, which pending() confirms; the next grab must
        // then equal the reference pixel for pixel.
        QCoreApplication::processEvents();
        QVERIFY(!TitleBackground::pending());
        const QImage then = fx.screen->grab().toImage();
        QCOMPARE(then, loaded_at_once);
        // A corner that no widget covers: only the picture is drawn there.
        const QRect corner(0, 0, 200, 150);
        // With the assets the two corners must differ, which proves that the first frame went out
        // without the picture. Without them nothing arrives later, so the corners must be equal.
        QCOMPARE(first.copy(corner) == then.copy(corner), !with_assets);
    }

    // The rules text is fixed prose; the figures it gives are checked against
    // the rules the match applies, so a change to either shows up here.
    void rules_text_states_the_match_rules()
    {
        // No screen is needed, as the text comes straight from TitleTexts; the services alone give
        // access to the map and the card data.
        TestServices s;
        const QString text = TitleTexts::rules();
        QStringList headings;
        for (const QString &line : text.split('\n'))
            if (line.startsWith(QStringLiteral("【"))) headings << line;
        QCOMPARE(headings, (QStringList{"【胜利条件】", "【回合流程】", "【行动类型】"}));

        const auto &map = MapData::instance();
        // The expected line is put together from the map's own place names, joined by "+", so a
        // renamed place or a changed victory set fails here until the prose follows.
        for (const PlaceSet &combo : MapData::COUP_VICTORY_SETS) {
            QStringList names;
            for (int i : combo.view()) names << map.get_location_name(i);
            QVERIFY2(text.contains(names.join('+')), qPrintable(names.join('+')));
        }
        // Builds each tier's row as the prose must print it, with the results the combat table
        // gives for shifts 0, 1 and 2, separated by " / ".
        for (const Tier tier : {Tier::A, Tier::B, Tier::C, Tier::D}) {
            const auto result = [tier](int shift) { return MatchTexts::result_name(Rules::crt(tier, shift)); };
            const QString row = QStringLiteral("%1档 %2 / %3 / %4")
                                    .arg(MatchTexts::tier_name(tier), result(0), result(1), result(2));
            QVERIFY2(text.contains(row), qPrintable(row));
        }
        // Tier borders: the lowest attacker count of each tier against 2 defenders.
        QCOMPARE(Rules::tier_for(4, 2), std::optional<Tier>(Tier::A));
        // The ratio of attackers to defenders decides: 4/2 = 2 is A, 3/2 = 1.5 is B, 2/2 = 1 is C
        // and 1/2 = 0.5 is D.
        QCOMPARE(Rules::tier_for(3, 2), std::optional<Tier>(Tier::B));
        QCOMPARE(Rules::tier_for(2, 2), std::optional<Tier>(Tier::C));
        QCOMPARE(Rules::tier_for(1, 2), std::optional<Tier>(Tier::D));
        // 1/3 is below 0.5, so there is no tier and no attack; the optional comes back empty.
        QVERIFY(!Rules::tier_for(1, 3));
        for (const char *fragment : {"≥2为A档", "≥1.5为B档", "≥1为C档", "≥0.5为D档", "不足0.5无法进攻"})
            QVERIFY2(text.contains(QString::fromUtf8(fragment)), fragment);

        const auto &cards = CardDatabase::instance();
        // Gives the lowest and highest value of a deck in the prose's form: a deck of 2, 5 and 3
        // would give "2–5点", with an en dash. The iterators are read unchecked, so the deck must
        // not be empty.
        auto range = [](const std::vector<int> &deck) {
            const auto [lo, hi] = std::minmax_element(deck.begin(), deck.end());
            return QStringLiteral("%1–%2点").arg(*lo).arg(*hi);
        };
        QVERIFY(text.contains(QStringLiteral("政变方") + range(cards.coup_deck_template)));
        QVERIFY(text.contains(QStringLiteral("政府方") + range(cards.government_deck_template)));

        // These are matched letter for letter, so even a change of punctuation in the prose fails
        // here. They are literals, not values computed from the rules, and must be edited by hand
        // when a rule changes.
        for (const char *fragment : {"共9回合", "第9回合结束后", "骰子：6点政变方获胜", "补到3张", "补到4张",
                                     "点数相同时政变方先手", "行军（1点）", "进攻（2点）", "施加影响（1点，每回合限一次）",
                                     "1–3成功", "戍卫营不能被进攻", "第5回合没有事件", "回合开始：本回合安排的事件立即生效"})
            QVERIFY2(text.contains(QString::fromUtf8(fragment)), fragment);
        // What the old text promised and the match never did.
        for (const char *wrong : {"十", "驻军", "摸两张", "事件阶段"})
            QVERIFY2(!text.contains(QString::fromUtf8(wrong)), wrong);
    }

    // "关闭" lies over a menu button: the second click of a double click on it
    // reaches nothing (no quit, no screen, no panel), and a later click is the
    // menu's again.
    void a_double_click_on_close_stops_at_the_panel()
    {
        Fixture fx;
        left_click(fx.menu(QStringLiteral("游戏说明")));
        QPointer<InfoPanel> info = fx.screen->info_panel();
        auto *close = button(info, QStringLiteral("关闭"));
        // A point of "关闭" with a menu button beneath it.
        const QRect on_screen(close->mapTo(fx.screen.get(), QPoint()), close->size());
        // Stays outside the screen if no menu button lies under "关闭". The check after the loop
        // then fails, rather than letting the double click land where it proves nothing.
        QPoint at(-1, -1);
        for (const QString &t : MENU)
            if (const QRect both = on_screen & fx.menu(t)->geometry(); !both.isEmpty()) at = both.center();
        QVERIFY(at.x() >= 0);
        double_click_at(fx.screen.get(), at);
        QVERIFY(!info || info->is_closed());
        QCOMPARE(fx.host.quits, 0);
        QVERIFY(fx.host.switches.empty());
        // No overlay is left at all, so the second click has neither kept the panel nor opened
        // another one.
        QVERIFY(OverlayLayer::stack_of(fx.screen.get()).isEmpty());
        // A press that opens nothing new stays the screen's own.
        left_click(fx.menu(QStringLiteral("游戏说明")));
        QVERIFY(fx.screen->info_panel() && !fx.screen->info_panel()->is_closed());
    }

    // Tab and Space once reached a button behind the open rules panel and
    // opened the load list on top of it.
    void the_keyboard_never_reaches_behind_a_panel()
    {
        Fixture fx;
        // QApplication::focusWidget() gives a widget of the active window, so without this the
        // checks of the focus would have nothing to look at.
        QApplication::setActiveWindow(fx.screen.get());
        fx.screen->setFocus(); // as the window gives it to a screen it enters
        // Sends the key to whatever has the focus at that moment, as a real keyboard would, and to
        // the screen when nothing has. The target is looked up per press because the presses
        // themselves move the focus.
        auto key = [&](int k) {
            QWidget *to = QApplication::focusWidget();
            QTest::keyClick(to ? to : fx.screen.get(), Qt::Key(k));
        };
        key(Qt::Key_F1);
        QPointer<InfoPanel> info = fx.screen->info_panel();
        QVERIFY(info);
        QVERIFY(shows_text(info, QStringLiteral("游戏规则")));
        for (int i = 0; i < 9; ++i) {
            // Alternates Down and Tab, beginning with Down: nine moves, and after each the focus
            // must be on the panel or inside it.
            key(i % 2 ? Qt::Key_Tab : Qt::Key_Down);
            QVERIFY(info->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == info);
            // After the fifth move a digit is pressed as well; the check after the loop shows that
            // it opened no load list behind the panel.
            if (i == 4) key(Qt::Key_1);
        }
        QVERIFY(!fx.screen->load_list());
        key(Qt::Key_Escape);
        QVERIFY(!info || info->is_closed());

        // The menu from the keyboard: the arrows move the ring, Enter presses.
        QCOMPARE(QApplication::focusWidget(), fx.screen.get()); // where it was
        // Four steps down from the screen itself arrive at 读取存档, the fourth entry of MENU; the
        // second of a row counts as a step of its own.
        for (int i = 0; i < 4; ++i) key(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), fx.menu(QStringLiteral("读取存档")));
        key(Qt::Key_Return);
        QPointer<LoadSlotList> list = fx.screen->load_list();
        QVERIFY(list && !list->is_closed());
        key(Qt::Key_Escape);
        QVERIFY(!list || list->is_closed());
        // Escape was pressed twice and was used up by the panel and the list in turn, without
        // reaching the host as a quit.
        QCOMPARE(fx.host.quits, 0);
    }

    void info_panel_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("starts_with");
        QTest::addColumn<QSize>("window");
        QTest::newRow("rules") << "游戏说明" << "游戏规则" << "【胜利条件】\n" << QSize(1280, 720);
        QTest::newRow("statement, large window") << "创作声明" << "创作声明" << "【关于本游戏】\n《Valdmora v2.0》"
                                                 << QSize(1920, 1080);
        // The smallest window: the statement scrolls there.
        QTest::newRow("statement, small window") << "创作声明" << "创作声明" << "【关于本游戏】\n" << QSize(1280, 720);
    }
    void settings_entry_opens_the_settings_panel()
    {
        Fixture fx;
        left_click(fx.menu(QStringLiteral("设置")));
        SettingsPanel *panel = fx.screen->settings_panel();
        QVERIFY(panel && panel->isVisible());
        QVERIFY(!fx.screen->info_panel());
        QVERIFY(!shows_text(fx.screen.get(), QStringLiteral("设置功能尚未开放，敬请期待！")));
        left_click(panel->choice("游戏速度", "快"));
        // The choice is in force as soon as it is clicked, while the panel is still open; closing
        // it is not what applies it.
        QCOMPARE(Settings::instance().speed(), Settings::Speed::Fast);
        left_click(panel->close_button());
        QVERIFY(!fx.screen->settings_panel() || fx.screen->settings_panel()->is_closed());
        QVERIFY(fx.host.switches.empty());
    }

    // A settings file kept aside at the start is said once, on the first title.
    void the_first_title_says_a_settings_file_was_kept_aside()
    {
        // Built without the fixture, because the settings file has to be opened before the first
        // screen exists. The save folder is therefore set and reset by hand.
        TestServices s;
        QTemporaryDir dir;
        SaveGames::set_data_dir_for_tests(dir.path());
        const QString conf = dir.filePath("Valdmora.conf");
        QFile big(conf);
        QVERIFY(big.open(QIODevice::WriteOnly));
        // One byte over the limit, the smallest size that must be turned down.
        big.write(QByteArray(int(Settings::MAX_FILE_SIZE) + 1, '\0'));
        // Closed before the settings open the same path, so that the bytes have left the buffer
        // and the full size is on disk.
        big.close();
        // Has to be announced before the call that logs it. Qt Test also fails the case if the
        // message does not come, so this checks the warning too.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[Settings\\] 设置文件过大"));
        Settings::instance().open(conf);
        FakeHost host;
        TitleScreen first(host);
        first.resize(1280, 720);
        first.show();
        QVERIFY(first.info_panel() && first.info_panel()->isVisible());
        QCOMPARE(first.info_panel()->content_label()->text(),
                 QStringLiteral("设置文件过大（65 KB），已另存为 Valdmora.conf.too-large，本次使用默认设置。"));
        // For looking at the notice by eye: when the variable is set, the picture is saved to the
        // path it holds. Nothing is checked here.
        if (qEnvironmentVariableIsSet("VALDMORA_GRAB")) first.grab().save(qEnvironmentVariable("VALDMORA_GRAB"));
        // Same process and same settings, yet no panel: showing the notice on the first title has
        // used it up.
        TitleScreen second(host);
        QVERIFY(!second.info_panel());
        SaveGames::set_data_dir_for_tests(QString());
    }

    void info_panel()
    {
        QFETCH(QString, entry);
        QFETCH(QString, heading);
        QFETCH(QString, starts_with);
        QFETCH(QSize, window);
        Fixture fx(window);
        left_click(fx.menu(entry));
        InfoPanel *info = fx.screen->info_panel();
        QVERIFY(info && info->isVisible());
        QCOMPARE(info->geometry(), fx.screen->rect());
        // A fixed share of the window, cut to whole pixels: 1280 x 720 gives 768 x 576 and 1920 x
        // 1080 gives 1152 x 864.
        QCOMPARE(info->panel()->size(), QSize(int(window.width() * 0.6), int(window.height() * 0.8)));
        QVERIFY(shows_text(info, heading));
        QVERIFY(info->content_label()->text().startsWith(starts_with));
        QCOMPARE(info->content_label()->textFormat(), Qt::PlainText);

        // The scroll area keeps its minimum without running under "关闭", and
        // the text's width fits beside a scroll bar.
        auto *scroll = info->panel()->findChild<QScrollArea *>();
        auto *close = button(info, QStringLiteral("关闭"));
        QVERIFY(scroll && close);
        // At most 120 px of the panel's height go to the heading, the button and the margins; with
        // a panel of 576 the text area keeps at least 456.
        QVERIFY(scroll->height() >= info->panel()->height() - 120);
        QVERIFY(scroll->geometry().bottom() + 10 < close->y());
        QVERIFY(info->panel()->rect().contains(close->geometry()));
        QVERIFY(close->width() >= 200 && close->height() >= 40);
        // With the panel at 768 the text is 718 wide. The next check wants the viewport at least
        // that wide, so no line is cut off at the side.
        QCOMPARE(info->content_label()->width(), info->panel()->width() - 50);
        QVERIFY(scroll->viewport()->width() >= info->content_label()->width());

        // The dim layer stands between the pointer and the menu, and does not close.
        auto *start = fx.menu(QStringLiteral("开始游戏"));
        const QPoint over_start = start->mapTo(fx.screen.get(), start->rect().center());
        // childAt() gives the topmost child at a point, so this is what a real click over 开始游戏
        // would hit. It must belong to the panel.
        QWidget *hit = fx.screen->childAt(over_start);
        QVERIFY(hit == info || info->isAncestorOf(hit));
        // The click goes to the widget that was found, with the point converted to its own
        // coordinates; sending it to the button would bypass the very layer under test.
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(fx.screen.get(), over_start));
        QTest::mouseClick(info, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(fx.host.switches.empty());
        QVERIFY(fx.screen->info_panel());

        left_click(button(info, QStringLiteral("关闭")));
        // The panel is deleted by a posted event, which a test without a running event loop has to
        // deliver itself before info_panel() turns null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!fx.screen->info_panel());
        // The menu entry and "关闭"; the two clicks on the dim layer made no sound.
        QCOMPARE(fx.sound.count("click"), 2);
        left_click(fx.menu(QStringLiteral("开始游戏")));
        QCOMPARE(fx.host.switches, std::vector<ScreenId>{ScreenId::FactionSelect});
    }

    void texts_have_their_sections()
    {
        // Takes whole lines that both begin and end with the brackets, so a bracketed word at the
        // start of a sentence is not counted as a heading.
        auto headings = [](const QString &text) {
            QStringList out;
            for (const QString &line : text.split('\n'))
                if (line.startsWith(QStringLiteral("【")) && line.endsWith(QStringLiteral("】"))) out << line;
            return out;
        };
        Fixture fx;
        left_click(fx.menu(QStringLiteral("游戏说明")));
        const QString rules = fx.screen->info_panel()->content_label()->text();
        QCOMPARE(headings(rules).size(), 3);
        // Blank lines stand between sections, hence one fewer than the headings: 2 for 3 here, and
        // 5 for 6 in the statement below.
        QCOMPARE(rules.count(QStringLiteral("\n\n")), 2);
        QCOMPARE(rules.count(QStringLiteral("•")), 5);
        left_click(button(fx.screen->info_panel(), QStringLiteral("关闭")));
        // Clears the closed panel away first, so that the next info_panel() can be no other than
        // the statement's.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        left_click(fx.menu(QStringLiteral("创作声明")));
        const QString statement = fx.screen->info_panel()->content_label()->text();
        QCOMPARE(headings(statement).size(), 6);
        QCOMPARE(statement.count(QStringLiteral("\n\n")), 5);
    }

    void empty_load_list_is_silent_and_stays()
    {
        Fixture fx;
        left_click(fx.menu(QStringLiteral("读取存档")));
        QCOMPARE(fx.sound.count("click"), 1);
        LoadSlotList *list = fx.screen->load_list();
        QVERIFY(list && list->isVisible());
        // The cast cuts the fraction off. In doubles 720 * 0.7 comes out just below 504, so the
        // height here is 503; an expected value written or rounded as 504 would not match.
        QCOMPARE(list->panel()->size(), QSize(int(1280 * 0.6), int(720 * 0.7)));
        QVERIFY(shows_text(list, QStringLiteral("选择读取存档")));
        QVERIFY(list->findChildren<DeleteButton *>().isEmpty());
        for (int slot = 1; slot <= 3; ++slot) {
            auto *b = fx.in_list(QStringLiteral("SlotButton_%1").arg(slot));
            QVERIFY(b);
            QCOMPARE(b->text(), QStringLiteral("槽位 %1 — 空").arg(slot));
            QVERIFY(b->height() >= 44);
            left_click(b);
        }
        // Still the one click from opening the list: pressing an empty slot neither sounds nor
        // switches, and the list stays the same object.
        QCOMPARE(fx.sound.count("click"), 1);
        QVERIFY(fx.host.switches.empty());
        QCOMPARE(fx.screen->load_list(), list);
        left_click(button(list, QStringLiteral("取消")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!fx.screen->load_list());
        QCOMPARE(fx.sound.count("click"), 2);
    }

    void delete_rebuilds_the_list()
    {
        Fixture fx;
        // Two good saves around a damaged one, so that deleting the middle slot also shows that
        // its neighbours keep their rows.
        fx.write_record(1, 7, 1);
        fx.write(2, "not json");
        fx.write_record(3, 4, 0);
        left_click(fx.menu(QStringLiteral("读取存档")));
        const QString one = QStringLiteral("槽位 1 — 第7回合 政变方  2026/12/30 04:05");
        const QString three = QStringLiteral("槽位 3 — 第4回合 政府方  2026/12/30 04:05");
        QCOMPARE(fx.in_list("SlotButton_1")->text(), one);
        // An unreadable file shows as damaged and can be deleted.
        QCOMPARE(fx.in_list("SlotButton_2")->text(), QStringLiteral("槽位 2 — 存档损坏"));
        QCOMPARE(fx.screen->load_list()->findChildren<DeleteButton *>().size(), 3);
        auto *del = static_cast<DeleteButton *>(fx.in_list("DeleteButton_2"));
        QCOMPARE(del->size(), QSize(60, 30));
        QVERIFY(del->has_image());
        QVERIFY(shows_text(del, QStringLiteral("删除")));
        // The word is drawn white over the image.
        auto *word = del->findChild<QLabel *>();
        QCOMPARE(word->palette().color(word->foregroundRole()), QColor(Qt::white));

        LoadSlotList *old = fx.screen->load_list();
        // A baseline taken after the menu click, so that the counts below cover the delete button
        // and the question alone.
        const int clicks = fx.sound.count("click");
        // Asked first: 取消 keeps the file, 删除 deletes it.
        left_click(del);
        // The delete button itself is silent; the sounds come from the question's buttons.
        QCOMPARE(fx.sound.count("click"), clicks);
        ConfirmDialog *ask = ConfirmDialog::open_on(fx.screen.get());
        QVERIFY(ask);
        QCOMPARE(ask->findChild<QLabel *>(QStringLiteral("ConfirmQuestion"))->text(),
                 QStringLiteral("删除槽位 2 的存档？"));
        left_click(ask->cancel_button());
        QVERIFY(QFile::exists(SaveGames::_get_save_path(2)));
        QCOMPARE(fx.screen->load_list(), old);
        left_click(del);
        left_click(ConfirmDialog::open_on(fx.screen.get())->accept_button());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!QFile::exists(SaveGames::_get_save_path(2)));
        QVERIFY(fx.screen->load_list() && fx.screen->load_list() != old);
        // The rebuilt list has replaced the old one and does not lie on top of it; this needs the
        // deferred delete above to have been delivered.
        QCOMPARE(fx.screen->findChildren<LoadSlotList *>().size(), 1);
        QCOMPARE(fx.in_list("SlotButton_1")->text(), one);
        QCOMPARE(fx.in_list("SlotButton_2")->text(), QStringLiteral("槽位 2 — 空"));
        QCOMPARE(fx.in_list("SlotButton_3")->text(), three);
        QVERIFY(!fx.in_list("DeleteButton_2"));
        QVERIFY(fx.in_list("DeleteButton_1") && fx.in_list("DeleteButton_3"));
        QCOMPARE(fx.sound.count("click"), clicks + 2); // the question's own two buttons
    }

    // A FIFO, a dangling link and a folder in the slots' places: the list
    // opens without blocking, shows each as damaged with its delete button,
    // a press on one loads nothing, and deleting removes the entry itself.
    void special_entries_list_as_damaged_and_delete()
    {
        Fixture fx;
        QTemporaryDir outside;
        // Opening a FIFO to read blocks until somebody writes to it, so a list that opened its
        // slots without looking at their kind first would hang here.
        QCOMPARE(::mkfifo(QFile::encodeName(SaveGames::_get_save_path(1)).constData(), 0600), 0);
        // The target is never created. A check that follows links would call this slot empty, but
        // the entry exists and must be listed as damaged.
        QVERIFY(QFile::link(outside.filePath("gone.json"), SaveGames::_get_save_path(2)));
        QVERIFY(QDir().mkpath(SaveGames::_get_save_path(3)));
        left_click(fx.menu(QStringLiteral("读取存档")));
        for (int slot = 1; slot <= 3; ++slot) {
            QCOMPARE(fx.in_list(QStringLiteral("SlotButton_%1").arg(slot))->text(),
                     QStringLiteral("槽位 %1 — 存档损坏").arg(slot));
            QVERIFY(fx.in_list(QStringLiteral("DeleteButton_%1").arg(slot)));
        }
        // Announced ahead of the press that logs it; the case fails if the press on the link stays
        // without this warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[存档\\] .*不是普通文件"));
        left_click(fx.in_list("SlotButton_2"));
        QVERIFY(fx.host.switches.empty());
        // Each round deletes one entry and looks its row up again by name, because the list has
        // been rebuilt in between.
        for (int slot = 1; slot <= 3; ++slot) {
            left_click(fx.in_list(QStringLiteral("DeleteButton_%1").arg(slot)));
            left_click(ConfirmDialog::open_on(fx.screen.get())->accept_button());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(fx.in_list(QStringLiteral("SlotButton_%1").arg(slot))->text(),
                     QStringLiteral("槽位 %1 — 空").arg(slot));
            QVERIFY(!fx.in_list(QStringLiteral("DeleteButton_%1").arg(slot)));
        }
        // QDir leaves FIFOs and broken links out of a listing unless System is given, so without
        // that flag a leftover entry would go unnoticed.
        QVERIFY(QDir(fx.saves.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System));
    }

    void loading_a_filled_slot_enters_the_match()
    {
        Fixture fx;
        auto &gs = GameSettings::instance();
        gs.player_faction = Faction::COUP;
        gs.player_character_id = QStringLiteral("coup_druzhin");
        gs.ai_character_id = QStringLiteral("gov_starov");
        use_reachable_setup(Faction::COUP, QStringLiteral("coup_druzhin"), QStringLiteral("gov_starov"));
        const auto &coup = EventDatabase::get_coup_events();
        // Deliberately not in the database's order, with round 1 taking the third event, so that a
        // restored schedule can be told from one that was filled in sequence.
        gs.event_schedule = {{1, &coup[2]}, {2, &coup[0]}, {3, &coup[1]}, {4, &coup[3]}};
        // Faction 1 is COUP, the faction just set, so write_record keeps the characters and the
        // schedule from above.
        fx.write_record(2, 5, 1);
        // The settings are turned to the other faction and emptied, so the values checked after
        // the load can only have come from the file.
        gs.player_faction = Faction::GOVERNMENT;
        gs.player_character_id.clear();
        gs.ai_character_id.clear();
        gs.event_schedule.clear();

        left_click(fx.menu(QStringLiteral("读取存档")));
        const int clicks = fx.sound.count("click");
        left_click(fx.in_list("SlotButton_2"));
        QCOMPARE(fx.host.switches, std::vector<ScreenId>{ScreenId::Match});
        // Like an empty slot, a filled one makes no click sound.
        QCOMPARE(fx.sound.count("click"), clicks);
        QCOMPARE(int(gs.player_faction), int(Faction::COUP));
        QCOMPARE(gs.player_character_id, QStringLiteral("coup_druzhin"));
        QCOMPARE(gs.ai_character_id, QStringLiteral("gov_starov"));
        QCOMPARE(gs.event_schedule.size(), size_t(4));
        // Round 1 was given coup[2]; its id shows that the event came back under its own round.
        QCOMPARE(gs.event_schedule.at(1)->id, QStringLiteral("coup_square_infiltration"));
    }

    // Each usable save offers 继续 and 重新开始, a first-version one only the
    // latter; the autosave stands first; 继续游戏 takes the most recent.
    void continue_and_restart_from_the_list()
    {
        Fixture fx;
        Pacing::set_scale(0);
        use_reachable_setup(Faction::GOVERNMENT);
        NullView view;
        MatchController c(view, GameSettings::instance());
        // The computer's side gives a default action in place of a real decision, so the driven
        // match does not hang on the AI's choices.
        c.ai_decide = [](Faction) { return AIAction{}; };
        HeadlessMatch::drive(c, HeadlessMatch::HumanPlay::MARCHER, 9);
        // A copy, taken before c.start() below replaces the controller's match; the later
        // comparisons need the state as it was saved.
        const MatchState saved = c.state();
        QJsonObject r = SaveGames::build_save_data(saved);
        QCOMPARE(r.value("version"), QJsonValue(2));
        // One record is changed step by step and written three times. Slot 1 is one second newer
        // than the autosave, which makes it the most recent, although both rows show the same
        // 04:05.
        r["timestamp"] = QStringLiteral("2026-12-30T04:05:07");
        QVERIFY(SaveGames::write_slot(1, r));
        r["timestamp"] = QStringLiteral("2026-12-30T04:05:06");
        QVERIFY(SaveGames::write_autosave(r));
        // Changed last, so that slot 2 alone carries the first version while slot 1 and the
        // autosave keep version 2.
        r["version"] = 1;
        QVERIFY(SaveGames::write_slot(2, r));
        fx.write(3, "not json");
        c.start(); // the live match is another one now

        fx.screen = std::make_unique<TitleScreen>(fx.host); // built again: the menu reads the saves
        fx.screen->resize(1280, 720);
        fx.screen->show();
        QAbstractButton *go_on = fx.menu(QStringLiteral("继续游戏"));
        QVERIFY(go_on);
        QVERIFY(go_on->y() < fx.menu(QStringLiteral("开始游戏"))->y());

        left_click(fx.menu(QStringLiteral("读取存档")));
        const int clicks = fx.sound.count("click");
        // The autosave has the slot number 0 in the button names, though its row shows a name
        // instead of a number.
        QCOMPARE(fx.in_list("SlotButton_0")->text(),
                 QStringLiteral("自动存档 — 第%1回合 政府方  2026/12/30 04:05").arg(saved.round));
        QVERIFY(fx.in_list("SlotButton_0")->y() < fx.in_list("SlotButton_1")->y());
        for (int slot : {0, 1}) {
            QVERIFY(fx.in_list(QStringLiteral("ResumeButton_%1").arg(slot)));
            QVERIFY(fx.in_list(QStringLiteral("RestartButton_%1").arg(slot)));
        }
        QVERIFY(!fx.in_list("ResumeButton_2"));
        QVERIFY(fx.in_list("RestartButton_2"));
        // The damaged slot offers neither way into a match but can still be deleted.
        QVERIFY(!fx.in_list("ResumeButton_3") && !fx.in_list("RestartButton_3"));
        QVERIFY(fx.in_list("DeleteButton_3"));

        left_click(fx.in_list("ResumeButton_1"));
        QCOMPARE(fx.host.switches, std::vector<ScreenId>{ScreenId::Match});
        // The title hands the saved match to the window, for the match screen.
        std::optional<MatchState> pending = fx.host.resumed;
        // The saved state is passed through at_sound_point() before the comparison, since that
        // form, and not the raw state, is what a resumed match starts from.
        QVERIFY(pending && *pending == SaveRecord::at_sound_point(saved));

        left_click(fx.in_list("RestartButton_1"));
        // The host's list of switches grows with each entry into a match, so the sizes from here
        // on, 2 to 7, show that each step switched exactly once.
        QCOMPARE(fx.host.switches.size(), size_t(2));
        // An empty value means that the match begins anew; this also shows that the match resumed
        // just before has not been left standing.
        QVERIFY(!fx.host.resumed);
        left_click(fx.in_list("SlotButton_2")); // the first version's row: a new match
        QCOMPARE(fx.host.switches.size(), size_t(3));
        QVERIFY(!fx.host.resumed);
        // None of the presses in the list has made a click sound.
        QCOMPARE(fx.sound.count("click"), clicks);

        // The button found at the start is still valid, because the screen has not been built
        // again since.
        left_click(go_on);
        QCOMPARE(fx.host.switches.size(), size_t(4));
        pending = fx.host.resumed;
        QVERIFY(pending && pending->round == saved.round);

        // The command line's --load N and --continue take the same paths.
        QVERIFY(fx.screen->load_slot(1));
        QCOMPARE(fx.host.switches.size(), size_t(5));
        pending = fx.host.resumed;
        QVERIFY(pending && *pending == SaveRecord::at_sound_point(saved));
        QVERIFY(fx.screen->load_slot(2)); // the first version: a new match with its setup
        QCOMPARE(fx.host.switches.size(), size_t(6));
        QVERIFY(!fx.host.resumed);
        // Refused with false, and the count below stays at 6: a damaged slot must not switch
        // screens.
        QVERIFY(!fx.screen->load_slot(3)); // damaged
        QCOMPARE(fx.host.switches.size(), size_t(6));
        QVERIFY(fx.screen->continue_latest());
        QCOMPARE(fx.host.switches.size(), size_t(7));
        pending = fx.host.resumed;
        QVERIFY(pending && pending->round == saved.round);
    }

    void no_continue_without_a_resumable_save()
    {
        Fixture fx;
        fx.write_record(1, 3, 0); // no match played: the setup alone
        // Built again after the save was written; the fixture's first screen saw an empty folder
        // and would lack 继续游戏 whatever the save held.
        fx.screen = std::make_unique<TitleScreen>(fx.host);
        QVERIFY(!fx.menu(QStringLiteral("继续游戏")));
        QVERIFY(fx.menu(QStringLiteral("开始游戏")));
        // --continue and --load of an empty slot leave the title as it is.
        QVERIFY(!fx.screen->continue_latest());
        QVERIFY(!fx.screen->load_slot(2));
        QVERIFY(fx.host.switches.empty());
    }
};

// Q_OBJECT in a .cpp file needs its generated code included after the class, so the .moc line has
// to stay below the class and carry this file's name.
VALDMORA_TEST(TestTitleScreen)
#include "test_title_screen.moc"
