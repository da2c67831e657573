#pragma once

#include <any>
#include <vector>

#include "core/CommodityItem.h"
#include "engine/Math.h"
#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class PoolMgr;
struct DigRow;
struct GardenData;

// The dig board of Garden (GardenPanel) and Search (SearchPanel): the level's floor of tiles
// over the pictures, the strip of what lies under it, the tools and the level track. A dig
// spends a tool; a block fully dug flies into the strip; the last one pays the level, saves the
// next layout and plays the level change. The top mask holds input from an uncover to its end.
class DigPanel : public TickingPanel {
public:
    static constexpr int kRewardTitleRow = 18;

    explicit DigPanel(const DigRow& row) : row_(&row) {}

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* CountText = nullptr;
    engine::Text* PickText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* ProgressContent = nullptr;
    engine::Node* ItemsContent = nullptr;
    engine::Node* ProgressItem = nullptr;
    engine::Node* AnimalContent = nullptr;
    engine::Node* AnimalItem = nullptr;
    engine::Node* ProgressBottom = nullptr;
    engine::Node* ProgressTop = nullptr;
    engine::Node* Bg = nullptr;
    engine::Node* Bottom = nullptr;
    engine::Node* Icon = nullptr;
    engine::Node* Reward = nullptr;
    engine::Node* Floor = nullptr;
    engine::Node* PrefabParent = nullptr;
    engine::Node* EffectParent = nullptr;
    engine::Node* HammeraParent = nullptr;
    engine::Node* TapParent = nullptr;
    engine::Node* DigEffectParent = nullptr;
    engine::Node* Box = nullptr;
    engine::Node* BottomLay = nullptr;
    engine::Node* BottomItem = nullptr;

    static const PartTable<DigPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedCloseBtn() override;
    void OnClickedPickBtn();
    void OnClickedHelpBtn();
    void OnClickedRewardBtn();

    // The dig of tile `index`, tapped with a tool in hand.
    void EventGardenItem(int index);
    // Tools bought in the pack panel fly from `from` (world) to the counter; Garden's are
    // added here, Search's were added by the pack.
    void ItemAnimation(engine::Vec3 from, int count);
    void RewardInit(int index);

    // Tutorial steps after the overlay's button.
    void TwoGuideInit();
    void ThreeGuideInit();
    void SixGuideInit();

    int GetCount() const;
    const DigRow& row() const { return *row_; }

private:
    GardenData& Data() const;
    PoolMgr* Pool() const;
    engine::Node* Take(const char* pool, engine::Node* parent) const;
    void Put(const char* pool, engine::Node* node) const;

    void ContentInit();
    void FloorInit();
    void BottomLayInit();
    void BottomInit();
    void AnimalInit();
    void UpdateAnimalData();
    void ClearContent();
    void ClearFloor();
    void ClosePanel();
    void EndEvent();

    void ProgressContentInit();
    void ProgressInit();
    void UpdateProgress();
    void SetProgressContentPosition();
    void HideReward();

    void CheckAnimal();
    void AnimalAnimation(int index);
    void LevelComplete();
    void AnimalArrived(int index, engine::Node* picture);
    void BoxAnimation();
    void MoveProgress();
    void ShakeAnimation(int count, engine::Node* target);
    void LevelUpAnimationFinish();
    void LevelUpAnimationFinishCall();

    void DigTile(int index);
    void CreateGardenDigEffect(engine::Vec3 world);
    // Puts `made` back into `pool` after `seconds`, unless it went back earlier (a close).
    void PutAfter(const char* pool, engine::Node* made, float seconds);
    void HammeraAnimation(int index);
    void RemoveTile(int index);
    void Sparkle(engine::Vec3 at);
    engine::Node* Tile(int index) const;
    engine::Node* StripEntry(int animal) const;

    void GuideInit();
    void FourGuideInit();
    void FiveGuideInit();
    void ShowGuide(int offset, const engine::Node* tile);

    const DigRow* row_;
    int markers_ = 0;
};

}  // namespace game
