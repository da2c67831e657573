/*
 * Runs the four props of the board, the buffs and the timed effects. A button handler checks
 * whether the prop can be used, Spend takes one from the record or opens the pick panel, and a
 * matching Use method applies the effect. Reduce takes longer: it waits for a tapped piece, then
 * ReducePrefabCanvas, CreateMissile and CreateExplosion follow one another through callbacks while
 * play stays paused. Timers live in the panel's fields, where a negative value means off, and
 * UpdateCall counts them down once a second. LevelInit has to run before a level is played and
 * LevelClose when the board goes.
 */
#include "events/loong/props/LoongProps.h"

#include <algorithm>
#include <utility>

#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/SoundManager.h"
#include "core/data/LoongData.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventIconFlight.h"
#include "events/common/EventPool.h"
#include "events/loong/LoongEvent.h"
#include "events/loong/LoongPanel.h"
#include "events/loong/PieceNormal.h"
#include "events/loong/battle/LoongBattle.h"
#include "events/loong/battle/Missile.h"
#include "events/loong/battle/Monster.h"
#include "events/loong/battle/Turret.h"
#include "events/common/PuzzleWidgets.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/Countdown.h"
#include "ui/NodeLookup.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

constexpr const char* kOwner = "LoongProps";

// Effects and flying icons are placed in their parent's local space, so world points are converted
// first. Without a parent the point comes back unchanged.
engine::Vec3 Under(const engine::Node* parent, engine::Vec3 world) {
    return parent ? parent->InverseTransformPoint(world) : world;
}

}  // namespace

int& LoongProps::Stock(int prop) {
    std::vector<int>& props = LoongEvent::Data().Prop;
    // A record with fewer than four counts is filled up with zeros: {2, 1} becomes {2, 1, 0, 0}.
    // The index itself is not checked, so callers must pass 0 to 3. The result is a reference into
    // the record, and changing it changes the player's stock.
    if (props.size() < 4) props.resize(4, 0);
    return props[static_cast<size_t>(prop)];
}

LoongProps& LoongProps::Of(LoongPanel& panel) {
    auto* props = panel.node()->GetComponent<LoongProps>();
    if (!props) {
        props = panel.node()->AddComponent<LoongProps>();
        props->Bind();
    }
    return *props;
}

// Relies on this component sharing its node with a LoongPanel, which Of ensures by adding it to
// the panel's own node.
LoongPanel& LoongProps::Panel() const { return *node()->GetComponent<LoongPanel>(); }

Monster* LoongProps::Dragon() const { return LoongBattle::Of(Panel()).GetMonster(); }

void LoongProps::Bind() {
    if (bound_) return;
    bound_ = true;
    using Handler = void (LoongProps::*)();
    // The order must match both kButtons and the Prop values, since one index serves all three.
    // Index 2, for example, is Change, "Bottom/change" and OnClickedChangeBtn.
    static constexpr std::array<Handler, 4> handlers{&LoongProps::OnClickedInsertBtn, &LoongProps::OnClickedReduceBtn,
                                                     &LoongProps::OnClickedChangeBtn, &LoongProps::OnClickedFullBtn};
    const engine::Handle<LoongProps> self = handle<LoongProps>();
    for (size_t i = 0; i < kButtons.size(); ++i) {
        engine::Node* button = NodeLookup::NodeAt(*node(), kButtons[i], kOwner);
        if (!button) continue;
        ListenTo(*button, [self, handler = handlers[i]] {
            if (LoongProps* props = self.get()) (props->*handler)();
        });
    }
}

// --- the level

void LoongProps::LevelInit() {
    // A retreat left waiting from an earlier level must not start on the first resume of this one.
    pendingRetreat_ = false;
    RemovePrefabCanvas();
    // Timers are switched off before the countdown starts, so its first tick cannot count down a
    // value left from the previous level.
    FullTimeInit();
    BottomInit();
    Countdown::StartOn(*this, [this] { UpdateCall(); });
}

