/*
 * Runs a Box2D world for the Rigidbody2D, Collider2D and HingeJoint2D components, converting
 * between node units and metres by scale_. Enabling a body calls Attach, which installs the frame
 * stage, makes the world on first use, builds fixtures from the node's colliders and joins its
 * waiting hinges. Advance cuts frame time into fixed steps, and each Step copies nodes into
 * bodies, solves, copies dynamic bodies back and dispatches contacts. Box2D objects and components
 * hold raw pointers to each other, so whichever goes first must clear the other's; Detach,
 * Disconnect, SayGoodbye and Reset do that.
 */
#include "engine/Physics2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/ComponentRegistry.h"
#include "engine/ConvexPieces.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"

namespace engine {
namespace {

constexpr float kRadians = 3.14159265358979f / 180.0f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2BodyType ToBox2D(BodyType2D type) {
    switch (type) {
        case BodyType2D::Kinematic: return b2_kinematicBody;
        case BodyType2D::Dynamic: return b2_dynamicBody;
        case BodyType2D::Static: break;
    }
    return b2_staticBody;
}

// A collider's shapes in metres around its node's origin, scaled as the node is: one for a box
// or circle, one per convex piece for a polygon (a concave one, or one of more points than Box2D
// takes, is cut up first). Box2D quietly swaps a degenerate polygon for a unit box; we refuse it
// up front instead.
class ShapeOf {
public:
    ShapeOf(const Collider2D& c, float unitsPerMetre) {
        const Vec3 s = c.node()->lossyScale();
        const float k = 1.0f / unitsPerMetre;
        // Offset and point are scaled and converted but not rotated, as the body's transform adds
        // the rotation. At 100 units per metre, a point at x 50 with no offset and a node scale of
        // 2 lands at 1 metre.
        auto at = [&](Vec2 p) { return Vec2((c.offset.x + p.x) * s.x * k, (c.offset.y + p.y) * s.y * k); };
        switch (c.shape) {
            case ColliderShape2D::Circle: {
                const Vec2 centre = at({0, 0});
                circle_.m_p.Set(centre.x, centre.y);
                // A Box2D circle can't become an ellipse, so the larger axis scale wins: radius 50
                // under scale (2, 1) at 100 units per metre gives 1 metre. The floor keeps a zero
                // radius from making an empty shape.
                circle_.m_radius = std::max(0.001f, c.radius * std::max(std::fabs(s.x), std::fabs(s.y)) * k);
                shapes_.push_back(&circle_);
                return;
            }
            case ColliderShape2D::Polygon: {
                std::vector<Vec2> outline;
                for (const Vec2& p : c.points) outline.push_back(at(p));
                for (const std::vector<Vec2>& piece : ConvexPieces(outline, b2_maxPolygonVertices)) {
                    std::vector<b2Vec2> v;
                    for (const Vec2& p : piece) v.emplace_back(p.x, p.y);
                    polygons_.emplace_back().Set(v.data(), static_cast<int32>(v.size()));
                }
                if (!polygons_.empty()) break;
                Log::Warning("Physics2D: ", c.node()->name(), " has no polygon with an inside; a box stands in");
                [[fallthrough]];
            }
            case ColliderShape2D::Box: {
                const Vec2 centre = at({0, 0});
                polygons_.emplace_back().SetAsBox(std::max(0.001f, std::fabs(c.size.x * s.x * k) / 2),
                                                  std::max(0.001f, std::fabs(c.size.y * s.y * k) / 2),
                                                  b2Vec2(centre.x, centre.y), 0);
                break;
            }
        }
        // The addresses are taken only now because polygons_ may move its elements while it grows.
        // They point into this object, which is why copying is deleted.
        for (const b2PolygonShape& p : polygons_) shapes_.push_back(&p);
    }
    ShapeOf(const ShapeOf&) = delete;
    ShapeOf& operator=(const ShapeOf&) = delete;
    const std::vector<const b2Shape*>& shapes() const { return shapes_; }

private:
    std::vector<b2PolygonShape> polygons_;
    b2CircleShape circle_;
    std::vector<const b2Shape*> shapes_;
};

b2Transform TransformOf(const Node& node, float unitsPerMetre) {
    const Vec3 p = node.position();
    return b2Transform(b2Vec2(p.x / unitsPerMetre, p.y / unitsPerMetre), b2Rot(node.eulerAngles().z * kRadians));
}

}  // namespace

struct Physics2D::World : b2ContactFilter, b2DestructionListener {
    explicit World(Physics2D& owner) : owner(owner), world(b2Vec2(0, 0)) {
        world.SetContactFilter(this);
        world.SetDestructionListener(this);
        b2BodyDef def;
        // The fixed end that Connect gives each hinge. It carries no user data, so loops that read
        // a body's owner can meet a null and must test for it.
        ground = world.CreateBody(&def);
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return owner.Collides(static_cast<int>(a->GetUserData().pointer), static_cast<int>(b->GetUserData().pointer));
    }
    // Box2D calls this for joints that go down with a body, not for those passed to DestroyJoint;
    // without it hinge->joint_ would dangle after Detach.
    void SayGoodbye(b2Joint* joint) override {
        if (auto* hinge = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer)) hinge->joint_ = nullptr;
    }
    void SayGoodbye(b2Fixture*) override {}

