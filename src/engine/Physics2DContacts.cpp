/*
 * Turns Box2D's begin-contact callbacks into calls on the ContactHandler2D components of the two
 * nodes involved. While a step runs, the listener only queues node handles and a trigger flag;
 * DispatchContacts tells both nodes once the step is over. The queue holds handles, not pointers,
 * because a handler may destroy a node that a later entry names.
 */
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"

namespace engine {

// Box2D reports contacts from inside its step, where no body or fixture may change; they wait
// here until the step is over.
struct Physics2D::Contacts : b2ContactListener {
    struct Begun {
        NodeHandle a;
        NodeHandle b;
        bool trigger = false;
    };

    void BeginContact(b2Contact* contact) override {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        Node* a = NodeOf(*fa);
        Node* b = NodeOf(*fb);
        if (!a || !b) return;
        // One sensor is enough: a sensor against a solid shape queues true, two solid shapes queue
        // false.
        begun.push_back({a->handle(), b->handle(), fa->IsSensor() || fb->IsSensor()});
    }

    static Node* NodeOf(b2Fixture& fixture) {
        const auto* owner = reinterpret_cast<const Rigidbody2D*>(fixture.GetBody()->GetUserData().pointer);
        return owner ? owner->node() : nullptr;
    }

    std::vector<Begun> begun;
};

namespace {

void Tell(Node& node, const std::string& other, bool trigger) {
    for (ContactHandler2D* handler : node.GetComponents<ContactHandler2D>()) {
        // A handler that is also a Behaviour hears nothing while inactive or disabled; one that is
        // not is told regardless.
        const auto* behaviour = dynamic_cast<const Behaviour*>(handler);
        if (behaviour && !behaviour->isActiveAndEnabled()) continue;
        if (trigger) handler->OnTriggerEnter2D(other);
        else handler->OnContactEnter2D(other);
    }
}

}  // namespace

b2ContactListener* Physics2D::ContactListener() {
    if (!contacts_) contacts_ = std::make_shared<Contacts>();
    contacts_->begun.clear();
    return contacts_.get();
}

// Each side hears the other's name; a handler may destroy or rename either node, so both names
// are taken before anyone is told.
void Physics2D::DispatchContacts() {
    if (!contacts_ || contacts_->begun.empty()) return;
    // Taking the whole queue leaves begun empty, so an entry added while handlers run waits for
    // the next dispatch and cannot upset this loop.
    std::vector<Contacts::Begun> begun = std::exchange(contacts_->begun, {});
    for (const Contacts::Begun& c : begun) {
        Node* a = c.a.get();
        Node* b = c.b.get();
        if (!a || !b) continue;
        const std::string nameA = a->name();
        const std::string nameB = b->name();
        Tell(*a, nameB, c.trigger);
        // Looked up again, as a's handlers may just have destroyed b.
        if (Node* still = c.b.get()) Tell(*still, nameA, c.trigger);
    }
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    if (!body_ || body_->GetType() != b2_dynamicBody) {
        Log::Debug("Rigidbody2D: ", node() ? node()->name() : std::string(), " is not a simulated dynamic body; no impulse");
        return;
    }
    // True wakes a sleeping body, which would otherwise ignore the impulse.
    body_->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
}

void Collider2D::SetTrigger(bool on) {
    if (isTrigger == on) return;
    isTrigger = on;
    if (Node* n = node())
        if (auto* body = n->GetComponent<Rigidbody2D>()) body->RefreshShapes();
}

}  // namespace engine
