#pragma once

#include "engine/Component.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

struct HalloweenRow;

// One level card of the main panel: its decorations in three columns, its level reward and
// its lock while the level is not reached.
class HalloweenItem : public engine::Behaviour {
public:
    static constexpr float kCellWidth = 190;
    static constexpr float kCellHeight = 238;
    static constexpr const char* kBuyableBg = "icon/exchange_item_bg";
    static constexpr const char* kOtherBg = "icon/exchange_item_bg_gray";

    explicit HalloweenItem(const HalloweenRow& row) : row_(&row) {}

    engine::Text* DescText = nullptr;
    engine::Text* Count1Text = nullptr;
    engine::Text* Count2Text = nullptr;
    engine::Image* Icon1 = nullptr;
    engine::Image* Icon2 = nullptr;
    engine::Node* Lock = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    int Index = 0;

    static const PartTable<HalloweenItem>& Parts();

    // Lays the card out for level `index`: its cells, its reward and its height.
    void AwakeInit(int index);
    void Init();
    void ContentInit();
    void ItemInit(engine::Node& cell, int k);
    void LockAnimation(int value);
    void OnClickedItemBtn(int k);
    // The lock's place at rest.
    engine::Vec3 LockBase() const;

private:
    void Bind();
    const HalloweenRow* row_;
    const engine::Node* bound_ = nullptr;
};

}  // namespace game