    Physics2D& owner;
    b2World world;
    b2Body* ground = nullptr;
};

Physics2D& Physics2D::Get() {
    // Never destroyed: components may release their bodies while the program ends.
    static Physics2D* physics = new Physics2D();
    return *physics;
}

Physics2D::Physics2D() = default;

Physics2D::World& Physics2D::world() {
    if (!world_) {
        world_ = std::make_shared<World>(*this);
        world_->world.SetContactListener(ContactListener());
        // Gravity is kept in units and handed over in metres: -981 at 100 units per metre is
        // -9.81.
        world_->world.SetGravity(b2Vec2(gravity_.x / scale_, gravity_.y / scale_));
    }
    return *world_;
}

void Physics2D::InstallStage() {
    if (!Engine::Get().HasStage(FrameStage::Physics2D))
        Engine::Get().SetStage(FrameStage::Physics2D, [] { Get().Advance(Time::deltaTime()); });
}

void Physics2D::SetScale(float unitsPerMetre) {
    // Written as a negation so that NaN is refused along with zero and negatives.
    if (!(unitsPerMetre > 0)) {
        Log::Warning("Physics2D: scale ", unitsPerMetre, " refused; it stays ", scale_);
        return;
    }
    const bool changed = unitsPerMetre != scale_;
    scale_ = unitsPerMetre;
    SetGravity(gravity_);
    if (!changed || !world_) return;
    // Shapes and places in metres were made with the old scale: make them again.
    for (b2Body* b = world_->world.GetBodyList(); b; b = b->GetNext()) {
        auto* owner = reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer);
        if (!owner || !owner->node()) continue;
        Rebuild(*owner);
        const b2Transform xf = TransformOf(*owner->node(), scale_);
        b->SetTransform(xf.p, xf.q.GetAngle());
    }
}

void Physics2D::SetGravity(Vec2 gravity) {
    gravity_ = gravity;
    if (world_) world_->world.SetGravity(b2Vec2(gravity.x / scale_, gravity.y / scale_));
}

