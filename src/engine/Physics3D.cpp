/*
 * Runs rigid bodies in a Bullet world and keeps bodies and their nodes in step. Enabling a Body3D
 * builds its Bullet objects in a State and adds it to the world's list; disabling takes it out but
 * keeps the State. The frame stage calls Advance, which spends frame time in fixed steps; each
 * step copies moved nodes to bodies, simulates, then copies awake dynamic bodies back to nodes.
 * The pose written in State tells a move by code from the body's own motion. Bullet holds raw
 * pointers to what State owns, so a body must leave the world before its State goes.
 */
#include "engine/Physics3D.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"

namespace engine {
namespace {

// Small items need a thin collision margin, or they float on one another.
constexpr float kMargin = 0.004f;
constexpr float kMoved = 1e-5f;
constexpr float kLinearDamping = 0.1f;
constexpr float kAngularDamping = 0.3f;
// Bodies may outlive the world at program exit; they then leave nothing to remove.
bool gWorldAlive = false;

btVector3 Bt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 Ours(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// The rotation part of a node's world matrix, without its scale.
btMatrix3x3 WorldRotation(const Node& node) {
    const Mat4 m = node.LocalToWorld();
    btVector3 cols[3];
    for (int c = 0; c < 3; ++c) {
        cols[c] = btVector3(m.m[c * 4], m.m[c * 4 + 1], m.m[c * 4 + 2]);
        const btScalar len = cols[c].length();
        if (len > 1e-9f) cols[c] /= len;
    }
    return {cols[0].x(), cols[1].x(), cols[2].x(), cols[0].y(), cols[1].y(), cols[2].y(),
            cols[0].z(), cols[1].z(), cols[2].z()};
}

// Euler angles in degrees for R = Ry * Rx * Rz, the order the node's transform uses.
Vec3 EulerOf(const btMatrix3x3& r) {
    constexpr float toDeg = 180.0f / 3.14159265358979f;
    // In this order r[1][2] is -sin(x). Rounding can push it just past 1, where asin gives NaN,
    // hence the clamp.
    const float sx = std::clamp(-r[1][2], -1.0f, 1.0f);
    const float x = std::asin(sx);
    // Near x = 90 or -90 degrees, y and z turn about the same axis and cannot be told apart, so y
    // takes the whole turn and z is 0. With x = 90, y = 30 and z = 10 this gives y = 20, the same
    // rotation.
    if (std::fabs(sx) > 0.9999f) return {x * toDeg, std::atan2(-r[2][0], r[0][0]) * toDeg, 0};
    return {x * toDeg, std::atan2(r[0][2], r[2][2]) * toDeg, std::atan2(r[1][0], r[1][1]) * toDeg};
}

}  // namespace

// Members are destroyed in reverse order: the body goes first, then the motion state, compound and
// shape it points to. Keep that order.
struct Body3D::State {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCompoundShape> offset;  // when the collider sits off the node's origin
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> body;
    Vec3 written{};      // the node's world position after the last sync
    Vec3 writtenEuler{};  // and its local angles
    bool inWorld = false;
};

// Bullet's default pools are sized for large scenes: 4096 contact manifolds and as many pair
// algorithms, 4.4 MB written through at start. Our 3D scenes hold a few dozen bodies; past its
// pools Bullet allocates as it goes, so a busier scene still runs.
namespace {
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}
}  // namespace

// The world is built from pointers to the four members above it, so they must be declared before
// it.
struct Physics3D::Impl {
    btDefaultCollisionConfiguration config{PoolSizes()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<Body3D*> bodies;
};

Physics3D& Physics3D::Get() {
    static Physics3D physics;
    if (!Engine::Get().HasStage(FrameStage::Physics3D))
        Engine::Get().SetStage(FrameStage::Physics3D, [] { Physics3D::Get().Advance(Time::deltaTime()); });
    return physics;
}

Physics3D::Physics3D() : impl_(std::make_unique<Impl>()) {
    impl_->world.setGravity(Bt(gravity_));
    gWorldAlive = true;
}

Physics3D::~Physics3D() {
    for (Body3D* body : std::vector<Body3D*>(impl_->bodies)) Remove(*body);
    gWorldAlive = false;
}

void Physics3D::SetGravity(Vec3 gravity) {
    gravity_ = gravity;
    impl_->world.setGravity(Bt(gravity));
    // Resting bodies sleep; a new pull must wake them.
    for (Body3D* body : impl_->bodies)
        if (body->state() && body->state()->body && body->dynamic()) {
            // The world's setGravity passes over sleeping bodies, so each dynamic body is given
            // the value itself.
            body->state()->body->setGravity(Bt(gravity));
            body->state()->body->activate(true);
        }
}

void Physics3D::Advance(float seconds) {
    if (impl_->bodies.empty() || !(seconds > 0)) return;
    // Time beyond four steps is dropped: a frame of 0.1 s owes 0.0667 s and runs four steps. A
    // frame of 0.025 s with nothing owed runs one step and carries 0.0083 s over.
    owed_ = std::min(owed_ + seconds, kStep * kMaxStepsPerFrame);
    // The 0.1 percent slack lets a 1/60 s frame that rounds a little short still take its step;
    // what that leaves below zero is cut off after the loop.
    while (owed_ >= kStep * 0.999f) {
        Step();
        owed_ -= kStep;
    }
    owed_ = std::max(owed_, 0.0f);
}

void Physics3D::Step() {
    // Nodes go first: otherwise the sync after the step would overwrite a move made by code.
    SyncBodiesToNodes();
    // With zero substeps Bullet advances by just the time given and keeps no remainder of its own;
    // Advance does that accounting.
    impl_->world.stepSimulation(kStep, 0, kStep);
    SyncNodesToBodies();
}

// Nodes that code moved since the last step take their bodies along, at rest.
void Physics3D::SyncBodiesToNodes() {
    for (Body3D* b : impl_->bodies) {
        Body3D::State* s = b->state();
        Node* node = b->node();
        if (!s || !s->body || !node) continue;
        const Vec3 at = node->position();
        const Vec3 euler = node->localEulerAngles();
        // Both differences must be small to skip. They are taken from the pose of the last sync,
        // so the body's own motion does not count as a move by code.
        if ((at - s->written).Length() < kMoved && (euler - s->writtenEuler).Length() < kMoved) continue;
        btTransform t(WorldRotation(*node), Bt(at));
        s->body->setWorldTransform(t);
        s->motion->setWorldTransform(t);
        s->body->setLinearVelocity(btVector3(0, 0, 0));
        s->body->setAngularVelocity(btVector3(0, 0, 0));
        s->body->activate(true);
        s->written = at;
        s->writtenEuler = euler;
    }
}

void Physics3D::SyncNodesToBodies() {
    for (Body3D* b : impl_->bodies) {
        Body3D::State* s = b->state();
        Node* node = b->node();
        if (!s || !s->body || !node || !b->dynamic() || !s->body->isActive()) continue;
        btTransform t;
        s->motion->getWorldTransform(t);
        node->SetPosition(Ours(t.getOrigin()));
        const Node* parent = node->parent();
        // World is parent times local, so the parent's inverse gives the local part; for a pure
        // rotation the transpose is the inverse.
        const btMatrix3x3 local = parent ? WorldRotation(*parent).transpose() * t.getBasis() : t.getBasis();
        node->SetLocalEulerAngles(EulerOf(local));
        // Read back from the node rather than taken from t: the way through the parent may round,
        // and a difference of kMoved or more would make the next step take this for a move by code
        // and stop the body.
        s->written = node->position();
        s->writtenEuler = node->localEulerAngles();
    }
}

std::vector<Physics3D::Hit> Physics3D::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance) const {
    const Vec3 dir = direction.Normalized();
    const btVector3 from = Bt(origin), to = Bt(origin + dir * maxDistance);
    btCollisionWorld::AllHitsRayResultCallback result(from, to);
    impl_->world.rayTest(from, to, result);
    std::vector<Hit> hits;
    for (int i = 0; i < result.m_collisionObjects.size(); ++i) {
        auto* body = static_cast<Body3D*>(result.m_collisionObjects[i]->getUserPointer());
        if (!body || !body->node()) continue;
        // The direction has unit length, so the fraction times maxDistance is the distance: 0.25
        // of 1000 is 250.
        hits.push_back({body->node(), result.m_hitFractions[i] * maxDistance, Ours(result.m_hitPointWorld[i])});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Physics3D::Hit> Physics3D::PickAll(const Camera& camera, Vec2 screenPos) {
    const Vec3 origin = camera.ScreenToWorldPoint({screenPos.x, screenPos.y, 0});
    const Vec3 direction = camera.node()->TransformVector({0, 0, 1});
    std::vector<Hit> hits = Get().RaycastAll(origin, direction, camera.farClipPlane());
    std::erase_if(hits, [](const Hit& h) { return h.node->layer() == kIgnoreRaycastLayer; });
    return hits;
}

int Physics3D::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }

int Physics3D::awakeCount() const {
    int awake = 0;
    for (const Body3D* b : impl_->bodies)
        if (b->state() && b->state()->body && b->dynamic() && b->state()->body->isActive()) ++awake;
    return awake;
}

void Physics3D::Reset() {
    for (Body3D* body : std::vector<Body3D*>(impl_->bodies)) Remove(*body);
    SetGravity({0, kDefaultGravity, 0});
    owed_ = 0;
}

void Physics3D::Add(Body3D& body) {
    Body3D::State* s = body.state();
    if (!s || !s->body || s->inWorld) return;
    impl_->world.addRigidBody(s->body.get());
    impl_->bodies.push_back(&body);
    s->inWorld = true;
}

void Physics3D::Remove(Body3D& body) {
    Body3D::State* s = body.state();
    // Does nothing for a body already out, so OnDisable, OnDestroy and the destructor may follow
    // one another.
    if (!s || !s->inWorld) return;
    impl_->world.removeRigidBody(s->body.get());
    impl_->bodies.erase(std::remove(impl_->bodies.begin(), impl_->bodies.end(), &body), impl_->bodies.end());
    s->inWorld = false;
}

// --- bodies

namespace {

std::unique_ptr<btCollisionShape> MakeShape(const Body3D& b, Vec3 scale) {
    // Round shapes take the largest axis scale, as they cannot stretch: radius 0.5 under scale (1,
    // 2, 1) becomes 1.
    const float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    std::unique_ptr<btCollisionShape> shape;
    if (b.shape == "sphere") {
        shape = std::make_unique<btSphereShape>(b.radius * s);
    } else if (b.shape == "capsule") {
        shape = std::make_unique<btCapsuleShape>(b.radius * s, b.height * s);
    } else if (b.shape == "hull" && b.points.size() >= 4) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vec3& p : b.points) hull->addPoint(btVector3(p.x * scale.x, p.y * scale.y, p.z * scale.z), false);
        hull->recalcLocalAabb();
        hull->setMargin(kMargin);
        shape = std::move(hull);
    } else {
        if (b.shape != "box") Log::Warning("Body3D: shape '", b.shape, "' is not known or has too few points; a box stands in");
        const Vec3 half{b.size.x * std::fabs(scale.x) * 0.5f, b.size.y * std::fabs(scale.y) * 0.5f,
                        b.size.z * std::fabs(scale.z) * 0.5f};
        auto box = std::make_unique<btBoxShape>(Bt(half));
        // The margin may not exceed the thinnest half extent: a box 0.006 thick has a half of
        // 0.003 and takes 0.003 instead of 0.004.
        box->setMargin(std::min({kMargin, half.x, half.y, half.z}));
        shape = std::move(box);
    }
    return shape;
}

}  // namespace

