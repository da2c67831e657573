#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PointerHandler.h"
#include "events/puzzles/screw/ScrewLevel.h"

namespace engine {
class Collider2D;
class HingeJoint2D;
class Image;
class Rigidbody2D;
}  // namespace engine

namespace game {

class ScrewNail;
class ScrewPanel;

// One plate of the stack, built from its template: it holds its screws under "nailParent",
// swings on its last screw, falls when it has none and takes the hammer's blow.
class ScrewPiece : public engine::Behaviour, public engine::PointerHandler {
public:
    engine::Node* NailParent = nullptr;
    engine::Image* Icon = nullptr;
    engine::Collider2D* Collider2D = nullptr;
    engine::Rigidbody2D* Body2D = nullptr;
    engine::HingeJoint2D* Joint2D = nullptr;
    ScrewPieceData Data;
    int Index = -1;
    bool IsDestroy = false;
    bool IsUpdate = false;
    bool IsUpdateNail = false;
    bool IsTouch = false;
    std::vector<ScrewNail*> List;

    ScrewPiece();
    ScrewPiece(const ScrewPiece& other);

    void Init(const ScrewPieceData& data, int index, ScrewPanel* board);
    // A screw has just left from `local` (plate units): a hole stays; the plate swings or falls.
    void CheckCollider2DStatus(engine::Vec3 local);
    void SetIconRaycastTarget(bool on);
    std::vector<int> GetList() const;
    std::vector<engine::Vec3> GetPosition() const;
    void DestoryAnimation(engine::Vec2 pointer);
    void Destroy();
    int GetIndex() const { return Index; }
    bool GetDestory() const { return IsDestroy; }
    void SetUpdateNail(bool on) { IsUpdateNail = on; }
    ScrewPanel* board() const { return board_; }
    // Screws still on the plate (under "nailParent").
    std::vector<ScrewNail*> Nails() const;

    void Update() override;
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

private:
    void FitCollider();
    ScrewPanel* board_ = nullptr;
    engine::Vec2 templateSize_;
};

}  // namespace game
