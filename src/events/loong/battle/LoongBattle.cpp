/*
 * Runs the fight on the board panel's node, keeping nearly all its state in LoongPanel's fields
 * and only a handle to the dragon itself. Begin binds the role, turns the board's pieces into a
 * colour plan, builds the dragon from it and opens the tutorial. Turrets then fire through
 * CreateBullet, whose landing passes the hit to the dragon, and the dragon reports progress,
 * success or failure back through the MonsterScript methods. Delayed steps hold handles instead of
 * pointers, because the panel or its objects may be gone when they run.
 */
#include "events/loong/battle/LoongBattle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/SoundManager.h"
#include "core/ValueText.h"
#include "core/data/PlayerData.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/loong/LoongEvent.h"
#include "events/loong/LoongPanel.h"
#include "events/loong/PieceConveyerBelt.h"
#include "events/loong/PieceNormal.h"
#include "events/loong/PiecePark.h"
#include "events/loong/battle/LoongBundleObjects.h"
#include "events/loong/battle/LoongRole.h"
#include "events/loong/battle/Missile.h"
#include "events/loong/battle/Monster.h"
#include "events/loong/battle/MonsterBoby.h"
#include "events/loong/battle/Turret.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"

namespace game {

namespace {

constexpr const char* kOwner = "LoongBattle";
constexpr int kGuideRowPad = 10;
constexpr float kFingerBelow = 30;
constexpr float kTalkAbove = 300;

// The step must be 0 to 3, as the index is not checked. The pointer leads into the flags passed
// in, so writing through it changes the player's own data.
bool* GuideFlag(UserOperateData& flags, int step) {
    bool* all[] = {&flags.loong1, &flags.loong2, &flags.loong3, &flags.loong4};
    return all[step];
}

}  // namespace

LoongBattle& LoongBattle::Of(LoongPanel& panel) {
    auto* battle = panel.node()->GetComponent<LoongBattle>();
    return battle ? *battle : *panel.node()->AddComponent<LoongBattle>();
}

// Dereferenced without a check: this component may only sit on a node that also carries a
// LoongPanel, which Of ensures by taking the node from the panel.
LoongPanel& LoongBattle::Panel() const { return *node()->GetComponent<LoongPanel>(); }

CanvasMgr* LoongBattle::Canvas() const { return Panel().canvasMgr(); }

// Gives null only when the panel has no role node; otherwise the walking component is added on
// first use.
LoongRole* LoongBattle::Role() const {
    engine::Node* role = Panel().Role;
    if (!role) return nullptr;
    auto* walk = role->GetComponent<LoongRole>();
    return walk ? walk : role->AddComponent<LoongRole>();
}

// Null until CreateMonster has succeeded and again after ClosePanel, so callers test it each time.
Monster* LoongBattle::GetMonster() const { return monster_.get(); }

std::vector<engine::Vec3> LoongBattle::PathPoints() const {
    std::vector<engine::Vec3> points;
    points.reserve(Panel().SampledData.List.size());
    for (const auto& point : Panel().SampledData.List) points.push_back(point.Position);
    return points;
}

engine::Vec3 LoongBattle::ToPanel(engine::Vec3 world) const { return Panel().ToBoard(world); }

engine::Vec3 LoongBattle::Under(engine::Node* parent, engine::Vec3 p) const {
    // Goes from panel space to world space and then into the parent's space, so a parent with its
    // own offset or scale still gets the right spot. The parent must not be null.
    return parent->InverseTransformPoint(Panel().node()->TransformPoint(p));
}

// --- start

void LoongBattle::Begin() {
    LoongPanel& panel = Panel();
    if (LoongRole* role = Role()) {
        // The role receives the addresses of the panel's fields, not copies, so both sides work on
        // the same indices and animation name.
        role->Bind({&panel.RoleIndex, &panel.TargetRoleIndex, &panel.RoleAnimationName}, PathPoints());
        role->FirstRoleAnimation();
    }
    // Has to precede the next two steps: it sets the TargetCount that UpdateProgress divides by
    // and creates the dragon that First is called on.
    PieceColorInit();
    UpdateProgress();
    if (Monster* dragon = GetMonster()) dragon->First();
    GuideInit();
}

// Splits the pieces into those lying on the board, each with its obstacle count, and those still
// waiting. Waiting pieces are listed park by park, with the belt's after them.
PlanBoard LoongBattle::ReadBoard() const {
    PlanBoard board;
    for (PieceNormal* piece : Panel().Pieces()) {
        std::vector<PieceNormal*> visited{piece};
        const LoongPieceData& data = piece->GetData();
        board.Arrows.push_back({piece->GetObstacleCount(visited), {data.Color, data.Code}});
    }
    for (PiecePark* park : Panel().Parks())
        for (const LoongPieceData& data : park->GetData().List) board.Queued.push_back({data.Color, data.Code});
    if (PieceConveyerBelt* belt = Panel().Belt())
        for (const LoongPieceData& data : belt->GetData().List) board.Queued.push_back({data.Color, data.Code});
    return board;
}

void LoongBattle::PieceColorInit() {
    LoongPanel& panel = Panel();
    const int difficulty = panel.GameData ? panel.GameData->DifficultyIndex : 1;
    const std::vector<int> plan = LoongColorPlans::PieceColorPlan(LoongEvent::Data().Level, difficulty, ReadBoard());
    // The plan's length is the level's whole target, so a plan of 40 entries makes each collected
    // one worth 2.5 percent.
    panel.TargetCount = static_cast<int>(plan.size());
    CreateMonster(plan);
}

void LoongBattle::CreateMonster(const std::vector<int>& list) {
    LoongPanel& panel = Panel();
    engine::Node* made = panel.Create("Monster", panel.MonsterParent);
    auto* dragon = made ? made->GetComponent<Monster>() : nullptr;
    // Leaving here keeps monster_ as it was; the other methods then skip their dragon step if it
    // is empty.
    if (!dragon) return engine::Log::Error(kOwner, ": no dragon for this level");
    made->SetActive(true);
    made->SetLocalPosition({});
    made->SetLocalEulerAngles({});
    made->SetLocalScale(engine::Vec3::One());
    // Stored before Init, so that a GetMonster call made during Init already finds the new dragon.
    monster_ = dragon->handle<Monster>();
    dragon->Init(this, PathPoints(), list);
}

// --- turrets and shots

void LoongBattle::CreateTurret(int color, int code, int index) {
    LoongPanel& panel = Panel();
    // A revive may have emptied the slot while its piece was on the way: no turret then.
    if (!panel.List.count(index)) return engine::Log::Info(kOwner, ": slot ", index, " lost its piece; no turret");
    engine::Node* made = panel.Create("Turret", panel.TurretPanent);
    auto* turret = made ? made->GetComponent<Turret>() : nullptr;
    if (!turret) return;
    made->SetActive(true);
    // GetTurretPosition answers in panel space, while the node needs a position local to its own
    // parent.
    made->SetLocalPosition(Under(panel.TurretPanent, panel.GetTurretPosition(index)));
    made->SetLocalScale(engine::Vec3::One());
    made->SetLocalEulerAngles({});
    turret->Init(index, color, code, this);
}

const std::vector<MonsterBoby*>& LoongBattle::GetAttackedList() {
    // The method returns a reference, so the empty list must outlive the call; a local one would
    // dangle.
    static const std::vector<MonsterBoby*> none;
    Monster* dragon = GetMonster();
    return dragon ? dragon->GetAttackedList() : none;
}

bool LoongBattle::GetIsCanAttacked() const { return Panel().IsCanAttacked; }

bool LoongBattle::GetIsSpeedup() const { return Panel().IsSpeedup; }

bool LoongBattle::IsFullTimeShown() const {
    const engine::Text* text = Panel().FullTimeText;
    return text && text->node()->activeSelf();
}

void LoongBattle::CreateImpact(engine::Vec3 p) { Panel().CreateImpact(p); }

void LoongBattle::CreateBullet(engine::Vec3 p, engine::Vec3 angles, int color, MonsterBoby& boby) {
    LoongPanel& panel = Panel();
    // The aim is fixed when the shot is fired. The bullet flies to this point for 0.1 seconds and
    // does not follow a segment that moves on.
    const engine::Vec3 target = ToPanel(boby.node()->position());
    engine::Node* bullet = panel.Create("Bullet", panel.BulletParent);
    if (!bullet) return;
    bullet->SetActive(true);
    bullet->SetLocalPosition(Under(panel.BulletParent, p));
    bullet->SetLocalScale(engine::Vec3::One());
    bullet->SetLocalEulerAngles(angles);
    LoongBundleObjects::SetSprite(bullet->GetComponent<engine::Image>(), "turret_" + std::to_string(color) + "_3");
    // The bullet keeps a checked handle: a segment that died in flight only gets its explosion.
    const engine::Handle<MonsterBoby> victim = boby.handle<MonsterBoby>();
    const engine::Handle<LoongBattle> self = handle<LoongBattle>();
    const engine::NodeHandle held = bullet->handle();
    engine::Tweens::LocalMove(bullet, Under(panel.BulletParent, target), kBulletSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, held, victim, color, target] {
            LoongBattle* battle = self.get();
            if (!battle) return;
            battle->CreateExplosionAtPanel(color, target);
            // The bullet has its own handle, since ClosePanel may already have destroyed the
            // bullet layer's children.
            if (engine::Node* b = held.get()) {
                engine::Tweens::Kill(b);
                engine::Node::Destroy(b);
            }
            MonsterBoby* boby = victim.get();
            Monster* dragon = battle->GetMonster();
            // The index is read on impact, not when the shot was fired, so a change during the
            // flight is taken into account.
            if (boby && dragon) dragon->BobyAttacked(boby->Index);
        });
}

