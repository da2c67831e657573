/*
 * Runs the pinball table from opening to closing. AwakeInit binds the parts and makes the effects,
 * and Init resets the table for play. A released knob calls DragFinishAnimation, which springs the
 * knob back and goes on to LaunchAnimation, where the ball turns dynamic and IsRunning starts the
 * watch in Update. A launch ends through LaunchFinish, or through SpringFail when Update gives up;
 * both lead to RigidbodyInit, which parks the ball as a static body and opens the gate again.
 * Callbacks that outlive a call hold handles, so a destroyed panel or node is skipped.
 */
#include "events/pinball/PinballPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/Activity.h"
#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "core/data/PinballData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "events/common/EventIconFlight.h"
#include "events/pinball/PinballBall.h"
#include "events/pinball/PinballConfigs.h"
#include "events/pinball/PinballEvent.h"
#include "events/pinball/PinballRules.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"
#include "ui/RewardFlights.h"

namespace game {
namespace {

using engine::Node;
using engine::Tweens;
using engine::Vec3;

constexpr int kTitleRow = 488;
constexpr int kMultipleRow = 515;
constexpr const char* kObstacles = "bg/obstacle/";
// Sizes of the two spring parts with the knob at rest. SetSpringSize takes the pull off the
// heights only, and DragFinishAnimation tweens back to these sizes.
constexpr engine::Vec2 kUpperRest{104, 295};
constexpr engine::Vec2 kOutsideRest{112, 298};
constexpr float kKnobX = 308;
// Where LaunchFinish puts a scored ball before it slides along y to kBallRest.
constexpr Vec3 kBallScored{309, -170, 0};
constexpr float kBallSlide = 0.15f;
// The distance between the belt's two stripes, and also how far each one rises in a second.
constexpr float kStripe = 255;
constexpr float kStripeAlpha = 0.5f;
// The arrows go from 0 to 10 and back, 0.6 s each way, so a full bob takes 1.2 s.
constexpr float kArrowBob = 10;
constexpr float kArrowBobSeconds = 0.6f;
constexpr float kArrowStop = 0.1f;
constexpr float kGuidePull = 260;

// The world's units: one canvas unit is a centimetre, as on the screw game's table.
constexpr float kUnitsPerMetre = 100;

// Init multiplies this by the panel's world scale, as it does the units per metre.
constexpr float kGravity = -1000;

struct Rest {
    const char* name;
    float x;
    float y;
};

// Obstacle positions by node name, which GetColliderPosition searches. A name here has to match
// the name the caller passes exactly.
constexpr Rest kRests[] = {
    {"baffleLeft1", -327, -222},    {"baffleLeft2", -327, -390},    {"baffleRight1", 222, -222},
    {"baffleRight2", 222, -390},    {"bouncinessCir1", -176, 148},  {"bouncinessCir2", 67, 148},
    {"bouncinessCir3", -302, 6},    {"bouncinessCir4", -50, 6},     {"bouncinessCir5", 201, 6},
    {"bouncinessCir6", -176, -132}, {"bouncinessCir7", 74, -132},
};

// Does nothing for a null node or one without a T, so a callback can pass on what an expired
// handle gives.
template <class T>
void Tint(Node* node, engine::Color colour) {
    if (T* part = node ? node->GetComponent<T>() : nullptr) part->SetColor(colour);
}

}  // namespace

// Maps paths below the panel's root to members and click methods. The table is built on the first
// call and shared by later panels; AwakeInit binds it to the instance. A node renamed or moved in
// the prefab needs its path changed here too.
const PartTable<PinballPanel>& PinballPanel::Parts() {
    using P = PinballPanel;
    using engine::Text;
    static const PartTable<P> table(
        "PinballPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/ProgressBg/ProgressText", &P::ProgressText, PartKind::Text),
         ComponentPart<Text>("bg/CountBg/CountText", &P::CountText, PartKind::Text),
         ComponentPart<Text>("bg/PickBtn/PickTimeText", &P::PickTimeText, PartKind::Text),
         ComponentPart<Text>("bg/Multiple/MultipleText", &P::MultipleText, PartKind::Text),
         ComponentPart<Text>("bg/MulText", &P::MulText, PartKind::Text),
         ComponentPart<Text>("bg/AnimationText", &P::AnimationText, PartKind::Text),
         NodePart("bg/ProgressBg/Progress", &P::Progress), NodePart("bg/MulIcon", &P::MulIcon),
         NodePart("bg/CountBg/Icon", &P::Icon), NodePart("bg/Multiple", &P::Multiple),
         NodePart("bg/SpringUpper", &P::SpringUpper), NodePart("bg/SpringOutside", &P::SpringOutside),
         NodePart("bg/Btn", &P::Btn), NodePart("bg", &P::Table),
         ComponentPart<engine::Rigidbody2D>("bg/ball", &P::Rigidbody, PartKind::Node),
         ComponentPart<PinballWall>("bg/Wall", &P::Wall, PartKind::Node),
         NodePart("bg/AccelerationBelt", &P::AccelerationBelt), NodePart("bg/Arrow", &P::Arrow),
         NodePart("bg/ProgressBg/StarIcon", &P::StarIcon), NodePart("bg/PrefabParent", &P::PrefabParent),
         NodePart("bg/EffectParent", &P::EffectParent), NodePart("bg/FullParent", &P::FullParent),
         NodePart("bg/ParticleParent", &P::ParticleParent), NodePart("bg/MultipleAnimation", &P::MultipleAnimation),
         PathPart<P>("bg/AccelerationBelt/0"), PathPart<P>("bg/AccelerationBelt/1"),
         ButtonPart("bg/Multiple", &P::OnClickedMulBtn), ButtonPart("bg/InfoBtn", &P::OnClickedInfoBtn),
         ButtonPart("bg/PickBtn", &P::OnClickedPickBtn), ButtonPart("bg/RewardBtn", &P::OnClickedRewardBtn),
         ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

const std::vector<BaileyActivityItemConfigs>& PinballPanel::Rows() const { return PinballEvent::Configs().List; }

// The pool belongs to the RewardFlights component on the canvas node. Null when a link of that
// chain is absent, which ClosePanel handles by destroying the icons.
PoolMgr* PinballPanel::Pool() const {
    const CanvasMgr* mgr = canvasMgr();
    const RewardFlights* flights = mgr ? mgr->node()->GetComponent<RewardFlights>() : nullptr;
    return flights ? flights->pool() : nullptr;
}

Node* PinballPanel::Obstacle(const std::string& name) const { return node()->Find(kObstacles + name); }

// --- creation and opening

void PinballPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    AllCount += PinballRules::AllCount(Rows());
    NodeLookup::Write(TitleText, PanelParts::Text(canvasMgr(), kTitleRow));
    NodeLookup::Write(MultipleText, PanelParts::Text(canvasMgr(), kMultipleRow));
    // Instantiates under the parent and clears the prefab's own placement, so the effect sits
    // exactly on its parent. Null when the parent or the prefab is absent.
    auto make = [](const char* prefab, Node* parent) -> Node* {
        Node* made = parent ? engine::Resources::Instantiate(prefab, parent) : nullptr;
        if (!made) return nullptr;
        made->SetLocalPosition({0, 0, 0});
        made->SetLocalScale({1, 1, 1});
        made->SetLocalEulerAngles({0, 0, 0});
        return made;
    };
    // A child of the ball, so the trail follows it without code of its own.
    PinballTrailEffect = make("prefab/PinballTrailEffect", Rigidbody ? Rigidbody->node() : nullptr);
    HorseRaceLamp = make("prefab/PinballHorseRaceLampEffect", ParticleParent);
    Goal = make("prefab/PinballGoalEffect", ParticleParent);
    Spotlight = make("prefab/PinballSpotlightEffect", ParticleParent);
    LoopSpotlight = make("prefab/PinballLoopSpotlightEffect", ParticleParent);
}

void PinballPanel::Init(const std::any&) {
    // The table's physics is in canvas units, whatever the screen's scale.
    const float k = std::max(0.0001f, node()->lossyScale().x);
    // Both settings carry the same k, so the ball behaves alike at different screen scales: k 0.5
    // gives 50 units a metre and a gravity of -500, and k 1 gives 100 and -1000, a ratio of 10
    // both times. The lower bound on k keeps the scale above zero.
    engine::Physics2D::Get().SetScale(kUnitsPerMetre * k);
    engine::Physics2D::Get().SetGravity({0, kGravity * k});
    StartCountDown();
    const engine::Handle<PinballPanel> held = handle<PinballPanel>();
    // The tutorial waits for the opening animation, so that its pointer meets a panel that has
    // come to rest.
    ShowAni([held] {
        if (PinballPanel* p = held.get()) p->GuideInit();
    });
    AccelerationBeltAnimation();
    MultipleInit();
    NodeLookup::Write(CountText, PinballEvent::Data().Count);
    if (Icon) {
        // A tween left on the icon would go on writing the scale after the reset.
        Tweens::Kill(Icon);
        Icon->SetLocalScale({1, 1, 1});
    }
    SpringInit();
    RigidbodyInit();
    StarDefault();
    SetWallTrigger(true);
    ArrowIconDefault();
    ArrowAnimation();
    MultipleClearAnimation();
    AnimationTextInit();
    EffectsInit();
    // Last, since a finished track closes the panel again.
    ProgressInit();
}

// The idle look: the looping lights run, while the launch light, the goal effect and the trail are
// off. LaunchAnimation swaps the two spotlights and shows the trail.
void PinballPanel::EffectsInit() {
    NodeLookup::Show(LoopSpotlight, true);
    NodeLookup::Show(HorseRaceLamp, true);
    NodeLookup::Show(Spotlight, false);
    NodeLookup::Show(Goal, false);
    NodeLookup::Show(PinballTrailEffect, false);
}

void PinballPanel::UpdateCall() {
    const GameMgr* director = GameMgr::getInstance();
    if (!director || !director->IsUpdateWholeTime) return;
    const Interface* hud = Interface::getInstance();
    // The panel keeps no clock of its own but copies the text of the top bar's button, so the two
    // agree. Without that button the time is empty.
    const engine::Text* button = hud ? hud->eventButtons().Text(Id(Activity::Pinball)) : nullptr;
    const std::string text = button ? button->text() : std::string();
    NodeLookup::Write(TimeText, "<sprite=0> " + text);
    NodeLookup::Write(PickTimeText, text);
}

// A ball that stops on a ledge or never finds a way out ends as a failed launch, so the top
// mask never stays up for good.
void PinballPanel::Update() {
    if (!IsRunning || !Rigidbody) return;
    const float dt = engine::Time::deltaTime();
    runTime_ += dt;
    const engine::Vec2 v = Rigidbody->velocity();
    // One fast frame sets the slow time back to zero, so only an unbroken slow stretch counts. A
    // ball that keeps bouncing without slowing is caught by kLongestRun instead.
    slowTime_ = std::hypot(v.x, v.y) < kSlowSpeed ? slowTime_ + dt : 0;
    if (slowTime_ < kSlowSeconds && runTime_ < kLongestRun) return;
    engine::Log::Info("PinballPanel: the ball found no pocket; the launch counts as failed");
    // Cleared first, so that the next frame cannot fail the same launch again and return another
    // ball.
    IsRunning = false;
    SpringFail();
}

// Moves two stripes as one endless belt in rounds of 2 s. The first starts at 0, rises to 255,
// jumps to -255 and returns to 0, while the second rises from -255 to 255 in one go. At 0.5 s they
// stand at 127.5 and -127.5, always 255 apart. The second's end starts the next round.
void PinballPanel::AccelerationBeltAnimation() {
    Node* first = AccelerationBelt ? AccelerationBelt->Find("0") : nullptr;
    Node* second = AccelerationBelt ? AccelerationBelt->Find("1") : nullptr;
    if (!first || !second) return;
    // Init may call this while a round still runs; without the kills two sets of tweens would move
    // the same stripes.
    Tweens::Kill(first);
    Tweens::Kill(second);
    auto* firstImage = first->GetComponent<engine::Image>();
    auto* secondImage = second->GetComponent<engine::Image>();
    first->SetLocalPosition({0, 0, 0});
    auto firstMove = Tweens::Sequence();
    firstMove.Append(Tweens::LocalMoveY(first, kStripe, 1).SetEase(engine::Ease::Linear));
    firstMove.AppendCallback([held = first->handle()] {
        if (Node* n = held.get()) n->SetLocalPosition({0, -kStripe, 0});
    });
    firstMove.Append(Tweens::LocalMoveY(first, 0, 1).SetEase(engine::Ease::Linear));
    firstMove.SetTarget(first);
    if (firstImage) {
        firstImage->SetColor({1, 1, 1, kStripeAlpha});
        auto fade = Tweens::Sequence();
        fade.Append(Tweens::Fade(firstImage, 0, 1).SetEase(engine::Ease::Linear));
        // The jump to the bottom happens at alpha 0, and the stripe comes back opaque there. Alpha
        // thus follows height for both stripes: 1 at -255, 0.5 at 0 and 0 at 255.
        fade.AppendCallback([held = first->handle()] { Tint<engine::Image>(held.get(), engine::Color::White()); });
        fade.Append(Tweens::Fade(firstImage, kStripeAlpha, 1).SetEase(engine::Ease::Linear));
        fade.SetTarget(first);
    }
    if (secondImage) {
        secondImage->SetColor(engine::Color::White());
        Tweens::Fade(secondImage, 0, 2).SetEase(engine::Ease::Linear).SetTarget(second);
    }
    second->SetLocalPosition({0, -kStripe, 0});
    const engine::Handle<PinballPanel> held = handle<PinballPanel>();
    // This one tween restarts the round, as it lasts the full 2 s. Killing it ends the loop, which
    // is how ClosePanel stops the belt.
    Tweens::LocalMoveY(second, kStripe, 2).SetEase(engine::Ease::Linear).OnComplete([held] {
        if (PinballPanel* p = held.get()) p->AccelerationBeltAnimation();
    });
}

// --- plunger and launch

engine::Vec3 PinballPanel::BackPiecePosition(engine::Vec2 screen) const {
    // The knob is a child of this node, so the result can be compared directly with its local
    // position. The panel's own node stands in when the table node is absent.
    const Node* space = Table ? Table : node();
    Vec3 local = space->InverseTransformPoint({screen.x, screen.y, 0});
    local.z = 0;
    return local;
}

// Without a knob this reports the rest height, as if nothing had been pulled.
float PinballPanel::KnobY() const { return Btn ? Btn->localPosition().y : PinballRules::kKnobRest; }

// Places the knob at y and shortens both spring parts by its distance from rest. A knob 100 below
// rest leaves heights of 195 and 198.
void PinballPanel::SetSpringSize(float y) {
    const float d = PinballRules::kKnobRest - y;
    // A spring-back still running would overwrite the new sizes on its next step.
    for (Node* n : {SpringUpper, SpringOutside, Btn})
        if (n) Tweens::Kill(n);
    if (SpringUpper) SpringUpper->SetSizeDelta({kUpperRest.x, kUpperRest.y - d});
    if (SpringOutside) SpringOutside->SetSizeDelta({kOutsideRest.x, kOutsideRest.y - d});
    if (Btn) Btn->SetLocalPosition({kKnobX, y, 0});
}

void PinballPanel::SpringInit() { SetSpringSize(PinballRules::kKnobRest); }

void PinballPanel::DragFinishAnimation() {
    // The mask goes up before the spring moves, so no second pull can start during the launch.
    // SpringFail takes it down again for a failed one.
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
    NodeLookup::Write(CountText, PinballEvent::Data().Count);
    // The pull has to be read now: the tween below brings the knob back to rest, and by its end
    // the distance would be gone. The callback therefore carries dis by value.
    const float dis = PinballRules::Pull(KnobY());
    const float t = PinballRules::SpringSeconds(dis);
    // With no knob there is no tween whose end could launch the ball, so the launch follows at
    // once.
    if (!Btn) return LaunchAnimation(dis);
    if (SpringUpper) Tweens::SizeDelta(SpringUpper, kUpperRest, t).SetEase(engine::Ease::OutSine);
    if (SpringOutside) Tweens::SizeDelta(SpringOutside, kOutsideRest, t).SetEase(engine::Ease::OutSine);
    const engine::Handle<PinballPanel> held = handle<PinballPanel>();
    Tweens::LocalMoveY(Btn, PinballRules::kKnobRest, t).SetEase(engine::Ease::OutSine).OnComplete([held, dis] {
        if (PinballPanel* p = held.get()) {
            // Sets the exact rest sizes and stops what is left of the spring tweens before the
            // ball leaves.
            p->SpringInit();
            p->LaunchAnimation(dis);
        }
    });
}

void PinballPanel::LaunchAnimation(float dis) {
    SoundManager::Play("PinBallLaunch");
    NodeLookup::Show(PinballTrailEffect, true);
    NodeLookup::Show(LoopSpotlight, false);
    NodeLookup::Show(Spotlight, true);
    // The body has to be dynamic before the impulse below, since a static body does not respond to
    // one.
    SetRigidbodyType(engine::BodyType2D::Dynamic);
    IsRunning = true;
    // Both clocks start at zero with the launch; time left from the last ball could end this one
    // early.
    runTime_ = 0;
    slowTime_ = 0;
    if (Rigidbody) Rigidbody->AddImpulse({0, PinballRules::RandomImpulse(dis)});
}

// Ends a launch that reached no pocket: input is freed, a ball goes back to the count, and arrows
// and ball return to their start. The save comes last, so it holds the new count.
void PinballPanel::SpringFail() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
    PinballData& data = PinballEvent::Data();
    data.Count += 1;
    NodeLookup::Write(CountText, data.Count);
    ArrowIconDefault();
    ArrowAnimation();
    StarDefault();
    RigidbodyInit();
    PlayerDataManager::Save();
}