void LoongProps::LevelClose() {
    StopCountDown();
    RemovePrefabCanvas();
    pendingRetreat_ = false;
}

void LoongProps::StopCountDown() { Countdown::StopOn(*this); }

// --- the prop bar

void LoongProps::BottomInit() {
    for (int prop = Insert; prop <= Full; ++prop) ButtonInit(prop);
}

void LoongProps::ButtonInit(int prop) {
    engine::Node* button = node()->Find(kButtons[static_cast<size_t>(prop)]);
    if (!button) return;
    engine::Node* count = button->Find("count");
    PuzzleWidgets::ShowStock(Stock(prop), button->Find("add"), button->Find("red"),
                             count ? count->GetComponent<engine::Text>() : nullptr, nullptr);
    NodeLookup::Show(count, Stock(prop) > 0);
}

void LoongProps::Toast(int row) const { Toast(PanelParts::Text(Panel().canvasMgr(), row)); }

void LoongProps::Toast(const std::string& text) const {
    if (CanvasMgr* mgr = Panel().canvasMgr()) mgr->ShowText(text);
}

// Only children with a PieceNormal count, as other nodes may hang under the same parent. A missing
// parent means there is no piece.
bool LoongProps::CheckRemainPiece() const {
    const engine::Node* parent = Panel().PrefabParent;
    if (!parent) return false;
    for (const auto& child : parent->children())
        if (child->GetComponent<PieceNormal>()) return true;
    return false;
}

// True means the prop was refused and the player told why, so the caller just returns without
// spending anything.
bool LoongProps::RefuseWithoutPiece() {
    if (CheckRemainPiece()) return false;
    Toast(kNoPieceRow);
    return true;
}

// The smaller count is saved before the effect runs, so leaving the game halfway does not give the
// prop back. On false the pick panel has been opened with play paused, and the caller must leave
// it that way.
bool LoongProps::Spend(int prop) {
    int& count = Stock(prop);
    if (count < 1) {
        OpenPick(prop);
        return false;
    }
    count -= 1;
    PlayerDataManager::Save();
    return true;
}

void LoongProps::OpenPick(int prop) {
    Panel().GamePause();
    if (CanvasMgr* mgr = Panel().canvasMgr()) mgr->ShowLoongPickPanel(prop);
}

void LoongProps::OnClickedInsertBtn() {
    if (RefuseWithoutPiece()) return;
    // Checked before Spend, so no prop is used up when every slot is already open.
    if (Panel().GetUnlockCount() >= LoongPanel::kSlots) return Toast(kAllOpenRow);
    if (!Spend(Insert)) return;
    Panel().GamePause();
    UseInsertProp();
}

void LoongProps::OnClickedReduceBtn() {
    if (RefuseWithoutPiece()) return;
    // The pause comes before Spend and outlasts this handler either way: a spent prop waits for
    // the player's tap, and an empty stock leaves the pick panel open.
    Panel().GamePause();
    if (Spend(Reduce)) UseReduceProp();
}

void LoongProps::OnClickedChangeBtn() {
    if (RefuseWithoutPiece()) return;
    Panel().GamePause();
    if (Spend(Change)) UseChangeProp();
}

void LoongProps::OnClickedFullBtn() {
    const engine::Text* shown = Panel().FullTimeText;
    // The text is active only while the effect has seconds left, whether a prop or buff 3 started
    // it. Tapping again then shows that countdown and does not spend a second prop.
    if (shown && shown->node()->activeSelf()) return Toast(shown->text());
    if (RefuseWithoutPiece()) return;
    Panel().GamePause();
    if (Spend(Full)) UseFullProp();
}

void LoongProps::UseInsertProp(bool) {
    LoongPanel& panel = Panel();
    ButtonInit(Insert);
    panel.GameResume();
    panel.BuyCheckTurret();
}

// --- Reduce: the next tapped piece goes to the dragon's head as a missile