Body3D::Body3D() = default;

Body3D::Body3D(const Body3D& other)
    : Behaviour(other), shape(other.shape), size(other.size), radius(other.radius), height(other.height),
      points(other.points), center(other.center), mass(other.mass), friction(other.friction),
      restitution(other.restitution) {}

Body3D::~Body3D() {
    if (gWorldAlive && state_ && state_->inWorld) Physics3D::Get().Remove(*this);
}

// The body is made anew at each enabling, from the fields as they are then.
void Body3D::OnEnable() {
    Node* n = node();
    if (!n) return;
    // The old body must leave the world before its State is replaced, as the world still points to
    // it.
    if (state_ && gWorldAlive) Physics3D::Get().Remove(*this);
    {
        state_ = std::make_unique<State>();
        const Vec3 scale = n->lossyScale();
        state_->shape = MakeShape(*this, scale);
        btCollisionShape* used = state_->shape.get();
        // The compound shifts the collider while the body's origin, and so its centre of mass,
        // stays at the node's origin.
        if (center.x != 0 || center.y != 0 || center.z != 0) {
            state_->offset = std::make_unique<btCompoundShape>();
            btTransform local;
            local.setIdentity();
            local.setOrigin(btVector3(center.x * scale.x, center.y * scale.y, center.z * scale.z));
            state_->offset->addChildShape(local, used);
            used = state_->offset.get();
        }
        const float m = std::max(mass, 0.0f);
        btVector3 inertia(0, 0, 0);
        // Mass 0 with zero inertia is how Bullet marks a static body; a negative mass is treated
        // as 0.
        if (m > 0) used->calculateLocalInertia(m, inertia);
        state_->motion = std::make_unique<btDefaultMotionState>();
        btRigidBody::btRigidBodyConstructionInfo info(m, state_->motion.get(), used, inertia);
        info.m_friction = friction;
        info.m_restitution = restitution;
        // A little damping lets a pile come to rest, and resting bodies sleep, so a settled
        // heap costs next to nothing until something touches it.
        info.m_linearDamping = kLinearDamping;
        info.m_angularDamping = kAngularDamping;
        state_->body = std::make_unique<btRigidBody>(info);
        state_->body->setUserPointer(this);
    }
    // Placed before Add, so the world takes the body in at its node's pose, not at the origin.
    btTransform t(WorldRotation(*n), Bt(n->position()));
    state_->body->setWorldTransform(t);
    state_->motion->setWorldTransform(t);
    state_->body->setLinearVelocity(btVector3(0, 0, 0));
    state_->body->setAngularVelocity(btVector3(0, 0, 0));
    state_->written = n->position();
    state_->writtenEuler = n->localEulerAngles();
    Physics3D& physics = Physics3D::Get();
    if (dynamic()) state_->body->setGravity(Bt(physics.gravity()));
    physics.Add(*this);
    state_->body->activate(true);
}

void Body3D::OnDisable() {
    if (gWorldAlive && state_) Physics3D::Get().Remove(*this);
}

void Body3D::OnDestroy() { OnDisable(); }

Vec3 Body3D::velocity() const { return state_ && state_->body ? Ours(state_->body->getLinearVelocity()) : Vec3{}; }

void Body3D::SetVelocity(Vec3 v) {
    if (!state_ || !state_->body) return;
    state_->body->setLinearVelocity(Bt(v));
    // Bullet does not move a sleeping body, whatever velocity it is given.
    state_->body->activate(true);
}

}  // namespace engine