void LoongBattle::CreateExplosion(int color, engine::Vec3 worldPosition) { CreateExplosionAtPanel(color, ToPanel(worldPosition)); }

// Expects a panel-space point; CreateExplosion is the entry for world positions and converts
// first. A missing prefab for the colour means no explosion and nothing else.
void LoongBattle::CreateExplosionAtPanel(int color, engine::Vec3 p) {
    engine::Node* parent = Panel().EffectParent;
    engine::Node* made = engine::Resources::Instantiate("prefab/Explosion" + std::to_string(color), parent);
    if (!made) return;
    made->SetLocalPosition(Under(parent, p));
    made->SetLocalScale(engine::Vec3::One());
    made->SetLocalEulerAngles({});
    const engine::NodeHandle held = made->handle();
    // Scaling from one to one changes nothing to see: the tween serves as a two second timer that
    // removes the effect.
    engine::Tweens::Scale(made, engine::Vec3::One(), kExplosionSeconds).OnComplete([held] {
        if (engine::Node* n = held.get()) engine::Node::Destroy(n);
    });
}

void LoongBattle::ReleaseTurret(int index) { Panel().ReleaseTurret(index); }

void LoongBattle::TurretLanded() {
    // The order runs from the last step to the first so that one landing opens at most one step.
    // ShowGuide needs the step before to be done and marks its own step done, so in rising order
    // step 1 would let step 2 through at once, and that one step 3.
    FourGuide();
    ThreeGuide();
    TwoGuide();
}

