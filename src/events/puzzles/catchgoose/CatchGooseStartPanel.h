#pragma once

#include <any>
#include <vector>

#include "core/CommodityItem.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {

class PoolMgr;

// The CatchGoose entry: the event's time left, the lives, a track of ten boxes paid one per won
// round and ten points for the best round of the day. Start spends a life on a round.
class CatchGooseStartPanel : public BasePanel {
public:
    static constexpr int kTitleRow = 911;
    static constexpr int kDescRow = 912;
    static constexpr int kBtnRow = 232;
    static constexpr int kRewardTitleRow = 18;
    static constexpr int kBoxes = 10;
    static constexpr float kBoxScale = 0.4f;
    static constexpr float kLifeIconScale = 0.62f;
    static constexpr float kPopSeconds = 3;

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Node* RewardContent = nullptr;
    engine::Node* RewardItem = nullptr;
    engine::Node* PointContent = nullptr;
    engine::Node* PointItem = nullptr;
    std::vector<std::string> RewardBox{"icon/catchgoose_box", "icon/catchgoose_box_open"};
    engine::Text* LifeText = nullptr;
    engine::Text* LifeTimeText = nullptr;
    engine::Node* LifeTimeBg = nullptr;
    engine::Node* LifeIcon = nullptr;
    engine::Node* LifeAdd = nullptr;
    engine::Node* LifeBtn = nullptr;
    engine::Node* Reward = nullptr;

    static const PartTable<CatchGooseStartPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;

    void OnClickedStartBtn();
    void OnClickedAddLifeBtn();
    void OnClickedBoxBtn(int index);
    void OnClickedRewardBtn();
    void LifeAnimation(engine::Vec3 position, int count);
    void CheckReward();
    void RewardAnimation(const std::vector<CommodityItem>& list, engine::Vec3 point);

private:
    void UpdateCall();
    void RewardInit();
    void PointInit();
    void Shake(engine::Node* box);
    void HideReward();

    PoolMgr* pool_ = nullptr;
};

}  // namespace game
