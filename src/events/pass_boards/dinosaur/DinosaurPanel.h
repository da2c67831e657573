#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/TweenSequenceRef.h"
#include "events/pass_boards/engine/PassStripPanel.h"

namespace engine {
class Image;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

struct DinosaurConfigs;
struct DinosaurData;

// The Dinosaur event's board: the chain 245 to 257 merged up a thirteen-entry strip, a door
// that opens when the chain reaches the round's key level, and a vortex that moves every other
// piece into the chest and brings the next, larger board; four rounds in all.
class DinosaurPanel : public PassStripPanel {
public:
    static constexpr const char* kDoorSprite = "icon/dinosaur_door";

    int Ix = 5;
    int Iy = 5;
    engine::Image* Bg = nullptr;
    std::vector<std::string> BgSpriteList{"icon/dinosaur_bg0", "icon/dinosaur_bg1", "icon/dinosaur_bg2", "icon/dinosaur_bg3"};
    engine::Text* RoundText = nullptr;
    engine::Node* Key = nullptr;
    engine::Node* Finger = nullptr;

    DinosaurPanel();

    static const PartTable<DinosaurPanel>& Parts();
    static PassBoardRow Settings(int round);
    const DinosaurConfigs& Configs() const;
    bool UpdatePieceData() const { return updatePieceData_; }

    void AwakeInit() override;
    PassRecord Record() override;
    const std::vector<TreasuremapItemConfigs>& PassRows() const override;
    void FillRecord(PieceData& record) const override;
    bool ProducerReady(const PassPiece& piece) const override;
    bool PieceTapped(PassPiece& piece) override;
    bool PieceDraggable(const PassPiece& piece) const override;
    void OpenBoxedNeighbour(PassPiece& piece) override;
    void PieceRefreshed(PassPiece& piece) override;
    void PieceMerged(PassPiece& piece) override { MergeGuide(piece); }
    void ChainProgress(engine::Vec3 position, const std::string& icon, int level, int chain) override;
    void TouchStart() override;
    void TouchEnd(const PassPiece&) override { SetFingerStatus(true); }

    // The board of the round, its label and its strip locks and key.
    void IxIyInit();
    void TilesInit();
    void RoundTextInit();
    void LocksInit();
    void KeyAnimation(int value);
    void SetKeyStatus();
    void SetFingerStatus(bool value);

    // The door, the vortex and the next round.
    void CheckUpgrade();
    void Upgrade();
    void UpgradeOneAnimation();
    void UpgradeTwoAnimation();
    void StartUpgrade();
    void EventUpgrade();
    void Refresh();
    void DinosaurPieceAnimation();
    void LockAnimation(engine::Node* node, int value, std::function<void()> call);
    PassPiece* FirstDoor() const;

    void DinosaurPickAnimation(engine::Vec3 start, int count, const std::string& sprite);
    // Guide step 243, after a merge into the chain's second item.
    void MergeGuide(const PassPiece& piece);

protected:
    int& StripLevel() override;
    bool& PopComplete() override;
    void ShowComplete() override;
    void GuideInit() override;
    void OnOpenProgress() override;
    void OnOpenStrip() override;
    void OnOpenComplete() override;
    void AfterChestTaken() override {}
    void ChestPieceTaken(PassPiece& piece) override;
    void ChestTapped() override;
    void OpenPass() override;
    void OpenPick() override;
    void OpenWelfare() override;
    void ClearExtras() override;

private:
    static bool IsOpen(const PassPiece& piece);
    static bool IsDoor(const PassPiece& piece);
    static DinosaurData& Dino();
    void OnBuilt() override;
    std::vector<int> Swallowed() const;
    void VortexAnimation(PassPiece& piece);
    engine::Vec3 InPanel(const engine::Node* at) const;

    bool updatePieceData_ = true;
    engine::TweenSequenceRef upgradeDelay_;
};

}  // namespace game
