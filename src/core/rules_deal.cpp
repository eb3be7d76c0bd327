/*
 * Sets up a match's opening board and both sides' cards, and tops the hands up later. Units reach
 * the board through write(), which also gets the change record, while cards are drawn from a
 * side's deck into its hand, both held in the MatchState. deal_decks() must come before
 * refill_hands(), which draws from the decks as they stand.
 */
#include "core/card_database.h"
#include "core/map_data.h"
#include "core/rules.h"

namespace Rules {

void deal_board(MatchState &s, Changes &changes)
{
    for (const auto &[index, units] : MapData::INITIAL_NEUTRAL) {
        write(s, changes, index, Faction::NEUTRAL, units);
        // The flag is set on the location directly, so the index is checked here before it
        // subscripts the vector.
        if (index >= 0 && index < int(s.locations.size())) s.locations[size_t(index)].has_neutral_units = true;
    }
    for (const auto &[index, units] : MapData::INITIAL_GOVERNMENT) write(s, changes, index, Faction::GOVERNMENT, units);
    for (const auto &[index, count] : s.coup_placement)
        if (count > 0) write(s, changes, index, Faction::COUP, count);
}

void deal_decks(MatchState &s)
{
    // The coup's deck is shuffled first: the order of draws is part of a seed's match.
    s.deck(Faction::COUP) = CardDatabase::create_coup_deck();
    s.deck(Faction::GOVERNMENT) = CardDatabase::create_government_deck();
    s.hand(Faction::COUP) = CardDatabase::draw_cards(s.deck(Faction::COUP), s.hand_target(Faction::COUP));
    s.hand(Faction::GOVERNMENT) =
        CardDatabase::draw_cards(s.deck(Faction::GOVERNMENT), s.hand_target(Faction::GOVERNMENT));
}

void refill_hands(MatchState &s)
{
    for (const Faction side : {s.player_faction, s.ai_faction()}) {
        std::vector<int> &hand = s.hand(side);
        const int target = s.hand_target(side);
        // The count asked for below is therefore at least 1: a target of 5 with 3 cards held asks
        // for 2.
        if (int(hand.size()) >= target) continue;
        const auto drawn = CardDatabase::draw_cards(s.deck(side), target - int(hand.size()));
        hand.insert(hand.end(), drawn.begin(), drawn.end());
    }
}

}
