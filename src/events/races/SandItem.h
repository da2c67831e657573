#pragma once

#include <vector>

#include "core/CommodityItem.h"
#include "core/data/SailboatItemInfo.h"
#include "engine/Component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// One lane of the Sand race: a climber with its avatar marker, standing at its score's share
// of the climb. The player's lane finishes the race once it is at the top.
class SandItem : public engine::Behaviour {
public:
    static constexpr float kLaneGap = 150;
    static constexpr float kFirstLane = -300;
    static constexpr float kMarkerDelay = 0.4f;
    static constexpr float kClimbDelay = 0.5f;

    engine::Node* Head = nullptr;
    engine::Image* HeadIcon = nullptr;
    engine::Image* Mask = nullptr;
    engine::Image* Photo = nullptr;
    engine::Text* Count1Text = nullptr;
    engine::Text* Count2Text = nullptr;
    int Index = 0;

    void Awake() override;
    void Init(const SailboatItemInfo& entry, int target);
    // The finish, once the player's score is at the target; nothing before.
    void CheckFinish(int target);
    void UpdateCheckboardSandProgress() const;

private:
    void Stand(float y);
    void StartAnimation(float y, int target);
    void Finished(const std::vector<CommodityItem>& paid);
};

}  // namespace game