void Physics2D::SetCollision(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerB < 0 || layerA >= Layers::kCount || layerB >= Layers::kCount) {
        Log::Warning("Physics2D: no layer pair ", layerA, ", ", layerB);
        return;
    }
    // Both orders are written, so Collides needs to look up only one: with (2, 5) ignored, (5, 2)
    // is too.
    ignore_[static_cast<size_t>(layerA)].set(static_cast<size_t>(layerB), !collide);
    ignore_[static_cast<size_t>(layerB)].set(static_cast<size_t>(layerA), !collide);
    if (!world_) return;
    // Box2D keeps existing contacts between fixtures; Refilter makes it ask ShouldCollide about
    // them again.
    for (b2Body* b = world_->world.GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

bool Physics2D::Collides(int layerA, int layerB) const {
    if (layerA < 0 || layerB < 0 || layerA >= Layers::kCount || layerB >= Layers::kCount) return true;
    return !ignore_[static_cast<size_t>(layerA)].test(static_cast<size_t>(layerB));
}

void Physics2D::Advance(float seconds) {
    if (!world_ || !(seconds > 0)) return;
    leftover_ += seconds;
    int steps = static_cast<int>(leftover_ / kStep);
    // Time for 2.5 steps runs two and keeps half a step for the next frame. Above the limit the
    // backlog is thrown away, so after a long stall the simulation falls behind real time instead
    // of spending ever longer frames catching up.
    if (steps > kMaxStepsPerFrame) {
        steps = kMaxStepsPerFrame;
        leftover_ = 0;
    } else {
        leftover_ -= static_cast<float>(steps) * kStep;
    }
    for (int i = 0; i < steps; ++i) Step();
}

void Physics2D::Step() {
    if (!world_) return;
    PushNodes();
    world_->world.Step(kStep, kVelocityIterations, kPositionIterations);
    PullNodes();
    // Contacts go out after the solve, when Box2D no longer locks the world and the nodes already
    // stand at their new places.
    DispatchContacts();
}

// Static and kinematic bodies stand where their nodes are; layers follow the nodes too.
void Physics2D::PushNodes() {
    for (b2Body* b = world_->world.GetBodyList(); b; b = b->GetNext()) {
        auto* owner = reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer);
        if (!owner || !owner->node()) continue;
        const Node& node = *owner->node();
        const auto layer = static_cast<uintptr_t>(node.layer());
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            if (f->GetUserData().pointer != layer) {
                f->GetUserData().pointer = layer;
                f->Refilter();
            }
        // The solver owns the place of a dynamic body: a position set on its node isn't copied to
        // the body here and is overwritten by the next PullNodes.
        if (b->GetType() == b2_dynamicBody) continue;
        // Placing a body moves its shapes in the broad phase: only a moved node pays for it.
        const Vec3 p = node.position();
        const b2Vec2 at(p.x / scale_, p.y / scale_);
        const float angle = node.eulerAngles().z * kRadians;
        // Exact comparison works because the body gives back the very values passed to
        // SetTransform while nothing moves it.
        if (at == b->GetPosition() && angle == b->GetAngle()) continue;
        b->SetTransform(at, angle);
    }
}

// Dynamic bodies move their nodes; z stays.
void Physics2D::PullNodes() {
    for (b2Body* b = world_->world.GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() != b2_dynamicBody) continue;
        auto* owner = reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer);
        if (!owner || !owner->node()) continue;
        Node& node = *owner->node();
        const Vec3 was = node.position();
        node.SetPosition({b->GetPosition().x * scale_, b->GetPosition().y * scale_, was.z});
        Vec3 euler = node.eulerAngles();
        // The x and y angles are kept. Box2D's angle isn't wrapped, so one and a half turns give
        // 540 degrees.
        euler.z = b->GetAngle() / kRadians;
        node.SetEulerAngles(euler);
    }
}

// Builds shapes from the nodes as they stand now, so it works without bodies, a step or even a
// world, and takes no account of layers or `enabled`.
bool Physics2D::Overlap(const Collider2D& a, const Collider2D& b) const {
    if (!a.node() || !b.node()) return false;
    const ShapeOf sa(a, scale_);
    const ShapeOf sb(b, scale_);
    const b2Transform ta = TransformOf(*a.node(), scale_);
    const b2Transform tb = TransformOf(*b.node(), scale_);
    for (const b2Shape* x : sa.shapes())
        for (const b2Shape* y : sb.shapes())
            if (b2TestOverlap(x, 0, y, 0, ta, tb)) return true;
    return false;
}

