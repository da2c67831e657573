#pragma once

#include <utility>
#include <vector>

#include "engine/Math.h"
#include "events/loong/battle/MonsterScript.h"
#include "support/EngineTest.h"

namespace game {
class Monster;
}

namespace loong_battle_test {

// The dragon's battle as a recorder: the pause and the fire permission are plain flags.
struct FakeScript : game::MonsterScript {
    bool pause = false;
    bool canAttack = true;
    int range = 0;
    int collected = 0;
    int explosions = 0;
    int resumes = 0;
    int masksHidden = 0;
    int wins = 0;
    int fails = 0;
    std::vector<int> buffs;
    std::vector<int> roleChecks;

    bool GetIsPause() const override { return pause; }
    void SetIsCanAttacked(bool value) override { canAttack = value; }
    int GetRangeIndex() const override { return range; }
    void CheckRoleDistance(int index) override { roleChecks.push_back(index); }
    void UpdateCollect(int value) override { collected += value; }
    void CreateExplosion(int, engine::Vec3) override { ++explosions; }
    void CheckBuff(int kind) override { buffs.push_back(kind); }
    void GameResume() override {
        ++resumes;
        pause = false;
    }
    void HideTopMask() override { ++masksHidden; }
    void GameSuccess() override { ++wins; }
    void GameFail() override { ++fails; }
};

// A dragon from the bundle on a straight path of `length` points 10 apart, on level 1.
class DragonFixture : public testing_support::EngineTest {
protected:
    void SetUp() override;

    static std::vector<engine::Vec3> Path(int length);
    game::Monster* MakeDragon(const std::vector<int>& plan, int length);
    // The chain at rest with the head on `index`, as the steps leave it.
    void Settle(int index);
    std::vector<int> Colors() const;
    std::vector<int> Offsets() const;

    FakeScript script;
    game::Monster* dragon = nullptr;
};

}  // namespace loong_battle_test
