/*
 * Lets a sequence reference stand in wherever a tween reference is taken, by pointing at the same
 * tween.
 */
#include "engine/TweenRef.h"

#include "engine/TweenSequenceRef.h"

namespace engine {

TweenRef::TweenRef(const TweenSequenceRef& sequence) : TweenRefBase(sequence.lock()) {}

}  // namespace engine
