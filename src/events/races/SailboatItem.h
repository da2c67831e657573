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

class SailboatPanel;

// One lane of the Sailboat race: a boat with its racer's avatar, frame and score, standing at
// its score's share of the track. The player's lane runs the finish once its boat is at the line.
class SailboatItem : public engine::Behaviour {
public:
    static constexpr const char* kEffect = "prefab/BoatEffect";
    static constexpr float kMoveDelay = 0.5f;

    engine::Image* Head = nullptr;
    engine::Image* Frame = nullptr;
    engine::Image* TextBg = nullptr;
    engine::Text* Text = nullptr;
    engine::Node* Effect = nullptr;
    SailboatPanel* Script = nullptr;

    void Awake() override;
    void Init(const SailboatItemInfo& entry, int target);
    // The empty look of the second tutorial: no racer, at the start.
    void GuideInit();
    void UpdateCheckboardSailboatProgress() const;

private:
    void PlayerInit(int target);
    void RivalInit(const SailboatItemInfo& entry, int target);
    void MoveAnimation(float x, int target);
    void UploadIntegra();
    void IntegralSuccess();
    void Reward(const std::vector<CommodityItem>& paid);
    float Width() const;
    void SetX(float x);
};

}  // namespace game
