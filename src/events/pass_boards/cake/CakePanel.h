#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "events/pass_boards/engine/PassBoardPanel.h"

namespace engine {
class Material;
}

namespace game {

// The Cake event's board: the engine's default board, with a strip of cake pictures that
// follows the highest cake, the completion once a cake passes level 10, and the bubble that
// shows what a demanding tool still wants.
class CakePanel : public PassBoardPanel {
public:
    static constexpr int kFirstPicture = 1730;
    static constexpr int kPictures = 10;
    static constexpr float kPictureStep = 70;

    engine::Node* Content = nullptr;
    engine::Node* ContentProgress = nullptr;
    engine::Node* Items = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* Pop = nullptr;
    engine::Image* PopIcon = nullptr;
    std::shared_ptr<engine::Material> GrayMaterial;
    std::shared_ptr<engine::Material> DefaultMaterial;

    // The Cake holders of the panel's asset.
    static const PartTable<CakePanel>& Parts();

    PassRecord Record() override;
    const std::vector<TreasuremapItemConfigs>& PassRows() const override;
    void FillRecord(PieceData& record) const override;
    void ChainProgress(engine::Vec3 position, const std::string& icon, int level, int chain) override;
    void TouchStart() override { HidePop(); }
    void ShowDemand(engine::Vec3 position, int itemId) override { PopShowAnimation(position, itemId); }
    void TwoGuideInit() override;
    void ThreeGuideInit(PassPiece& piece) override;

    // The strip.
    void ContentInit();
    void ItemsInit();
    void SetProgressContent();
    void CheckCakeHigh();
    void UpdateCakeHigh(engine::Vec3 position, const std::string& icon, int level, int chain);
    void PieceAnimation(engine::Vec3 position, const std::string& icon, int index);
    void CheckComplete();

    // The demand bubble.
    void PopShowAnimation(engine::Vec3 position, int itemId);
    void PopHideAnimation();
    void HidePop();

protected:
    void GuideInit() override;
    void OnBuilt() override;
    void OnOpenProgress() override;
    void OnOpenStrip() override { ItemsInit(); }
    void OnOpenComplete() override;
    void AfterChestTaken() override { CheckCakeHigh(); }
    void OpenPass() override;
    void OpenPick() override;
    void OpenWelfare() override;
    std::string HudTimeText() const override;

private:
    // The strip picture standing for `index`; the last one for an index past the strip.
    engine::Node* Picture(int index) const;
    engine::Vec3 CellPoint(int cell) const;
};

}  // namespace game
