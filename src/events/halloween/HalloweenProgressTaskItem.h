#pragma once

#include "engine/Component.h"
#include "events/halloween/HalloweenProgressPanels.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

struct HalloweenRow;

// The progress track's card on the orders strip while its window runs: the countdown and the
// row being earned; a tap opens the information.
class HalloweenProgressTaskItem : public engine::Behaviour {
public:
    static constexpr float kBarWidth = 164;
    static constexpr float kFit = 80;
    static constexpr float kBarHeight = 40;
    static constexpr float kCompleteHeight = 34;

    explicit HalloweenProgressTaskItem(const HalloweenRow& row) : row_(&row) {}

    engine::Text* TimeText = nullptr;
    engine::Node* Icon = nullptr;
    HalloweenProgressHeader Header;

    static const PartTable<HalloweenProgressTaskItem>& Parts();

    void Awake() override;
    void Init();
    void UpdateTime();
    void UpdateProgress();
    void OnClickedProgressBtn();

private:
    void Bind();
    const HalloweenRow* row_;
    const engine::Node* bound_ = nullptr;
};

// The ranking's card on the orders strip while the ranking runs: the points; a tap opens the
// ranking.
class HalloweenRankTaskItem : public engine::Behaviour {
public:
    explicit HalloweenRankTaskItem(const HalloweenRow& row) : row_(&row) {}

    engine::Text* CountText = nullptr;

    static const PartTable<HalloweenRankTaskItem>& Parts();

    void Awake() override;
    void Init();
    void UpdateTime();
    void UpdateProgress();
    void OnClickedBtn();

private:
    void Bind();
    const HalloweenRow* row_;
    const engine::Node* bound_ = nullptr;
};

}  // namespace game
