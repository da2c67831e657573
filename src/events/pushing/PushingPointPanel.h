#pragma once

#include <any>
#include <array>
#include <string>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The duel's twenty levels: passed, current (with its play button, behind its player-level
// gate) and locked. After a won game it shows the win's energy, paid when the game ended.
class PushingPointPanel : public BasePanel {
public:
    static constexpr const char* kPanel = "PushingPointPanel";
    static constexpr int kRows = 20;
    static constexpr float kView = 900;

    engine::Text* DescText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    std::array<std::string, 3> List;  // row pictures: passed, current, locked
    bool IsSuccess = false;

    static const PartTable<PushingPointPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedItemBtn();

private:
    void ContentInit();
    void ItemInit(int index);
    void RewardInit();
    void SetContent();
};

}  // namespace game
