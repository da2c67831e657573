#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Math.h"
#include "engine/Physics2D.h"
#include "events/loong/LoongLevel.h"
#include "events/loong/PieceBase.h"

namespace engine {
class Collider2D;
class Node;
}  // namespace engine

namespace game {

class LoongPanel;

// An arrow piece: tapped with a free lane it leaves for a turret slot, tapped blocked it bumps
// against the nearest blocker; on the belt a tap lifts it into the column above.
class PieceNormal : public PieceBase {
public:
    static constexpr float kPressScale = 0.95f;
    static constexpr float kBumpFloor = 0.1f;
    static constexpr float kBumpSpeed = 1000;
    static constexpr float kShakeStep = 0.04f;
    static constexpr int kShakeSteps = 8;
    static constexpr float kShakeAngle = 3;
    static constexpr float kParkSlide = 0.2f;
    static constexpr float kBeltRise = 0.25f;
    static constexpr const char* kFullText = "The turrets is full";
    static constexpr const char* kLockedText = "Need to unlock more turrets";
    static constexpr const char* kNoRoomText = "Insufficient space, please remove the upper box and try again";

    // One lane ray: from a head cell's corner to the same corner of the lane's edge cell.
    struct Ray {
        engine::Vec3 from;
        engine::Vec3 to;
    };

    engine::Node* Shadow = nullptr;
    engine::Node* Icon = nullptr;
    engine::NodeHandle GameShadow;
    LoongPieceData Data;
    engine::Handle<LoongPanel> Script;
    bool IsMove = false;
    int TurretIndex = -1;
    engine::Collider2D* Collider = nullptr;
    engine::Vec3 IconInitPosition;

    void Init(const LoongPieceData& data, LoongPanel& script, bool isCreateShadow);
    void PieceConveyerBeltInit(const LoongPieceData& data, LoongPanel& script);
    void OnClickedEventBtn();
    void OnClickedConveyerBeltBtn();
    int GetObstacleCount(std::vector<PieceNormal*>& plist);
    const LoongPieceData& GetData() const { return Data; }
    void GameDestory() override;

    // The three lane rays of the piece's type, or none when its head is at the grid's edge.
    std::optional<std::vector<Ray>> LaneRays() const;
    // The first hits of the lane rays, nearest first; none when there are no rays.
    std::optional<std::vector<engine::RayHit2D>> GetRayHit2D() const;
    // Everything on the lane rays, each once, in ray order then hit order; none without rays.
    std::optional<std::vector<engine::Collider2D*>> CheckObstacle() const;

    // Animations.
    void LineAnimation();
    // The flight to slot position `turret`: points and one leg name per leg.
    struct Flight {
        std::vector<engine::Vec3> points;
        std::vector<std::string> names;
    };
    std::optional<Flight> FlightPath(engine::Vec3 turret) const;
    void HitAnimation(const engine::RayHit2D& hit);
    int GetMoveIndex(engine::Vec3 p) const;
    void ShakeAnimation(int count);
    void ShakeAnimationFinish();
    void ParkAnimation(engine::Vec3 p1);
    void ParkAnimationFinish();
    void ConveyerBeltAnimation(engine::Vec3 p1, engine::Vec3 p2);

    void SetShadowStatus(bool status1, bool status2);
    void UpdateGameShadowPosition();

private:
    void Bind();
    void ButtonInit(bool belt);
    void FightStart();
    engine::Vec3 CellOf(int index) const;
    std::string LegName(int direction) const;
    LoongPanel* Panel() const { return Script.get(); }
    void Toast(const char* text) const;
};

}  // namespace game
