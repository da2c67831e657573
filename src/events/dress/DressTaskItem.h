#pragma once

#include "engine/Component.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// The event's card on the board's strip: tokens against the next house's cost, a dot when
// they pay it, and the top bar's countdown. It shows exactly while the top bar's button does.
class DressTaskItem : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "prefab/DressTaskItem";

    engine::Text* DescText = nullptr;
    engine::Image* Icon = nullptr;
    engine::Node* Red = nullptr;
    engine::Text* TimeText = nullptr;

    static const PartTable<DressTaskItem>& Parts();

    void Awake() override;
    void Init();
    void SetDisplay();
    void UpdateProgress();
    void UpdateTime();
    void OnClickedDressBtn();
};

}  // namespace game
