#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "events/loong/battle/LoongColorPlans.h"
#include "events/loong/battle/MonsterScript.h"
#include "events/loong/battle/TurretScript.h"

namespace engine {
class Node;
}

namespace game {

class CanvasMgr;
class LoongPanel;
class LoongRole;
class Monster;
class PieceNormal;

// The battle on the Loong board: the dragon and its plan, the turrets and their bullets, the
// progress, the role's walk and the level's end with its revive and tutorial. It sits on the
// board panel's node and keeps its state in the panel's fields.
class LoongBattle : public engine::Behaviour, public MonsterScript, public TurretScript {
public:
    static constexpr int kProgressRow = 3114;
    static constexpr float kBulletSeconds = 0.1f;
    static constexpr float kExplosionSeconds = 2;
    static constexpr float kWinDelay = 1;
    static constexpr float kReviveDelay = 0.2f;
    static constexpr float kReviveBelow = 50;

    struct GuideStep {
        int row;
        int cell;
    };
    static constexpr GuideStep kGuideSteps[] = {{236, 185}, {237, 109}, {238, 191}, {239, 229}};

    // The battle of a board panel, made on first use.
    static LoongBattle& Of(LoongPanel& panel);
    // floor(collect / target x 1000) / 10 as the game prints it: "25", "33.3".
    static std::string ProgressNumber(int collect, int target);
    // Shots left per colour, in the order the colours first come.
    static std::vector<std::pair<int, int>> SumShots(const std::vector<std::pair<int, int>>& turrets);

    // The opening animation has ended: the role, the dragon and the first tutorial step.
    void Begin();
    PlanBoard ReadBoard() const;
    void PieceColorInit();
    void CreateMonster(const std::vector<int>& list);
    Monster* GetMonster() const;

    void CreateTurret(int color, int code, int index);
    void CreateExplosionAtPanel(int color, engine::Vec3 p);
    void UpdateProgress();
    void Pause();
    void Resume();

    // The level's end.
    void GameRevive();
    void GameFinish();
    void GameAgain();
    void OnClickedPauseBtn();
    void ClosePanel();

    // The tutorial of level 1.
    void GuideInit() { ShowGuide(0); }
    void TwoGuide() { ShowGuide(1); }
    void ThreeGuide() { ShowGuide(2); }
    void FourGuide() { ShowGuide(3); }
    void PieceCheckGuide();
    void GuideFinish();
    PieceNormal* GetGuidePrefab(int index) const;

    // MonsterScript
    bool GetIsPause() const override;
    void SetIsCanAttacked(bool value) override;
    int GetRangeIndex() const override;
    void CheckRoleDistance(int index) override;
    void UpdateCollect(int value) override;
    void CreateExplosion(int color, engine::Vec3 worldPosition) override;
    void CheckBuff(int kind) override;
    void GameResume() override;
    void HideTopMask() override;
    void GameSuccess() override;
    void GameFail() override;

    // TurretScript
    const std::vector<MonsterBoby*>& GetAttackedList() override;
    bool GetIsCanAttacked() const override;
    bool GetIsSpeedup() const override;
    bool IsFullTimeShown() const override;
    engine::Vec3 ToPanel(engine::Vec3 world) const override;
    void CreateImpact(engine::Vec3 p) override;
    void CreateBullet(engine::Vec3 p, engine::Vec3 angles, int color, MonsterBoby& boby) override;
    void ReleaseTurret(int index) override;
    void TurretLanded() override;

private:
    LoongPanel& Panel() const;
    CanvasMgr* Canvas() const;
    LoongRole* Role() const;
    std::vector<engine::Vec3> PathPoints() const;
    // A panel-space point as a local position under `parent`.
    engine::Vec3 Under(engine::Node* parent, engine::Vec3 p) const;
    void ShowGuide(int step);
    void PlayRevive(const std::vector<std::pair<int, int>>& sums);
    void ClearTurret();

    engine::Handle<Monster> monster_;
};

}  // namespace game
