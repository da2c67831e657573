// The game's 2D physics stage around a table of Pinball's size (53 still bodies: walls and
// bumpers, one ball in play) against Box2D's own step of the same bodies. The stage places
// the bodies of moved nodes, steps, moves the ball's node and tells contacts; target: under
// twice Box2D's own step.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"

namespace {

constexpr int kBumpers = 49;       // with the four walls, 53 still bodies
constexpr int kRelaunch = 240;     // steps between launches, so the ball is always moving
constexpr float kScale = 100;      // the stage's units per metre
constexpr float kHalfWidth = 360;  // the table in units

struct Piece {
    engine::Vec2 at;
    engine::Vec2 size;  // a box when set, else a circle of `radius`
    float radius = 0;
};

std::vector<Piece> Table() {
    std::vector<Piece> pieces = {{{0, -640}, {720, 20}}, {{0, 640}, {720, 20}}, {{-kHalfWidth, 0}, {20, 1280}},
                                 {{kHalfWidth, 0}, {20, 1280}}};
    for (int i = 0; i < kBumpers; ++i)
        pieces.push_back({{-240.0f + 80.0f * static_cast<float>(i % 7), -300.0f + 100.0f * static_cast<float>(i / 7)}, {}, 18});
    return pieces;
}

void StageStep(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    engine::Physics2D& physics = engine::Physics2D::Get();
    std::vector<engine::Node*> nodes;
    for (const Piece& piece : Table()) {
        engine::Node* node = engine::Node::Create("piece");
        node->SetLocalPosition({piece.at.x, piece.at.y, 0});
        auto* shape = node->AddComponent<engine::Collider2D>();
        shape->shape = piece.radius > 0 ? engine::ColliderShape2D::Circle : engine::ColliderShape2D::Box;
        shape->size = piece.size;
        shape->radius = piece.radius;
        shape->bounciness = 0.8f;
        node->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::BodyType2D::Static);
        nodes.push_back(node);
    }
    engine::Node* ball = engine::Node::Create("ball");
    ball->SetLocalPosition({0, -500, 0});
    auto* round = ball->AddComponent<engine::Collider2D>();
    round->shape = engine::ColliderShape2D::Circle;
    round->radius = 12;
    round->bounciness = 0.8f;
    auto* body = ball->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::BodyType2D::Dynamic);
    int steps = 0;
    for (auto _ : state) {
        if (steps++ % kRelaunch == 0) body->AddImpulse({3, 18});
        physics.Step();
    }
    state.counters["bodies"] = physics.bodyCount();
    for (engine::Node* node : nodes) engine::Node::DestroyImmediate(node);
    engine::Node::DestroyImmediate(ball);
}
BENCHMARK(StageStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void Box2DOwnStep(benchmark::State& state) {
    b2World world(b2Vec2(0, -9.81f));
    for (const Piece& piece : Table()) {
        b2BodyDef def;
        def.position.Set(piece.at.x / kScale, piece.at.y / kScale);
        b2Body* b = world.CreateBody(&def);
        b2PolygonShape box;
        b2CircleShape circle;
        b2FixtureDef fixture;
        if (piece.radius > 0) {
            circle.m_radius = piece.radius / kScale;
            fixture.shape = &circle;
        } else {
            box.SetAsBox(piece.size.x / 2 / kScale, piece.size.y / 2 / kScale);
            fixture.shape = &box;
        }
        fixture.restitution = 0.8f;
        b->CreateFixture(&fixture);
    }
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(0, -5);
    b2Body* ball = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = 0.12f;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1;
    fixture.restitution = 0.8f;
    ball->CreateFixture(&fixture);
    int steps = 0;
    for (auto _ : state) {
        if (steps++ % kRelaunch == 0) ball->ApplyLinearImpulseToCenter(b2Vec2(3, 18), true);
        world.Step(engine::Physics2D::kStep, 8, 3);  // the stage's iterations
    }
    state.counters["bodies"] = world.GetBodyCount();
}
BENCHMARK(Box2DOwnStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
