#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "events/archaeology/ArchaeologyRules.h"
#include "events/pass_boards/engine/PassBoardPanel.h"

namespace engine {
class Text;
}

namespace game {

struct ArchaeologyConfigs;
struct ArchaeologyData;

// The dig-down board (Activity::Archaeology) on the pass-board engine: bricks dug with shovels tier by
// tier, remains boxes, gems into the progress track, a chest fed with keys, goods that wait on
// their piece while the board is full, and the step two rows deeper once the top six rows are
// clear, which lifts the top two rows into the chest.
class ArchaeologyPanel : public PassBoardPanel {
public:
    static constexpr const char* kPanel = "ArchaeologyPanel";
    static constexpr const char* kShovelPool = "ArchaeologyShovel";
    static constexpr int kBrickChain = 39;  // the chain of item 170, the brick marker
    static constexpr int kChestChain = ArchaeologyRules::kChestChain;
    static constexpr int kFirstGuide = 192;
    static constexpr int kBoardGuide = 193;
    static constexpr int kDigGuide = 194;
    static constexpr int kSecondDigGuide = 195;
    static constexpr int kToolGuide = 196;
    static constexpr int kTrackGuide = 197;
    static constexpr int kTrackDoneRow = 3049;
    static constexpr int kRewardRow = 18;
    static constexpr int kLastRewardRow = 3053;
    static constexpr float kBarHeight = 34;  // the milestone bar's height

    engine::Text* DepthText = nullptr;
    engine::Text* CountText = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Text* PointText = nullptr;
    engine::Node* Icon = nullptr;
    engine::Node* ProgressIcon = nullptr;
    engine::Node* ProgressTop = nullptr;
    engine::Node* Box = nullptr;
    engine::Node* PickIcon = nullptr;
    engine::Node* WelfareIcon = nullptr;
    engine::Node* HammeraParent = nullptr;
    int Level = -1;
    bool IsCheck = true;
    // The idle hint: after kIdleSeconds untouched seconds the diggable pieces glow once, and the
    // count starts again when the glow ends; a touch or a depth step stops it.
    static constexpr int kIdleSeconds = 5;
    bool IsUpdateTarget = true;
    int TargetCount = 0;

    ArchaeologyPanel();

    static const PartTable<ArchaeologyPanel>& Parts();
    static PassBoardRow Settings();

    // Tests give their own rows; the shipped ones otherwise.
    void SetConfigs(const ArchaeologyConfigs* configs) { configs_ = configs; }

    PassRecord Record() override;
    const std::vector<TreasuremapItemConfigs>& PassRows() const override;
    void FillRecord(PieceData& record) const override;
    bool PieceTapped(PassPiece& piece) override;
    bool ProducerReady(const PassPiece& piece) const override;
    void OpenBoxedNeighbour(PassPiece& piece) override;
    bool PieceDraggable(const PassPiece& piece) const override;
    void PieceRefreshed(PassPiece& piece) override;
    void TouchStart() override { Rervet(false); }
    void TouchEnd(const PassPiece& touched) override;
    void TwoGuideInit() override;

    // One dig on a brick or remains box: a shovel, or the offer panel when none is left.
    void MiningAnimation(PassPiece& piece);
    // The shovel's strike on `index`.
    void SoilEffect(engine::Vec3 p, int index);
    // Used-up bricks with nothing waiting leave, then the depth test.
    void Settle();
    void CheckComplete();
    // Shovels from an offer panel fly to the counter (already added to the record).
    void HammerAnimation(engine::Vec3 from, int count);
    void CountInit();
    void DepthInit();
    void ProgressInit();
    void ShowPiceeHammerAnimtion();
    void StopPiceeHammerAnimtion();
    void Rervet(bool status);
    void OnClickedInfoBtn();
    void OnClcikedProgressBtn();
    void OnClickedCloseBtn() override;

    // The shared icon flight: at most five icons arc out from `from` and curve to `to` (both in
    // the space of PrefabParent), reaching `midScale` and then `endScale`; `call` runs once, after
    // the last.
    using PassBoardPanel::ItemAnimation;
    void ItemAnimation(engine::Vec3 from, engine::Vec3 to, int count, float midScale, float endScale,
                       const std::string& sprite, std::function<void()> call);
    // A collected gem's points fly from `world` to the track, which then shows them. The gain was
    // paid and saved before: the track only shows each milestone it passed, in order.
    void ProgressAnimation(int count, engine::Vec3 world, const std::string& icon);
    void ProgressSizeAnimation();
    void ProgressAnimationFinish();
    bool DepthSliding() const { return sliding_; }
    bool PieceLocked(const PassPiece&) const override { return sliding_; }

protected:
    void GuideInit() override;
    void OnBuilt() override;
    void OnOpenProgress() override;
    void OpenPick() override;
    void OpenWelfare() override;
    void EverySecond() override;
    void ClearExtras() override;

private:
    ArchaeologyData& Data() const;
    const ArchaeologyConfigs& Configs() const;
    void Output(const PassPiece& source, int itemId);
    void OutputOrWait(PassPiece& source, const std::vector<int>& items);
    void MiningInit(PassPiece& piece);
    void CollectGem(PassPiece& piece);
    void UpdateData();
    void SlideFinish();
    void SixGuideInit();
    void IconAnimation();
    void ShowTrackDone();
    engine::Vec3 InPrefab(engine::Vec3 world) const;
    void ShowBrick(PassPiece& piece) const;
    void ShowCellGuide(int step, int cell);
    engine::Vec3 CellPoint(int cell) const;

    const ArchaeologyConfigs* configs_ = nullptr;
    // Milestones paid at the gain whose reward panel the track has still to show, in order.
    std::deque<int> unshown_;
    // Bumped on opening and closing: a flight or panel of an earlier showing changes nothing.
    int trackRun_ = 0;
    bool trackBusy_ = false;  // a fill to a milestone or its reward panel is on the way
    bool trackMask_ = false;  // the first gem's flight holds the top mask for its guide
    bool finishShown_ = false;
    // The depth step's slide of the layer of pieces, held against input while it runs.
    bool sliding_ = false;
    engine::Vec3 layerRest_{};
    // Pass fields this event's record lacks; the engine reads them and nothing writes them.
    int passNew_ = 0;
    bool passVip_ = false;
    bool passSuperVip_ = false;
    std::vector<int> passChest_;
    std::vector<int> passGet_;
};

}  // namespace game
