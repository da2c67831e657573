#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Node;
class Body3D;

// The 3D physics world over Bullet. Bodies join it while their node is active; the physics
// stage advances it in fixed steps of 1/60 s (at most a few per frame, so a slow frame never
// spirals) and then moves every dynamic body's node to its body. A node moved by code between
// steps takes its body with it, at rest, so a respawned or mirrored object starts from there.
class Physics3D {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr int kMaxStepsPerFrame = 4;
    static constexpr float kDefaultGravity = -9.81f;
    // Bodies on this node layer stop other bodies but never take a pick (walls, floors).
    static constexpr int kIgnoreRaycastLayer = 2;

    struct Hit {
        Node* node = nullptr;
        float distance = 0;
        Vec3 point{};
    };

    // The one world; the first call installs the physics stage.
    static Physics3D& Get();

    Vec3 gravity() const { return gravity_; }
    void SetGravity(Vec3 gravity);
    // Runs the fixed steps that `seconds` of frame time owe and moves the nodes.
    void Advance(float seconds);
    // One fixed step, for tests and benchmarks that drive the world by hand.
    void Step();
    // Bodies along a ray from `origin` in `direction` (need not be unit), nearest first.
    std::vector<Hit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = 1000) const;
    // Bodies under a screen point through `camera`'s view that take picks; nearest first.
    static std::vector<Hit> PickAll(const class Camera& camera, Vec2 screenPos);
    int bodyCount() const;
    // Bodies that are moving or were lately; the others sleep until something touches them.
    int awakeCount() const;
    // Back to an empty world with the default gravity (tests).
    void Reset();

    // Used by Body3D.
    void Add(Body3D& body);
    void Remove(Body3D& body);

    struct Impl;

private:
    Physics3D();
    ~Physics3D();
    void SyncNodesToBodies();
    void SyncBodiesToNodes();

    std::unique_ptr<Impl> impl_;
    Vec3 gravity_{0, kDefaultGravity, 0};
    float owed_ = 0;
};

// A rigid body on a node, described by its template: the collider's shape and size in the
// node's space (scaled by the node's scale when the body is made) and its mass; a mass of 0
// makes a static body (a wall or a floor) that moves only when its node is moved.
class Body3D : public Behaviour {
public:
    std::string shape = "box";  // box, sphere, capsule or hull
    Vec3 size{1, 1, 1};         // box: full extents
    float radius = 0.5f;        // sphere and capsule
    float height = 1;           // capsule: the straight part along the local y
    std::vector<Vec3> points;   // hull: the corners
    Vec3 center{};              // the collider's offset from the node
    float mass = 1;
    float friction = 0.5f;
    float restitution = 0;

    template <class V>
    void Fields(V& v) {
        v("shape", shape);
        v("size", size);
        v("radius", radius);
        v("height", height);
        v("points", points);
        v("center", center);
        v("mass", mass);
        v("friction", friction);
        v("restitution", restitution);
    }

    Body3D();
    Body3D(const Body3D& other);
    ~Body3D() override;

    bool dynamic() const { return mass > 0; }
    Vec3 velocity() const;
    void SetVelocity(Vec3 velocity);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    struct State;
    State* state() const { return state_.get(); }

private:
    std::unique_ptr<State> state_;
};

}  // namespace engine
