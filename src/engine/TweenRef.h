#pragma once

#include "engine/TweenRefBase.h"

namespace engine {

class TweenSequenceRef;

// A kept or chained reference to one tween.
class TweenRef : public TweenRefBase<TweenRef> {
public:
    using TweenRefBase::TweenRefBase;
    TweenRef(const TweenSequenceRef& sequence);  // NOLINT: a sequence nests like any tween
};

}  // namespace engine
