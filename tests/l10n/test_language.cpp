/*
 * Checks the language switch from single sentences up to the settings panel. The data-driven cases
 * build a log entry, card or language list and compare the words or code that come out, first in
 * Chinese and then in English where both matter. The others apply a language and watch the default
 * locale, the change notice, the settings file and an open panel. The language is state of the
 * whole process: a case starts in Chinese because cleanup restores it, and one that needs English
 * applies it itself.
 */
#include <QLabel>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "core/faction.h"
#include "core/language.h"
#include "core/match_log.h"
#include "core/settings.h"
#include "match/match_texts.h"
#include "test_registry.h"
#include "test_services.h"
#include "ui/hud_buttons.h"
#include "ui/settings_panel.h"
#include "ui/styled_button.h"

using Language::Choice;

namespace {
// A translation that says some of the match's sentences in another order.
class Reordering : public QTranslator {
public:
    explicit Reordering(QHash<QString, QString> sentences) : sentences_(std::move(sentences)) {}
    // Looks a sentence up by its source text alone, without context or plural number. A source it
    // does not hold gives a null string, on which Qt asks the next translator and at last falls
    // back to the source.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return sentences_.value(QString::fromUtf8(source));
    }
    // The base class counts as empty until a .qm file is loaded, and Qt announces no language
    // change for an empty translator. This one keeps its sentences in memory, so it has to say
    // otherwise.
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> sentences_;
};