// --- progress, role, play state

std::string LoongBattle::ProgressNumber(int collect, int target) {
    if (target <= 0) return "0";
    // Rounding down keeps "100" back until the target is really met: 1999 of 2000 gives 999.5, cut
    // to 999 and printed as 99.9. The check above keeps a zero target out of the division.
    const float tenths = std::floor(static_cast<float>(collect) / static_cast<float>(target) * 1000.0f);
    return ValueText::Of(tenths / 10.0f);
}

std::vector<std::pair<int, int>> LoongBattle::SumShots(const std::vector<std::pair<int, int>>& turrets) {
    std::vector<std::pair<int, int>> sums;
    for (const auto& [color, shots] : turrets) {
        // The colour is copied into a new capture because C++17 does not let a lambda capture a
        // structured binding by name. For {1, 5}, {2, 3}, {1, 4} the result is {1, 9}, {2, 3}.
        auto it = std::find_if(sums.begin(), sums.end(), [color = color](const auto& s) { return s.first == color; });
        if (it == sums.end()) sums.emplace_back(color, shots);
        else it->second += shots;
    }
    return sums;
}

void LoongBattle::UpdateCollect(int value) {
    // The value is an amount to add, not the new total.
    Panel().CollectCount += value;
    UpdateProgress();
}

