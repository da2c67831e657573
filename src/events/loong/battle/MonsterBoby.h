#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/TweenRef.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

class Monster;

// One coloured segment of the dragon, at offset `Index` (-1, -2, ...) behind the head.
class MonsterBoby : public engine::Behaviour {
public:
    static constexpr float kBadgeRise = 66;

    engine::Image* Icon = nullptr;
    engine::Node* EffectParent = nullptr;
    int Color = 0;
    int Index = 0;
    Monster* Script = nullptr;
    engine::Node* Buff = nullptr;
    bool IsAttacked = true;  // still free to be targeted
    int BuffIndex = -1;
    // Positions per step of an elimination; none where the segment stays.
    std::vector<std::optional<engine::Vec3>> SpecifyEliminationList;

    void Init(int color, int index, int buffIndex, Monster* script, engine::Vec3 p, engine::Vec3 angle);
    void StartMove(int num, engine::Vec3 scale, engine::Vec3 angle, engine::Vec3 p, float time, bool isResume);
    void CheckBuff(int index);
    void SetColor(int color);
    void StartIceCovered();
    void FinishIceCovered();
    void StopMotion();
    void GameDestory();
    void PutPoolFunc();
    // Placed at once, badge included.
    void PlaceAt(engine::Vec3 p);
    engine::Vec3 Position() const;

    void ClearSpecifyEliminationList() { SpecifyEliminationList.clear(); }
    void SetSpecifyEliminationListPiece(std::optional<engine::Vec3> p) { SpecifyEliminationList.push_back(p); }
    void SpecifyEliminationMotion(int index);

    int GetColor() const { return Color; }
    int GetBobyColor() const { return Color; }
    int GetIndex() const { return Index; }
    void SetIndex(int index) { Index = index; }
    int GetBuffIndex() const { return BuffIndex; }
    bool GetIsAttacked() const { return IsAttacked; }
    void SetIsAttacked(bool value) { IsAttacked = value; }

private:
    void Bind();
    void MoveTo(engine::Vec3 p, float time);

    // The segment's own moves, held so that stopping them costs nothing per other tween.
    engine::TweenRef motion_;
    engine::TweenRef badgeMotion_;
};

}  // namespace game
