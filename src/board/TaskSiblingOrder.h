#pragma once

#include <cstddef>
#include <vector>

namespace game {

// The strip's order of cards: leaving cards, completable cards, timed and event cards, album
// chain cards, then ordinary cards with two, one and no wanted items held.
class TaskSiblingOrder {
public:
    struct Card {
        int id = 0;
        bool hasRow = false;
        bool leaving = false;
        bool complete = false;
        int completeCount = 0;
    };

    // The cards' indices in their new order. The moves are made one card at a time, each to a
    // computed child position, over a container whose first child is not a card, as the strip
    // was laid out; that first child keeps the ordinary cards behind the others.
    static std::vector<size_t> Order(const std::vector<Card>& cards);
};

}  // namespace game