void LoongBattle::UpdateProgress() {
    LoongPanel& panel = Panel();
    if (!panel.ProgressText) return;
    const CanvasMgr* mgr = Canvas();
    // Without a canvas the label falls back to the bare number and percent sign.
    const std::string row = mgr ? mgr->LanguageText(kProgressRow) : std::string();
    panel.ProgressText->SetText(row + ProgressNumber(panel.CollectCount, panel.TargetCount) + "%");
}

void LoongBattle::CheckRoleDistance(int index) {
    if (LoongRole* role = Role()) role->CheckRoleDistance(index);
}

bool LoongBattle::GetIsPause() const { return Panel().IsPause; }

void LoongBattle::SetIsCanAttacked(bool value) { Panel().IsCanAttacked = value; }

int LoongBattle::GetRangeIndex() const { return Panel().RangeIndex; }

// The props own the buffs; unwired, a buff segment's death is a plain hit.
void LoongBattle::CheckBuff(int kind) {
    if (const auto& buff = LoongPanel::hooks().buff) return buff(Panel(), kind);
    if (Monster* dragon = GetMonster()) dragon->StartMove(false);
}

void LoongBattle::GameResume() { Panel().GameResume(); }

void LoongBattle::Pause() {
    if (Monster* dragon = GetMonster()) dragon->StopMotion();
}

void LoongBattle::Resume() {
    if (Monster* dragon = GetMonster()) dragon->GameResume();
}

void LoongBattle::HideTopMask() {
    if (CanvasMgr* mgr = Canvas()) mgr->HideTopMask();
}

// --- the level's end

void LoongBattle::GameSuccess() {
    LoongPanel& panel = Panel();
    if (CanvasMgr* mgr = Canvas()) mgr->ShowTopMask();
    panel.GamePause();
    LoongData& record = LoongEvent::Data();
    // The new level and life are saved before the one second wait, so closing the game during it
    // does not lose the win.
    record.Level += 1;
    record.Life += 1;
    PlayerDataManager::Save();
    const engine::Handle<LoongBattle> self = handle<LoongBattle>();
    ExtendTools::SetTimeOut(this, [self] {
        LoongBattle* battle = self.get();
        if (!battle) return;
        // Fetched before the close, so that the steps after it need not go back through the panel.
        CanvasMgr* mgr = battle->Canvas();
        battle->Panel().OnClickedCloseBtn();
        if (!mgr) return;
        mgr->HideTopMask();
        mgr->ShowLoongStartPanel();
    }, kWinDelay);
}

void LoongBattle::GameFail() {
    LoongPanel& panel = Panel();
    // Ends the tutorial first, so no guide stays open beside the finish panel.
    GuideFinish();
    panel.GamePause();
    CanvasMgr* mgr = Canvas();
    if (!mgr) return;
    // Takes the value from before this failure, and the flag is set only afterwards. The finish
    // panel can thus tell a first failure from a later one for as long as the flag stays set.
    const bool offered = panel.IsUseRevive;
    panel.IsUseRevive = true;
    mgr->ShowLoongFinishPanel(offered);
}

