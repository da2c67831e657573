#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Collider2D;
}

namespace game {

class ScrewPiece;

// A screw on a plate, taken from the pool "ScrewNail": its picture takes taps, its circle is
// what the cover test asks about.
class ScrewNail : public engine::Component {
public:
    engine::Collider2D* Collider2D = nullptr;
    ScrewPiece* Mgr = nullptr;
    engine::Vec3 Angle;
    int Type = 0;
    int Index = 0;

    void Init(ScrewPiece* plate, int type, int index);
    // A tap: leaves for a box or a hole when nothing above covers it and there is room.
    void OnClickedEventBtn();
    int GetNailType() const { return Type; }

private:
    void TriggerPanel();
};

}  // namespace game
