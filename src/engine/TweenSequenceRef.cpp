/*
 * Builds a sequence timeline through a weak handle. The building calls lock the sequence, pass the
 * request on and return a copy of the handle, whether or not the sequence accepted it, so a chain
 * is not cut short by a refused item.
 */
#include "engine/TweenSequenceRef.h"

#include "engine/TweenSequence.h"

namespace engine {

TweenSequenceRef::TweenSequenceRef(const std::shared_ptr<TweenSequence>& sequence)
    : TweenRefBase(std::static_pointer_cast<Tween>(sequence)) {}

std::shared_ptr<TweenSequence> TweenSequenceRef::sequence() const {
    // The cast holds because the constructor accepts nothing but a TweenSequence. A sequence that
    // is gone gives null.
    return std::static_pointer_cast<TweenSequence>(lock());
}

TweenSequenceRef TweenSequenceRef::Append(const TweenRef& tween) const {
    // A tween that is gone locks to null, which an unstarted sequence refuses with a warning.
    if (auto s = sequence()) s->Append(tween.lock());
    return *this;
}

TweenSequenceRef TweenSequenceRef::Join(const TweenRef& tween) const {
    if (auto s = sequence()) s->Join(tween.lock());
    return *this;
}

TweenSequenceRef TweenSequenceRef::Insert(float at, const TweenRef& tween) const {
    if (auto s = sequence()) s->Insert(at, tween.lock());
    return *this;
}

TweenSequenceRef TweenSequenceRef::AppendInterval(float seconds) const {
    if (auto s = sequence()) s->AppendInterval(seconds);
    return *this;
}

TweenSequenceRef TweenSequenceRef::PrependInterval(float seconds) const {
    if (auto s = sequence()) s->PrependInterval(seconds);
    return *this;
}

TweenSequenceRef TweenSequenceRef::AppendCallback(TweenCallback callback) const {
    if (auto s = sequence()) s->AppendCallback(std::move(callback));
    return *this;
}

TweenSequenceRef TweenSequenceRef::InsertCallback(float at, TweenCallback callback) const {
    if (auto s = sequence()) s->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace engine
