#pragma once

#include <any>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"
#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class PoolMgr;
class TreasureWall;
struct TreasureData;
struct TreasureItemsConfigs;

// The ice board of the Treasure event: a square grid of ice over the level's gems, the wall
// picture above it, the hammers, the progress bar and five reward slots. A blow spends a
// hammer and is in the record before the hammer strikes; a gem whose cells are all broken flies
// to its wall slot; the last one runs the level change (the record moves on at its start).
// Closing after the event's end pays every finished, unclaimed level once.
class TreasurePanel : public TickingPanel {
public:
    static constexpr int kRewardSlots = 5;
    static constexpr int kGuideFirst = 49;
    static constexpr int kGuideSecond = 50;
    static constexpr int kRewardTitleRow = 18;

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* CountText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* PackText = nullptr;
    engine::Image* IceBg = nullptr;
    engine::Node* Tip = nullptr;
    engine::Node* GemParent = nullptr;
    engine::Node* IceParent = nullptr;
    engine::Node* EffectParent = nullptr;
    engine::Node* HammeraParent = nullptr;
    engine::Node* PhotoParent = nullptr;
    engine::Node* Mask = nullptr;
    engine::Node* Top = nullptr;
    engine::Node* WallParent = nullptr;
    engine::Node* WallTemporary = nullptr;
    engine::Node* Checkerboard = nullptr;
    engine::Node* CheckerboardTip = nullptr;
    engine::Node* SixWall = nullptr;
    engine::Node* HammerIcon = nullptr;
    engine::Node* EmptyTip = nullptr;
    engine::Node* PrefabParent = nullptr;
    engine::Handle<TreasureWall> Wall;
    std::vector<int> DisappearList;
    const TreasureItemsConfigs* Data = nullptr;
    std::vector<engine::Node*> GetBtns = std::vector<engine::Node*>(kRewardSlots, nullptr);

    static const PartTable<TreasurePanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void ShowAni(std::function<void()> call = nullptr) override;
    void HideAni(std::function<void()> call = nullptr) override;
    void OnClickedCloseBtn() override;
    void UpdateCall() override;
    void OnClickedPackBtn();
    // A tap on the ice over `index`, child `count` of the ice.
    void OnClickedChiselBtn(int index, int count);
    // The claim of level `index`'s reward.
    void OnClickedGetBtn(int index);
    engine::Vec3 GetPosition(int index) const;

    // Hammers the pack already credited fly from `from` (the pack slot, world) to the counter,
    // which shows them when the last one lands.
    void TreasurePickAnimation(engine::Vec3 from, int count);

    // The level change and its steps.
    void CompleteLevel();
    void GemAnimationFinish(int index);
    void RewardInit();

    // The ice child over a cell, or null.
    engine::Node* Ice(int cell) const;
    // The level change runs (from the last gem found to the next grid).
    bool Completing() const { return completing_; }

private:
    static TreasureData& Record();
    PoolMgr* Pool();
    engine::Node* Take(const char* pool, engine::Node* parent);
    void Put(const char* pool, engine::Node* made);

    void LoadWall();
    void CountTextInit();
    void ProgressInit();
    void RewardItemInit(engine::Node* slot, int index);
    void DataInit();
    void PositionInit();
    void RandomPut();
    void DisappearListInit();
    void LoadGem();
    void LoadIce();
    void IceInit(int k);
    void CheckIceShadow();
    void ShowEdges(engine::Node* tile, int cell);
    void HammeraAnimation(engine::Vec3 p, int k);
    void IceEffectInit(engine::Vec3 p, int k, bool status);
    void CheckAllGem();
    void GemAnimation(int index);
    void PlayTopAnimation();
    void CreateNewWall();
    void AnimationComplete(engine::NodeHandle picture);
    void BottomHideAnimation(int status);
    void BottomShowAnimation();
    void ActivityOver();
    void GameOver();
    void ClosePanel();
    void PayUnclaimed();
    void GuideInit();
    void IconAnimation();
    void ScaleAnimation(engine::Node* target, engine::Vec3 rest);
    int Grid() const;

    bool completing_ = false;
};

}  // namespace game