// Parks the ball for the next launch. Reopening the gate also drops a close that is still pending,
// which would otherwise shut the lane in front of the waiting ball.
void PinballPanel::RigidbodyInit() {
    IsRunning = false;
    SetWallTrigger(true);
    // Physics must stop driving the ball before its node is moved, or the simulation could carry
    // it off again.
    SetRigidbodyType(engine::BodyType2D::Static);
    if (!Rigidbody) return;
    Node* ball = Rigidbody->node();
    Tweens::Kill(ball);
    ball->SetLocalPosition(kBallRest);
    // A static body takes its node's place at the next step; the old one must not linger.
    Rigidbody->SetBodyType(engine::BodyType2D::Static);
}

// Ends a scored launch: the lights go back to idle, the arrows are rearmed, and the ball slides
// into the lane from its scored position.
void PinballPanel::LaunchFinish() {
    NodeLookup::Show(HorseRaceLamp, true);
    NodeLookup::Show(Goal, false);
    ThreeGuideInit();
    ArrowIconDefault();
    ArrowAnimation();
    StarDefault();
    // Static during the slide, so gravity does not work against the tween that moves the node.
    SetRigidbodyType(engine::BodyType2D::Static);
    if (!Rigidbody) return;
    Node* ball = Rigidbody->node();
    Tweens::Kill(ball);
    ball->SetLocalPosition(kBallScored);
    const engine::Handle<PinballPanel> held = handle<PinballPanel>();
    // RigidbodyInit waits for the slide's end, since it kills the ball's tweens and sets the rest
    // position outright.
    Tweens::LocalMoveY(ball, kBallRest.y, kBallSlide).SetEase(engine::Ease::Linear).OnComplete([held] {
        if (PinballPanel* p = held.get()) p->RigidbodyInit();
    });
}

