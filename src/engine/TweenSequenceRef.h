#pragma once

#include "engine/TweenRef.h"

namespace engine {

class TweenSequence;

// A kept or chained reference to a sequence, with the calls that build its timeline.
class TweenSequenceRef : public TweenRefBase<TweenSequenceRef> {
public:
    TweenSequenceRef() = default;
    explicit TweenSequenceRef(const std::shared_ptr<TweenSequence>& sequence);

    TweenSequenceRef Append(const TweenRef& tween) const;
    TweenSequenceRef Join(const TweenRef& tween) const;
    TweenSequenceRef Insert(float at, const TweenRef& tween) const;
    TweenSequenceRef AppendInterval(float seconds) const;
    TweenSequenceRef PrependInterval(float seconds) const;
    TweenSequenceRef AppendCallback(TweenCallback callback) const;
    TweenSequenceRef InsertCallback(float at, TweenCallback callback) const;

private:
    std::shared_ptr<TweenSequence> sequence() const;
};

}  // namespace engine
