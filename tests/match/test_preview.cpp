/*
 * Walks the player's commands up to the chosen target and checks the odds the view shows before
 * anything is confirmed. The controller writes the preview as rich text into the fixture's view;
 * the tests strip the tags, split it into lines and look for expected fragments. Percentages are
 * exact counts over the 36 throws of two dice, or over the six faces for influence. Confirming or
 * cancelling must empty the preview again.
 */
#include <QTest>

#include "match_fixture.h"
#include "test_registry.h"
#include "ui/rich_label.h"

namespace {
constexpr Faction G = Faction::GOVERNMENT;
constexpr Faction C = Faction::COUP;
}

class TestPreview : public QObject {
    Q_OBJECT
private slots:
    void the_attack_shows_its_odds_before_confirm_data()
    {
        QTest::addColumn<int>("atk");
        QTest::addColumn<int>("def");
        QTest::addColumn<int>("neighbour"); // the coup's units on 5, next to the target; -1 none
        QTest::addColumn<std::optional<EffectKind>>("record"); // the government's (coup's for defence) record
        // Each entry is a fragment that has to occur within one shown line; a row lists only the
        // lines it is about.
        QTest::addColumn<QStringList>("lines");
        // The government attacks from 总统府 (0) the coup on 广播电台 (4).
        QTest::newRow("tier A, nowhere to retreat")
            << 4 << 2 << -1 << std::optional<EffectKind>()
            << QStringList{"政府方 总统府 → 广播电台", "比值 2.00 → A档", "完胜 72.2%（26/36）：守方全歼，你选几个单位进入广播电台（0~4）",
                           "大胜 27.8%（10/36）：广播电台 政府方 1，总统府 政府方 3；守方无处可撤，损失1"};
        // 3 to 2 is tier B. Once raised to A, it must show the same 72.2% for a total victory as
        // the row above.
        QTest::newRow("tier B raised by the boost")
            << 3 << 2 << -1 << std::optional(EffectKind::ATTACK_BOOST) << QStringList{"比值 1.50 → B档，进攻加成（事件）升至 A档", "完胜 72.2%"};
        QTest::newRow("tier A keeps A and spends the boost")
            << 4 << 1 << -1 << std::optional(EffectKind::ATTACK_BOOST) << QStringList{"已是A档：进攻加成（事件）照样用掉"};
        // The bonus counts toward strength only: 1 unit + 1 makes 2 against 2, ratio 1.00, yet one
        // unit retreats. A neighbour of 0 means the coup holds 5 without units, which is enough to
        // receive it.
        QTest::newRow("defence bonus, retreat to a neighbour")
            << 2 << 1 << 0 << std::optional(EffectKind::DEFENSE_BONUS)
            << QStringList{"守方战力 2：政变方 1单位 +1 防御加成（事件）", "比值 1.00 → C档",
                           "小胜 27.8%（10/36）：广播电台 空出（中立），总统府 政府方 1；守方1单位撤往纳诺机场",
                           "僵持 44.4%（16/36）：总统府 政府方 1，广播电台 政变方 1", "失败 27.8%（10/36）：总统府 政府方 1，广播电台 不变"};
        // Tier C alone splits the 36 throws into 10, 16 and 10, as in the row above. The shift
        // moves results one step in the attacker's favour: the first two groups become minor
        // victories, 10 + 16 = 26, and the 10 defeats become stalemates.
        QTest::newRow("dice bonus") << 2 << 2 << -1 << std::optional(EffectKind::DICE_BONUS)
                                    << QStringList{"骰子加成（事件）：偏移 −1", "小胜 72.2%（26/36）", "僵持 27.8%（10/36）"};
        QTest::newRow("too weak") << 1 << 3 << -1 << std::optional<EffectKind>()
                                  << QStringList{"战力不足：比值 0.33 低于 0.50，不会开战", "确认仍会花掉 2 行动点"};
        QTest::newRow("empty target") << 3 << 0 << -1 << std::optional<EffectKind>()
                                      << QStringList{"无人防守：不掷骰，直接占领", "广播电台 政府方 1，总统府 政府方 2"};
    }
    void the_attack_shows_its_odds_before_confirm()
    {
        QFETCH(int, atk);
        QFETCH(int, def);
        QFETCH(int, neighbour);
        QFETCH(std::optional<EffectKind>, record);
        QFETCH(QStringList, lines);
        MatchFixture f(G);
        f.board({{0, G, atk}, {4, C, def}});
        if (neighbour >= 0) f.set_location(5, C, neighbour);
        // An empty optional equals none of these kinds, so a row without a record adds no effect
        // and *record is read only when set. The defence bonus goes to the coup, which defends.
        if (record == EffectKind::DEFENSE_BONUS) f.effect(*record, C);
        else if (record == EffectKind::ATTACK_BOOST) f.effect(*record, G, {}, false);
        else if (record == EffectKind::DICE_BONUS) f.effect(*record, G, 1);
        f.action_phase(G, 3, 0);
        f.c->give_command(HudCommand::ATTACK);
        f.c->pick_place(0);
        QVERIFY(f.view.preview.isEmpty()); // nothing before the target
        f.c->pick_place(4);
        const QStringList shown = RichLabel::strip_tags(f.view.preview).split('\n');
        for (const QString &line : lines)
            QVERIFY2(std::any_of(shown.begin(), shown.end(), [&](const QString &s) { return s.contains(line); }),
                     qPrintable(line + " not in:\n" + shown.join('\n')));
        // Reading the odds spends nothing; the action then clears the preview.
        QCOMPARE(f.st().points(G), 3);
        // In the tier A rows 3:3 is a total victory and the match then waits for the unit choice;
        // the preview has to be gone even so.
        RandomService::queue({3, 3});
        f.c->confirm();
        QVERIFY(f.view.preview.isEmpty());
    }