void PinballPanel::SetWallTrigger(bool on) {
    if (Wall) Wall->SetColliderTrigger(on);
}

void PinballPanel::SetRigidbodyType(engine::BodyType2D type) {
    if (Rigidbody) Rigidbody->SetBodyType(type);
}

void PinballPanel::ArrowIconDefault() {
    if (!Arrow) return;
    for (const auto& marker : Arrow->children()) NodeLookup::SetIcon(marker.get(), ArrowList[0]);
}

// Rearms the markers and restarts their bobbing. The flag is set even without an Arrow node.
void PinballPanel::ArrowAnimation() {
    IsColliderArrow = true;
    if (!Arrow) return;
    Tweens::Kill(Arrow);
    Arrow->SetLocalPosition({0, 0, 0});
    // Loops without end, so a new call has to kill the old tween first, and SetArrowCollider kills
    // it when a marker lights.
    Tweens::LocalMoveY(Arrow, kArrowBob, kArrowBobSeconds).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

// The first marker after a launch clears IsColliderArrow, and later ones return at once until
// ArrowAnimation sets it again. One launch thus lights at most one arrow.
void PinballPanel::SetArrowCollider(Node* marker) {
    if (!IsColliderArrow || !marker) return;
    IsColliderArrow = false;
    if (Arrow) {
        Tweens::Kill(Arrow);
        Tweens::LocalMoveY(Arrow, 0, kArrowStop).SetEase(engine::Ease::Linear).OnComplete([held = Arrow->handle()] {
            if (Node* n = held.get()) n->SetLocalPosition({0, 0, 0});
        });
    }
    NodeLookup::SetIcon(marker, ArrowList[1]);
}

// Matches the whole name, so "bouncinessCir2" gives (67, 148, 0). An unknown name gives the
// origin, which a caller cannot tell from a real position at the centre.
Vec3 PinballPanel::GetColliderPosition(const std::string& name) {
    for (const Rest& rest : kRests)
        if (name == rest.name) return {rest.x, rest.y, 0};
    return {0, 0, 0};
}

// --- tutorial

void PinballPanel::GuideInit() {
    PinballData& data = PinballEvent::Data();
    CanvasMgr* mgr = canvasMgr();
    // The flag stays set when there is no canvas, so the tutorial is not used up without having
    // been shown.
    if (!data.IsGuide || !mgr) return;
    data.IsGuide = false;
    mgr->ShowGuidePanel(PinballEvent::kTableGuideStep);
}

// Shows the step for pulling the knob. The finger's path is filled in here because it depends on
// where the knob stands.
void PinballPanel::TwoGuideInit() {
    CanvasMgr* mgr = canvasMgr();
    const auto step = static_cast<size_t>(PinballEvent::kKnobGuideStep);
    // The step is an index into the list, so a list of 175 rows is still too short for step 175.
    if (!mgr || !Btn || mgr->GuideData.List.size() <= step) return;
    // A reference, so the positions are written into the shared guide data and not into a copy.
    GuideItemConfigs& row = mgr->GuideData.List[step];
    row.StartFingerPosition = Btn->localPosition();
    // The finger ends 260 below the knob: from a knob at y -100 it moves down to -360.
    row.FinishFingerPosition = Btn->localPosition() - Vec3{0, kGuidePull, 0};
    row.UpTransfrom = Btn->handle();
    mgr->ShowGuidePanel(PinballEvent::kKnobGuideStep, row);
}

// Runs at the end of each scored launch but shows its step only while pinball1 is set, and clears
// it then. A failed launch does not come through here.
void PinballPanel::ThreeGuideInit() {
    UserOperateData& flags = RecordOf(Player().OperateData);
    CanvasMgr* mgr = canvasMgr();
    if (!flags.pinball1 || !mgr) return;
    flags.pinball1 = false;
    mgr->ShowGuidePanel(PinballEvent::kScoredGuideStep);
}

void PinballPanel::FourGuideInit() {
    CanvasMgr* mgr = canvasMgr();
    const auto step = static_cast<size_t>(PinballEvent::kBetGuideStep);
    if (!mgr || !Multiple || mgr->GuideData.List.size() <= step) return;
    GuideItemConfigs& row = mgr->GuideData.List[step];
    // This step only names the bet button as its node; the row's finger positions stay as they
    // are.
    row.UpTransfrom = Multiple->handle();
    mgr->ShowGuidePanel(PinballEvent::kBetGuideStep, row);
}

// --- buttons and closing

void PinballPanel::OnClickedInfoBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowPinballInfoPanel();
}

