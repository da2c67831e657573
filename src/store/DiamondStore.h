#pragma once

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class StorePanel;
struct DiamondStoreConfigs;

// The shop's six diamond packs; in the player's double period each pays double once.
class DiamondStore {
public:
    static constexpr int kPacks = 6;

    engine::Text* TitleText = nullptr;
    engine::Node* Content = nullptr;
    StorePanel* Script = nullptr;
    const DiamondStoreConfigs* Data = nullptr;
    bool IsDouble = false;

    void AwakeInit(StorePanel& owner, engine::Node& root);
    // Decides the doubled look for this opening.
    void Init();
    void DoubleRefresh();
    void ItemInit(engine::Node* node, int index);
    void OnClickedItemBtn(int index);
    // Pays pack `index` as bought (the purchase's success step).
    void Bought(int index);
    // Inside the player's double period and at or above its level.
    static bool InDoublePeriod(int now);
};

}  // namespace game
