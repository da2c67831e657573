/*
 * Drives one town character through tweens, clips and marker nodes. Init hangs the markers under
 * the character and shows the model of the saved skin; after that, clips go through BeginPlay and
 * FinishPlay, walks through Walk and turns through SetAngle. Running work is found again by its
 * key: timers by the character's node, walks by AnimationId, turns by the shown model and pops by
 * their marker, which is how KillAnimation stops it. Plot steps that take a StepCall chain these
 * calls and hand the step's IsCall back through it. Delayed callbacks hold a handle and test it
 * before touching the character, which may be gone by then.
 */
#include "town/RoleBase.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/ClipPlayer.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "town/CharacterConfigs.h"
#include "town/SceneMgr.h"
#include "town/TownHooks.h"

namespace game {
namespace {

// Key under which ShowBubble schedules the sizing call and SetBubbleStatus cancels it, so both
// must use the same one.
constexpr const char* kSizingCall = "SetBubbleIcont";
constexpr engine::Vec3 kMarkerEuler{32, -129, 1};
constexpr engine::Vec3 kDialogueEuler{32, -129, 0};

// A tween whose only job is to run `done` after `seconds`, killed with the target's tweens.
void Timer(const void* target, float seconds, std::function<void()> done) {
    engine::Tweens::Sequence().AppendInterval(seconds).AppendCallback(std::move(done)).SetTarget(target);
}

bool Completed(int missionId) {
    const auto& done = RecordOf(Player().MissionData).CompleteList;
    return std::find(done.begin(), done.end(), missionId) != done.end();
}

}  // namespace

RoleBase::RoleBase() : engine::PointerHandler(engine::PointerBit(engine::PointerEventKind::Down) |
                                              engine::PointerBit(engine::PointerEventKind::Up)) {}

const char* RoleBase::WalkClip(WalkType type) {
    switch (type) {
        case WalkType::Decadent: return "decadent_walk";
        case WalkType::Run: return "run_walk";
        case WalkType::Becareful: return "becareful_walk";
        case WalkType::Box: return "box_walk";
        case WalkType::Dog: return "dog_walk";
        case WalkType::Talk: return "talk_walk";
        default: return "walk";
    }
}

float RoleBase::WalkFactor(WalkType type) { return type == WalkType::Run ? 2.0f : 1.0f; }

engine::Node* RoleBase::AniNode() const { return Ani ? Ani->node() : nullptr; }

// The markers are made first, since the status calls skip an empty handle and could not hide a
// marker made after them.
void RoleBase::Init() {
    PrefabInit();
    SetAnimation();
    SetTalkStatus(false);
    SetDialogueStatus(false);
    SetBubbleStatus(false);
}

// An empty handle means the prefab gave no node; the status setters and ShowBubble test for it.
engine::NodeHandle RoleBase::MakeMarker(const char* path, engine::Vec3 position, engine::Vec3 euler) {
    engine::Node* marker = engine::Resources::Instantiate(path, node());
    if (!marker) return {};
    marker->SetLocalPosition(position);
    marker->SetLocalEulerAngles(euler);
    marker->SetLocalScale({1, 1, 1});
    return marker->handle();
}

void RoleBase::PrefabInit() {
    Talk = MakeMarker("prefab/RoleTalk", TalkPosition, kMarkerEuler);
    Dialogue = MakeMarker("prefab/RoleDialogue", DialoguePosition, kDialogueEuler);
    Bubble = MakeMarker("prefab/RoleBubble", BubblePosition, kMarkerEuler);
}

void RoleBase::SetAnimation() { SetAnimation(UtilTools::GetCharacterData(RoleType).UseId); }

// Index 0 picks the child "Role", index 2 picks "Role2". The list is rebuilt and its models are
// hidden before the chosen one is shown, so two skins don't stand in the same spot.
void RoleBase::SetAnimation(int index) {
    RoleList.clear();
    for (const auto& child : node()->children())
        if (child->name().rfind("Role", 0) == 0) RoleList.push_back(child->handle());
    for (const auto& model : RoleList) model->SetActive(false);
    engine::Node* model = node()->Find(index == 0 ? "Role" : "Role" + std::to_string(index));
    auto* player = model ? model->GetComponent<engine::ClipPlayer>() : nullptr;
    // With no such model, or no clip player on it, the listed models stay hidden and Ani is empty,
    // which Play, KillAnimation and AniNode allow for.
    if (!player) {
        Ani = {};
        return;
    }
    Ani = player->handle<engine::ClipPlayer>();
    model->SetActive(true);
    ClipInit();
    Play("delay", true, 0, nullptr, 1);
}

// Swaps the model's own clips for those of the AnimationList sources, so every skin answers to the
// same clip names. Sources that are not found are passed over.
void RoleBase::ClipInit() {
    Ani->Stop();
    // Held as a copy, because RemoveClip changes the list that is being walked.
    const auto held = Ani->controller()->entries();
    for (const auto& entry : held) Ani->RemoveClip(entry.name);
    for (const std::string& path : AnimationList) {
        engine::Node* source = node()->Find(path);
        auto* clips = source ? source->GetComponent<engine::ClipPlayer>() : nullptr;
        if (!clips) continue;
        for (const auto& entry : clips->controller()->entries()) Ani->AddClip(entry.clip, entry.clip->name());
    }
}

// Killing the node's tweens drops the timer of the clip before, so its callback does not run into
// the new one. The recorded name is what RoleMgr::ReplacementSkin resumes.
void RoleBase::BeginPlay(const std::string& name) {
    engine::Tweens::Kill(node());
    AnimationPlayName = name;
}

void RoleBase::FinishPlay(const std::string& name, bool isLoop, float time, Callback call, float speed) {
    if (Ani) {
        Ani->CrossFade(name);
        Ani->SetSpeed(name, speed);
    }
    // A timer needs both a time above 0 and a callback. Otherwise the clip just runs on, and
    // isLoop has no effect here.
    if (!(time > 0) || !call) return;
    auto self = handle<RoleBase>();
    Timer(node(), time, [self, name, isLoop, call = std::move(call)] {
        if (!self) return;
        // The kill comes before the callback, because the callback may start a new Play whose
        // timer must survive.
        engine::Tweens::Kill(self->node());
        call();
        // Holds a clip that does not loop by setting its speed to 0. The handle is tested again
        // since the callback may have destroyed the character.
        if (!isLoop && self && self->Ani) self->Ani->SetSpeed(name, 0);
    });
}

void RoleBase::Play(const std::string& name, bool isLoop, float time, Callback call, float speed) {
    BeginPlay(name);
    FinishPlay(name, isLoop, time, std::move(call), speed);
}

// Stops walk, timers and turn, whose waiting callbacks are dropped with them. isTalk also takes
// down the three markers; isDelay leaves the character looping "delay" rather than stopped. Speed
// goes back to 1, so a custom value has to be set after this call.
void RoleBase::KillAnimation(bool isDelay, bool isTalk) {
    engine::Tweens::Kill(AnimationId);
    engine::Tweens::Kill(node());
    if (engine::Node* model = AniNode()) engine::Tweens::Kill(model);
    if (isTalk) {
        if (Bubble) engine::Tweens::Kill(Bubble.get());
        SetTalkStatus(false);
        SetDialogueStatus(false);
        SetBubbleStatus(false);
    }
    Speed = 1;
    if (isDelay) Play("delay", true, 0, nullptr, 1);
    else if (Ani) Ani->Stop();
}

// Distance over combined speed: 6 units with Speed 1, mul 1.5 and Run take 6 / (1 * 1.5 * 2) = 2
// seconds. A zero speed divides to infinity or NaN and falls back to kMinWalkTime, as do very
// short walks.
float RoleBase::WalkDuration(engine::Vec3 pos, WalkType type, float mul) const {
    const float distance = engine::Vec3::Distance(node()->localPosition(), pos);
    const float t = distance / (Speed * mul * WalkFactor(type));
    return std::isfinite(t) ? std::max(kMinWalkTime, t) : kMinWalkTime;
}

// The duration is measured from where the character stands at the call, so any new start position
// must be set beforehand. The walk clip starts after the interval, and the turn runs beside the
// start of the move.
void RoleBase::Walk(engine::Vec3 pos, engine::Vec3 angle, Callback call, float interval, WalkType type, float mul) {
    engine::Tweens::Kill(AnimationId);
    const float duration = WalkDuration(pos, type, mul);
    auto self = handle<RoleBase>();
    auto seq = engine::Tweens::Sequence()
                   .AppendInterval(interval)
                   .AppendCallback([self, type] {
                       if (self) self->Play(WalkClip(type), true, 0, nullptr, 1);
                   })
                   .Append(engine::Tweens::LocalMove(node(), pos, duration).SetEase(engine::Ease::Linear));
    if (engine::Node* model = AniNode()) seq = seq.Join(engine::Tweens::LocalRotate(model, angle, kTurnTime));
    seq.AppendCallback([call = std::move(call)] {
           if (call) call();
       })
        .SetId(AnimationId);
}

// Turns the shown model, over kTurnTime if isAnimation is set, else at once with the callback run
// before returning. The other skins then get the same angle, so a later skin change keeps the
// facing. A new turn drops the running one together with its callback.
void RoleBase::SetAngle(engine::Vec3 angle, bool isAnimation, Callback call) {
    engine::Node* model = AniNode();
    if (model) engine::Tweens::Kill(model);
    auto turnAll = [this, angle] {
        for (const auto& m : RoleList)
            if (m) m->SetLocalEulerAngles(angle);
    };
    if (!isAnimation || !model) {
        turnAll();
        if (model) model->SetLocalEulerAngles(angle);
        if (call) call();
        return;
    }
    auto self = handle<RoleBase>();
    engine::Tweens::LocalRotate(model, angle, kTurnTime).OnComplete([self, angle, call = std::move(call)] {
        if (!self) return;
        for (const auto& m : self->RoleList)
            if (m) m->SetLocalEulerAngles(angle);
        if (call) call();
    });
}

// The status call kills an earlier pop, so it must come before the new sequence. The marker grows
// for 0.4 seconds, holds for 4 and is hidden at 4.4.
void RoleBase::ShowTalk() {
    SetTalkStatus(true);
    Talk->SetLocalScale({0, 0, 0});
    auto self = handle<RoleBase>();
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(Talk.get(), 1, kMarkerPopTime))
        .AppendInterval(kTalkHoldTime)
        .AppendCallback([self] {
            if (self) self->HideTalk();
        })
        .SetTarget(Talk.get());
}

