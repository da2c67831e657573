#pragma once

#include <string>

#include "core/CommodityItem.h"

namespace engine {
class Node;
class SkeletonAnimation;
}  // namespace engine

namespace game {

struct MonopolyInfo;

// What the dice event's panels share: language rows, prices, the schedule, the countdown text
// and the picture and count of a good in a cell.
class MonopolyUi {
public:
    static std::string Text(int row);
    // "$" and the price of `priceId`; empty (with a line) when the price table lacks it.
    static std::string Price(int priceId);
    // The director's schedule; without a director, a default one that is never running.
    static MonopolyInfo& Schedule();
    static bool IsActivityIng();
    // The top bar's countdown of the event, and the same after "<sprite=0> ".
    static std::string Countdown();
    static std::string TimeText();
    // The cell's "icon" shows the good fitted into fit x fit and its "text" the count.
    static void ShowGood(engine::Node* cell, const CommodityItem& good, float fit);
    // The node's skeleton, added with `data` when the asset carries none; null without the node.
    static engine::SkeletonAnimation* Skeleton(engine::Node* node, const char* data);
};

}  // namespace game
