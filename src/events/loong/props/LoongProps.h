#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class LoongPanel;
class Monster;

// The Loong board's prop bar, the buffs the dragon's segments carry and the board's one-second
// timer that counts the timed effects down. It sits on the board panel's node next to the battle
// and keeps the timers in the panel's fields.
class LoongProps : public engine::Behaviour {
public:
    enum Prop { Insert = 0, Reduce = 1, Change = 2, Full = 3 };

    // The record's count of `prop` (Insert .. Full).
    static int& Stock(int prop);
    static constexpr int kNoPieceRow = 3112;
    static constexpr int kAllOpenRow = 3111;
    static constexpr int kFullRow = 3113;
    static constexpr int kModerateRow = 3115;
    static constexpr int kSpeedupRow = 3116;
    static constexpr int kBuffSeconds = 6;  // shows 5 at once
    static constexpr float kIceSeconds = 3;
    static constexpr int kRetreatBack = 31;
    static constexpr int kReduceSorting = 1006;
    static constexpr float kChangeSeconds = 1;
    static constexpr float kChangeAbove = 300;
    static constexpr float kPulse = 0.15f;
    static constexpr float kPulseGrow = 1.1f;
    static constexpr float kLifeScale = 0.6f;
    static constexpr int kMaxFlights = 2;
    static constexpr const char* kChangeEffect = "prefab/LoongChangeEffect";
    static constexpr const char* kLifeSprite = "icon/life";
    static constexpr std::array<const char*, 4> kButtons{"Bottom/insert", "Bottom/reduce", "Bottom/change", "Bottom/full"};

    // The props of a board panel, made (and its buttons bound) on first use.
    static LoongProps& Of(LoongPanel& panel);
    // How far back along the path a turret may reach while Full runs: every segment that has
    // entered the visible stretch.
    static int FullReach(int points, int rangeIndex) { return std::min(points - 1, points + 1 - rangeIndex); }

    // The level is built: timers off, buttons drawn, the one-second timer started.
    void LevelInit();
    // The board closes: the timer stops and the Reduce layer goes.
    void LevelClose();

    void BottomInit();
    void BuyCheckProp() { BottomInit(); }
    void OnClickedInsertBtn();
    void OnClickedReduceBtn();
    void OnClickedChangeBtn();
    void OnClickedFullBtn();
    void UseInsertProp(bool isText = false);
    void UseReduceProp();
    void UseChangeProp();
    void UseFullProp();
    void ReducePrefabCanvas(int count, int color, engine::Vec3 world);
    bool CheckRemainPiece() const;

    void Buff(int index);
    // Play resumes: a retreat that landed while play was paused starts now. True when it took
    // the resume over.
    bool ResumeRetreat();

    void UpdateCall();
    void FullTimeInit();
    void CreateTurretFullEffect();
    void ClearTurretFullEffect();

    // Goods bought in the pick panel arriving on the board; `world` is where their picture is.
    void LoongPickAnimation(engine::Vec3 world, int type, int count);
    void LoongLifeAnimation(engine::Vec3 world, int count);

private:
    LoongPanel& Panel() const;
    Monster* Dragon() const;
    void Bind();
    void ButtonInit(int prop);
    bool RefuseWithoutPiece();
    // Spends one of `prop` when there is one; else opens the pick panel on it (play paused).
    bool Spend(int prop);
    void OpenPick(int prop);
    void Toast(int row) const;
    void Toast(const std::string& text) const;
    void UpdateFullTime();
    void UpdateSpeedupTime();
    void UpdateModerateTime();
    // One tick of a timer: false when it is off. `left` is the seconds still shown, 0 at its end.
    static bool Tick(int& timer, int& left);
    void ShowTimer(engine::Text* text, int row, int seconds) const;
    void SetFullReach();
    void RemovePrefabCanvas();
    void CreateMissile(int count, int color, engine::Vec3 p);
    void CreateExplosion(int count, int color);
    void CreateSmoke(engine::Vec3 p);
    void ItemAnimation(engine::Vec3 p1, engine::Vec3 p2, int count, float scale, const std::string& sprite,
                       std::function<void()> call);
    void StopCountDown();

    bool bound_ = false;
    bool pendingRetreat_ = false;
};

}  // namespace game
