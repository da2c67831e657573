#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Image;
}

namespace game {

// One entry's picture in the CatchGoose choose bar. Its `Code` is its fixed place in the bar's
// pool; it flies in from where the item was picked, slides along and vanishes with its triple.
class CatchGooseChooseItem : public engine::Behaviour {
public:
    static constexpr float kFlight = 0.2f;
    static constexpr int kPitch = 95;
    static constexpr int kFirstSlot = -295;
    static constexpr int kVanishShift = 45;
    static constexpr float kY = -3;

    engine::Image* Icon = nullptr;
    int Code = 0;
    int Index = -1;
    bool IsMove = false;
    bool IsDestory = false;
    int Type = 0;

    static engine::Vec3 SlotPosition(int index);

    void Awake() override;
    void Init(int type, engine::Vec3 position, int index, std::function<void()> call);
    void SetIndex(int index);
    void Move();
    void DestoryCall(int index);
    void Revert();
    bool Showing() const;

    int ObtainType() const { return Type; }
    int GetIndex() const { return Index; }
    bool GetMove() const { return IsMove; }
    bool GetDestory() const { return IsDestory; }
};

}  // namespace game
