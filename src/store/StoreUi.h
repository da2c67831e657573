#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CommodityItem.h"
#include "engine/Math.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class BasePanel;

// What the store's panels share: language rows, the game clock, paying goods from a node,
// diamonds through the top bar, and the reward slots (an "icon" and a "text" child).
class StoreUi {
public:
    static std::string Text(const BasePanel& panel, int row);
    // Row `row` with its "|A|" replaced by `value`.
    static std::string Fill(const BasePanel& panel, int row, std::string_view value);
    // The "left today" line (row 2) with its "*" replaced by `count`.
    static std::string Left(const BasePanel& panel, std::string_view count);
    static int Now();
    // Where `from` lies in the reward layer; the origin when there is none.
    static engine::Vec3 FlightFrom(const BasePanel& panel, const engine::Node* from);
    // Pays `item` (currencies fly and are credited, board items join the chest queue).
    static void Pay(const BasePanel& panel, const engine::Node* from, const CommodityItem& item);
    // Diamonds through the top bar, or straight into the record without one.
    static void ChangeDiamond(int value);
    static void ShowReward(engine::Node* slot, const CommodityItem& item);
    // One slot under `content` per reward (copies of its first child), the surplus hidden.
    static void ShowRewards(engine::Node* content, const std::vector<CommodityItem>& list);
    static void SendEvent(const std::string& code);

    // Slot `index` under `content`: child 0 is the template, later ones are its copies, made
    // on first need and named after the template's stem with their index (Item1, Item2, ...).
    static engine::Node* Slot(engine::Node* content, int index);
    // The node's button calls `call` alone (earlier listeners are removed).
    static void OnClick(engine::Node* node, std::function<void()> call);
    // The text at `path` under `root`; nothing when it is missing.
    static void WriteAt(const engine::Node* root, std::string_view path, std::string_view value);
    static void ShowAt(const engine::Node* root, std::string_view path, bool shown);
    static engine::Color Rgb(int r, int g, int b);
};

}  // namespace game
