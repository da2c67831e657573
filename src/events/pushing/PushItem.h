#pragma once

#include "engine/Component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

// One card of the duel on screen: its picture, its face-down cover and its tap target, which
// only the entry cells of the player's open columns take.
class PushItem : public engine::Behaviour {
public:
    engine::Image* Icon = nullptr;
    engine::Node* Mask = nullptr;
    engine::Image* Bg = nullptr;
    int Type = -1;
    int Sort = 0;
    int Index = -1;
    bool IsEvent = false;

    void Awake() override;
    void SetType(int type, int sort);
    void SetRaycastTarget(int index, int ix, int iy);
    void CompleteSetRaycastTarget();
    void SetSort(int sort) { Sort = sort; }
    void SetMask(bool active);
    bool GetIsEventStatus() const { return IsEvent; }
    int GetIndex() const { return Index; }
    int BackType() const { return Type; }
    bool GetMaskStatus() const;
    void OnClickedItemBtn();
};

}  // namespace game