void LoongBattle::GameRevive() {
    LoongPanel& panel = Panel();
    // Each revive opens at most one further slot, the lowest from 4 up that is still locked.
    // UnlockTurret counts from the first of these, so slot 5 is passed as 1. With all of them
    // open, nothing is unlocked.
    for (int slot = 4; slot < LoongPanel::kSlots; ++slot) {
        if (std::find(panel.UnlockList.begin(), panel.UnlockList.end(), slot) != panel.UnlockList.end()) continue;
        panel.UnlockTurret(slot - 4);
        break;
    }
    // The shots left are read now, while the turrets still exist; PlayRevive's callback destroys
    // them. Two turrets of colour 2 with 5 and 3 shots reach the dragon as {2, 8}.
    std::vector<std::pair<int, int>> shots;
    if (panel.TurretPanent)
        for (const auto& child : panel.TurretPanent->children())
            if (const auto* turret = child->GetComponent<Turret>()) shots.emplace_back(turret->GetColor(), turret->GetCount());
    if (CanvasMgr* mgr = Canvas()) mgr->ShowTopMask();
    const engine::Handle<LoongBattle> self = handle<LoongBattle>();
    ExtendTools::SetTimeOut(this, [self, sums = SumShots(shots)] {
        if (LoongBattle* battle = self.get()) battle->PlayRevive(sums);
    }, kReviveDelay);
}

void LoongBattle::PlayRevive(const std::vector<std::pair<int, int>>& sums) {
    LoongPanel& panel = Panel();
    Monster* dragon = GetMonster();
    engine::Node* made = panel.Create("Missile", panel.EffectParent);
    auto* effect = made ? made->GetComponent<Missile>() : nullptr;
    const engine::Handle<LoongBattle> self = handle<LoongBattle>();
    // Order matters: the dragon gets the sums, then the slot list and the turret nodes are
    // emptied, and CheckPark comes last, when the slots are already free. A piece still on its way
    // finds its slot gone in CreateTurret and makes no turret.
    const auto revive = [self, sums] {
        LoongBattle* battle = self.get();
        if (!battle) return;
        LoongPanel& board = battle->Panel();
        battle->HideTopMask();
        board.IsPause = false;
        board.IsCanAttacked = true;
        if (Monster* m = battle->GetMonster()) m->Revive(sums);
        board.List.clear();
        battle->ClearTurret();
        board.CheckPark();
    };
    // With no missile or no dragon the revive happens at once, since otherwise the top mask would
    // stay up and the game paused.
    if (!effect || !dragon) return revive();
    made->SetActive(true);
    made->SetLocalScale(engine::Vec3::One());
    made->SetLocalEulerAngles({});
    // The effect plays 50 units below the dragon's head, measured in the effect layer's space; the
    // same point is passed twice.
    const engine::Vec3 head = Under(panel.EffectParent, ToPanel(dragon->Head->position())) - engine::Vec3{0, kReviveBelow, 0};
    effect->Init(MissileEffectType::Revive, head, head, revive);
}

void LoongBattle::GameFinish() {
    LoongPanel& panel = Panel();
    CanvasMgr* mgr = Canvas();
    panel.GamePause();
    panel.OnClickedCloseBtn();
    if (mgr) mgr->ShowLoongStartPanel();
}

void LoongBattle::GameAgain() {
    LoongPanel& panel = Panel();
    // Clears the old dragon, turrets, effects and timers before Init sets the board up afresh.
    ClosePanel();
    panel.Init({});
}

void LoongBattle::OnClickedPauseBtn() {
    Panel().GamePause();
    if (CanvasMgr* mgr = Canvas()) mgr->ShowLoongLifePanel(true);
}

void LoongBattle::ClearTurret() {
    engine::Node* parent = Panel().TurretPanent;
    if (!parent) return;
    // Ends only because DestroyImmediate takes the child out of its parent within the pass; a
    // deferred destroy would leave the count unchanged and loop forever. GameDestory runs while
    // the turret is still whole.
    while (parent->childCount() > 0) {
        engine::Node* child = parent->GetChild(0);
        if (auto* turret = child->GetComponent<Turret>()) turret->GameDestory();
        engine::Node::DestroyImmediate(child);
    }
}

