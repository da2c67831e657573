#pragma once

#include <any>
#include <memory>

#include "events/pass_panels/PassRewardPanel.h"

namespace engine {
class Material;
class SkeletonAnimation;
}  // namespace engine

namespace game {

// The Fishing end panel: a summary of the fish caught first, then the end steps of every pass
// event in a second view.
class FishingRewardPanel : public PassRewardPanel {
public:
    using PassRewardPanel::PassRewardPanel;

    static constexpr int kSummary = -1;  // `Type` while the summary shows
    static constexpr int kStarCatches[] = {0, 2, 6};

    engine::Text* OneDescText = nullptr;
    engine::Text* OneBtnText = nullptr;
    engine::Text* TwoDescText = nullptr;
    engine::Text* TwoBtnText = nullptr;
    engine::Node* Bg1 = nullptr;
    engine::Node* Bg2 = nullptr;
    engine::Node* One = nullptr;
    engine::Node* OneContent = nullptr;
    engine::Node* OneItem = nullptr;
    engine::SkeletonAnimation* Role = nullptr;
    engine::Node* Two = nullptr;
    engine::Node* TwoContent = nullptr;
    engine::Node* TwoItem = nullptr;
    std::shared_ptr<engine::Material> GrayMaterial;
    std::shared_ptr<engine::Material> DefaultMaterial;

    static const PartTable<FishingRewardPanel>& Parts();
    // The background of a fish's row: "7" while it was never caught, else by its rarity.
    static std::string Background(int catches, int level);

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCollectBtn() override;
    void OnClickedQuitBtn() override;

    void OneInit();
    void OneContentInit();
    // Fills the summary row of fish k; 1 when it was caught more than six times.
    int OneItemInit(engine::Node& row, int k) const;
    void RoleInit();
};

}  // namespace game