void PinballPanel::OnClickedPickBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowPinballPickPanel();
}

void PinballPanel::OnClickedRewardBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowPinballRewardPanel();
}

void PinballPanel::ClosePanel() {
    // The belt restarts itself from its own callback, so without these kills it would go on under
    // a closed panel.
    if (AccelerationBelt)
        for (const auto& stripe : AccelerationBelt->children()) Tweens::Kill(stripe.get());
    ClearFull();
    if (PrefabParent) {
        PoolMgr* pools = Pool();
        std::vector<Node*> children;
        // Copied first, because giving a child to the pool or destroying it can change the list
        // being walked.
        for (const auto& child : PrefabParent->children()) children.push_back(child.get());
        for (Node* child : children) {
            // A pooled icon is used again elsewhere, and a tween still on it would move it there.
            Tweens::Kill(child);
            if (pools) pools->PutPool(ConfigMgr::OrdinaryIcon, child);
            else Node::Destroy(child);
        }
    }
    StopCountDown();
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    mgr->RemoveBulletBox(PinballEvent::kStartPanel);
    // Balls may have been won or spent at the table, so the board's card is brought up to date.
    if (mgr->IsCheckerboardPanelStatus()) PinballEvent::RefreshTaskItem();
}

// The clean-up runs before the base class closes the panel, while its nodes are still there.
void PinballPanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
