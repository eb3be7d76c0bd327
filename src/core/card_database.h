#pragma once

#include <vector>

#include "core/service.h"

// The two strength-card decks. Deals from decks the caller owns.
class CardDatabase : public Service<CardDatabase> {
public:
    CardDatabase();

    const std::vector<int> coup_deck_template{3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5};
    const std::vector<int> government_deck_template{2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4};

    std::vector<int> create_coup_deck() const;
    std::vector<int> create_government_deck() const;
    // Removes up to `count` cards from the top (front) of `deck`.
    std::vector<int> draw_cards(std::vector<int> &deck, int count) const;
};
