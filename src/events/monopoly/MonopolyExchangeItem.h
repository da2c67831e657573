#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

struct CommodityItem;
struct MonopolyItemConfigs;

// One stage row of the exchange shop: its goods in lines of three, each locked, open or bought.
class MonopolyExchangeItem : public engine::Behaviour {
public:
    static constexpr const char* kBoughtBg = "icon/monopoly_good_bought";
    static constexpr const char* kCellBg = "icon/monopoly_good";

    engine::Text* DescText = nullptr;
    engine::Node* Bg = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    int Index = 0;

    // The panel that a cell's click reaches; set by the shop.
    std::function<void(int index, int code)> onChoose;
    // Runs when the last lock has fallen.
    std::function<void()> onUnlocked;

    void Init(int index);
    void BuyItemInit(int unused = 0);
    void PlayUnlockAnimation();
    float Height() const;

private:
    void Bind();
    void ContentInit();
    void ItemInit(engine::Node* cell, int index, const CommodityItem& good, int price);
    void LockAnimation(engine::Node* lock, int step, int index);
    void OnClickedBuyBtn(int index);
    const MonopolyItemConfigs* Stage() const;

    // A copied row keeps its template's parts until it binds its own.
    const engine::Node* boundTo_ = nullptr;
};

}  // namespace game
