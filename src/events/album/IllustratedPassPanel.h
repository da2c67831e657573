#pragma once

#include <any>
#include <vector>

#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class FeierPassItem;

// The season's pass: a column of reward rows that the season's draws climb, a free and a VIP
// reward each. On opening the track grows from what the player last saw, row by row.
class IllustratedPassPanel : public TickingPanel {
public:
    static constexpr int kTitleRow = 689;
    static constexpr int kDesc1Row = 10909;  // what the track's two sides hold
    static constexpr int kDesc2Row = 329;
    static constexpr float kRowLength = 200;
    static constexpr float kPause = 0.4f;
    static constexpr float kViewHalf = 371;

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* LevelText = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Node* Top = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* VipBtn = nullptr;
    engine::Node* Items = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* MiddleBottom = nullptr;
    engine::Node* MiddleTop = nullptr;
    int Level = -1;
    int NextLevel = -1;
    int PassCount = 0;
    std::vector<float> Distance;
    std::vector<FeierPassItem*> List;

    static const PartTable<IllustratedPassPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedBuyBtn();
    void OnClickedCloseBtn() override;

    void VipInit();
    // True while the track is still growing (input is blocked meanwhile).
    bool Growing() const { return growing_; }

private:
    void VipBtnInit();
    void LevelInit();
    void OldInit();
    void ItemsInit();
    void StartAnimation();
    void FinishAnimation();
    float ContentY(float length) const;
    bool growing_ = false;
};

}  // namespace game
