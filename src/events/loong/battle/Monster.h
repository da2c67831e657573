#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/TweenRef.h"

namespace engine {
class Node;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class MonsterBoby;
class MonsterScript;

// The dragon: a head, a chain of segments and a tail crawling along the level's path. It has
// no per-frame work; every step starts from the completion of the one before. Chain place k
// rests at path index Index - 1 - k; every removal closes the gap from the front.
class Monster : public engine::Behaviour {
public:
    static constexpr float kTailRise = 16;
    static constexpr float kEliminationStep = 0.05f;

    engine::Node* Head = nullptr;
    engine::Node* Boby = nullptr;
    engine::Node* Tail = nullptr;
    engine::Node* EffectParent = nullptr;
    engine::SkeletonAnimation* Faucet = nullptr;  // on its own node under the head, so its
                                                  // tweens never stop the head's step
    engine::Node* BuffParent = nullptr;
    bool IsMove = true;  // false while frozen
    MonsterScript* Script = nullptr;
    float TimeDistance = 150;
    float RetreatTimeDistance = 500;
    std::vector<engine::Vec3> List;  // the path
    std::vector<int> Data;           // the colour plan, front first
    std::vector<MonsterBoby*> BobyList;
    int Index = 0;
    int TargetIndex = -1;
    int AttackedDistance = 28;
    int TargetRetreat = 0;
    bool IsUpdateTimeDistance = true;
    bool IsFinish = false;
    engine::RoutineHandle AttackRoutine;
    std::vector<std::optional<engine::Vec3>> SpecifyEliminationList;

    // Buff kind by plan place for a plan of `count` entries on `level`.
    static std::map<int, int> BuffDataInit(int count, int level);
    static engine::Vec3 GetScale(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 scale);

    void Init(MonsterScript* script, const std::vector<engine::Vec3>& list, const std::vector<int>& data);
    void First();
    void StartMove(bool isResume);
    void SetTimeDistance(float distance);
    float GetTimeDistance() const;
    void ResumeTimeDistance();
    void StartRetreat();
    void SetTargetRetreat(int index) { TargetRetreat = index; }
    void StartIceCovered(float time);
    void FinishIceCovered();
    void StartNormaltAttack();
    void FinsihSpecialAttackRole();
    void End();
    void StopMotion();
    void GameResume() { StartMove(true); }
    void GameDestory();
    bool IsRetreating() const { return retreating_; }

    const std::vector<MonsterBoby*>& GetAttackedList();
    void BobyAttacked(int index);
    void CheckSuccess();
    void SpecifyElimination(int count, int color);
    void StartReorder();
    // Colour -> segments to remove, in the order given.
    void Revive(const std::vector<std::pair<int, int>>& list);

    int PathLength() const { return static_cast<int>(List.size()); }
    void SetAttackedDistance(int distance) { AttackedDistance = distance; }
    int GetAttackedDistance() const { return AttackedDistance; }

private:
    void Bind();
    void CreateMonsterBoby(int color, int count, int buffIndex);
    engine::Node* CreateBobyBuff(int index, engine::Vec3 p);
    friend class MonsterBoby;

    engine::Vec3 Point(int index) const;
    void MoveTail(int from, int to, float time);
    void StartSpecialAttack();
    engine::Routine NormalAttack();
    engine::Routine SpecialAttack();
    void FaucetAnimation();
    void PlayDelayAnimation();
    void DelayFaucetAnimation();

    int FindColor(int color) const;
    engine::Vec3 Remove(size_t place);
    void CloseGap(size_t place, engine::Vec3 p);
    void HandleSpecifyElimination(int old, int color, const std::vector<engine::Vec3>& snapshot);
    void SpecifyEliminationMotion(int step);
    void EndElimination();

    engine::TweenRef headMotion_;  // held, so a stop costs nothing per other tween
    engine::TweenRef tailMotion_;
    bool retreating_ = false;  // one movement state: a forward step asked for now waits
    bool eliminating_ = false;
    int faucetListener_ = 0;
    std::vector<MonsterBoby*> attacked_;
};

}  // namespace game
