#include <QAbstractButton>
#include <QJsonDocument>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "../screens/match_screen_fixture.h"
#include "core/language.h"
#include "headless_match.h"
#include "null_view.h"
#include "reachable_setup.h"
#include "core/map_data.h"
#include "match/match_end.h"
#include "map/map_renderer.h"
#include "match/match_texts.h"
#include "match/save_games.h"
#include "screens/game_window.h"
#include "screens/title_screen.h"
#include "test_registry.h"
#include "ui/hud_buttons.h"
#include "ui/match_log_panel.h"
#include "ui/overlay_layer.h"
#include "ui/styled_button.h"

// What each screen shows in English: no Chinese anywhere, in the texts a
// player reads or a screen reader hears. Every widget of the window counts,
// its overlays too; the map's words are its tooltips.
namespace {
bool has_chinese(const QString &s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.script() == QChar::Script_Han; });
}

QStringList chinese_in(QWidget *root)
{
    QStringList found;
    auto check = [&](QWidget *w, const QString &what, const QString &text) {
        if (has_chinese(text)) found << QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(w->metaObject()->className()), what, text.left(60));
    };
    QList<QWidget *> all = root->findChildren<QWidget *>();
    all.prepend(root);
    for (QWidget *w : all) {
        if (!w->isVisibleTo(root) && w != root) continue;
        if (auto *l = qobject_cast<QLabel *>(w)) check(w, QStringLiteral("text"), l->text());
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            // The language row names each language in its own words.
            if (b->text() == QStringLiteral("中文")) continue;
            check(w, QStringLiteral("text"), b->text());
        }
        check(w, QStringLiteral("tooltip"), w->toolTip());
        check(w, QStringLiteral("name"), w->accessibleName());
        check(w, QStringLiteral("description"), w->accessibleDescription());
    }
    return found;
}

// Every word an overlay shows or says: labels, buttons, accessible names.
QStringList words_of(QWidget *root)
{
    QStringList words;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(root)) continue;
        if (auto *l = qobject_cast<QLabel *>(w)) words << l->text();
        if (auto *b = qobject_cast<QAbstractButton *>(w)) words << b->text();
        if (!w->accessibleName().isEmpty()) words << w->accessibleName();
    }
    return words;
}

// Opens one of the match's popups and panels, as the match or the player would.
OverlayLayer *open_over_the_match(Match &m, const QString &kind)
{
    if (kind == QLatin1String("event")) {
        // A card that picked its place: the popup says where it landed.
        LogEntry line;
        line.round = 3;
        line.kind = LogKind::EVENT;
        line.side = Faction::COUP;
        line.event_id = QStringLiteral("coup_square_infiltration");
        line.places = {9, -1};
        line.success = true;
        line.units = 1;
        m.screen.show_event_popup(line, true);
    } else if (kind == QLatin1String("combat"))
        m.screen.show_combat_popup(
            CombatReport{5, 1, 4, Tier::A, 0, CombatResult::TOTAL_VICTORY, 4, 1, {Faction::COUP, 3, 2}, 3});
    else if (kind == QLatin1String("unit choice")) m.screen.show_unit_select(0, 4, 3, Faction::GOVERNMENT);
    else if (kind == QLatin1String("confirmation")) m.click_button(HudCommand::END_TURN); // points left: it asks
    else if (kind == QLatin1String("rules")) m.screen.open_rules();
    else if (kind == QLatin1String("save slots")) m.screen.show_slot_panel({1, 2, 3});
    else if (kind == QLatin1String("radio roll")) m.screen.show_dice_roll(RadioRollLine{}, QColor(Qt::yellow));
    else if (kind == QLatin1String("settlement")) {
        // The coup holds a victory set: the result names its places.
        MatchState end = m.c().state();
        for (int i : MapData::COUP_VICTORY_SETS[0].view())
            end.locations[size_t(i)] = LocationState(i, Faction::COUP, 2);
        m.screen.show_settlement(MatchEnd::settlement_info(end, true));
    }
    return OverlayLayer::top_of(&m.screen);
}

void press_menu(TitleScreen *title, const char *source)
{
    const QString text = QCoreApplication::translate("TitleScreen", source);
    for (auto *b : title->findChildren<StyledButton *>())
        if (b->text() == text) {
            b->click();
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no menu button ") + text));
}
}

class TestEnglishScreens : public QObject {
    Q_OBJECT
private slots:
    void init() { QCOMPARE(Language::apply_code(QStringLiteral("en")), QStringLiteral("en")); }
    void cleanup() { Language::apply_code(QStringLiteral("zh")); }

