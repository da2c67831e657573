#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Math.h"
#include "events/puzzles/spot/DifferentConfigs.h"

namespace engine {
class Node;
}

namespace game {

// What a picture's touch handler calls on the play panel that owns both pictures.
class DifferentTarget {
public:
    virtual ~DifferentTarget() = default;
    virtual void CheckEventResult(int index, engine::Vec3 local, engine::Vec3 screen) = 0;
    virtual void HideCirEffect() = 0;
    virtual void UpdateIconPosition(engine::Vec3 position) = 0;
    virtual void UpdateIconScale(engine::Vec3 scale) = 0;
    virtual void EventMoveAnimation(engine::Vec3 target) = 0;
    virtual void CreateTrailingEffect(engine::Vec3 target) = 0;
    virtual engine::Node* RightTemplate() const = 0;
};

// The touch handler of one picture: polled every frame, a one-finger drag pans, a pinch zooms
// and a short press taps; pan and zoom go to both pictures through the panel. It also draws
// the picture's marks and glides it to the magnifier's hint.
class DifferentEvent : public engine::Behaviour {
public:
    // The touch region in the frame's units, per picture, and the zoom the picture allows.
    struct Shape {
        float halfWidth = 307;
        std::array<float, 2> upperY{19, 633};
        std::array<float, 2> lowerY{-615, -1};
        bool dropPress = false;  // switching input off drops a press in progress
    };

    DifferentTarget* Script = nullptr;
    engine::Node* Rect = nullptr;
    int Index = 0;
    engine::Node* Tip = nullptr;
    engine::Node* RightMarkParent = nullptr;
    engine::Node* ErrorMarkParent = nullptr;
    bool IsUpdate = true;
    bool IsEvent = false;
    bool IsClick = false;
    engine::Vec3 UpdatePosition{};
    engine::Vec3 ClickPosition{};
    bool IsSingle = false;
    engine::Vec3 SinglePosition{};
    bool IsDouble = false;
    std::array<engine::Vec3, 2> DoublePosition{};
    // The unscaled picture and the zoom range: the pan's half-range is Size x (s - least) / 2.
    engine::Vec2 Size{614, 614};
    float Least = 1;
    float Most = 1.5f;
    Shape shape;

    void Update() override;
    bool IsRangeInRect(engine::Vec3 screen) const;
    void EventFinish();
    void Click();
    void UpdateMove(engine::Vec3 p, bool isCall);
    void UpdateScale(engine::Vec3 first, engine::Vec3 second);
    void UpdateScale(engine::Vec3 scale);
    void CreateRightResult(DifferentPoint position, DifferentPoint rect);
    void CreateErrorResult(engine::Vec3 p, engine::Vec3 scale);
    void Clear();
    void GetTipPosition(DifferentPoint position);
    void MoveAnimation(engine::Vec3 target);
    void SetIsUpdate(bool value);
    void SetSizeAndScale(engine::Vec2 size, float scale);

    engine::Vec2 HalfRange() const;

    static constexpr float kHintSeconds = 0.2f;
    static constexpr float kErrorSeconds = 2.3f;
};

}  // namespace game