void RoleBase::HideTalk() { SetTalkStatus(false); }

void RoleBase::SetTalkStatus(bool status) {
    if (!Talk) return;
    engine::Tweens::Kill(Talk.get());
    Talk->SetActive(status);
}

void RoleBase::SetDialogueStatus(bool status) {
    if (Dialogue) Dialogue->SetActive(status);
}

// Either way, a running pop and a pending sizing call are cancelled, so an old sequence cannot
// hide a bubble shown later.
void RoleBase::SetBubbleStatus(bool status) {
    if (!Bubble) return;
    engine::Tweens::Kill(Bubble.get());
    Bubble->SetActive(status);
    ExtendTools::UnsetTimeOut(this, kSizingCall);
}

void RoleBase::ShowBubble(int languageId, float time, float interval, Callback call) {
    // Without a bubble the callback still runs, at once, so that a plot waiting on it goes on.
    if (!Bubble) {
        if (call) call();
        return;
    }
    if (engine::Node* label = Bubble->Find("text"))
        if (auto* text = label->GetComponent<engine::Text>())
            text->SetText(TownHooks::Get().languageText ? TownHooks::Get().languageText(languageId) : std::string());
    SetBubbleStatus(true);
    // The bubble is active but scaled to nothing until its delay ends. With interval 0 it grows
    // from 0.2 to 0.6 seconds, and the icon is sized at 0.4.
    Bubble->SetLocalScale({0, 0, 0});
    auto self = handle<RoleBase>();
    ExtendTools::SetTimeOut(this, [self] {
        if (self) self->SetBubbleIcont();
    }, kBubbleSizingDelay, kSizingCall);
    engine::Tweens::Sequence()
        .AppendInterval(interval + kBubbleDelay)
        .Append(engine::Tweens::Scale(Bubble.get(), 1, kMarkerPopTime))
        .AppendInterval(time)
        .AppendCallback([self, call = std::move(call)] {
            // Hidden before the callback, which may itself open the next bubble.
            if (self) self->SetBubbleStatus(false);
            if (call) call();
        })
        .SetTarget(Bubble.get());
}