void LoongProps::UseReduceProp() {
    // Play is not resumed here. The mode lasts until a piece is tapped and ReducePrefabCanvas
    // takes over.
    LoongPanel& panel = Panel();
    panel.SetReduce(true);
    NodeLookup::Show(panel.Top, true);
    ButtonInit(Reduce);
    // The pieces draw over the overlay and take the taps through a canvas of their own.
    if (panel.PrefabParent && !panel.PrefabParent->GetComponent<engine::Canvas>()) {
        auto* canvas = panel.PrefabParent->AddComponent<engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(kReduceSorting);
    }
}

// Does nothing when the canvas is absent, so it can be called at level start, at close and after a
// tap alike.
void LoongProps::RemovePrefabCanvas() {
    engine::Node* parent = Panel().PrefabParent;
    if (auto* canvas = parent ? parent->GetComponent<engine::Canvas>() : nullptr) parent->RemoveComponent(canvas, true);
}

void LoongProps::ReducePrefabCanvas(int count, int color, engine::Vec3 world) {
    LoongPanel& panel = Panel();
    // Undoes what UseReduceProp set up before the strike begins, so a second piece cannot be
    // picked in the same mode. The top mask then covers the time the strike needs.
    NodeLookup::Show(panel.Top, false);
    panel.SetReduce(false);
    RemovePrefabCanvas();
    if (CanvasMgr* mgr = panel.canvasMgr()) mgr->ShowTopMask();
    const engine::Vec3 p = Under(panel.EffectParent, world);
    CreateMissile(count, color, p);
    CreateSmoke(p);
}

void LoongProps::CreateMissile(int count, int color, engine::Vec3 p) {
    LoongPanel& panel = Panel();
    Monster* dragon = Dragon();
    engine::Node* made = dragon && dragon->Head ? panel.Create("Missile", panel.EffectParent) : nullptr;
    auto* missile = made ? made->GetComponent<Missile>() : nullptr;
    if (!missile) {
        // Without a dragon or its effect the strike lands at once, so the mask never stays.
        engine::Log::Error(kOwner, ": no missile to fly; the strike lands at once");
        return CreateExplosion(count, color);
    }
    made->SetActive(true);
    made->SetLocalEulerAngles({});
    made->SetLocalScale(engine::Vec3::One());
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("Launching", 1, 1);
    // The head's position is read once, at launch, and handed over as a fixed point in the effect
    // parent's space.
    const engine::Vec3 target = Under(panel.EffectParent, dragon->Head->position());
    const engine::Handle<LoongProps> self = handle<LoongProps>();
    // Count and colour are captured by value because the callback runs after this method has
    // returned. If the board is gone by then, the handle yields null and nothing happens.
    missile->Init(MissileEffectType::Missile, p, target, [self, count, color] {
        if (LoongProps* props = self.get()) props->CreateExplosion(count, color);
    });
}

void LoongProps::CreateExplosion(int count, int color) {
    LoongPanel& panel = Panel();
    const engine::Handle<LoongProps> self = handle<LoongProps>();
    // Runs either as the explosion's callback or at once when no effect could be made. It looks
    // the dragon up again because the one found when the explosion began may no longer be there.
    const auto strike = [self, count, color] {
        LoongProps* props = self.get();
        if (!props) return;
        Monster* dragon = props->Dragon();
        if (dragon) dragon->SpecifyElimination(count, color);
        props->Panel().CheckPark();
        // With no dragon there is no elimination to end the strike: play resumes here.
        if (!dragon) {
            props->Panel().GameResume();
            if (CanvasMgr* mgr = props->Panel().canvasMgr()) mgr->HideTopMask();
        }
    };
    Monster* dragon = Dragon();
    engine::Node* made = dragon && dragon->Head ? panel.Create("Missile", panel.EffectParent) : nullptr;
    auto* effect = made ? made->GetComponent<Missile>() : nullptr;
    if (!effect) return strike();
    made->SetActive(true);
    made->SetLocalEulerAngles({});
    made->SetLocalScale(engine::Vec3::One());
    const engine::Vec3 at = Under(panel.EffectParent, dragon->Head->position());
    effect->Init(MissileEffectType::Explosion, at, at, strike);
}

