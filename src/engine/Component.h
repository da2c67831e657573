#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"

namespace engine {

class Node;
class Routine;
class RoutineHandle;

// A piece of state or behaviour attached to a node. Components are copied when their node
// is instantiated, so a component that refers to other nodes finds them again in Awake.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component();
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Node* node() const { return node_; }
    int instanceId() const { return instanceId_; }
    bool destroyed() const { return destroyed_; }
    template <class T = Component>
    Handle<T> handle() {
        return Handle<T>(std::static_pointer_cast<T>(shared_from_this()));
    }

    // Behaviours override these; plain components have no hooks.
    virtual bool isBehaviour() const { return false; }

    // Destroy the component at the end of the frame.
    static void Destroy(Component* c);

protected:
    friend class Node;
    friend class World;
    Node* node_ = nullptr;
    int instanceId_;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
};

// A component with life-cycle hooks, per-frame updates and timed routines.
// Hook order: Awake (once, on first activation), OnEnable (each time it becomes active and
// enabled), Start (once, before its first Update), Update and LateUpdate each frame,
// OnDisable (each time it stops being active and enabled), OnDestroy.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    bool isBehaviour() const override { return true; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Timed routines run on the main thread and stop with the behaviour: when its node
    // becomes inactive or it is destroyed (not when it is merely disabled).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

private:
    friend class World;
    friend class Node;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
};

}  // namespace engine