// Fits the icon to the text plus a 0.2 margin, kept within 0.5 and 3.3. A preferred width of 200
// at label scale 0.01 gives 2.2; a width of 400 would give 4.2 and is cut to 3.3.
void RoleBase::SetBubbleIcont() {
    engine::Node* label = Bubble ? Bubble->Find("text") : nullptr;
    engine::Node* icon = Bubble ? Bubble->Find("icon") : nullptr;
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    if (!text || !icon) return;
    const engine::Vec3 s = label->localScale();
    const float w = text->preferredWidth() * s.x, h = text->preferredHeight() * s.y;
    icon->SetSizeDelta({std::clamp(w + 0.2f, 0.5f, 3.3f), std::clamp(h + 0.2f, 0.5f, 3.3f)});
}

// Poses with ItemId 0 are open from the start, others once that mission is completed. If none is
// open the character is hidden.
void RoleBase::RandomDelay(const std::vector<CharacterAnimationItemConfigs>& list) {
    std::vector<const CharacterAnimationItemConfigs*> usable;
    for (const auto& pose : list)
        if (pose.ItemId == 0 || Completed(pose.ItemId)) usable.push_back(&pose);
    KillAnimation(false, true);
    if (usable.empty()) {
        node()->SetActive(false);
        return;
    }
    node()->SetActive(true);
    const CharacterAnimationItemConfigs& pose = *usable[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(usable.size())))];
    node()->SetLocalPosition(pose.Position);
    SetAngle(pose.Angle, false, nullptr);
    auto self = handle<RoleBase>();
    // A looping pose passes -1, so no timer starts and it stays. A pose that does not loop gives
    // way to "delay" after its Time, if that is above 0.
    Play(pose.AnimationName, pose.IsLoop, pose.IsLoop ? -1 : pose.Time, [self] {
        if (self) self->Play("delay", true, 0, nullptr, 1);
    }, 1);
}

