#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Layers.h"
#include "engine/Math.h"

class b2Body;
class b2ContactListener;
class b2Joint;

namespace engine {

class Collider2D;
class HingeJoint2D;
class Rigidbody2D;

// What a ray cast of Physics2D met.
struct RayHit2D {
    Collider2D* collider = nullptr;  // null: nothing was hit
    Vec2 point;
    float distance = 0;  // from the ray's origin
    explicit operator bool() const { return collider != nullptr; }
};

// The one 2D physics world. Bodies live on nodes (Rigidbody2D) and take the colliders of their
// own node; a static or kinematic body follows its node, a dynamic body moves its node. The
// world works in world units, converted to metres by one scale, and steps at a fixed 1/60 s
// in its own frame stage.
class Physics2D {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr int kMaxStepsPerFrame = 5;  // a long frame catches up this far, then drops time

    static Physics2D& Get();

    // World units per metre.
    void SetScale(float unitsPerMetre);
    float scale() const { return scale_; }
    // In world units per second squared.
    void SetGravity(Vec2 gravity);
    Vec2 gravity() const { return gravity_; }

    // The collision matrix over the named layers; every pair collides until told otherwise.
    void SetCollision(int layerA, int layerB, bool collide);
    bool Collides(int layerA, int layerB) const;

    // Runs as many fixed steps as `seconds` (plus what was left over) hold, then moves the
    // nodes of dynamic bodies. Installs the physics stage on first use.
    void Advance(float seconds);
    // One fixed step, for callers that count steps themselves.
    void Step();

    // Whether two colliders touch now, as placed by their nodes; ignores the matrix and the
    // bodies' states, so it answers for hidden or sleeping shapes as well.
    bool Overlap(const Collider2D& a, const Collider2D& b) const;
    // Whether a world point lies inside the collider as its node places it; ignores the matrix
    // like Overlap.
    bool OverlapPoint(const Collider2D& collider, Vec2 point) const;

    // Ray casts in world units with Box2D's shape maths, against every enabled collider of the
    // world's active nodes (bodies or not), as cast from `layer`: only colliders on layers that
    // the matrix lets collide with it, never those on the ignore-raycast layer. A ray that
    // starts inside a shape does not report that shape.
    // The nearest hit within `distance` from `origin` along `direction`, or an empty hit.
    RayHit2D RayCast(Vec2 origin, Vec2 direction, float distance, int layer = Layers::kDefault) const;
    // Every collider the ray crosses within `distance`, nearest first, each once.
    std::vector<RayHit2D> RayCastAll(Vec2 origin, Vec2 direction, float distance, int layer = Layers::kDefault) const;

    int bodyCount() const;
    // Forgets every body and joint and restores the defaults (tests and scene resets).
    void Reset();

private:
    friend class Rigidbody2D;
    friend class HingeJoint2D;
    struct World;

    Physics2D();
    void InstallStage();
    World& world();
    b2Body* Attach(Rigidbody2D& body);
    void Detach(Rigidbody2D& body);
    void Rebuild(Rigidbody2D& body);
    void Connect(HingeJoint2D& hinge);
    void Disconnect(HingeJoint2D& hinge);
    void PullNodes();
    void PushNodes();
    // Ray casts (Physics2DRays.cpp).
    bool RayHits(int layer, int casterLayer) const;
    std::vector<RayHit2D> Cast(Vec2 origin, Vec2 direction, float distance, int layer, bool firstOnly) const;
    // Contacts and triggers (Physics2DContacts.cpp): queued inside the step, told after it.
    struct Contacts;
    b2ContactListener* ContactListener();
    void DispatchContacts();

    std::shared_ptr<World> world_;
    std::shared_ptr<Contacts> contacts_;
    float scale_ = 100;
    Vec2 gravity_{0, -981};
    float leftover_ = 0;
    std::array<std::bitset<Layers::kCount>, Layers::kCount> ignore_{};
};

enum class BodyType2D { Static, Kinematic, Dynamic };
constexpr BodyType2D EnumLast(BodyType2D) { return BodyType2D::Dynamic; }

// A rigid body on its node; it joins the world while its node is active and enabled.
class Rigidbody2D : public Behaviour {
public:
    BodyType2D bodyType = BodyType2D::Static;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    float density = 1;

    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    // Switching at run time keeps the body where it is, with no speed.
    void SetBodyType(BodyType2D type);
    Vec2 velocity() const;  // world units per second
    bool simulated() const { return body_ != nullptr; }
    // The colliders changed (added, resized, switched): the body's shapes are made again.
    void RefreshShapes();
    // A kick at once, in mass times metres per second; only a simulated dynamic body moves.
    void AddImpulse(Vec2 impulse);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("bodyType", bodyType);
        v("gravityScale", gravityScale);
        v("linearDamping", linearDamping);
        v("angularDamping", angularDamping);
        v("density", density);
    }

private:
    friend class Physics2D;
    b2Body* body_ = nullptr;
};

enum class ColliderShape2D { Box, Polygon, Circle };
constexpr ColliderShape2D EnumLast(ColliderShape2D) { return ColliderShape2D::Circle; }

// A shape on a node, in the node's local units: a box (size around offset), a polygon (a concave
// one, or one of more than eight points, is cut into convex pieces) or a circle (radius around
// offset).
class Collider2D : public Component {
public:
    ColliderShape2D shape = ColliderShape2D::Box;
    Vec2 offset;
    Vec2 size{100, 100};
    std::vector<Vec2> points;
    float radius = 50;
    bool enabled = true;
    bool isTrigger = false;  // overlaps are told, nothing bounces off it
    float bounciness = 0;    // 0 keeps no speed, 1 keeps all of it
    float friction = 0.4f;

    void SetEnabled(bool on);
    // Switches between trigger and solid while the game runs.
    void SetTrigger(bool on);

    template <class V>
    void Fields(V& v) {
        v("shape", shape);
        v("offset", offset);
        v("size", size);
        v("points", points);
        v("radius", radius);
        v("enabled", enabled);
        v("isTrigger", isTrigger);
        v("bounciness", bounciness);
        v("friction", friction);
    }
};

// A pin between a body and the world at `anchor` (the body node's local units); the world end
// is fixed where the anchor stands when the hinge is switched on.
class HingeJoint2D : public Component {
public:
    Vec2 anchor;
    bool enabled = false;

    HingeJoint2D() = default;
    HingeJoint2D(const HingeJoint2D& other);
    ~HingeJoint2D() override;

    void SetAnchor(Vec2 local);
    void SetEnabled(bool on);
    bool connected() const { return joint_ != nullptr; }

    template <class V>
    void Fields(V& v) {
        v("anchor", anchor);
        v("enabled", enabled);
    }

private:
    friend class Physics2D;
    b2Joint* joint_ = nullptr;
};

// Mixed into a behaviour on a body's node that wants to hear what the body touches: the other
// object's name, after the physics step (so the handler may switch bodies and colliders).
// Contacts are between two solid colliders; a trigger on either side makes it a trigger.
class ContactHandler2D {
public:
    virtual ~ContactHandler2D() = default;
    virtual void OnContactEnter2D(const std::string& /*other*/) {}
    virtual void OnTriggerEnter2D(const std::string& /*other*/) {}

protected:
    ContactHandler2D() = default;
    ContactHandler2D(const ContactHandler2D&) = default;
};

// Lets node-tree assets name "Rigidbody2D", "Collider2D" and "HingeJoint2D".
void RegisterPhysics2DComponents();

}  // namespace engine
