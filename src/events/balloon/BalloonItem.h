#pragma once

#include "engine/Component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

// One balloon on the wall: its picture sways; a tap throws a dart at it, once.
class BalloonItem : public engine::Behaviour {
public:
    engine::Image* Icon = nullptr;
    engine::Image* Pole = nullptr;
    engine::Node* Btn = nullptr;
    int Index = 0;
    bool IsTouch = true;

    void Awake() override;
    void Init(int index);
    void OnClickedEventBtn();
    void RefreshBalloon() { IsTouch = true; }
};

}  // namespace game
