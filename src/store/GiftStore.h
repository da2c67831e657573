#pragma once

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class StorePanel;

// The shop's three gift chests: 25 diamonds, 10 diamonds or a video, and free, once a day each.
class GiftStore {
public:
    engine::Text* TitleText = nullptr;
    engine::Node* Content = nullptr;
    StorePanel* Script = nullptr;

    void AwakeInit(StorePanel& owner, engine::Node& root);
    void Refresh();
    void ItemInit(engine::Node* node, int index);
    void OnClickedDiamondBtn(int index);
    void OnClickedVideoBtn(int index);
    void ShowGetPiecePanel(int itemId) const;
    // The video chest can still be taken by video today.
    static bool IsPayOverThreeDay();
    // Slot `index` was taken: filled again, and the reward panel shows the chest.
    void Taken(int index);
};

}  // namespace game
