/*
 * Gives each component its own id, copies included, and hands destruction and enable changes to
 * the World. Destroy queues a component once, however often it is called.
 */
#include "engine/Component.h"

#include "engine/Node.h"
#include "engine/World.h"

namespace engine {

Component::Component() : instanceId_(NextInstanceId()) {}

// A copy belongs to no node yet and has its own identity.
Component::Component(const Component&) : std::enable_shared_from_this<Component>(), instanceId_(NextInstanceId()) {}

Component::~Component() = default;

void Component::Destroy(Component* c) {
    if (!c || c->destroyed_ || c->pendingDestroy_) return;
    c->pendingDestroy_ = true;
    World::Get().QueueDestroy(c);
}

// Only the enabled flag carries over; awoken_ and started_ begin false, so the copy has its own
// life cycle.
Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

Behaviour::~Behaviour() { StopAllRoutines(); }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World::Get().TreeChanged();
    // On an inactive node only the flag changes, and no hook runs.
    if (!node_ || !node_->activeInHierarchy()) return;
    if (enabled) World::RunEnable(*this);
    else World::RunDisable(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && node_ && node_->activeInHierarchy();
}

}  // namespace engine