void LoongProps::CreateSmoke(engine::Vec3 p) {
    LoongPanel& panel = Panel();
    engine::Node* made = panel.Create("Missile", panel.EffectParent);
    auto* effect = made ? made->GetComponent<Missile>() : nullptr;
    if (!effect) return;
    made->SetActive(true);
    made->SetLocalEulerAngles({});
    made->SetLocalScale(engine::Vec3::One());
    // No callback is passed, since nothing waits for the smoke; the missile alone carries the
    // strike forward.
    effect->Init(MissileEffectType::Smoke, p, p, nullptr);
}

// --- Change and Full

void LoongProps::UseChangeProp() {
    LoongPanel& panel = Panel();
    if (engine::Node* made = engine::Resources::Instantiate(kChangeEffect, panel.EffectParent)) {
        const engine::Node* turret = panel.node()->Find("bg/turret");
        made->SetActive(true);
        // The height is taken from the turret row: with the row at -200 the effect sits at 100.
        // Without that node the base is 0, so it sits at 300.
        made->SetLocalPosition({0, (turret ? turret->localPosition().y : 0) + kChangeAbove, 0});
        made->SetLocalScale(engine::Vec3::One());
        made->SetLocalEulerAngles({});
        // The effect may be destroyed before its second is over, so the timeout holds a handle and
        // checks it.
        const engine::NodeHandle held = made->handle();
        ExtendTools::SetTimeOut(
            this,
            [held] {
                if (engine::Node* effect = held.get()) engine::Node::Destroy(effect);
            },
            kChangeSeconds);
    }
    // The reorder does not depend on the effect. It also happens when the prefab could not be
    // made, and play resumes without waiting for the effect to go.
    if (Monster* dragon = Dragon()) dragon->StartReorder();
    ButtonInit(Change);
    panel.GameResume();
}

void LoongProps::UseFullProp() {
    LoongPanel& panel = Panel();
    CreateTurretFullEffect();
    ButtonInit(Full);
    panel.GameResume();
    // The extra second is used up by the tick right below, so the full count shows at once: a
    // FullTimeCount of 10 is stored as 11 and displayed as 10.
    panel.FullTime = ConfigMgr::FullTimeCount + 1;
    UpdateFullTime();
    SetFullReach();
}

void LoongProps::SetFullReach() {
    // With 100 path points and a range index of 20 the reach is min(99, 81) = 81. With index 1 it
    // is min(99, 100) = 99, so the first bound keeps the reach within the last point.
    if (Monster* dragon = Dragon())
        dragon->SetAttackedDistance(FullReach(static_cast<int>(Panel().SampledData.List.size()), Panel().RangeIndex));
}

void LoongProps::CreateTurretFullEffect() {
    if (engine::Node* parent = Panel().TurretPanent)
        for (const auto& child : parent->children())
            if (auto* turret = child->GetComponent<Turret>()) turret->CreateEffect();
}

void LoongProps::ClearTurretFullEffect() {
    if (engine::Node* parent = Panel().TurretPanent)
        for (const auto& child : parent->children())
            if (auto* turret = child->GetComponent<Turret>()) turret->ClearEffect();
}

// --- buffs

