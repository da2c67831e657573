#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class CanvasMgr;

// One game's variant of the count card: its activity, what it counts, its badge and what a
// tap opens; a game that earns its count by steps shows the step's progress toward `goal`.
struct EventCountRow {
    const char* owner = nullptr;
    int activity = 0;
    int (*count)() = nullptr;
    void (*open)(CanvasMgr&) = nullptr;
    const char* badge = "CountRed";
    int (*progress)() = nullptr;
    int goal = 1;
};

// A game's card on the board's strip that counts what the player holds (balls, shots): the
// count on its badge, shown only above zero, and the top bar's countdown. It shows exactly
// while the top bar's button does; a tap opens the game.
class EventCountCard : public engine::Behaviour {
public:
    engine::Text* TimeText = nullptr;
    engine::Text* CountText = nullptr;
    engine::Node* CountRed = nullptr;
    engine::Node* Icon = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Image* Progress = nullptr;

    void Awake() override;
    void Init();
    void UpdateTime();
    void UpdateProgress();
    void OnClickedBtn();
    engine::Vec3 GetIconPosition() const;
    void IconAnimation();

protected:
    virtual const EventCountRow& Row() const = 0;
    // Tells the board where the order cards' badge icons of this game fly: to this card's icon.
    void AimOrderFlights();
};

}  // namespace game
