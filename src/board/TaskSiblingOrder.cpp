/*
 * Computes the order of the strip's cards in two passes. The first counts the cards of each group,
 * and the second moves each card to the child position those counts give. Positions include the
 * head child, which is dropped at the end.
 */
#include "board/TaskSiblingOrder.h"

#include <algorithm>

namespace game {
namespace {

constexpr size_t kHead = static_cast<size_t>(-1);

void MoveTo(std::vector<size_t>& children, size_t card, int index) {
    children.erase(std::find(children.begin(), children.end(), card));
    const int last = static_cast<int>(children.size());
    // The index applies to the list after the card is taken out; one beyond either end is clamped
    // to that end.
    children.insert(children.begin() + std::clamp(index, 0, last), card);
}

bool Ordinary(const TaskSiblingOrder::Card& c) { return !c.hasRow || c.id < 200000; }

int Level(const TaskSiblingOrder::Card& c) { return std::clamp(c.completeCount, 0, 2); }

}  // namespace

std::vector<size_t> TaskSiblingOrder::Order(const std::vector<Card>& cards) {
    int r = 0, c = 0, begin = 1;
    int p[3] = {0, 0, 0};
    for (const Card& card : cards) {
        if (card.leaving) ++r;
        else if (card.complete) ++c;
        else if (Ordinary(card)) ++p[Level(card)];
        else ++begin;
    }
    // With one leaving, one complete, one two-item and two one-item cards this is {5, 3, 2}: each
    // level starts behind the fuller ones.
    const int offset[3] = {p[1] + r + c + p[2], p[2] + r + c, r + c};
    std::vector<size_t> children{kHead};
    for (size_t i = 0; i < cards.size(); ++i) children.push_back(i);
    int leaving = 0, complete = 0;
    int placed[3] = {0, 0, 0};
    for (size_t i = 0; i < cards.size(); ++i) {
        const Card& card = cards[i];
        int index = 0;
        if (card.leaving) index = leaving++;
        else if (card.complete) index = r + complete++;
        else if (card.id > 299999) index = begin - 2 + r + c;
        else if (card.id >= 200000) index = begin - 1 + r + c;
        else index = begin + offset[Level(card)] + placed[Level(card)]++;
        MoveTo(children, i, index);
    }
    children.erase(std::find(children.begin(), children.end(), kHead));
    return children;
}

}  // namespace game