void RoleBase::PlotPlayBegin(const MissionRoleData& data) {
    node()->SetActive(true);
    KillAnimation(true, true);
    node()->SetLocalPosition(data.Position);
    SetAngle(data.Angle, false, nullptr);
    // With no callback FinishPlay starts no timer, so the clip stays until something replaces it.
    Play(data.Animation, data.IsLoop, data.Time, nullptr, 1);
}

void RoleBase::PlotBubble(const PlotBubbleEdit& info, StepCall call) {
    node()->SetActive(true);
    SetDialogueStatus(false);
    SetTalkStatus(false);
    const bool isCall = info.IsCall;
    ShowBubble(info.LanguageId, info.Time, info.Interval, [call = std::move(call), isCall] {
        if (call) call(isCall);
    });
}

// Turns first and starts the clip when the turn ends. The step reports back from the clip's timer,
// so it needs a Time above 0. The follow-up clip starts before the report, leaving the next step
// free to replace it.
void RoleBase::PlotAnimation(const PlotCharacterAnimationEdit& info, StepCall call) {
    node()->SetActive(true);
    KillAnimation(false, false);
    auto self = handle<RoleBase>();
    SetAngle(info.Angle, true, [self, info, call = std::move(call)] {
        if (!self) return;
        const std::string name = info.AnimationName.empty() ? "delay" : info.AnimationName;
        self->Play(name, info.IsLoop, info.Time, [self, info, call] {
            if (self && !info.AnimationEndDelayName.empty()) self->Play(info.AnimationEndDelayName, true, 0, nullptr, 1);
            if (call) call(info.IsCall);
        }, info.Speed);
    });
}

void RoleBase::PlotWalk(const PlotWalkEdit& info, StepCall call) {
    node()->SetActive(true);
    KillAnimation(false, false);
    // A start of exactly zero means the walk begins where the character stands. It is set before
    // Walk, which measures the distance.
    if (!(info.StartPosition == engine::Vec3{})) node()->SetLocalPosition(info.StartPosition);
    auto self = handle<RoleBase>();
    Walk(info.EndPosition, info.WalkAngle, [self, info, call = std::move(call)] {
        if (!self) return;
        self->Play("delay", true, 0, nullptr, 1);
        self->SetAngle(info.EndAngle, true, [call, isCall = info.IsCall] {
            if (call) call(isCall);
        });
    }, 0, info.WalkType, info.Speed);
}

// Leaves the character hidden; RandomDelay makes it visible again.
void RoleBase::PlotPlayFinish() {
    KillAnimation(false, true);
    node()->SetActive(false);
}

// The press is judged here and the release only reads the result. It counts when events are on, no
// plot runs and there is more than one skin to choose from.
void RoleBase::OnPointerDown(engine::PointerEvent&) {
    const CharacterItemConfigs* row = CharacterConfigs::Shipped().Find(RoleType);
    const SceneMgr* scene = SceneMgr::getInstance();
    IsTouch = row && IsEvent && !(scene && scene->IsPlot) && row->Skin.size() > 1;
}

void RoleBase::OnPointerUp(engine::PointerEvent&) {
    if (IsTouch)
        if (SceneMgr* scene = SceneMgr::getInstance()) scene->ShowReplacement(RoleType, node()->position());
    IsTouch = false;
}

}  // namespace game
