#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Physics2D.h"

namespace game {

class PinballPanel;

// The ball: what it touches goes to the table by the other object's name.
class PinballBall : public engine::Behaviour, public engine::ContactHandler2D {
public:
    PinballPanel* Script = nullptr;

    PinballBall() = default;
    PinballBall(const PinballBall& other) : Behaviour(other), ContactHandler2D(other) {}

    void Awake() override;
    void OnContactEnter2D(const std::string& other) override;
};

// The gate at the top of the launch lane: a trigger the ball passes, solid 0.2 s later so
// the ball stays on the table.
class PinballWall : public engine::Behaviour, public engine::ContactHandler2D {
public:
    static constexpr float kCloseDelay = 0.2f;

    engine::Collider2D* Collider = nullptr;

    PinballWall() = default;
    PinballWall(const PinballWall& other) : Behaviour(other), ContactHandler2D(other) {}

    void Awake() override;
    void OnTriggerEnter2D(const std::string& other) override;
    void SetColliderTrigger(bool on);
};

// One arrow marker: the first the ball passes after a launch lights up.
class PinballStar : public engine::Behaviour, public engine::ContactHandler2D {
public:
    PinballStar() = default;
    PinballStar(const PinballStar& other) : Behaviour(other), ContactHandler2D(other) {}

    void OnTriggerEnter2D(const std::string& other) override;
};

}  // namespace game
