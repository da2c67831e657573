#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PointerHandler.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

// One tile of the water grid: it follows the finger while dragged and, on release, asks the
// panel for an equal neighbour under it.
class DrizoGridItem : public engine::Behaviour, public engine::PointerHandler {
public:
    static constexpr int kTopSibling = 99;

    engine::Image* Icon = nullptr;
    int Index = 0;
    int Type = 0;
    bool IsEvent = false;
    bool IsDestroy = false;
    bool IsUpdate = false;
    engine::Node* Parent = nullptr;
    engine::Vec3 TargetPosition{};

    DrizoGridItem();
    DrizoGridItem(const DrizoGridItem& other);

    void Awake() override;
    void Init(int index, int type, engine::Node* parent);
    bool IsOperate() const { return !IsDestroy; }
    void DestroyInit() { IsDestroy = true; }

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

private:
    engine::Vec3 GridPoint(engine::Vec2 screen) const;
};

}  // namespace game
