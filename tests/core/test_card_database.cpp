/*
 * Checks the two deck templates, the shuffled decks made from them and the drawing of cards. A
 * deck is a plain vector whose first element is the top card, and drawing takes cards off the
 * caller's own vector. Queued random values fix the one shuffle whose order matters, while
 * expected log messages are announced before the call that prints them.
 */
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <numeric>

#include "core/card_database.h"
#include "core/random_service.h"
#include "test_registry.h"
#include "test_services.h"

using Cards = std::vector<int>;

class TestCardDatabase : public QObject {
    Q_OBJECT
private slots:
    void templates()
    {
        TestServices s;
        const CardDatabase &db = CardDatabase::instance();
        // The sums below follow from these lists: 5×3 + 5×4 + 2×5 = 45 for the coup and 5×2 + 5×3
        // + 2×4 = 33 for the government.
        QCOMPARE(db.coup_deck_template, (Cards{3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5}));
        QCOMPARE(db.government_deck_template, (Cards{2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4}));
        QCOMPARE(std::accumulate(db.coup_deck_template.begin(), db.coup_deck_template.end(), 0), 45);
        QCOMPARE(std::accumulate(db.government_deck_template.begin(), db.government_deck_template.end(), 0), 33);
    }

    void decks_are_independent_shuffles_of_the_template()
    {
        TestServices s;
        const CardDatabase &db = CardDatabase::instance();
        // Every step of the first shuffle swaps with the front: a known order
        // that differs from the template's.
        for (int i = 0; i < 11; ++i) RandomService::queue_value(0);
        QTest::ignoreMessage(QtInfoMsg, "[CardDatabase] 政变方牌堆已创建并洗牌，共 12 张");
        Cards first = db.create_coup_deck();
        // Twelve cards take eleven swaps, so an empty queue shows that the shuffle drew exactly
        // one value for each.
        QCOMPARE(RandomService::queued_count(), 0);
        QVERIFY(first != db.coup_deck_template);
        // Kept to show that making a second deck leaves the first one alone.
        const Cards kept = first;
        QTest::ignoreMessage(QtInfoMsg, "[CardDatabase] 政变方牌堆已创建并洗牌，共 12 张");
        Cards second = db.create_coup_deck();
        QCOMPARE(first, kept);
        QVERIFY(std::is_permutation(first.begin(), first.end(), db.coup_deck_template.begin()));
        QVERIFY(std::is_permutation(second.begin(), second.end(), db.coup_deck_template.begin()));

        QTest::ignoreMessage(QtInfoMsg, "[CardDatabase] 政府方牌堆已创建并洗牌，共 12 张");
        Cards gov = db.create_government_deck();
        QVERIFY(std::is_permutation(gov.begin(), gov.end(), db.government_deck_template.begin()));

        // Drawing one deck empty and part of the other must not reach back into the templates,
        // which are compared again below.
        db.draw_cards(first, 12);
        db.draw_cards(gov, 5);
        QCOMPARE(db.coup_deck_template, (Cards{3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5}));
        QCOMPARE(db.government_deck_template, (Cards{2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4}));
    }

    void draw_cards_data()
    {
        QTest::addColumn<Cards>("deck");
        QTest::addColumn<int>("count");
        QTest::addColumn<Cards>("drawn");
        QTest::addColumn<Cards>("left");
        // One warning is expected for each card that could not be drawn: three from a deck of two
        // gives 1, two from an empty deck gives 2.
        QTest::addColumn<int>("warnings");
        QTest::newRow("three from two") << Cards{4, 2} << 3 << Cards{4, 2} << Cards{} << 1;
        QTest::newRow("two from empty") << Cards{} << 2 << Cards{} << Cards{} << 2;
        QTest::newRow("none") << Cards{5, 3} << 0 << Cards{} << Cards{5, 3} << 0;
        QTest::newRow("top first") << Cards{5, 2, 4, 3} << 2 << Cards{5, 2} << Cards{4, 3} << 0;
        QTest::newRow("all exactly") << Cards{3, 3, 4} << 3 << Cards{3, 3, 4} << Cards{} << 0;
    }
    void draw_cards()
    {
        QFETCH(Cards, deck);
        QFETCH(int, count);
        QFETCH(Cards, drawn);
        QFETCH(Cards, left);
        QFETCH(int, warnings);
        TestServices s;
        for (int i = 0; i < warnings; ++i) QTest::ignoreMessage(QtWarningMsg, "[CardDatabase] 牌堆已空，无法继续摸牌");
        // A warning beyond those announced above fails the test, so the count is checked from both
        // sides: an announced message that never comes is a failure as well.
        QTest::failOnWarning(QRegularExpression(".*"));
        QCOMPARE(CardDatabase::draw_cards(deck, count), drawn);
        QCOMPARE(deck, left);
    }

    void next_draw_starts_at_the_new_top()
    {
        TestServices s;
        Cards deck{5, 2, 4, 3};
        const CardDatabase &db = CardDatabase::instance();
        QCOMPARE(db.draw_cards(deck, 1), Cards{5});
        // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
        // comma inside the braces.
        QCOMPARE(db.draw_cards(deck, 2), (Cards{2, 4}));
        QCOMPARE(deck, Cards{3});
    }
};

VALDMORA_TEST(TestCardDatabase)
#include "test_card_database.moc"
