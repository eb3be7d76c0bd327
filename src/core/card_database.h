#pragma once

#include <vector>

#include "core/service.h"

// The two strength-card decks: constant data and plain functions that deal
// from decks the caller owns. The service object only marks the decks' place
// in the start-up order.
class CardDatabase : public Service<CardDatabase> {
public:
    CardDatabase();

    static inline const std::vector<int> coup_deck_template{3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5};
    static inline const std::vector<int> government_deck_template{2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4};

    static std::vector<int> create_coup_deck();
    static std::vector<int> create_government_deck();
    // Removes up to `count` cards from the top (front) of `deck`.
    static std::vector<int> draw_cards(std::vector<int> &deck, int count);
};
