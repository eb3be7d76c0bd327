/*
 * Deals the strength cards as plain numbers. Each create call copies a constant template and
 * shuffles the copy, and the caller then passes that deck to draw_cards(), which shortens it in
 * place.
 */
#include "core/card_database.h"

#include "core/log.h"
#include "core/random_service.h"

CardDatabase::CardDatabase()
{
    Log::info("CardDatabase", QStringLiteral("卡牌数据库已加载"));
}

std::vector<int> CardDatabase::create_coup_deck()
{
    std::vector<int> deck = coup_deck_template;
    RandomService::shuffle(deck);
    Log::info("CardDatabase", QStringLiteral("政变方牌堆已创建并洗牌，共 %1 张").arg(deck.size()));
    return deck;
}

std::vector<int> CardDatabase::create_government_deck()
{
    std::vector<int> deck = government_deck_template;
    RandomService::shuffle(deck);
    Log::info("CardDatabase", QStringLiteral("政府方牌堆已创建并洗牌，共 %1 张").arg(deck.size()));
    return deck;
}

std::vector<int> CardDatabase::draw_cards(std::vector<int> &deck, int count)
{
    std::vector<int> drawn;
    for (int i = 0; i < count; ++i) {
        // A short deck is no error for the caller: drawing 3 from {4, 5} returns {4, 5}, empties
        // the deck and logs one warning per missing card.
        if (deck.empty()) {
            Log::warn("CardDatabase", QStringLiteral("牌堆已空，无法继续摸牌"));
            continue;
        }
        drawn.push_back(deck.front());
        deck.erase(deck.begin());
    }
    return drawn;
}
