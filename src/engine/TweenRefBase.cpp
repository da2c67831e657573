/*
 * Forwards settings, control calls and queries to a tween that the handle holds weakly. Setters
 * run through With, which changes the tween if it still exists and returns a copy of the handle
 * either way, so a chain carries on after the tween is gone. Control calls go through
 * Controllable, which turns nested tweens away. Queries lock for themselves and fall back to false
 * or zero.
 */
#include "engine/TweenRefBase.h"

#include "engine/Log.h"
#include "engine/TweenRef.h"
#include "engine/TweenSequenceRef.h"

namespace engine {

// Gives null both for a tween that is gone and for a nested one, so callers need a single test.
// Only the nested case is logged: controlling a dead tween is an accepted no-op, while pausing one
// inside a sequence would put it out of step with the timeline driving it.
template <class Self>
std::shared_ptr<Tween> TweenRefBase<Self>::Controllable(const char* what) const {
    auto t = lock();
    if (t && t->nested()) {
        Log::Warning("Tween: ", what, " on a tween inside a sequence is ignored; control the sequence");
        return nullptr;
    }
    return t;
}

template <class Self>
Self TweenRefBase<Self>::SetDelay(float seconds) const {
    return With([&](Tween& t) { t.SetDelay(seconds); });
}

template <class Self>
Self TweenRefBase<Self>::SetLoops(int loops, LoopType type) const {
    return With([&](Tween& t) { t.SetLoops(loops, type); });
}

template <class Self>
Self TweenRefBase<Self>::SetEase(Ease ease) const {
    return With([&](Tween& t) { t.SetEase(ease); });
}

template <class Self>
Self TweenRefBase<Self>::SetEase(Ease ease, float overshootOrAmplitude) const {
    return With([&](Tween& t) { t.SetEase(ease, overshootOrAmplitude); });
}

template <class Self>
Self TweenRefBase<Self>::SetId(int id) const {
    return With([&](Tween& t) { t.SetId(id); });
}

template <class Self>
Self TweenRefBase<Self>::SetId(std::string id) const {
    // The lambda captures the parameter by reference, and With calls it at most once, so the
    // string can be moved on instead of copied. The callback setters below rely on the same thing.
    return With([&](Tween& t) { t.SetId(std::move(id)); });
}

template <class Self>
Self TweenRefBase<Self>::SetUpdate(bool unscaled) const {
    return With([&](Tween& t) { t.SetUnscaled(unscaled); });
}

template <class Self>
Self TweenRefBase<Self>::SetRelative(bool relative) const {
    return With([&](Tween& t) { t.SetRelative(relative); });
}

template <class Self>
Self TweenRefBase<Self>::SetSpeedBased(bool speedBased) const {
    return With([&](Tween& t) { t.SetSpeedBased(speedBased); });
}

template <class Self>
Self TweenRefBase<Self>::SetAutoKill(bool autoKill) const {
    return With([&](Tween& t) { t.SetAutoKill(autoKill); });
}

template <class Self>
Self TweenRefBase<Self>::From() const {
    return With([&](Tween& t) { t.From(); });
}

template <class Self>
Self TweenRefBase<Self>::OnStart(TweenCallback f) const {
    return With([&](Tween& t) { t.OnStart(std::move(f)); });
}

template <class Self>
Self TweenRefBase<Self>::OnUpdate(TweenCallback f) const {
    return With([&](Tween& t) { t.OnUpdate(std::move(f)); });
}

template <class Self>
Self TweenRefBase<Self>::OnStepComplete(TweenCallback f) const {
    return With([&](Tween& t) { t.OnStepComplete(std::move(f)); });
}

template <class Self>
Self TweenRefBase<Self>::OnComplete(TweenCallback f) const {
    return With([&](Tween& t) { t.OnComplete(std::move(f)); });
}

template <class Self>
Self TweenRefBase<Self>::OnKill(TweenCallback f) const {
    return With([&](Tween& t) { t.OnKill(std::move(f)); });
}

template <class Self>
void TweenRefBase<Self>::Pause() const {
    // The shared pointer in the condition lives until the call returns, so the tween stays
    // allocated even if the call makes its other owners drop it.
    if (auto t = Controllable("Pause")) t->Pause();
}

template <class Self>
void TweenRefBase<Self>::Play() const {
    if (auto t = Controllable("Play")) t->Play();
}

template <class Self>
void TweenRefBase<Self>::Restart() const {
    if (auto t = Controllable("Restart")) t->Restart();
}

template <class Self>
void TweenRefBase<Self>::Complete() const {
    if (auto t = Controllable("Complete")) t->Complete();
}

template <class Self>
void TweenRefBase<Self>::Kill(bool complete) const {
    if (auto t = Controllable("Kill")) t->Kill(complete);
}

template <class Self>
bool TweenRefBase<Self>::IsActive() const {
    // Queries skip Controllable, so they also work on a tween inside a sequence.
    auto t = lock();
    return t && t->IsActive();
}

template <class Self>
bool TweenRefBase<Self>::IsPlaying() const {
    auto t = lock();
    return t && t->IsPlaying();
}

template <class Self>
bool TweenRefBase<Self>::IsComplete() const {
    auto t = lock();
    return t && t->IsComplete();
}

template <class Self>
float TweenRefBase<Self>::elapsed() const {
    auto t = lock();
    // Zero is also a valid reading of a live tween; ask IsActive to tell the two apart.
    return t ? t->elapsed() : 0.0f;
}

template <class Self>
float TweenRefBase<Self>::duration() const {
    auto t = lock();
    return t ? t->duration() : 0.0f;
}

template <class Self>
int TweenRefBase<Self>::completedLoops() const {
    auto t = lock();
    return t ? t->completedLoops() : 0;
}

// The member bodies live in this source file, so other files can link only against the handle
// types instantiated here. A new handle type needs its own line.
template class TweenRefBase<TweenRef>;
template class TweenRefBase<TweenSequenceRef>;

}  // namespace engine
