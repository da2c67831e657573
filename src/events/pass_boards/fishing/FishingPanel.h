#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "events/pass_boards/engine/PassBoardPanel.h"

namespace engine {
class Image;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

struct FishingConfigs;
struct FishingData;

// The Fishing event's board: six by five, boxes that put out items when tapped, and hooks
// that, once at the top of their chain, are cast for an item each and on their last charge
// catch a fish. Caught fish fill the list under the board; their stars pay the milestones.
class FishingPanel : public PassBoardPanel {
public:
    static constexpr float kCastDelay = 0.26f;
    static constexpr float kLastItemDelay = 0.4f;
    static constexpr float kCatchShow = 0.8f;

    engine::Node* Photo = nullptr;
    engine::Text* LevelText = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Image* ProgressIcon = nullptr;
    engine::Image* StarIcon = nullptr;
    engine::Image* BoxIcon = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* Reward = nullptr;
    engine::Node* ItemInfo = nullptr;
    engine::Image* Fish = nullptr;
    engine::Node* Wave = nullptr;
    engine::Node* TargetPosition = nullptr;
    engine::Node* WaterSplashEffectParent = nullptr;
    engine::Node* WaterSplashEffect = nullptr;
    engine::SkeletonAnimation* Float = nullptr;
    // Whether the last catch paid currency instead of being recorded; the catch panel shows
    // the currency only then.
    bool LastCatchPaid = false;

    FishingPanel();

    static const PartTable<FishingPanel>& Parts();
    static PassBoardRow Settings();
    static const FishingConfigs& Configs();

    PassRecord Record() override;
    const std::vector<TreasuremapItemConfigs>& PassRows() const override;
    void FillRecord(PieceData& record) const override;
    bool PieceTapped(PassPiece& piece) override;
    bool ProducerReady(const PassPiece& piece) const override;
    void TwoGuideInit() override;
    // A boxed piece shows its own cover, numbered by its record.
    void PieceLanded(PassPiece& piece) override;

    // Box taps and casts.
    void ClickBox(PassPiece& piece);
    void BoxOutput(PassPiece& piece);
    void HookToolOutput(PassPiece& piece);
    void HookStartAnimation(int index, int itemId);
    void DestoryOutput(int index, int itemId);
    int GetFish() const;
    void FishingStartAnimation();
    void ShowWaterSplashEffect();
    void HideWaterSplashEffect();

    // The fish list, the fly-in and the stars.
    void ContentInit();
    void ItemInit(int index);
    void MoveContent(int index);
    void CloseMovePanelStartAnimation(int index);
    void ItemProgressAnimation(int index);
    void CheckStarAnimation(engine::Vec3 position);
    void ProgressInit(bool isCheck);
    void CheckRewardAnimation(int index);

    // The bubbles.
    void OnClickedBoxBtn() { RewardBoxInit(); }
    void OnClickedRewardBoxBtn() { HideRewardBox(); }
    void OnClickedHelpBtn();
    void OnClickedListBtn();
    void OnClickedItemBtn(int index);
    void OnClickedItemInfoBtn() { HideItemInfo(); }
    void RewardBoxInit();
    void HideRewardBox();
    void ItemInfoInit(int index);
    void HideItemInfo();

    using PassBoardPanel::ThreeGuideInit;
    void ThreeGuideInit();
    void FourGuideInit();

protected:
    void GuideInit() override;
    void OnBuilt() override;
    void OnOpenProgress() override;
    void OpenPass() override;
    void OpenPick() override;
    void ClearExtras() override;

private:
    static FishingData& Fishing();
    void BringUp(int index, int itemId);
    void ShowTopBar(bool shown) const;
    engine::Node* Entry(int index) const;
    engine::Vec3 InPanel(const engine::Node* n) const;
    void Hide(engine::Node* bubble, bool immediately);
    engine::Node* TakeIcon(engine::Vec3 at, const std::string& sprite, float scale);
    void PlayFloat(const char* clip, bool loop) const;
    void EntryGuide(int step);
};

}  // namespace game