    // The characters' abilities are lines of their own, named, for the
    // player's attack and for the computer's defence; under 经典规则 none.
    void the_abilities_show_as_named_modifiers_data()
    {
        QTest::addColumn<Faction>("player");
        QTest::addColumn<QString>("mine");
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<bool>("classic");
        QTest::addColumn<QString>("board"); // attacker's place and units, then the target's
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("absent");
        QTest::newRow("沃伊诺夫 on the radio station")
            << G << "gov_voinov" << "coup_sharov" << false << "0:3 4:2"
            << QStringList{"攻方战力 4：3单位 +1 沃伊诺夫", "比值 2.00 → A档"} << "";
        // The same units and character as above, but the ability no longer counts: 3 to 2 gives
        // 1.50 where 4 to 2 gave 2.00, and the name may not appear anywhere.
        QTest::newRow("沃伊诺夫 under 经典规则") << G << "gov_voinov" << "coup_sharov" << true << "0:3 4:2"
                                                  << QStringList{"攻方战力 3：3单位", "比值 1.50 → B档"} << "沃伊诺夫";
        // Here the ability is the defender's: 2 + 1 = 3 against 3 gives 1.00. A stalemate costs
        // each side one unit, 3 to 2 and 2 to 1.
        QTest::newRow("the computer's 斯塔罗夫 in the parliament")
            << C << "coup_sharov" << "gov_starov" << false << "2:3 1:2"
            << QStringList{"守方战力 3：政府方 2单位 +1 斯塔罗夫", "比值 1.00 → C档",
                           "僵持 44.4%（16/36）：国民公园 政变方 2，圆厅议会 政府方 1"}
            << "";
        // This ability raises the tier and leaves the strengths at 3 to 2. It works from 9; the
        // next row attacks from 6 at the same ratio and stays at B.
        QTest::newRow("奥列什科 from the old quarter")
            << C << "coup_oleshko" << "gov_krysh" << false << "9:3 6:2"
            << QStringList{"比值 1.50 → B档，奥列什科升至 A档", "完胜 72.2%（26/36）"} << "";
        QTest::newRow("奥列什科 elsewhere") << C << "coup_oleshko" << "gov_krysh" << false << "6:3 7:2"
                                              << QStringList{"比值 1.50 → B档"} << "奥列什科";
    }
    void the_abilities_show_as_named_modifiers()
    {
        QFETCH(Faction, player);
        QFETCH(QString, mine);
        QFETCH(QString, theirs);
        QFETCH(bool, classic);
        QFETCH(QString, board);
        QFETCH(QStringList, lines);
        QFETCH(QString, absent);
        MatchFixture f(player, mine, theirs);
        GameSettings::instance().classic_rules = classic;
        f.c->start();
        const QStringList cells = board.split(' ');
        const int from = cells[0].section(':', 0, 0).toInt(), to = cells[1].section(':', 0, 0).toInt();
        f.board({{from, player, cells[0].section(':', 1).toInt()}, {to, opposing_side(player), cells[1].section(':', 1).toInt()}});
        // Both sides get 3 points, so the attack's price of 2 is covered whichever side the player
        // has.
        f.action_phase(player, 3, 3);
        f.c->give_command(HudCommand::ATTACK);
        f.c->pick_place(from);
        f.c->pick_place(to);
        const QString text = RichLabel::strip_tags(f.view.preview);
        const QStringList shown = text.split('\n');
        for (const QString &line : lines)
            QVERIFY2(std::any_of(shown.begin(), shown.end(), [&](const QString &s) { return s.contains(line); }),
                     qPrintable(line + " not in:\n" + text));
        // Rows that forbid no name skip this check, since any text contains the empty string and
        // the test would fail.
        if (!absent.isEmpty()) QVERIFY2(!text.contains(absent), qPrintable(text));
    }

    void influence_shows_its_chance_and_a_cancel_hides_it()
    {
        MatchFixture f(G);
        f.board({{0, G, 3}, {1, Faction::NEUTRAL, 2, true}, {4, C, 1}});
        f.action_phase(G, 3, 0);
        f.c->give_command(HudCommand::INFLUENCE);
        f.c->pick_place(0);
        f.c->pick_place(1);
        const QString shown = RichLabel::strip_tags(f.view.preview);
        QVERIFY2(shown.contains("成功率 50%（掷出 1–3）：圆厅议会 的 2 单位民兵归你"), qPrintable(shown));
        f.c->pick_place(13); // not a target: said why, the choice stands
        QVERIFY(!f.view.preview.isEmpty());
        QCOMPARE(f.view.message, QStringLiteral("陆军总部没有中立民兵，不能施加影响"));
        f.c->cancel_selection(); // Esc
        QVERIFY(f.view.preview.isEmpty());
    }
};

VALDMORA_TEST(TestPreview)
#include "test_preview.moc"
