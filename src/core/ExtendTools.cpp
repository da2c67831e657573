#include "core/ExtendTools.h"

#include "core/Timer.h"

namespace game {

std::string ExtendTools::SetTimeOut(engine::Behaviour* owner, std::function<void()> callback, float delay,
                                    std::string name) {
    return Timer::getInstance()->Add(std::move(name), std::move(callback), delay, owner);
}

void ExtendTools::UnsetTimeOut(engine::Behaviour* owner, const std::string& name) {
    Timer::getInstance()->Remove(name, owner);
}

void ExtendTools::UnsetTimeOutAll(engine::Behaviour* owner) { Timer::getInstance()->RemoveAll(owner); }

}  // namespace game