bool Physics2D::OverlapPoint(const Collider2D& c, Vec2 point) const {
    if (!c.node()) return false;
    // In the collider's own units: Box2D welds points closer than its slop (half a centimetre at
    // our scale), which would swap a small outline for a unit box.
    const Vec3 local = c.node()->InverseTransformPoint({point.x, point.y, 0});
    const Vec2 p = Vec2{local.x, local.y} - c.offset;
    switch (c.shape) {
        case ColliderShape2D::Circle: return p.x * p.x + p.y * p.y <= c.radius * c.radius;
        case ColliderShape2D::Polygon:
            if (HasInside(c.points)) return InsideOutline(c.points, p);
            break;
        case ColliderShape2D::Box: break;
    }
    return std::fabs(p.x) <= std::fabs(c.size.x) / 2 && std::fabs(p.y) <= std::fabs(c.size.y) / 2;
}

int Physics2D::bodyCount() const {
    return world_ ? world_->world.GetBodyCount() - 1 : 0;  // the ground body is ours
}

void Physics2D::Reset() {
    if (world_) {
        // Components outlive the world here, so their pointers into it are cleared while its lists
        // can still be walked. A cleared Rigidbody2D gets a new body when Attach next runs for it.
        for (b2Joint* j = world_->world.GetJointList(); j; j = j->GetNext())
            if (auto* hinge = reinterpret_cast<HingeJoint2D*>(j->GetUserData().pointer)) hinge->joint_ = nullptr;
        for (b2Body* b = world_->world.GetBodyList(); b; b = b->GetNext())
            if (auto* owner = reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer)) owner->body_ = nullptr;
    }
    world_.reset();
    contacts_.reset();
    scale_ = 100;
    gravity_ = {0, -981};
    leftover_ = 0;
    ignore_ = {};
}

b2Body* Physics2D::Attach(Rigidbody2D& body) {
    if (body.body_) return body.body_;
    InstallStage();
    World& w = world();
    b2BodyDef def;
    def.type = ToBox2D(body.bodyType);
    const b2Transform xf = TransformOf(*body.node(), scale_);
    def.position = xf.p;
    def.angle = xf.q.GetAngle();
    def.gravityScale = body.gravityScale;
    def.linearDamping = body.linearDamping;
    def.angularDamping = body.angularDamping;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    // body_ must be set before the next two calls: Rebuild returns early without it, and Connect
    // leaves the hinge unjoined.
    body.body_ = w.world.CreateBody(&def);
    Rebuild(body);
    for (HingeJoint2D* hinge : body.node()->GetComponents<HingeJoint2D>())
        if (hinge->enabled) Connect(*hinge);
    return body.body_;
}

void Physics2D::Detach(Rigidbody2D& body) {
    // OnDisable, OnDestroy and the destructor each call this, so a repeated call must do nothing.
    if (!body.body_ || !world_) return;
    world_->world.DestroyBody(body.body_);  // its joints say goodbye first
    body.body_ = nullptr;
}

void Physics2D::Rebuild(Rigidbody2D& body) {
    b2Body* b = body.body_;
    if (!b) return;
    while (b2Fixture* f = b->GetFixtureList()) b->DestroyFixture(f);
    for (const Collider2D* c : body.node()->GetComponents<Collider2D>()) {
        if (!c->enabled) continue;
        const ShapeOf shape(*c, scale_);
        for (const b2Shape* piece : shape.shapes()) {
            b2FixtureDef fd;
            fd.shape = piece;
            fd.density = body.density;
            fd.isSensor = c->isTrigger;
            fd.restitution = c->bounciness;
            fd.friction = c->friction;
            fd.userData.pointer = static_cast<uintptr_t>(body.node()->layer());
            // CreateFixture copies the shape, so the local ShapeOf may go at the end of the loop
            // turn.
            b->CreateFixture(&fd);
        }
    }
    b->ResetMassData();
}

