#pragma once

#include "core/data/PlayerVector3.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PointerHandler.h"

namespace game {

class DressPanel;

// A good floating over the house, found by its slot number: dragged by the player and dropped
// near its slot to place it.
class DressItem : public engine::Behaviour, public engine::PointerHandler {
public:
    int Index = 1;
    DressPanel* Script = nullptr;
    bool IsMove = false;
    bool IsDestroy = false;
    bool IsTouch = false;
    bool IsDrag = false;
    engine::Vec3 Angle{};
    engine::Vec3 LocalPosition{};
    engine::Vec3 TargetPosition{};

    DressItem();
    DressItem(const DressItem& other);

    void Init(int index, DressPanel* script, engine::Vec3 position, engine::Vec3 angle);
    int GetIndex() const { return Index; }
    bool GetIsDestroy() const { return IsDestroy; }
    void SetIsDestroy(bool value) { IsDestroy = value; }
    bool GetIsMove() const { return IsMove; }
    void SetIsMove(bool value) { IsMove = value; }
    engine::Vec3 GetLocalPosition() const { return LocalPosition; }
    PlayerVector3 GetPosition() const { return {LocalPosition.x, LocalPosition.y, 0}; }

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    // Bobs up and down where it rests.
    void LoogAnimation();
};

}  // namespace game
