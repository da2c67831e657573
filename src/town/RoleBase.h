#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/data/CharacterType.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/Math.h"
#include "engine/PointerHandler.h"
#include "town/CharacterAnimationItemConfigs.h"
#include "town/MissionRoleData.h"
#include "town/PlotBubbleEdit.h"
#include "town/PlotCharacterAnimationEdit.h"
#include "town/PlotWalkEdit.h"
#include "town/WalkType.h"

namespace engine {
class ClipPlayer;
class Node;
}  // namespace engine

namespace game {

// A story character standing in the town: plays its clips, turns, walks, shows its talk,
// dialogue and bubble markers, takes idle poses and plot steps, and opens its skin choice
// when pressed. The clip sources and skin models are children of the template.
class RoleBase : public engine::Behaviour, public engine::PointerHandler {
public:
    using Callback = std::function<void()>;
    using StepCall = std::function<void(bool)>;

    static constexpr float kTurnTime = 0.3f;
    static constexpr float kMinWalkTime = 0.1f;
    static constexpr float kMarkerPopTime = 0.4f;
    static constexpr float kTalkHoldTime = 4;
    static constexpr float kBubbleDelay = 0.2f;
    static constexpr float kBubbleSizingDelay = 0.4f;

    engine::Vec3 TalkPosition{};
    engine::Vec3 DialoguePosition{};
    engine::Vec3 BubblePosition{};
    float Speed = 1;
    int AnimationId = 0;
    CharacterType RoleType = CharacterType::Queen;
    std::vector<std::string> AnimationList;  // paths of the clip sources under the character
    engine::Handle<engine::ClipPlayer> Ani;
    std::vector<engine::NodeHandle> RoleList;
    engine::NodeHandle Talk, Dialogue, Bubble;
    bool IsEvent = true;
    std::string AnimationPlayName = "delay";
    bool IsTouch = false;

    RoleBase();
    RoleBase(const RoleBase&) = default;

    // What a character template's entry holds.
    template <class V>
    void Fields(V& v) {
        v("TalkPosition", TalkPosition);
        v("DialoguePosition", DialoguePosition);
        v("BubblePosition", BubblePosition);
        v("AnimationId", AnimationId);
        v("AnimationList", AnimationList);
    }

    static const char* WalkClip(WalkType type);
    static float WalkFactor(WalkType type);
    // How long a walk to pos takes from where the character stands.
    float WalkDuration(engine::Vec3 pos, WalkType type, float mul) const;

    virtual void Init();
    virtual void Play(const std::string& name, bool isLoop, float time, Callback call, float speed);
    virtual void KillAnimation(bool isDelay, bool isTalk);
    virtual void Walk(engine::Vec3 pos, engine::Vec3 angle, Callback call, float interval, WalkType type, float mul);
    void SetAngle(engine::Vec3 angle, bool isAnimation, Callback call);
    void SetAnimation();
    void SetAnimation(int index);
    void ShowTalk();
    void HideTalk();
    void SetTalkStatus(bool status);
    void SetDialogueStatus(bool status);
    void SetBubbleStatus(bool status);
    void ShowBubble(int languageId, float time, float interval, Callback call);
    void SetBubbleIcont();
    void RandomDelay(const std::vector<CharacterAnimationItemConfigs>& list);
    void PlotPlayBegin(const MissionRoleData& data);
    void PlotBubble(const PlotBubbleEdit& info, StepCall call);
    void PlotAnimation(const PlotCharacterAnimationEdit& info, StepCall call);
    void PlotWalk(const PlotWalkEdit& info, StepCall call);
    void PlotPlayFinish();
    void SetIsEvent(bool value) { IsEvent = value; }
    void SetAnimationPlayName(std::string name) { AnimationPlayName = std::move(name); }
    const std::string& GetAnimationPlayName() const { return AnimationPlayName; }

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

protected:
    // Steps 1 and 2 of Play, then 3 and 4; the prop characters put their props in between.
    void BeginPlay(const std::string& name);
    void FinishPlay(const std::string& name, bool isLoop, float time, Callback call, float speed);
    engine::Node* AniNode() const;

private:
    void PrefabInit();
    engine::NodeHandle MakeMarker(const char* path, engine::Vec3 position, engine::Vec3 euler);
    void ClipInit();
};

}  // namespace game