void Physics2D::Connect(HingeJoint2D& hinge) {
    // An existing joint goes first, so SetAnchor can call this to move the hinge without leaving
    // two joints.
    Disconnect(hinge);
    auto* body = hinge.node()->GetComponent<Rigidbody2D>();
    if (!body || !body->body_ || !world_) return;  // joins when its body does
    const Vec3 world = hinge.node()->TransformPoint({hinge.anchor.x, hinge.anchor.y, 0});
    b2RevoluteJointDef def;
    // Pins the body to the ground at the anchor's present world place. Initialize works out both
    // local anchors from the bodies' current transforms, so the body must be placed first; Attach
    // does that in the body definition.
    def.Initialize(world_->ground, body->body_, b2Vec2(world.x / scale_, world.y / scale_));
    def.userData.pointer = reinterpret_cast<uintptr_t>(&hinge);
    hinge.joint_ = world_->world.CreateJoint(&def);
}

void Physics2D::Disconnect(HingeJoint2D& hinge) {
    if (hinge.joint_ && world_) world_->world.DestroyJoint(hinge.joint_);
    // DestroyJoint doesn't trigger SayGoodbye, so the pointer is cleared by hand; with no world
    // left, clearing is all there is to do.
    hinge.joint_ = nullptr;
}

// --- components

Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Behaviour(other),
      bodyType(other.bodyType),
      gravityScale(other.gravityScale),
      linearDamping(other.linearDamping),
      angularDamping(other.angularDamping),
      density(other.density) {}

Rigidbody2D::~Rigidbody2D() { Physics2D::Get().Detach(*this); }

void Rigidbody2D::OnEnable() { Physics2D::Get().Attach(*this); }
void Rigidbody2D::OnDisable() { Physics2D::Get().Detach(*this); }
void Rigidbody2D::OnDestroy() { Physics2D::Get().Detach(*this); }

void Rigidbody2D::SetBodyType(BodyType2D type) {
    bodyType = type;
    if (!body_) return;
    // From here on the node leads, so the body is put where it stands; the velocities are cleared
    // below so that the old motion doesn't carry over.
    if (type != BodyType2D::Dynamic && node()) {
        const b2Transform xf = TransformOf(*node(), Physics2D::Get().scale());
        body_->SetTransform(xf.p, xf.q.GetAngle());
    }
    body_->SetType(ToBox2D(type));
    body_->SetLinearVelocity(b2Vec2(0, 0));
    body_->SetAngularVelocity(0);
    body_->SetAwake(true);
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return {};
    const float k = Physics2D::Get().scale();
    return {body_->GetLinearVelocity().x * k, body_->GetLinearVelocity().y * k};
}

// Collider fields are copied into fixtures, so an edit to size, offset or points on a live body
// needs this call to take effect.
void Rigidbody2D::RefreshShapes() { Physics2D::Get().Rebuild(*this); }

void Collider2D::SetEnabled(bool on) {
    enabled = on;
    if (Node* n = node())
        if (auto* body = n->GetComponent<Rigidbody2D>()) body->RefreshShapes();
}

// joint_ is left out, since two hinges sharing one joint would both destroy it. The copy gets its
// own when Connect runs.
HingeJoint2D::HingeJoint2D(const HingeJoint2D& other) : Component(other), anchor(other.anchor), enabled(other.enabled) {}

HingeJoint2D::~HingeJoint2D() {
    if (joint_) Physics2D::Get().Disconnect(*this);
}

void HingeJoint2D::SetAnchor(Vec2 local) {
    anchor = local;
    if (enabled) Physics2D::Get().Connect(*this);
}

void HingeJoint2D::SetEnabled(bool on) {
    enabled = on;
    // Before the body exists Connect makes no joint; Attach then calls it for each enabled hinge
    // on the node.
    if (on) Physics2D::Get().Connect(*this);
    else Physics2D::Get().Disconnect(*this);
}

void RegisterPhysics2DComponents() {
    ComponentRegistry::RegisterFields<Rigidbody2D>("Rigidbody2D");
    ComponentRegistry::RegisterFields<Collider2D>("Collider2D");
    ComponentRegistry::RegisterFields<HingeJoint2D>("HingeJoint2D");
}

}  // namespace engine