// The battle's part of the board's close: music, the start pop-up, the red mask and every
// object the battle made. The board clears its own pieces, lids, flights and impacts.
void LoongBattle::ClosePanel() {
    LoongPanel& panel = Panel();
    if (SoundManager* sound = SoundManager::getInstance()) {
        sound->SetBGM("bgm", 1);
        sound->StopAllSound();
    }
    CanvasMgr* mgr = Canvas();
    if (mgr) mgr->RemoveBulletBox("LoongStartPanel");
    if (panel.RedMask) {
        // The tween goes first, or it could write its colour over the reset below.
        engine::Tweens::Kill(panel.RedMask);
        if (auto* graphic = panel.RedMask->GetComponent<engine::Graphic>()) graphic->SetColor(engine::Color::White());
        panel.RedMask->SetActive(false);
    }
    LoongBundleObjects::DestroyChildren(panel.BulletParent);
    ClearTurret();
    if (Monster* dragon = GetMonster()) dragon->GameDestory();
    // Dropped at once, so GetMonster answers null from here on, even if the dragon's node is still
    // there.
    monster_ = {};
    LoongBundleObjects::DestroyChildren(panel.EffectParent);
    // Cancels a waiting win or revive step, which would otherwise act on the closed or restarted
    // board.
    ExtendTools::UnsetTimeOutAll(this);
}

// --- tutorial

PieceNormal* LoongBattle::GetGuidePrefab(int index) const {
    // The list holds handles, and pieces that have left give null and are skipped. The index
    // compared is the one in the piece's data, not its place in the list.
    for (const auto& held : Panel().PieceList)
        if (PieceNormal* piece = held.get(); piece && piece->GetData().Index == index) return piece;
    return nullptr;
}

void LoongBattle::ShowGuide(int step) {
    UserOperateData& flags = *PlayerDataManager::playerData().OperateData;
    bool& flag = *GuideFlag(flags, step);
    // A step opens only on level 1, only while its own flag is set, and only once the flag of the
    // step before is cleared.
    if (!flag || (step > 0 && *GuideFlag(flags, step - 1)) || LoongEvent::Data().Level != 1) return;
    // Cleared and saved before the piece is looked up, so a step whose piece is missing or hidden
    // counts as done and does not block the next one.
    flag = false;
    PlayerDataManager::Save();
    const GuideStep& guide = kGuideSteps[step];
    PieceNormal* piece = GetGuidePrefab(guide.cell);
    CanvasMgr* mgr = Canvas();
    if (!piece || !piece->node()->activeInHierarchy() || !mgr) return;
    if (guide.row >= static_cast<int>(mgr->GuideData.List.size())) return engine::Log::Error(kOwner, ": no guide row ", guide.row);
    GuideItemConfigs& row = mgr->GuideData.List[static_cast<size_t>(guide.row)];
    engine::Node* picture = piece->Icon ? piece->Icon : piece->node();
    const engine::Vec3 at = mgr->PrefabSpacePosition(picture);
    // The row is a reference into the canvas's guide data, so these values stay there. An 80 by 80
    // picture gets a 90 by 90 frame; at y 100 the finger sits at 70 and the talk box at 400,
    // centred across.
    row.Size = picture->size() + engine::Vec2{kGuideRowPad, kGuideRowPad};
    row.Position = {at.x, at.y};
    row.FingerPosition = at - engine::Vec3{0, kFingerBelow, 0};
    row.TalkPosition = {0, at.y + kTalkAbove, 0};
    mgr->ShowGuidePanel(guide.row, row);
    // The last step lets the dragon walk while the guide is open; in the earlier steps it is
    // PieceCheckGuide that sets it moving.
    if (step == 3)
        if (Monster* dragon = GetMonster()) dragon->StartMove(false);
}

// The guided piece has left: its step is over, and on level 1 the dragon moves on.
void LoongBattle::PieceCheckGuide() {
    if (LoongEvent::Data().Level != 1) return;
    if (CanvasMgr* mgr = Canvas()) mgr->CloseGuidePanel();
    if (Monster* dragon = GetMonster()) dragon->StartMove(false);
}

void LoongBattle::GuideFinish() {
    UserOperateData& flags = *PlayerDataManager::playerData().OperateData;
    // With all four flags cleared, every later ShowGuide call returns at its first test.
    flags.loong1 = flags.loong2 = flags.loong3 = flags.loong4 = false;
    if (CanvasMgr* mgr = Canvas()) mgr->CloseGuidePanel();
}

}  // namespace game
