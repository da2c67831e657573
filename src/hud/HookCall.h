#pragma once

#include <utility>

namespace game {

// Calls a hook that may be empty; an empty one does nothing and returns the result type's
// default (false, 0, an empty list).
template <class F, class... A>
auto CallHook(const F& hook, A&&... args) {
    using R = decltype(hook(std::forward<A>(args)...));
    if (hook) return hook(std::forward<A>(args)...);
    return R();
}

}  // namespace game
