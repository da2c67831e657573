#pragma once

#include "engine/Component.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

struct HalloweenRow;

// The collection event's card on the orders strip while it runs: the currency held, the
// countdown and a red dot when a decoration of the current level can be bought; a tap opens
// the main panel (or, at a guided first meeting, the start panel).
class HalloweenTaskItem : public engine::Behaviour {
public:
    explicit HalloweenTaskItem(const HalloweenRow& row) : row_(&row) {}

    engine::Text* CountText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Node* Icon = nullptr;
    engine::Node* Tip = nullptr;

    static const PartTable<HalloweenTaskItem>& Parts();

    void Awake() override;
    void Init();
    void UpdateProgress();
    void UpdateTime();
    void TipInit();
    void OnClickedBtn();

private:
    void Bind();
    void SideCards() const;
    const HalloweenRow* row_;
    const engine::Node* bound_ = nullptr;
};

}  // namespace game
