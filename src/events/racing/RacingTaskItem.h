#pragma once

#include <map>

#include "engine/Component.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// The race's card on the board's strip: the asked item with its coins, both cars' progress and
// the countdown. It lights while a Normal piece of the item lies on the board, and it is where
// the item is handed in.
class RacingTaskItem : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "prefab/RacingTaskItem";
    static constexpr int kBtnRow = 308;
    static constexpr float kIconBox = 75;
    static constexpr float kOpenDelay = 0.5f;

    engine::Image* ItemIcon = nullptr;
    engine::Node* ItemComplete = nullptr;
    engine::Node* Btn = nullptr;
    engine::Node* Guang = nullptr;
    engine::Image* CoinIcon = nullptr;
    engine::Text* CoinText = nullptr;
    engine::Text* Progress1 = nullptr;
    engine::Text* Progress2 = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* TimeText = nullptr;

    static const PartTable<RacingTaskItem>& Parts();
    static RacingTaskItem* Find();

    void Awake() override;
    // With the board's Normal pieces by item id.
    void Init(const std::map<int, int>& counts);
    void Init();
    void UpdateProgress(const std::map<int, int>& counts);
    void TipsInit();
    void UpdateTime();
    void OnClickedBtn();
    void OnClickedCollectBtn();
    void OnClickedInfoBtn();
};

}  // namespace game
