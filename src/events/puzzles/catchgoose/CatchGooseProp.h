#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PointerHandler.h"

namespace game {

// One item of the CatchGoose pile, a body of the 3D world. A touch that goes down and comes
// up on it offers it to the bar; one that the pile threw up too high puts it back on top.
class CatchGooseProp : public engine::Behaviour, public engine::PointerHandler {
public:
    static constexpr float kSpawnHeight = 1.18f;
    static constexpr float kSpawnSpread = 0.05f;
    static constexpr float kRespawnHeight = 1.42f;

    bool IsTouch = false;
    int Type = 0;

    CatchGooseProp();
    CatchGooseProp(const CatchGooseProp& other);

    // A new point on top of the pile, in the pile's space.
    static engine::Vec3 SpawnPoint();

    void Init(int type) { Type = type; }
    int BackType() const { return Type; }
    // Offers this item to the bar (`status` true for a tap, which a full bar refuses) and
    // destroys it when taken; returns whether it was.
    bool OnClickedItemBtn(bool status);

    void Update() override;
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
};

}  // namespace game