// Sets ability, defence bonus, tier upgrade, units moved in and retreat together, so that the
// sentence carries all these clauses at once.
LogEntry major_victory_with_every_clause()
{
    LogEntry e;
    e.kind = LogKind::ATTACK;
    e.side = Faction::COUP;
    e.from = 3; // 皮亚港
    e.to = 2;   // 国民公园
    // The strength is printed as stored and the ability only named beside it: 4 and 1 read "战力
    // 4（含角色能力+1）", not 5. The defender's 2 and 1 work the same way.
    e.atk_strength = 4;
    e.atk_ability = 1;
    e.def_strength = 2;
    e.def_bonus = 1;
    // Tier 0 is printed as A.
    e.tier = 0;
    e.boosted = true;
    e.atk_die = 1;
    e.def_die = 6;
    e.result = int(CombatResult::MAJOR_VICTORY);
    e.units = 1;
    e.retreat_to = 5; // 纳诺机场
    return e;
}
}

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    // Runs after each data row, also after a failed one, so a case that stops halfway in English
    // does not spoil the next.
    void cleanup() { Language::apply_code(QStringLiteral("zh")); }

    // The cases that apply "en" depend on this: a language without its file leaves the game in
    // Chinese.
    void the_translation_is_built() { QVERIFY(Language::available().contains(QStringLiteral("en"))); }

    // Each message of the match is one sentence with numbered arguments, so a
    // translation may put its parts in any order, ten and more of them too.
    void a_translation_may_reorder_a_sentence_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("reordered");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("said");
        // The reordered text runs from %17 down to %1, so an argument placed by its position
        // instead of its number ends up in the wrong spot, and %17 must not be taken for %1
        // followed by a 7. It leaves out %14, which is empty for this entry: the dice read "1:6"
        // with nothing before the arrow.
        QTest::newRow("an attack, every clause")
            << "%1 进攻 %2 → %3：战力 %4%5 对 %6%7%8，%9档%10%11，骰 %12:%13%14 → %15，%16单位进入，守军撤往 %17"
            << "%17 | %16 | %15 | %13:%12 | %11%10 | %9 | %8%7 | %6 | %5 | %4 | %3 ← %2 (%1)"
            << "政变方 进攻 皮亚港 → 国民公园：战力 4（含角色能力+1） 对 2（含防御加成+1），A档（进攻加成升级），骰 1:6 → "
               "大胜，1单位进入，守军撤往 纳诺机场"
            << "纳诺机场 | 1 | 大胜 | 6:1 | （进攻加成升级） | A | （含防御加成+1） | 2 | （含角色能力+1） | 4 | 国民公园 ← 皮亚港 (政变方)";
        QTest::newRow("a command without targets") << "%1没有可进攻的目标" << "Attack? %1: none" << "皮亚港没有可进攻的目标"
                                                   << "Attack? 皮亚港: none";
    }
    void a_translation_may_reorder_a_sentence()
    {
        QFETCH(QString, source);
        QFETCH(QString, reordered);
        QFETCH(QString, chinese);
        QFETCH(QString, said);
        TestServices s;
        const auto say = [&] {
            // Only the attack row has "进攻 %2" in its source; the other row has 进攻 followed by 的目标
            // and so asks for the message without targets, from place 3, 皮亚港.
            return source.contains(QStringLiteral("进攻 %2"))
                       ? MatchTexts::log_line(major_victory_with_every_clause())
                       : MatchTexts::no_targets(Action::ATTACK, 3);
        };
        QCOMPARE(say(), chinese);
        Reordering translation({{source, reordered}});
        // The translator installed last is asked first. Words it lacks, such as 皮亚港, still come
        // out in Chinese, which is why the expected lines mix both.
        QCoreApplication::installTranslator(&translation);
        const QString line = say();
        // Removed before the comparison, so that a failing row does not return with the reordered
        // sentences still installed.
        QCoreApplication::removeTranslator(&translation);
        QCOMPARE(line, said);
    }

    // An event's result counts its units in the English noun's number; the
    // Chinese reads as it always did.
    void an_events_units_agree_in_number_data()
    {
        QTest::addColumn<bool>("went_over");
        QTest::addColumn<QList<int>>("places");
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        QTest::newRow("one unit went over") << true << QList<int>{7} << 1 << "独立广场归入政变方（1单位）"
                                            << "Independence Square went over to the Coup (1 unit)";
        QTest::newRow("units went over") << true << QList<int>{7} << 3 << "独立广场归入政变方（3单位）"
                                         << "Independence Square went over to the Coup (3 units)";
        QTest::newRow("one unit added") << false << QList<int>{7} << 1 << "独立广场增加1个单位"
                                        << "Independence Square gained 1 unit";
        // The units count for each place, not in total: 2 units at places 7 and 0 read "各增加2个单位"
        // and "2 units each". With a single place the word for each is dropped.
        QTest::newRow("units added to each") << false << QList<int>{7, 0} << 2 << "独立广场、总统府各增加2个单位"
                                             << "Independence Square, Presidential Palace gained 2 units each";
    }
    void an_events_units_agree_in_number()
    {
        QFETCH(bool, went_over);
        QFETCH(QList<int>, places);
        QFETCH(int, units);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        TestServices s;
        LogEntry e;
        e.kind = LogKind::EVENT;
        e.side = Faction::COUP;
        // For this event, success picks the sentence: true says the place went over to the side,
        // false that it gained units.
        e.success = went_over;
        e.units = units;
        // Writes only the places given and leaves the other entries at their default, so {7} names
        // one place and {7, 0} names two, in that order.
        for (int i = 0; i < places.size(); ++i) e.places[size_t(i)] = places[i];
        QCOMPARE(MatchTexts::event_outcome(e), chinese);
        Language::apply_code(QStringLiteral("en"));
        QCOMPARE(MatchTexts::event_outcome(e), english);
    }

    // The points a turn gave up agree with the English noun's number too.
    void points_given_up_agree_in_number_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        QTest::newRow("one") << 1 << "政府方 结束行动，放弃 1 点" << "Government ends its turn, giving up 1 point";
        QTest::newRow("three") << 3 << "政府方 结束行动，放弃 3 点" << "Government ends its turn, giving up 3 points";
    }
    void points_given_up_agree_in_number()
    {
        QFETCH(int, points);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        TestServices s;
        LogEntry e;
        e.kind = LogKind::END_TURN;
        e.side = Faction::GOVERNMENT;
        // An END_TURN entry carries the points given up in units, the field that counts troops in
        // the event entries above.
        e.units = points;
        QCOMPARE(MatchTexts::log_line(e), chinese);
        Language::apply_code(QStringLiteral("en"));
        QCOMPARE(MatchTexts::log_line(e), english);
    }

    // A strength card's face and its spoken name agree in number too.
    void a_cards_value_agrees_in_number_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("name");
        QTest::newRow("one") << 1 << "1 point" << "Government strength card, 1 point";
        QTest::newRow("four") << 4 << "4 points" << "Government strength card, 4 points";
    }
    void a_cards_value_agrees_in_number()
    {
        QFETCH(int, value);
        QFETCH(QString, face);
        QFETCH(QString, name);
        TestServices s;
        // Applied before the card is built, so this covers the words of a new card, not the
        // rewording of one already shown.
        Language::apply_code(QStringLiteral("en"));
        CardButton card(value, Qt::white);
        card.describe(Faction::GOVERNMENT, true, 1);
        QCOMPARE(card.text(), face);
        QCOMPARE(card.accessibleName(), name);
    }

    // 跟随系统 speaks the first of the system's languages the game has; none: Chinese.
    void a_choice_resolves_to_a_language_the_game_has_data()
    {
        QTest::addColumn<Choice>("choice");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("code");
        // Region and script do not matter, and both separators are understood: en-US and en_GB
        // give "en", zh-Hans-CN gives "zh".
        QTest::newRow("system English") << Choice::System << QStringList{"en-US"} << "en";
        QTest::newRow("system British") << Choice::System << QStringList{"en_GB"} << "en";
        QTest::newRow("system Chinese first") << Choice::System << QStringList{"zh-Hans-CN", "en-US"} << "zh";
        QTest::newRow("system untranslated") << Choice::System << QStringList{"de-DE"} << "zh";
        // An unknown language is passed over and does not end the search: de-DE followed by en-US
        // gives "en", while de-DE alone gives "zh".
        QTest::newRow("system second known") << Choice::System << QStringList{"de-DE", "en-US"} << "en";
        QTest::newRow("system none") << Choice::System << QStringList{} << "zh";
        QTest::newRow("system C") << Choice::System << QStringList{"C"} << "zh";
        // An explicit choice ignores the system's list, here and in the next row.
        QTest::newRow("Chinese on English") << Choice::Chinese << QStringList{"en-US"} << "zh";
        QTest::newRow("English on Chinese") << Choice::English << QStringList{"zh-CN"} << "en";
    }
    void a_choice_resolves_to_a_language_the_game_has()
    {
        QFETCH(Choice, choice);
        QFETCH(QStringList, system);
        QFETCH(QString, code);
        QCOMPARE(Language::resolve(choice, system), code);
    }

    // Applied at once: texts, the default locale and one notice; back to Chinese the same way.
    void applying_a_language_changes_texts_locale_and_tells()
    {
        // Connected before the first switch, so the count covers them all: 1 after English, still
        // 1 when English is applied again, 2 after Chinese.
        QSignalSpy told(&Language::notifier(), &Language::Notifier::changed);
        QCOMPARE(Language::apply_code(QStringLiteral("en")), QStringLiteral("en"));
        QCOMPARE(faction_display_name(Faction::COUP), QStringLiteral("Coup"));
        QCOMPARE(QLocale().language(), QLocale::English);
        QCOMPARE(told.count(), 1);
        QCOMPARE(Language::apply_code(QStringLiteral("en")), QStringLiteral("en"));
        QCOMPARE(told.count(), 1); // nothing changed, nothing said
        QCOMPARE(Language::apply_code(QStringLiteral("zh")), QStringLiteral("zh"));
        QCOMPARE(faction_display_name(Faction::COUP), QStringLiteral("政变方"));
        QCOMPARE(QLocale().language(), QLocale::Chinese);
        QCOMPARE(told.count(), 2);
    }

    // At start the game is already Chinese: applying Chinese changes no words
    // but still gives dates their Chinese form (on a C or English system the
    // load list read "31 Dec 2026 00:55:55").
    void chinese_at_start_writes_chinese_dates()
    {
        // Puts the locale out of step with the language, as on a system that is not Chinese.
        // Without it an earlier case could have left the Chinese locale behind, and the last check
        // would prove nothing.
        QLocale::setDefault(QLocale::c());
        QSignalSpy told(&Language::notifier(), &Language::Notifier::changed);
        QCOMPARE(Language::apply_code(QStringLiteral("zh")), QStringLiteral("zh"));
        // The notice follows a change of words, not of locale: the locale moves from C to Chinese
        // here and nobody is told.
        QCOMPARE(told.count(), 0);
        QCOMPARE(QLocale().language(), QLocale::Chinese);
    }

    // A language without its file leaves the game in Chinese, with a warning.
    void a_missing_translation_keeps_chinese()
    {
        // Has to come before the call that warns. It also makes the warning a requirement, since
        // Qt Test fails a case whose expected message never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("valdmora_xx\\.qm")));
        // The code returned is the language now in force, not the one asked for: "xx" gives back
        // "zh".
        QCOMPARE(Language::apply_code(QStringLiteral("xx")), QStringLiteral("zh"));
        QVERIFY(Language::is_chinese());
    }

    // The setting is kept in the file; a value the game does not know reads as the system's.
    void the_setting_is_kept_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<Choice>("read");
        QTest::newRow("en") << "en" << Choice::English;
        QTest::newRow("zh") << "zh" << Choice::Chinese;
        QTest::newRow("system") << "system" << Choice::System;
        QTest::newRow("unknown") << "klingon" << Choice::System;
    }
    void the_setting_is_kept()
    {
        QFETCH(QString, written);
        QFETCH(Choice, read);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Valdmora.conf"));
        {
            // The inner block closes the file, so its text is written out before Settings opens
            // it.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[display]\nlanguage=" + written.toUtf8() + "\n");
        }
        // "system" and "klingon" both read as Choice::System, so the written text has to tell them
        // apart. Only the unknown value must warn; expecting a warning for "system" would fail
        // that row.
        if (read == Choice::System && written != QLatin1String("system"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("display/language")));
        Settings s;
        s.open(file);
        QCOMPARE(s.language(), read);
        s.set_language(Choice::English);
        // A second object on the same file shows that the choice left the first one. In the
        // "klingon" row it also shows that a later choice replaces an unknown value.
        Settings again;
        again.open(file);
        QCOMPARE(again.language(), Choice::English);
    }

    // The settings panel's 语言 row switches the game while it stays open:
    // the panel speaks the new language at once, its choices still known by their source.
    void the_settings_panel_switches_live()
    {
        TestServices s;
        // The click only has to change the setting; this connection turns the signal into a
        // language switch. The lambda uses s by reference, and the sender is held by s.
        QObject::connect(s.core.settings.get(), &Settings::language_changed,
                         [&] { Language::apply(s.core.settings->language()); });
        QWidget host;
        host.resize(1280, 720);
        auto *panel = new SettingsPanel(&host);
        host.show();
        StyledButton *english = panel->choice(QStringLiteral("语言"), QStringLiteral("English"));
        QVERIFY(english);
        // Chinese before the click, so that the same lookup giving "On" afterwards shows a real
        // change.
        QCOMPARE(panel->choice(QStringLiteral("静音"), QStringLiteral("开"))->text(), QStringLiteral("开"));
        english->click();
        QCOMPARE(s.core.settings->language(), Choice::English);
        QCOMPARE(panel->choice(QStringLiteral("静音"), QStringLiteral("开"))->text(), QStringLiteral("On"));
        QCOMPARE(panel->choice(QStringLiteral("电脑强度"), QStringLiteral("专家"))->text(), QStringLiteral("Expert"));
        // The pointer was taken before the switch, so the panel has to reword its buttons in
        // place; replacing them would leave it dangling.
        QVERIFY(english->isChecked());
        // findChild returns the first label it meets, so this relies on the heading coming before
        // the panel's other labels.
        QVERIFY(panel->findChild<QLabel *>()->text() == QStringLiteral("Settings"));
        panel->choice(QStringLiteral("语言"), QStringLiteral("中文"))->click();
        QCOMPARE(panel->choice(QStringLiteral("静音"), QStringLiteral("开"))->text(), QStringLiteral("开"));
        // English names itself in its own word, so this label reads the same in both languages.
        QCOMPARE(panel->choice(QStringLiteral("语言"), QStringLiteral("English"))->text(), QStringLiteral("English"));
    }
};
VALDMORA_TEST(TestLanguage)
#include "test_language.moc"
