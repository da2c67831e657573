#pragma once

#include <memory>
#include <string>

#include "engine/Tween.h"

namespace engine {

// The fluent handle shared by TweenRef and TweenSequenceRef. It holds the tween weakly: once
// the tween is killed and dropped, every call is a no-op and every query reads "not active".
// Tweens inside a sequence are driven by it; they take settings but not control calls.
template <class Self>
class TweenRefBase {
public:
    TweenRefBase() = default;
    explicit TweenRefBase(const std::shared_ptr<Tween>& tween) : tween_(tween) {}

    Self SetDelay(float seconds) const;
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Self SetEase(Ease ease) const;
    Self SetEase(Ease ease, float overshootOrAmplitude) const;
    Self SetId(int id) const;
    Self SetId(std::string id) const;
    template <class T>
    Self SetTarget(T* target) const;
    Self SetUpdate(bool unscaled) const;
    Self SetRelative(bool relative = true) const;
    // The duration given becomes a speed in units per second (ignored inside a sequence).
    Self SetSpeedBased(bool speedBased = true) const;
    // Kept after completion (so it can be restarted) until killed.
    Self SetAutoKill(bool autoKill) const;
    Self From() const;

    Self OnStart(TweenCallback f) const;
    Self OnUpdate(TweenCallback f) const;
    Self OnStepComplete(TweenCallback f) const;
    Self OnComplete(TweenCallback f) const;
    Self OnKill(TweenCallback f) const;

    void Pause() const;
    void Play() const;
    void Restart() const;
    void Complete() const;
    void Kill(bool complete = false) const;

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float elapsed() const;
    float duration() const;
    int completedLoops() const;

    std::shared_ptr<Tween> lock() const { return tween_.lock(); }

private:
    // The tween when it may be controlled directly: alive and not nested.
    std::shared_ptr<Tween> Controllable(const char* what) const;
    const Self& self() const { return static_cast<const Self&>(*this); }
    template <class F>
    Self With(F&& change) const {
        if (auto t = lock()) change(*t);
        return self();
    }

    std::weak_ptr<Tween> tween_;
};

template <class Self>
template <class T>
Self TweenRefBase<Self>::SetTarget(T* target) const {
    return With([target](Tween& t) { t.SetTarget(TweenTarget::Of(target)); });
}

}  // namespace engine
