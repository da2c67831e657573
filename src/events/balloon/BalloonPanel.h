#pragma once

#include <any>

#include "core/CommodityItem.h"
#include "engine/Math.h"
#include "events/balloon/BalloonConfigs.h"
#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class BalloonItem;
class PoolMgr;
struct GuideItemConfigs;

// The darts game's wall: a tap on a balloon throws a dart (the store opens without one); the
// dart resolves when it lands, in the level it was thrown in. A prize ends the level and the
// level reward panel hands over to the next wall, or to the final reward and the end notice.
class BalloonPanel : public TickingPanel {
public:
    static constexpr float kDartsScale = 0.7f;
    static constexpr float kHitLift = 88;

    engine::Text* TitleText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* TalkText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* StoreText = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Node* ProgressTop = nullptr;
    engine::Text* CountText = nullptr;
    engine::Image* DartsIcon = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* BalloonPrefab = nullptr;
    engine::Node* EffectParent = nullptr;
    engine::Node* PrefabParent = nullptr;
    engine::Node* DartesItem = nullptr;
    engine::Node* DartesParent = nullptr;
    engine::Node* Talk = nullptr;
    engine::Node* StoreBtn = nullptr;
    BalloonItemConfigs Data;

    static const PartTable<BalloonPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedCloseBtn() override;

    // A tap on a balloon.
    void Throw(BalloonItem& balloon);
    // Resolves a dart of level `level` landing on balloon `index` at `p` (wall space).
    void CheckReward(int index, int level, engine::Vec3 p);
    void Refresh();
    // `count` darts (at most 8 shown) fly from `start` (world space) to the counter.
    void ItemAnimation(engine::Vec3 start, int count);
    void OnClickedStoreBtn();
    void OnClickedInfoBtn();
    void TwoGuideInit();
    // Darts in flight, for the tests and the frame's bench.
    int DartsInFlight() const { return flying_; }

private:
    PoolMgr* Pool() const;
    void DataInit();
    void BalloonInit();
    void BalloonContentInit();
    void ReturnBalloons();
    void ProgressInit();
    void CountInit();
    void ContentInit();
    void EventAnimation(engine::Vec3 p, int index, int level);
    void CreateEffect(engine::Vec3 p);
    void RewardAnimation(engine::Vec3 p, const CommodityItem& info);
    void IconAnimation();
    void ShowTalk();
    void CloseTalk();
    void GuideInit();
    void ThreeGuideInit();
    void PlaceTalk(GuideItemConfigs& row) const;
    void ClosePanel();

    int flying_ = 0;
};

}  // namespace game
