/*
 * Checks that the search's model of the game applies character abilities to combat results, legal
 * actions and free marches, and takes them over correctly from a match. Most checks compare one
 * small board with and without an ability in a side's slot, so the ability is the only difference.
 * The last test starts from the shared live match instead and reads snapshots of it. Each test
 * constructs TestServices before it looks up a card or runs the model.
 */
#include <QTest>
#include <algorithm>

#include "ai/ai_player.h"
#include "ai/combat_resolver.h"
#include "ai_fixtures.h"
#include "core/character_database.h"
#include "board_setup.h"
#include "core/match_state.h"
#include "test_registry.h"
#include "test_services.h"

using namespace AIFixtures;

namespace {
constexpr Faction G = Faction::GOVERNMENT;
constexpr Faction C = Faction::COUP;

// `id` must name an existing card, since the result is dereferenced at once.
const CharacterAbility &ability_of(const char *id) { return CharacterDatabase::get_character_by_id(id)->ability; }

// Asks for the whole list at the default costs and compares complete actions, so both the kind of
// action and its locations must match.
bool lists(const GameState &s, Faction side, const AIAction &a)
{
    for (const AIAction &l : AIPlayer::get_legal_actions(s, side))
        if (l == a) return true;
    return false;
}
}

// The search's model knows both characters' abilities: the computer plays its
// own and reckons with the player's.
class TestAiAbilities : public QObject {
    Q_OBJECT
private slots:
    void the_model_counts_the_abilities_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("atk_units");
        QTest::addColumn<int>("def_units");
        QTest::addColumn<CombatResult>("with");    // the model's result with the ability
        QTest::addColumn<CombatResult>("without"); // ... and without
        // The attacker is the holder for 沃伊诺夫 and 奥列什科, the defender for 斯塔罗夫.
        QTest::newRow("voinov on the radio station") << "gov_voinov" << 0 << 4 << 3 << 2 << CombatResult::TOTAL_VICTORY << CombatResult::MAJOR_VICTORY;
        QTest::newRow("voinov on the palace") << "gov_voinov" << 2 << 0 << 3 << 2 << CombatResult::TOTAL_VICTORY << CombatResult::MAJOR_VICTORY;
        // Same units and starting point as the radio station row, but a target that earns no
        // bonus.
        QTest::newRow("voinov elsewhere") << "gov_voinov" << 0 << 1 << 3 << 2 << CombatResult::MAJOR_VICTORY << CombatResult::MAJOR_VICTORY;
        QTest::newRow("starov in the parliament") << "gov_starov" << 2 << 1 << 3 << 2 << CombatResult::STALEMATE << CombatResult::MAJOR_VICTORY;
        QTest::newRow("starov in the palace") << "gov_starov" << 2 << 0 << 3 << 2 << CombatResult::STALEMATE << CombatResult::MAJOR_VICTORY;
        QTest::newRow("starov at the radio station") << "gov_starov" << 5 << 4 << 3 << 2 << CombatResult::MAJOR_VICTORY << CombatResult::MAJOR_VICTORY;
        // With no defenders the result stays OCCUPY: the ability strengthens a garrison but does
        // not create one.
        QTest::newRow("starov, an empty palace") << "gov_starov" << 2 << 0 << 3 << 0 << CombatResult::OCCUPY << CombatResult::OCCUPY;
        QTest::newRow("oleshko from the old quarter") << "coup_oleshko" << 9 << 6 << 3 << 2 << CombatResult::TOTAL_VICTORY << CombatResult::MAJOR_VICTORY;
        // The extra unit decides the outcome here: 2 against 2 is a stalemate, 3 against 2 a major
        // victory.
        QTest::newRow("oleshko from the university") << "coup_oleshko" << 8 << 0 << 2 << 2 << CombatResult::MAJOR_VICTORY << CombatResult::STALEMATE;
        // This ability goes by where the attack starts, and the bridge is not one of its places.
        QTest::newRow("oleshko from the bridge") << "coup_oleshko" << 10 << 9 << 3 << 2 << CombatResult::MAJOR_VICTORY << CombatResult::MAJOR_VICTORY;
    }
    void the_model_counts_the_abilities()
    {
        QFETCH(QString, character);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, atk_units);
        QFETCH(int, def_units);
        QFETCH(CombatResult, with);
        QFETCH(CombatResult, without);
        TestServices services;
        const CharacterCard *card = CharacterDatabase::get_character_by_id(character);
        const Faction holder = card->faction;
        // 斯塔罗夫 defends; the other two attack.
        const Faction attacker = character == "gov_starov" ? C : holder;
        // The two cells belong to opposite sides whichever side holds the card, so the same lines
        // serve attacking and defending abilities.
        GameState s = board({{from, attacker, atk_units}, {to, opposing_side(attacker), def_units}});
        // The plain result is taken before the ability goes in, on the same state that is used
        // again below.
        QCOMPARE(CombatResolver::simulate_attack(s, from, to, false).result, without);
        s.abilities[GameState::slot(holder)] = card->ability;
        QCOMPARE(CombatResolver::simulate_attack(s, from, to, false).result, with);
        // The other side holding it changes nothing.
        GameState other = board({{from, attacker, atk_units}, {to, opposing_side(attacker), def_units}});
        // The slot belongs to the holder's opponent, so an attacker's ability now sits with the
        // defender, or the reverse. This catches a model that looks for an ability without asking
        // whose it is.
        other.abilities[GameState::slot(opposing_side(holder))] = card->ability;
        QCOMPARE(CombatResolver::simulate_attack(other, from, to, false).result, without);
    }

    void voinov_lists_an_attack_it_can_now_make()
    {
        TestServices services;
        GameState s = board({{0, G, 2}, {4, C, 5}});
        s.current_ap_gov = 3;
        QVERIFY(!lists(s, G, AIAction::attack(0, 4))); // 2 against 5
        // Points and board stay as they were, so only the ability can turn the refused attack into
        // a listed one.
        s.abilities[GameState::slot(G)] = ability_of("gov_voinov");
        QVERIFY(lists(s, G, AIAction::attack(0, 4))); // 3 against 5
    }

    void sharov_marches_for_nothing_once_in_the_model()
    {
        TestServices services;
        GameState s = board({{11, C, 4}});
        s.current_ap_reb = 1;
        s.abilities[GameState::slot(C)] = ability_of("coup_sharov");
        s.free_marches[GameState::slot(C)] = 1;
        const AIPlayer::ActionCosts costs;
        // The free march is used first: the point stays at 1 and the allowance falls from 1 to 0.
        // The second march continues from `after` and pays, taking the point from 1 to 0. `s`
        // keeps its point and its free march, which the curfew check below relies on.
        GameState after = AIPlayer::simulate_action(s, AIAction::march(11, 10), C, costs, false);
        QCOMPARE(after.current_ap_reb, 1);
        QCOMPARE(after.free_marches[GameState::slot(C)], 0);
        after = AIPlayer::simulate_action(after, AIAction::march(11, 10), C, costs, false);
        QCOMPARE(after.current_ap_reb, 0);
        // Under a curfew of 2 the free march is still listed with 1 point; a paid one is not.
        const AIPlayer::ActionCosts curfew{2, 2, 1};
        AIActionList list;
        AIPlayer::list_legal_actions(s, C, curfew, list);
        QVERIFY(std::find(list.begin(), list.end(), AIAction::march(11, 10)) != list.end());
        s.free_marches[GameState::slot(C)] = 0;
        // The same list object is filled again; the check only works because the earlier march
        // does not survive in it.
        AIPlayer::list_legal_actions(s, C, curfew, list);
        QVERIFY(std::find(list.begin(), list.end(), AIAction::march(11, 10)) == list.end());
    }

    void the_snapshot_carries_the_match_abilities()
    {
        TestServices services;
        // Replaces the shared match with a fresh one, so it has to come before the characters are
        // set and clears whatever another test left behind.
        lay_out_starting_board();
        MatchState &m = live();
        m.player_faction = G;
        m.player_character_id = "gov_starov";
        m.ai_character_id = "coup_sharov";
        // Must follow the faction and both character ids, from which the abilities of the two
        // sides are worked out.
        m.take_abilities();
        GameState s = GameState::of(m);
        QCOMPARE(s.ability(G), ability_of("gov_starov"));
        QCOMPARE(s.ability(C), ability_of("coup_sharov"));
        QCOMPARE(s.free_marches[GameState::slot(C)], 1);
        // The snapshot holds what is left, not the allowance: 1 - 1 = 0. A new snapshot is enough
        // to see the change; the abilities need not be taken again.
        m.free_marches_used[MatchState::side_slot(C)] = 1;
        QCOMPARE(GameState::of(m).free_marches[GameState::slot(C)], 0);
        // 经典规则: the model knows nothing the match does not apply.
        m.classic_rules = true;
        // The abilities are taken again because switching the rules alone does not show that those
        // already taken are dropped.
        m.take_abilities();
        s = GameState::of(m);
        // A default-constructed ability stands for having none, although the character id is still
        // set.
        QCOMPARE(s.ability(G), CharacterAbility{});
        QCOMPARE(s.free_marches, (std::array<int, 2>{0, 0}));
    }
};

VALDMORA_TEST(TestAiAbilities)
#include "test_ai_abilities.moc"
