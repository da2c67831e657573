#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/TweenSequenceRef.h"
#include "events/pass_boards/engine/PassBoardPanel.h"

namespace engine {
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

struct MazeConfigs;
struct MazeData;

// The Maze event's board: five by five, the nine centre cells hold the level's targets and the
// sixteen ring cells are the play area. A ring piece equal to an unclaimed target flies into it
// and both leave; the last target pays the level, a box shakes until it is opened, and the
// next level's targets appear. A gardener waters a plant that grows with the level.
class MazePanel : public PassBoardPanel {
public:
    static constexpr float kProgressWidth = 310;
    static constexpr float kProgressHeight = 30;
    static constexpr int kMaxPickIcons = 7;

    engine::Text* ProgressText = nullptr;
    engine::Text* BoxDescText = nullptr;
    engine::Node* ProgressTop = nullptr;
    engine::Node* DescIcon = nullptr;
    engine::Node* Reward = nullptr;
    engine::Node* BoxPanel = nullptr;
    engine::Node* BoxBlack = nullptr;
    engine::Node* BoxIcon = nullptr;
    engine::Node* Guang = nullptr;
    engine::Node* RewardBox = nullptr;
    engine::SkeletonAnimation* Role = nullptr;
    engine::SkeletonAnimation* Botany = nullptr;
    bool IsPlay = false;
    // Target cell -> item of every target no ring piece has claimed yet, in adding order.
    std::vector<std::pair<int, int>> TargetPiece;

    MazePanel();

    static const PartTable<MazePanel>& Parts();
    static PassBoardRow Settings();
    const MazeConfigs& Configs() const;
    int Levels() const;

    PassRecord Record() override;
    const std::vector<TreasuremapItemConfigs>& PassRows() const override;
    void Init(const std::any& data) override;
    bool PieceLocked(const PassPiece& piece) const override;
    void PieceLanded(PassPiece& piece) override;
    void PieceMerged(PassPiece& piece) override { CheckMerge(piece); }
    void TwoGuideInit() override;
    // The pick shop's flight: at most seven icons grow at `position` (the panel manager's space)
    // and fly straight to the chest, which already counts them.
    using PassBoardPanel::ItemAnimation;
    void ItemAnimation(engine::Vec3 position, const std::string& icon, int num, float interval);

    // Targets and their collection.
    void CheckData();
    void UpdateTargetPiece();
    int CheckAutoPiece(int itemId);
    void CheckMerge(PassPiece& piece);
    void AutoAnimation(PassPiece& piece, int index);
    void AutoAnimationFinish(PassPiece& piece, int index);
    void DeletePiece(int index);
    void MazeCollect(engine::Vec3 position);
    void CollectAnimation(engine::Vec3 position);
    int GetCompleteCount() const;
    void UpdateProgress();
    void UpdateProgressAnimation();
    void CheckPiece();

    // The level-complete box and the next level.
    void ShowBoxPanel();
    void ShakeAnimation(int count);
    void OnClickedCloseBoxPanel();
    void Refresh();

    // The reward bubble, the gardener, the plant and the effects.
    void OnClickedRewardBtn() { RewardInit(); }
    void OnClickedBoxBtn() { HideReward(); }
    void RewardInit();
    void HideReward();
    void PlayRoleStand();
    void PlayRoleWatering();
    void UpdateBotanyAnimation(int index);
    std::string BotanyClip(int index) const;
    void CreateEffect(engine::Vec3 position);
    void CreateMazeEffect();
    using PassBoardPanel::ThreeGuideInit;
    void ThreeGuideInit();
    void FourGuideInit();

protected:
    void GuideInit() override;
    void OnBuilt() override;
    void AfterChestTaken() override;
    void OpenPass() override;
    void OpenPick() override;

private:
    static MazeData& Maze();
    void PlaceTargets();
    void Seed();

    int roleListener_ = -1;
    engine::TweenSequenceRef rewardHide_;
};

}  // namespace game
