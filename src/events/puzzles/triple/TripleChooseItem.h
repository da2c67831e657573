#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "events/puzzles/triple/TriplePieceData.h"

namespace engine {
class Image;
}

namespace game {

// One entry's picture in the choose bar: it flies in from the tapped tile, slides along as
// entries come and go, and vanishes with its triple. Items are shown and hidden, never made
// during play.
class TripleChooseItem : public engine::Behaviour {
public:
    static constexpr float kFlight = 0.2f;
    static constexpr int kPitch = 80;
    static constexpr int kFirstSlot = -238;
    static constexpr int kVanishShift = 40;

    engine::Image* Icon = nullptr;
    int Index = -1;
    bool IsMove = false;
    bool IsDestory = false;
    TriplePieceData Data;

    static engine::Vec3 SlotPosition(int index);

    void Awake() override;
    void Init(const TriplePieceData& info, engine::Vec3 position, int index, std::function<void()> call);
    void SetIndex(int index);
    void Move();
    void DestoryCall(int index);
    void Revert();

    const TriplePieceData& GetData() const { return Data; }
    int GetIndex() const { return Index; }
    bool GetMoveStatus() const { return IsMove; }
    bool GetMove() const { return IsMove; }
    bool GetDestory() const { return IsDestory; }
};

}  // namespace game