    void no_chinese_on_any_screen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QByteArray>("panel"); // a title menu entry opened on it, or none
        QTest::newRow("title") << int(ScreenId::Title) << QByteArray();
        QTest::newRow("title rules") << int(ScreenId::Title) << QByteArray("游戏说明");
        QTest::newRow("title about") << int(ScreenId::Title) << QByteArray("创作声明");
        QTest::newRow("title load") << int(ScreenId::Title) << QByteArray("读取存档");
        QTest::newRow("title record") << int(ScreenId::Title) << QByteArray("战绩");
        QTest::newRow("title settings") << int(ScreenId::Title) << QByteArray("设置");
        QTest::newRow("faction") << int(ScreenId::FactionSelect) << QByteArray();
        QTest::newRow("character") << int(ScreenId::CharacterSelect) << QByteArray();
        QTest::newRow("events") << int(ScreenId::EventSchedule) << QByteArray();
        QTest::newRow("deployment") << int(ScreenId::CoupPlacement) << QByteArray();
    }
    void no_chinese_on_any_screen()
    {
        QFETCH(int, screen);
        QFETCH(QByteArray, panel);
        TestServices s;
        QTemporaryDir saves;
        SaveGames::set_data_dir_for_tests(saves.path());
        GameSettings::instance().player_faction = Faction::COUP;
        GameSettings::instance().player_character_id = QStringLiteral("coup_druzhin");
        GameWindow window;
        window.resize(1280, 720);
        window.show();
        window.enter(ScreenId(screen));
        if (!panel.isEmpty()) press_menu(qobject_cast<TitleScreen *>(window.current_screen()), panel.constData());
        QApplication::processEvents();
        const QStringList found = chinese_in(&window);
        SaveGames::set_data_dir_for_tests(QString());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // The match in its action phase: HUD, record, map and its tooltips.
    void no_chinese_in_the_match()
    {
        Match m;
        m.play_into_action_phase();
        QApplication::processEvents();
        const QStringList found = chinese_in(&m.screen);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        for (int i = 0; i < MapData::LOCATION_COUNT; ++i)
            QVERIFY2(!has_chinese(m.screen.map_renderer()->tooltip_text(i)), qPrintable(m.screen.map_renderer()->tooltip_text(i)));
    }

    // Switched mid-match, the HUD, the characters and the whole record say
    // themselves in the new language, and back.
    void switching_mid_match_changes_the_hud_and_the_log()
    {
        Language::apply_code(QStringLiteral("zh"));
        Match m;
        m.play_into_action_phase();
        auto *log = m.screen.findChild<MatchLogPanel *>();
        QVERIFY(log && !log->lines().isEmpty());
        QCOMPARE(m.hud().button(HudCommand::MARCH)->text(), QStringLiteral("行军"));
        QVERIFY(has_chinese(log->lines().join(QString())));

        Language::apply_code(QStringLiteral("en"));
        QCOMPARE(m.hud().button(HudCommand::MARCH)->text(), QStringLiteral("March"));
        QVERIFY2(!has_chinese(log->lines().join(QString())), qPrintable(log->lines().join(QLatin1Char('\n'))));
        const QStringList found = chinese_in(&m.screen);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));

        Language::apply_code(QStringLiteral("zh"));
        QCOMPARE(m.hud().button(HudCommand::MARCH)->text(), QStringLiteral("行军"));
        QVERIFY(has_chinese(log->lines().join(QString())));
    }

    // The player's own result on the message line ("行军完成"), which stays
    // until the player acts, is said again too: it kept the old language.
    void switching_says_the_players_result_again()
    {
        Language::apply_code(QStringLiteral("zh"));
        Match m;
        m.play_into_action_phase();
        m.click_button(HudCommand::MARCH);
        m.click(m.node(0));
        m.click(m.node(2));
        m.click_button(HudCommand::CONFIRM);
        QCOMPARE(m.hud().dice_label->text(), QStringLiteral("行军完成"));
        Language::apply_code(QStringLiteral("en"));
        QCOMPARE(m.hud().dice_label->text(), QStringLiteral("March done"));
        Language::apply_code(QStringLiteral("zh"));
        QCOMPARE(m.hud().dice_label->text(), QStringLiteral("行军完成"));
        QVERIFY(m.hud().dice_label->isVisible());
    }

    // In a small window the HUD folds its texts into drawers: their buttons
    // say themselves again too (角色信息 (C) and 战报 (L) stayed Chinese).
    void switching_in_a_small_window_changes_the_drawer_buttons()
    {
        Language::apply_code(QStringLiteral("zh"));
        Match m;
        m.screen.resize(1024, 600);
        m.play_into_action_phase();
        QApplication::processEvents();
        Language::apply_code(QStringLiteral("en"));
        QApplication::processEvents();
        const QStringList found = chinese_in(&m.screen);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // Switched in the card duel: the map's painted names, the hand's cards
    // and the duel's prompt change too, and back.
    void switching_in_the_card_duel_changes_the_map_and_the_hand()
    {
        Language::apply_code(QStringLiteral("zh"));
        Match m;
        m.c().state().hands[0] = {5, 3, 2};
        m.screen.show_hand(m.c().state().hands[0]);
        QApplication::processEvents();
        MapRenderer *map = m.screen.map_renderer();
        QCOMPARE(map->painted_name(0), QStringLiteral("总统府"));
        QCOMPARE(m.hud().card_buttons()[0]->text(), QStringLiteral("5 点"));
        QVERIFY(has_chinese(m.hud().dice_label->text()));

        Language::apply_code(QStringLiteral("en"));
        QCOMPARE(map->painted_name(0), MapData::get_location_name(0));
        QVERIFY(!has_chinese(map->painted_name(0)));
        QVERIFY(!has_chinese(m.hud().card_buttons()[0]->text()));
        QVERIFY2(!has_chinese(m.hud().dice_label->text()), qPrintable(m.hud().dice_label->text()));

        Language::apply_code(QStringLiteral("zh"));
        QCOMPARE(map->painted_name(0), QStringLiteral("总统府"));
        QCOMPARE(m.hud().card_buttons()[0]->text(), QStringLiteral("5 点"));
        QVERIFY(has_chinese(m.hud().dice_label->text()));
    }

    // A popup open at the switch says itself again: in English it reads as
    // one opened in English, and back in Chinese as it first read.
    void switching_with_a_popup_open_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind :
             {"event", "combat", "unit choice", "confirmation", "rules", "save slots", "radio roll", "settlement"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void switching_with_a_popup_open()
    {
        QFETCH(QString, kind);
        QStringList english;
        {
            Match m;
            m.play_into_action_phase();
            OverlayLayer *fresh = open_over_the_match(m, kind);
            QVERIFY(fresh);
            english = words_of(fresh);
        }
        Language::apply_code(QStringLiteral("zh"));
        Match m;
        m.play_into_action_phase();
        QPointer<OverlayLayer> open = open_over_the_match(m, kind);
        QVERIFY(open);
        const QStringList chinese = words_of(open);
        QVERIFY(has_chinese(chinese.join(QString())));

        // The places the settlement names, in the language of the moment.
        const auto names_places_now = [&] {
            const QString places = MapData::set_names(MapData::COUP_VICTORY_SETS[0]);
            return kind != QLatin1String("settlement") || words_of(open).join(QLatin1Char('|')).contains(places);
        };
        QVERIFY(names_places_now());

        Language::apply_code(QStringLiteral("en"));
        QCOMPARE(OverlayLayer::top_of(&m.screen), open.data());
        const QStringList found = chinese_in(open);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        QCOMPARE(words_of(open), english);
        QVERIFY(names_places_now());

        Language::apply_code(QStringLiteral("zh"));
        QCOMPARE(words_of(open), chinese);
        QVERIFY(names_places_now());
    }

    // A save holds values, never words: made in Chinese, its record reads in
    // English (and its slot label with an English date), and the same file
    // back in Chinese.
    void a_save_holds_no_words()
    {
        Language::apply_code(QStringLiteral("zh"));
        TestServices s;
        QTemporaryDir saves;
        SaveGames::set_data_dir_for_tests(saves.path());
        use_reachable_setup(Faction::COUP);
        NullView view;
        MatchController c(view, GameSettings::instance());
        c.start();
        HeadlessMatch::drive_until(c, HeadlessMatch::HumanPlay::SEARCH, [&] { return c.state().round >= 3; });
        const MatchState played = c.state();
        QVERIFY(played.log.size() > 5);
        const QJsonObject record = SaveGames::build_save_data(played);
        QVERIFY(SaveGames::write_slot(1, record));
        const QByteArray bytes = QJsonDocument(record).toJson();
        QVERIFY2(!has_chinese(QString::fromUtf8(bytes)), bytes.constData());

        Language::apply_code(QStringLiteral("en"));
        MatchSetup setup;
        const std::optional<MatchState> back = SaveGames::resume_from_title(1, setup);
        QVERIFY(back);
        QCOMPARE(back->log.size(), played.log.size());
        for (const LogEntry &e : back->log) QVERIFY2(!has_chinese(MatchTexts::log_line(e)), qPrintable(MatchTexts::log_line(e)));
        const QString label = SaveGames::slot_label(1);
        QVERIFY2(label.startsWith(QStringLiteral("Slot 1 — round ")) && !has_chinese(label), qPrintable(label));
        Language::apply_code(QStringLiteral("zh"));
        QVERIFY(SaveGames::slot_label(1).startsWith(QStringLiteral("槽位 1 — 第")));
        QCOMPARE(MatchTexts::log_line(back->log.back()), MatchTexts::log_line(played.log.back()));
        SaveGames::set_data_dir_for_tests(QString());
    }
};
VALDMORA_TEST(TestEnglishScreens)
#include "test_english_screens.moc"
