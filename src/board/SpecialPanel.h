#pragma once

#include <any>
#include <vector>

#include "core/SpecialTaskConfigs.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

// The special order's offer: first what the character wants, then (after start) the targets
// and rewards with the let's-go button that sets the order running on the strip.
class SpecialPanel : public BasePanel {
public:
    static const PartTable<SpecialPanel>& Parts();
    static constexpr const char* kName = "SpecialPanel";
    static constexpr int kStartBtnRow = 232;
    static constexpr int kTaskBtnRow = 233;
    static constexpr int kTaskDescRow = 18;
    static constexpr int kRewardNodes = 3;

    engine::SkeletonAnimation* Role = nullptr;
    engine::Node* RoleNode = nullptr;
    engine::Text* StartDescText = nullptr;
    engine::Text* TaskDescText = nullptr;
    engine::Text* StartBtnText = nullptr;
    engine::Text* TaskBtnText = nullptr;
    std::vector<engine::Image*> TargetList;
    std::vector<engine::Node*> RewardList;
    engine::Node* StartObj = nullptr;
    engine::Node* TaskObj = nullptr;
    SpecityTaskItemsConfigs Data;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedStartBtn();
    void OnClickedLetBtn();
    void OnClickedItemBtn(int index);

private:
    void TaskInit();
};

}  // namespace game
