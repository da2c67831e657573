#pragma once

#include <any>
#include <optional>
#include <vector>

#include "core/CommodityItem.h"
#include "core/SpecialTaskConfigs.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

// The special order's completion: the character's thanks, the rewards and the one payment.
// Both the complete and the close button pay, and only while the reward waits, so a second
// tap pays nothing.
class SpecialCompletePanel : public BasePanel {
public:
    static const PartTable<SpecialCompletePanel>& Parts();
    static constexpr const char* kName = "SpecialCompletePanel";
    static constexpr int kTitleRow = 237;
    static constexpr int kBtnRow = 239;
    static constexpr int kBuildTitleRow = 18;
    static constexpr int kRewardNodes = 3;

    engine::Text* TitleText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* DescText = nullptr;
    engine::SkeletonAnimation* Role = nullptr;
    engine::Node* RoleNode = nullptr;
    std::vector<engine::Node*> RewardList;
    SpecityTaskItemsConfigs Data;
    std::optional<CommodityItem> BuildItem;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCompleteBtn();
    void OnClickedCloseBtn() override;
    void RewardInit();
    void Reward();
    void SpecialDestory(const std::vector<PieceType>& list);
    void OnClickedItemBtn(int index);

private:
    void ShowBuild();
};

}  // namespace game
