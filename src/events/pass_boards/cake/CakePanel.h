#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "events/pass_boards/engine/PassStripPanel.h"

namespace game {

// The Cake event's board: the engine's default board, with a strip of cake pictures that
// follows the highest cake, the completion once a cake passes level 10, and the bubble that
// shows what a demanding tool still wants.
class CakePanel : public PassStripPanel {
public:
    static constexpr int kFirstPicture = 1730;
    static constexpr int kPictures = 10;
    static constexpr float kPictureStep = 70;

    engine::Node* Pop = nullptr;
    engine::Image* PopIcon = nullptr;

    CakePanel();

    // The Cake holders of the panel's asset.
    static const PartTable<CakePanel>& Parts();

    PassRecord Record() override;
    const std::vector<TreasuremapItemConfigs>& PassRows() const override;
    void FillRecord(PieceData& record) const override;
    void TouchStart() override { HidePop(); }
    void ShowDemand(engine::Vec3 position, int itemId) override { PopShowAnimation(position, itemId); }
    void TwoGuideInit() override;
    void ThreeGuideInit(PassPiece& piece) override;

    // The strip follows the highest cake.
    void CheckCakeHigh() { CheckHigh(); }
    void UpdateCakeHigh(engine::Vec3 position, const std::string& icon, int level, int chain) {
        UpdateHigh(position, icon, level, chain);
    }

    // The demand bubble.
    void PopShowAnimation(engine::Vec3 position, int itemId);
    void PopHideAnimation();
    void HidePop();

protected:
    int& StripLevel() override;
    bool& PopComplete() override;
    void ShowComplete() override;
    void GuideInit() override;
    void OnBuilt() override;
    void OnOpenProgress() override;
    void OpenPass() override;
    void OpenPick() override;
    void OpenWelfare() override;

private:
    engine::Vec3 CellPoint(int cell) const;
};

}  // namespace game
