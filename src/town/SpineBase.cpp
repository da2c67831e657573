/*
 * Plays named animations on the node's skeleton and forwards completions to one stored callback.
 * AwakeInit must run first, as the other methods do nothing without SpineAni.
 */
#include "town/SpineBase.h"

#include <utility>

#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"

namespace game {

void SpineBase::AwakeInit() {
    auto* ani = node()->GetComponent<engine::SkeletonAnimation>();
    SpineAni = ani ? ani->handle<engine::SkeletonAnimation>() : engine::Handle<engine::SkeletonAnimation>();
}

void SpineBase::Init() {
    // IsAddComplete is true while the listener is still to be added; clearing it keeps repeated
    // calls from adding another.
    if (!SpineAni || !SpineAni->data() || !IsAddComplete) return;
    IsAddComplete = false;
    auto self = handle<SpineBase>();
    SpineAni->AddCompleteListener([self](engine::TrackEntry&) {
        if (self) self->OnPlayAniComplete();
    });
}

void SpineBase::OnPlayAniComplete() {
    // Cleared first, so a completion that starts the next animation keeps its own.
    if (auto call = std::exchange(aniComplete, nullptr)) call();
}

void SpineBase::PlayAni(const std::string& name, bool isLoop, std::function<void()> call) {
    if (!SpineAni || !SpineAni->data()) return;
    if (call && IsAddComplete) Init();
    SpineAni->SetTimeScale(1);
    SpineAni->SetAnimation(0, name, isLoop);
    // Replaces any pending callback, even with an empty one, so starting a new animation drops the
    // earlier completion.
    aniComplete = std::move(call);
}

bool SpineBase::IsContainsAnimation(const std::string& name) const {
    return SpineAni && SpineAni->data() && SpineAni->HasAnimation(name);
}

}  // namespace game