// A buff that lands while play is paused (a panel is open, a strike flies) keeps the pause: its
// timers start, and the movement it asks for waits for the resume.
void LoongProps::Buff(int index) {
    LoongPanel& panel = Panel();
    // Read once at the top, since it decides both whether attacks are turned back on and whether a
    // retreat has to wait.
    const bool paused = panel.IsPause;
    if (!paused) panel.IsCanAttacked = true;
    Monster* dragon = Dragon();
    switch (index) {
        case 1:
            if (dragon) {
                dragon->StartIceCovered(kIceSeconds);
                dragon->StopMotion();
            }
            // Returns early so that the StartMove at the end does not set the frozen dragon going
            // again.
            return;
        case 2:
            if (dragon) dragon->SetTimeDistance(dragon->GetTimeDistance() * 0.5f);
            // Set to 6 and ticked at once, so 5 shows immediately and the effect ends on the fifth
            // tick after that. A repeated buff restarts the time and does not add to it. The other
            // timed buffs work the same way.
            panel.ModerateTime = kBuffSeconds;
            UpdateModerateTime();
            break;
        case 3:
            panel.FullTime = kBuffSeconds;
            UpdateFullTime();
            SetFullReach();
            break;
        case 4:
            panel.IsCanAttacked = false;
            if (!dragon) return;
            // On a path of length 100 the target is 69. It is set even while paused, so
            // ResumeRetreat only has to start the movement.
            dragon->SetTargetRetreat(dragon->PathLength() - kRetreatBack);
            if (paused) {
                pendingRetreat_ = true;
                return;
            }
            dragon->StartRetreat();
            return;
        case 5:
            panel.SpeedupTime = kBuffSeconds;
            UpdateSpeedupTime();
            break;
        default: return;
    }
    // Reached by buffs 2, 3 and 5 only. The ice and the retreat have returned by now because they
    // decide the dragon's movement themselves.
    if (dragon) dragon->StartMove(true);
}

bool LoongProps::ResumeRetreat() {
    if (!pendingRetreat_) return false;
    // Cleared before the dragon is looked up, so a waiting retreat is tried once and does not
    // linger when there is no dragon.
    pendingRetreat_ = false;
    Monster* dragon = Dragon();
    if (!dragon) return false;
    // Set again so the retreat begins with attacks off, whatever changed the flag during the
    // pause.
    Panel().IsCanAttacked = false;
    dragon->StartRetreat();
    return true;
}

// --- the one-second timer

void LoongProps::FullTimeInit() {
    LoongPanel& panel = Panel();
    // -1 is the off value, which Tick skips. Zero would not do, because Tick treats it as running
    // and would report an end.
    panel.FullTime = panel.SpeedupTime = panel.ModerateTime = -1;
    for (engine::Text* text : {panel.FullTimeText, panel.SpeedupTimeText, panel.MonsterTimeText})
        NodeLookup::Show(text ? text->node() : nullptr, false);
}

void LoongProps::UpdateCall() {
    UpdateFullTime();
    UpdateSpeedupTime();
    UpdateModerateTime();
}

// A timer at 6 becomes 5 with left 5. At 1 it reports left 0 and is stored as -1, so the next call
// returns false. The end is therefore reported exactly once, and the callers' clean-up runs once
// per effect.
bool LoongProps::Tick(int& timer, int& left) {
    if (timer < 0) return false;
    timer -= 1;
    left = std::max(timer, 0);
    if (timer <= 0) timer = -1;
    return true;
}

void LoongProps::ShowTimer(engine::Text* text, int row, int seconds) const {
    if (!text) return;
    text->node()->SetActive(seconds > 0);
    if (seconds > 0) text->SetText(PanelParts::Text(Panel().canvasMgr(), row) + std::to_string(seconds) + "s");
}

void LoongProps::UpdateFullTime() {
    LoongPanel& panel = Panel();
    int left = 0;
    if (!Tick(panel.FullTime, left)) return;
    ShowTimer(panel.FullTimeText, kFullRow, left);
    // Past this point is the final tick only: the turrets lose their effect and the reach set by
    // SetFullReach goes back to the normal distance.
    if (left > 0) return;
    ClearTurretFullEffect();
    if (Monster* dragon = Dragon()) dragon->SetAttackedDistance(ConfigMgr::AttackedDistance);
}

