#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/SpecialTaskConfigs.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

// The running special order's card in the strip's special slot: the asking character, one to
// three targets with ticks, and the complete mark once every target is held. Pooled.
class SpecialTaskItem : public engine::Behaviour {
public:
    using Counts = std::map<int, int>;

    static const PartTable<SpecialTaskItem>& Parts();
    static constexpr int kBtnRow = 308;
    static constexpr float kTargetFit = 75;

    engine::SkeletonAnimation* Role = nullptr;
    engine::Node* RoleNode = nullptr;
    engine::Node* Btn = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* Top = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Image* Img = nullptr;
    SpecityTaskItemsConfigs SpecityInfo;
    bool IsComplete = false;

    // The x of target `index` of `count` (one in the middle, two a pair apart, three in a row).
    static float TargetX(int index, int count);

    void Awake() override;
    void DataInit(const SpecityTaskItemsConfigs& item);
    void Init(bool isAnimation, const Counts& list);
    void CompleteSpecity();
    void DestroyAnimation(std::function<void()> call);
    void OnClickedRewardBtn();
    void OnClickedInfoBtn(int itemId);
    // The target nodes under Content, shown or not.
    std::vector<engine::Node*> Targets() const;

private:
    void LayTargets(const Counts& list);
    void ShowTarget(engine::Node& target, int itemId, bool held);
    void SetComplete(bool complete);
    engine::Routine EnterAnimation();
    void StopPending();

    engine::RoutineHandle pending_;
    bool bound_ = false;
};

}  // namespace game
