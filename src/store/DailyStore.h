#pragma once

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class StorePanel;
struct StoreItem;

// The shop's daily deals: the limited pack of the moment, shared with the limited-pack panel.
class DailyStore {
public:
    engine::Node* Content = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* BtnText = nullptr;
    StorePanel* Script = nullptr;

    void Bind(StorePanel& owner, engine::Node& root);
    // At the first creation and every opening: moves on first when the offer is over or unset.
    void AwakeInit();
    void UpdateCall(int time);
    void TextInit();
    void ContentInit();
    void Refresh();
    void OnClickedBuyBtn();
    void GetReward();

private:
    static const StoreItem* Current();
};

}  // namespace game