void LoongProps::UpdateSpeedupTime() {
    LoongPanel& panel = Panel();
    int left = 0;
    if (!Tick(panel.SpeedupTime, left)) return;
    // Follows the timer on each tick: true from the tick Buff makes at the start, false on the
    // last one.
    panel.IsSpeedup = left > 0;
    ShowTimer(panel.SpeedupTimeText, kSpeedupRow, left);
}

void LoongProps::UpdateModerateTime() {
    LoongPanel& panel = Panel();
    int left = 0;
    if (!Tick(panel.ModerateTime, left)) return;
    ShowTimer(panel.MonsterTimeText, kModerateRow, left);
    if (left > 0) return;
    // Ends the slowdown by undoing the time distance that buff 2 halved.
    if (Monster* dragon = Dragon()) dragon->ResumeTimeDistance();
}

// --- goods from the pick panel

void LoongProps::LoongPickAnimation(engine::Vec3 world, int type, int count) {
    // Guards both lookups below, as Stock and IconList are indexed by the type without a check of
    // their own.
    if (type < Insert || type > Full) return engine::Log::Error(kOwner, ": no prop ", type);
    // Goods are credited and saved before anything is animated, so a missing icon or parent costs
    // the player only the flight.
    Stock(type) += count;
    PlayerDataManager::Save();
    BottomInit();
    LoongPanel& panel = Panel();
    engine::Node* icon = panel.IconList[static_cast<size_t>(type)];
    if (!icon || !panel.PrefabParent) return;
    const auto* image = icon->GetComponent<engine::Image>();
    const engine::NodeHandle held = icon->handle();
    ItemAnimation(Under(panel.PrefabParent, world), Under(panel.PrefabParent, icon->position()), count,
                  LoongPanel::kIconScale, image ? image->sprite() : std::string(), [held] {
                      engine::Node* target = held.get();
                      if (!target) return;
                      // Stops a pulse still running on the icon, so that two arrivals close
                      // together do not pull its scale in different directions.
                      engine::Tweens::Kill(target);
                      const float rest = LoongPanel::kIconScale;
                      const engine::NodeHandle pulsing = target->handle();
                      engine::Tweens::Sequence()
                          .Append(engine::Tweens::Scale(target, rest * kPulseGrow, kPulse))
                          .Append(engine::Tweens::Scale(target, rest, kPulse))
                          .AppendCallback([pulsing, rest] {
                              // Sets the exact resting scale at the end, so that repeated pulses
                              // leave no drift in the icon's size.
                              if (engine::Node* n = pulsing.get()) n->SetLocalScale({rest, rest, rest});
                          })
                          .SetTarget(target);
                  });
}

void LoongProps::LoongLifeAnimation(engine::Vec3 world, int count) {
    // As with props, the lives are in the record and saved first. The flight aims at the energy
    // icon of the HUD and is skipped when there is none.
    LoongEvent::Data().Life += count;
    PlayerDataManager::Save();
    LoongPanel& panel = Panel();
    Interface* hud = Interface::getInstance();
    engine::Node* target = hud ? hud->energy().Icon : nullptr;
    if (!target || !panel.PrefabParent) return;
    ItemAnimation(Under(panel.PrefabParent, world), Under(panel.PrefabParent, target->position()), count, kLifeScale,
                  kLifeSprite, nullptr);
}

void LoongProps::ItemAnimation(engine::Vec3 p1, engine::Vec3 p2, int count, float scale, const std::string& sprite,
                               std::function<void()> call) {
    LoongPanel& panel = Panel();
    const EventIconFlight::Space space{EventPool::Of(*node()), panel.PrefabParent, panel.canvasSize(), kMaxFlights};
    // Two scales are passed, the first at 80 percent of the second: for lives 0.48 and 0.6. The
    // callback may be empty, as it is for lives.
    EventIconFlight::ItemAnimation(space, p1, p2, count, scale * 0.8f, scale, sprite, std::move(call));
}

}  // namespace game
