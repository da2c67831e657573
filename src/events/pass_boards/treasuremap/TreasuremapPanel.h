#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "events/pass_boards/engine/PassBoardPanel.h"
#include "events/pass_boards/engine/PassPiece.h"

namespace engine {
class Image;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

class CanvasMgr;
struct TreasuremapConfigs;

// The Treasuremap event's board: five by five, map pieces merged up their chain; the top
// piece is handed in for the next stage reward. A character hands out pieces once a day,
// time bubbles from merges bring that sooner, and each role reward opens an hour's pack offer.
class TreasuremapPanel : public PassBoardPanel {
public:
    static constexpr float kClaimDelay = 0.5f;
    static constexpr float kRoleFirst = 1.3f;
    static constexpr float kRoleSecond = 2;
    static constexpr int kRoleCell = 1;
    static constexpr engine::Vec3 kRoleStart{122, 223, 0};

    engine::Text* RewardDownTimeText = nullptr;
    engine::Text* RoleTipText = nullptr;
    engine::Text* RewardBtnText = nullptr;
    engine::Text* StartBtnText = nullptr;
    engine::Text* PackTimeText = nullptr;
    engine::Text* RewardTipText = nullptr;
    engine::Node* DescIcon = nullptr;
    engine::Image* RewardIcon = nullptr;
    engine::Node* RewardBtn = nullptr;
    engine::Node* StartBtn = nullptr;
    engine::Node* ProgressLock = nullptr;
    engine::Node* ProgressUnlock = nullptr;
    engine::Node* ProgressTop = nullptr;
    engine::Node* RoleTip = nullptr;
    engine::Node* PackBtn = nullptr;
    engine::SkeletonAnimation* Role = nullptr;
    std::string RoleAction;
    int DownTimeCount = 0;

    TreasuremapPanel();

    static const PartTable<TreasuremapPanel>& Parts();
    static PassBoardRow Settings();
    static const TreasuremapConfigs& Configs();
    // The panel manager's last pending check: the event's first start.
    static void CheckTreasuremap(CanvasMgr& mgr);

    PassRecord Record() override;
    const std::vector<TreasuremapItemConfigs>& PassRows() const override;
    bool OnlyMerges() const override;
    void ChainProgress(engine::Vec3 position, const std::string& icon, int level, int type) override {
        PieceAnimationInit(position, icon, level, type);
    }
    void PieceMerging(PassPiece& piece) override { ThreeGuideInit(piece.Data.ItemId); }
    void PieceMerged(PassPiece& piece) override;

    // The map strip, the buttons and the stage reward.
    const PassPiece* HighestMapPiece() const;
    void CheckHigh();
    void CheckStart();
    void RewardInit();
    void OnClickedRewardBtn();
    void OnClickedStartBtn();
    void OnClickedPackBtn();
    void OnClickedTimeBtn();
    void PieceAnimationInit(engine::Vec3 position, const std::string& icon, int level, int type);

    // The role reward, time bubbles and the pack window.
    void RewardDownTimeInit();
    void UpdateReward();
    void CoolingTimeReward(int unused = 0);
    // `delay`: when the chest flights start.
    void RoleDraw(float delay);
    void ReduceRewardTime(engine::Vec3 position);
    void TimeItemArrived();
    void PackInit();

    void TwoGuideInit() override;
    using PassBoardPanel::ThreeGuideInit;
    void ThreeGuideInit(int itemId);

protected:
    void GuideInit() override;
    void OnBuilt() override;
    void OnOpenComplete() override;
    void AfterChestTaken() override { CheckHigh(); }
    void ChestTapped() override;
    void EverySecond() override;
    void OpenPass() override;
    void ClearExtras() override;

private:
    engine::Node* Fly(engine::Vec3 from, const std::string& sprite, float scale);
    engine::Vec3 InLayer(const engine::Node* n) const;
    void CheckStartDelay();
    void PlayRole(const char* clip, bool loop) const;

    bool open_ = false;
};

}  // namespace game
