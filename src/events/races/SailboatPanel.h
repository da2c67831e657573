#pragma once

#include <any>
#include <array>

#include "events/races/RaceRules.h"
#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

class SailboatItem;

// The Sailboat race: five lanes of boats moving toward the line by their scores, the target,
// the countdown, the rewards of the first three places and the first-time tutorial. The
// player's lane finishes the race once its boat is at the line.
class SailboatPanel : public TickingPanel {
public:
    static constexpr const char* kName = "SailboatPanel";
    static constexpr int kTitleRow = 334;
    static constexpr int kBtnRow = 232;
    static constexpr int kDescRow = 333;
    static constexpr int kPlaces = 3;

    engine::Text* TitleText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* TargetText = nullptr;
    engine::Text* StartDescText = nullptr;
    engine::Node* Begin = nullptr;
    engine::Node* RewardTransfrom = nullptr;
    engine::Node* RewardPhoto = nullptr;
    engine::Node* RewardArrow = nullptr;
    engine::Node* StartBtn = nullptr;
    engine::Node* ProgressIcon = nullptr;
    engine::Node* RoleNode = nullptr;
    engine::SkeletonAnimation* Role = nullptr;
    std::array<engine::Node*, kPlaces> RankList{};
    std::array<SailboatItem*, RaceRules::kLanes> UserList{};
    bool IsStart = false;
    int GuideIndex = 0;
    bool IsRefreshReward = true;

    static const PartTable<SailboatPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void ShowAni(std::function<void()> call = nullptr) override;
    void OnClickedCloseBtn() override;
    void UpdateCall() override;

    void DataInit(const RaceRules::Lanes& lanes);
    void GuideInit();
    void ShowSecondGuideInit();
    void SetStartStatus(bool status) { IsStart = status; }
    void SetIsRefreshReward(bool value) { IsRefreshReward = value; }

    void OnClickedStartBtn();
    void OnClickedRewardBtn(int index);
    void OnClickedCloseRewardBtn();

private:
    void TextInit();
    void Reward(int place, const std::vector<CommodityItem>& list, bool disappear);
    void ShowGuide(int step, bool raiseStart, bool sized);
    void Close();
};

}  // namespace game
