/*
 * Drops a ball on a floor and checks what both sides are told and how the ball moves, with
 * contacts, triggers, bounciness, impulses and a change of scale. The fixture creates both bodies
 * static and runs one frame so that they join the world; after that the tests call Physics2D::Step
 * directly and control the exact number of steps. Making the ball dynamic starts a drop, and
 * repeated drops first put it back as a static body and step once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "support/EngineTest.h"

using engine::BodyType2D;
using engine::Collider2D;
using engine::ColliderShape2D;
using engine::Node;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::Vec3;

namespace {

// Hears what its body touches; may switch its own body in the call, as game code does.
class Listener : public engine::Behaviour, public engine::ContactHandler2D {
public:
    Listener() = default;
    // Passes only the bases on, so a copy starts with empty lists and stopOnContact off, not with
    // what the other one heard.
    Listener(const Listener& other) : Behaviour(other), ContactHandler2D(other) {}
    void OnContactEnter2D(const std::string& other) override {
        contacts.push_back(other);
        if (stopOnContact) node()->GetComponent<Rigidbody2D>()->SetBodyType(BodyType2D::Static);
    }
    void OnTriggerEnter2D(const std::string& other) override { triggers.push_back(other); }
    std::vector<std::string> contacts;
    std::vector<std::string> triggers;
    bool stopOnContact = false;
};

class Physics2DContactsTest : public testing_support::EngineTest {
protected:
    static Physics2D& physics() { return Physics2D::Get(); }
    // The size is a circle's radius or a box's width; a box is always 20 high, so the floor at y 0
    // has its top at y 10. The collider is filled in before the body is added, so the body needs
    // no RefreshShapes to see it.
    static Node* Make(const std::string& name, Vec3 at, BodyType2D type, bool circle, float size) {
        Node* n = Node::Create(name);
        n->SetLocalPosition(at);
        auto* c = n->AddComponent<Collider2D>();
        c->shape = circle ? ColliderShape2D::Circle : ColliderShape2D::Box;
        c->radius = size;
        c->size = {size, 20};
        n->AddComponent<Rigidbody2D>()->SetBodyType(type);
        return n;
    }
    void SetUp() override {
        EngineTest::SetUp();
        physics().SetGravity({0, -1000});
        ball = Make("ball", {0, 100, 0}, BodyType2D::Static, true, 10);
        floor = Make("floor", {0, 0, 0}, BodyType2D::Static, false, 400);
        ballEars = ball->AddComponent<Listener>();
        floorEars = floor->AddComponent<Listener>();
        // Bodies join the physics world during a frame; without one, the direct steps that follow
        // would not move them.
        RunFrames(1);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) physics().Step();
    }
    Node* ball = nullptr;
    Node* floor = nullptr;
    Listener* ballEars = nullptr;
    Listener* floorEars = nullptr;
};

// Both sides hear the other's name once; a trigger lets the ball through and says so.
TEST_F(Physics2DContactsTest, BothSidesHearTheOtherByNameAsContactOrTrigger) {
    for (const bool trigger : {false, true}) {
        // The same two listeners serve both rounds, so what the first round heard has to go.
        ballEars->contacts.clear();
        ballEars->triggers.clear();
        floorEars->contacts.clear();
        floorEars->triggers.clear();
        floor->GetComponent<Collider2D>()->SetTrigger(trigger);
        ball->SetLocalPosition({0, 100, 0});
        ball->GetComponent<Rigidbody2D>()->SetBodyType(BodyType2D::Static);
        // Steps once while the ball is static at y 100, so the drop begins there and not where the
        // last round ended.
        Steps(1);
        ball->GetComponent<Rigidbody2D>()->SetBodyType(BodyType2D::Dynamic);
        // One second in all. The ball's underside starts at y 90, 80 above the floor's top, and
        // under gravity 1000 that takes sqrt(2 * 80 / 1000) = 0.4 s, which leaves time to settle.
        Steps(60);
        const std::vector<std::string> none;
        EXPECT_EQ(ballEars->contacts, trigger ? none : std::vector<std::string>{"floor"}) << trigger;
        EXPECT_EQ(floorEars->contacts, trigger ? none : std::vector<std::string>{"ball"}) << trigger;
        EXPECT_EQ(ballEars->triggers, trigger ? std::vector<std::string>{"floor"} : none) << trigger;
        EXPECT_EQ(floorEars->triggers, trigger ? std::vector<std::string>{"ball"} : none) << trigger;
        // At rest the centre is at y 20: the floor's half height of 10 plus the radius of 10. A
        // free fall would get to about 100 - 500 = -400.
        if (trigger) EXPECT_LT(ball->position().y, -50) << "through the trigger";
        else EXPECT_NEAR(ball->position().y, 20, 2) << "resting on the floor";
    }
}

TEST_F(Physics2DContactsTest, BouncinessFromTheLayoutKeepsTheSpeed) {
    struct Case {
        float bounciness;
        bool backUp;
    };
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        ball->GetComponent<Collider2D>()->bounciness = c.bounciness;
        // The bounciness is a plain field, so shapes already in the world have to be refreshed to
        // take it up.
        ball->GetComponent<Rigidbody2D>()->RefreshShapes();
        ball->SetLocalPosition({0, 100, 0});
        ball->GetComponent<Rigidbody2D>()->SetBodyType(BodyType2D::Static);
        Steps(1);
        ball->GetComponent<Rigidbody2D>()->SetBodyType(BodyType2D::Dynamic);
        Steps(30);  // reaches the floor after about 0.4 s
        float highest = 0;
        // Watches from 0.5 s to 1.0 s, which takes in the top of a rebound that began near 0.4 s.
        // Without a bounce the centre stays near 20, well below the limit of 60.
        for (int i = 0; i < 30; ++i) {
            Steps(1);
            highest = std::max(highest, ball->position().y);
        }
        EXPECT_EQ(highest > 60, c.backUp) << c.bounciness << " rose to " << highest;
    }
}

// A handler may stop its body inside the call: the step is over when it is told.
TEST_F(Physics2DContactsTest, AnImpulseKicksADynamicBodyAndAHandlerMayStopIt) {
    Rigidbody2D* body = ball->GetComponent<Rigidbody2D>();
    body->AddImpulse({0, 0.05f});
    Steps(1);
    EXPECT_FLOAT_EQ(ball->position().y, 100) << "a static body takes no impulse";
    ballEars->stopOnContact = true;
    body->SetBodyType(BodyType2D::Dynamic);
    body->AddImpulse({0, -0.05f});
    // No step has run since the body became dynamic, so this speed comes from the impulse alone
    // and not from gravity.
    EXPECT_LT(body->velocity().y, -100);
    Steps(60);
    EXPECT_EQ(ballEars->contacts, std::vector<std::string>{"floor"});
    // Exactly zero, because the handler made the body static on contact.
    EXPECT_EQ(body->velocity().y, 0) << "stopped where it touched";
}

// A new scale (a table opened on another screen) remakes what the world already holds, so the
// ball still rests on the floor where it did.
TEST_F(Physics2DContactsTest, AScaleChangeRemakesTheBodiesAlreadyInTheWorld) {
    // Starts at the resting height, so a shape remade at the wrong size or place would push the
    // ball up or let it sink.
    ball->SetLocalPosition({0, 20, 0});
    Steps(1);
    physics().SetScale(50);
    ball->GetComponent<Rigidbody2D>()->SetBodyType(BodyType2D::Dynamic);
    Steps(60);
    EXPECT_NEAR(ball->position().y, 20, 1);
}

}  // namespace
