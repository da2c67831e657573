#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class DressPanel;

// The house view's touches, polled each frame: one finger pans, two fingers zoom.
class DressEvent : public engine::Behaviour {
public:
    DressPanel* Script = nullptr;
    bool IsUpdate = true;
    bool IsEvent = false;
    bool IsClick = false;
    engine::Vec3 UpdatePosition{};
    engine::Vec3 ClickPosition{};
    bool IsSingle = false;
    engine::Vec3 SinglePosition{};
    bool IsDouble = false;
    std::array<engine::Vec3, 2> DoublePosition{};

    void Update() override;
    void UpdateMove(engine::Vec3 position, bool flag);
    void UpdateScale(engine::Vec3 first, engine::Vec3 second);
    void Refresh() { SinglePosition = UpdatePosition; }
};

}  // namespace game
