#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/TweenSequenceRef.h"
#include "events/pass_boards/engine/PassStripPanel.h"
#include "events/pass_boards/farm/FarmRules.h"

namespace engine {
class Image;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

struct FarmData;

// The Farm event's board: seven by seven under five clouds that lift as the farm chain climbs
// the strip, scythes that harvest the grown grass plots, a cattle pen that turns item 1787
// into four outputs, item 1788 that grows one more plot, and items taken to the main chest.
class FarmPanel : public PassStripPanel {
public:
    static constexpr int kClouds = 5;

    engine::Text* CountText = nullptr;
    engine::Image* Icon = nullptr;
    engine::Node* Key = nullptr;
    engine::Node* TripleParent = nullptr;
    engine::Node* Scythe = nullptr;
    engine::Node* ScytheParent = nullptr;
    engine::Node* CattleTip = nullptr;
    engine::Node* CattleBtn = nullptr;
    engine::Node* Scissors = nullptr;
    engine::SkeletonAnimation* Cattle = nullptr;
    std::array<engine::Node*, kClouds> CloudParent{};
    std::array<engine::SkeletonAnimation*, FarmRules::kPlots> Grass{};
    int GuideIndex = -1;
    bool IsOutput = false;
    std::function<void()> CattleAnimationCall;

    FarmPanel();

    static const PartTable<FarmPanel>& Parts();
    static PassBoardRow Settings();
    // The scene path of plot i's anchor.
    static std::string PlotAnchor(int plot) { return "bg/img" + std::to_string(plot + FarmRules::kFirstPlotAnchor); }

    PassRecord Record() override;
    const std::vector<TreasuremapItemConfigs>& PassRows() const override;
    void FillRecord(PieceData& record) const override;
    void Init(const std::any& data) override;
    bool PieceLocked(const PassPiece& piece) const override;
    bool ProducerReady(const PassPiece& piece) const override;
    bool PieceTapped(PassPiece& piece) override;
    void OpenBoxedNeighbour(PassPiece& piece) override;
    void PieceRefreshed(PassPiece& piece) override;
    void PieceLanded(PassPiece& piece) override;
    void ChainProgress(engine::Vec3 position, const std::string& icon, int level, int chain) override {
        UpdateFarmHigh(position, icon, level, chain);
    }
    void CheckComplete() override;

    // Harvest, the scythes bought in the shell panels, the pen and the plots.
    void OnClickedGrassBtn();
    void HarvestingFruits();
    void FarmPickAnimation(engine::Vec3 start, int count, const std::string& sprite);
    void OnClickedCattleBtn();
    void CattlePieceAnimation(PassPiece& piece);
    void Click1788(PassPiece& piece);

    // The strip, the clouds and the key.
    void UpdateFarmHigh(engine::Vec3 position, const std::string& icon, int level, int chain);
    void CheckUnlock();
    void CloudInit();
    void KeyInit();
    void GrassInit();
    void CompleteLock(PassPiece& piece);

    // Tutorial steps 226 to 233; 228 and 232 come back from the overlay's button.
    void GuideTwoInit();
    void GuideThreeInit();
    void GuideFourInit();
    void GuideFiveInit();
    void GuideSixInit();

    // What the pen plays now, for the runner and the tests.
    std::string CattleClip() const;

protected:
    int& StripLevel() override;
    bool& PopComplete() override { return noPop_; }
    void ShowComplete() override;
    void StripSparkle(engine::Vec3 position) override;
    void GuideInit() override;
    void OnBuilt() override;
    void OnOpenProgress() override {}
    void OnOpenComplete() override { SetProgressContent(); }
    void AfterChestTaken() override {}
    void ChestTapped() override;
    void OpenPass() override;
    void OpenPick() override;
    void OpenWelfare() override;
    void ClearExtras() override;

private:
    static FarmData& Farm();
    void ApplyClouds();
    void RefreshCount();
    void ScytheInit();
    void CattleInit();
    void CattleOneShot(const char* clip, std::function<void()> call);
    void CattleLoop(const char* clip);
    void CattleTipAnimation(bool run);
    void ReduceCattleCount();
    void LiftCloud(int cloud);
    void PenToast(int row);
    void CheckTakeEffect(PassPiece& piece);
    void ItemGuides(PassPiece& piece);
    void ShowPieceGuide(int step, PassPiece& piece, bool finger);
    engine::Vec3 CellInPanel(int cell) const;
    engine::Vec3 InPrefabSpace(const engine::Node* at) const;
    void Place(int itemId, engine::Vec3 from, bool isCattle);
    // Takes the piece off the board: where its icon starts and the picture it shows.
    std::pair<engine::Vec3, std::string> LeaveForFlight(PassPiece& piece);

    int stripLevel_ = -1;
    bool noPop_ = false;
    bool advancing_ = false;
    int cattleListener_ = -1;
    engine::TweenSequenceRef tipLoop_;
    engine::TweenSequenceRef harvest_;
};

}  // namespace game
