#pragma once

#include <any>
#include <array>

#include "events/races/RaceRules.h"
#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class SandItem;

// The Sand race: five climbers side by side moving up by their scores, the target, the
// countdown, the rewards of the first three places and a five-step first-time tutorial. It
// draws the race its caller has just refreshed; the player's lane finishes it at the top.
class SandPanel : public TickingPanel {
public:
    static constexpr const char* kName = "SandPanel";
    static constexpr int kTitleRow = 769;
    static constexpr int kDescRow = 341;
    static constexpr int kBtnRow = 232;
    static constexpr int kStartRow = 771;
    static constexpr int kPlaces = 3;

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* CountText = nullptr;
    engine::Text* StartText = nullptr;
    engine::Node* Reward = nullptr;
    engine::Node* Begin = nullptr;
    engine::Node* Btn = nullptr;
    std::array<SandItem*, RaceRules::kLanes> UserList{};

    static const PartTable<SandPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void UpdateCall() override;

    void CountInit();
    void RefreshData();
    void GuideInit();
    void TwoGuideInit();
    void ThreeGuideInit();
    void FourGuideInit();
    void FiveGuideInit();
    void OnClickedStartBtn();
    void OnClickedRewardBtn(int index);

private:
    void RewardInit(int index);
    void ShowGuide(int step);
};

}  // namespace game
