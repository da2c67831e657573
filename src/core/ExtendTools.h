#pragma once

#include <functional>
#include <string>

namespace engine {
class Behaviour;
}

namespace game {

// Small stateless helpers used all over the game.
class ExtendTools {
public:
    // Runs `callback` once after `delay` seconds of game time, if `owner` still exists and is
    // enabled then. Returns the call's name: the given one, or a unique one when it is empty.
    // UnsetTimeOut takes that name, since callbacks cannot be compared.
    static std::string SetTimeOut(engine::Behaviour* owner, std::function<void()> callback, float delay,
                                  std::string name = {});
    static void UnsetTimeOut(engine::Behaviour* owner, const std::string& name);
    static void UnsetTimeOutAll(engine::Behaviour* owner);
};

}  // namespace game
