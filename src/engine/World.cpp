/*
 * Owns the root nodes and drives the life cycle of the behaviours beneath them. Tree changes go
 * through TreeChanged, and the list of active behaviours is cached against treeVersion_, so it is
 * rebuilt when that number has moved. Update runs the per-frame hooks over that list, while the
 * Run functions keep the Awake, OnEnable, OnDisable and OnDestroy hooks in order through flags on
 * each behaviour. QueueDestroy holds weak references until FlushDestroys. Since hooks may alter
 * the tree, loops that call them work on copies or on lists moved out of the members.
 */
#include "engine/World.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/SafeCall.h"

namespace engine {

World& World::Get() {
    static World world;
    return world;
}

void World::AddRoot(std::shared_ptr<Node> node, int scene) {
    // Taken before the move, which leaves `node` empty. The node is already in roots_ when it is
    // attached, so code run by the attach can find it there.
    Node* raw = node.get();
    roots_.push_back(std::move(node));
    TreeChanged();
    raw->AttachToWorld(scene);
}

// Hands ownership to the caller, or null when the node is not a root. Dropping the result frees
// the node unless something else holds it.
std::shared_ptr<Node> World::RemoveRoot(Node* node) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [node](auto& p) { return p.get() == node; });
    if (it == roots_.end()) return nullptr;
    auto keep = std::move(*it);
    roots_.erase(it);
    TreeChanged();
    return keep;
}

void World::DontDestroyOnLoad(Node* node) {
    if (!node) return;
    Node* top = node->root();
    if (top->sceneIndex() == -2) return;  // not in the world
    // The mark goes on the root because DestroyScene picks roots by scene index, so the whole tree
    // around `node` is kept.
    top->SetSceneIndex(kPersistentScene);
}

// For "A/B/C" the first part is "A" and the rest, "B/C", is looked up under the root. Several
// roots may share a name, so a root without the rest of the path does not end the search. Inactive
// roots are passed over.
Node* World::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->destroyed() || !r->activeInHierarchy() || r->name() != first) continue;
        if (slash == std::string_view::npos) return r.get();
        if (Node* n = r->Find(path.substr(slash + 1))) return n;
    }
    return nullptr;
}

void World::DestroyScene(int scene) {
    // Collected first, since destroying a root can change roots_ while it is being walked.
    std::vector<Node*> doomed;
    for (auto& r : roots_)
        if (r->sceneIndex() == scene) doomed.push_back(r.get());
    for (Node* n : doomed) Node::DestroyImmediate(n);
}

void World::Clear() {
    while (!roots_.empty()) Node::DestroyImmediate(roots_.back().get());
    // Emptied after the roots are gone, because destroy hooks may have queued more.
    pendingNodes_.clear();
    pendingComponents_.clear();
    activeScene_ = 0;
    TreeChanged();
}

// Lists enabled behaviours on active nodes, parents before children and siblings in order. The
// reference is to the cache itself, so a later rebuild changes it under the caller; copy it before
// running hooks.
const std::vector<std::shared_ptr<Behaviour>>& World::ActiveBehaviours() const {
    if (behavioursVersion_ == treeVersion_) return behaviours_;
    std::vector<std::shared_ptr<Behaviour>>& out = behaviours_;
    out.clear();
    std::vector<const Node*> stack;
    // Pushed in reverse because the stack pops the last one first; the children below are handled
    // likewise.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        // Skips the whole subtree, as its children are never pushed.
        if (!n->activeInHierarchy() || n->destroyed()) continue;
        for (auto& c : n->components())
            if (c->isBehaviour() && !c->destroyed()) {
                auto b = std::static_pointer_cast<Behaviour>(c);
                if (b->enabled()) out.push_back(std::move(b));
            }
        const auto& ch = n->children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(it->get());
    }
    behavioursVersion_ = treeVersion_;
    return out;
}

void World::Update() {
    // The list is held here while the hooks run, since they may change the tree (and so the
    // cached list); it goes back to the cache unless they did. Moving it, not copying, spares
    // two reference-count changes per behaviour per frame.
    ActiveBehaviours();
    const std::uint64_t version = behavioursVersion_;
    std::vector<std::shared_ptr<Behaviour>> behaviours = std::move(behaviours_);
    behaviours_.clear();
    // A version that marks the emptied cache as stale, so a hook that calls ActiveBehaviours gets
    // a rebuilt list and not an empty one.
    behavioursVersion_ = ~std::uint64_t{0};
    // All pending Start calls run before the first Update. Behaviours added by a hook are not in
    // the held list and wait for the next frame.
    for (auto& b : behaviours) {
        if (!b->isActiveAndEnabled() || b->started_) continue;
        // Set before the call, so Start is not tried again if it fails.
        b->started_ = true;
        SafeCall("Start", [&] { b->Start(); });
    }
    for (auto& b : behaviours)
        if (b->isActiveAndEnabled() && b->started_) SafeCall("Update", [&] { b->Update(); });
    for (auto& b : behaviours)
        if (b->isActiveAndEnabled() && b->started_) SafeCall("LateUpdate", [&] { b->LateUpdate(); });
    // The held list goes back if the tree is unchanged and no hook has already refilled the cache.
    if (treeVersion_ == version && behavioursVersion_ != treeVersion_) {
        behaviours_ = std::move(behaviours);
        behavioursVersion_ = version;
    }
}

// A weak reference, so a node freed before the flush is simply skipped.
void World::QueueDestroy(Node* node) { pendingNodes_.push_back(node->weak_from_this()); }

void World::QueueDestroy(Component* c) { pendingComponents_.push_back(c->weak_from_this()); }

void World::FlushDestroys() {
    // Destroy hooks may queue more destroys; they are handled in the same flush.
    while (!pendingNodes_.empty() || !pendingComponents_.empty()) {
        // Moved out so that hooks can queue into the member while this batch runs; the outer loop
        // picks those up. Components go before nodes in each round.
        auto components = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (auto& w : components)
            if (auto c = w.lock()) DestroyComponentNow(*c);
        auto nodes = std::move(pendingNodes_);
        pendingNodes_.clear();
        for (auto& w : nodes)
            if (auto n = w.lock()) Node::DestroyImmediate(n.get());
    }
}

void World::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    // Erasing the list entry below may drop the last owner, so this keeps `c` alive to the end.
    auto keep = c.shared_from_this();
    if (c.isBehaviour()) {
        auto& b = static_cast<Behaviour&>(c);
        // OnDisable comes before OnDestroy, and each runs only if its counterpart, OnEnable or
        // Awake, was called.
        if (b.enabledCalled_) RunDisable(b);
        if (b.awoken_) SafeCall("OnDestroy", [&] { b.OnDestroy(); });
        b.StopAllRoutines();
    }
    c.destroyed_ = true;
    World::Get().TreeChanged();
    if (Node* n = c.node_) {
        auto& list = n->components_;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == &c) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                // cloners_ runs parallel to components_, so the same index must go from both.
                n->cloners_.erase(n->cloners_.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
    }
}

void World::RunEnable(Behaviour& b) {
    if (b.destroyed_) return;
    if (!b.awoken_) {
        b.awoken_ = true;
        SafeCall("Awake", [&] { b.Awake(); });
    }
    // Checked after Awake, which may itself have disabled, deactivated or destroyed the behaviour.
    // enabledCalled_ pairs each OnEnable with one OnDisable.
    if (b.enabled_ && !b.enabledCalled_ && b.node_ && b.node_->activeInHierarchy() && !b.destroyed_) {
        b.enabledCalled_ = true;
        SafeCall("OnEnable", [&] { b.OnEnable(); });
    }
}

void World::RunDisable(Behaviour& b) {
    if (!b.enabledCalled_) return;
    b.enabledCalled_ = false;
    SafeCall("OnDisable", [&] { b.OnDisable(); });
}

void World::RunActivation(Node& node) {
    auto comps = node.components();  // hooks may add or remove components
    for (auto& c : comps) {
        // An earlier hook may have switched the node off, in which case the rest are not enabled.
        if (!node.activeInHierarchy()) return;
        if (c->isBehaviour() && !c->destroyed()) RunEnable(static_cast<Behaviour&>(*c));
    }
}

void World::RunDeactivation(Node& node) {
    auto comps = node.components();
    for (auto& c : comps) {
        if (!c->isBehaviour() || c->destroyed()) continue;
        auto& b = static_cast<Behaviour&>(*c);
        RunDisable(b);
        b.StopAllRoutines();  // routines stop with their node, as on the platform
    }
}

// Runs OnDestroy on the node's own behaviours and then down through its children. Behaviours that
// never woke get no OnDestroy, and OnDisable is not called here.
void World::RunDestroyHooks(Node& node) {
    auto comps = node.components();
    for (auto& c : comps)
        if (c->isBehaviour() && !c->destroyed()) {
            auto& b = static_cast<Behaviour&>(*c);
            if (b.awoken_) SafeCall("OnDestroy", [&] { b.OnDestroy(); });
            b.StopAllRoutines();
        }
    auto children = node.children();
    for (auto& ch : children) RunDestroyHooks(*ch);
}

void World::BroadcastApplicationPause(bool paused) {
    // A copy, since a hook may cause the cached list to be rebuilt during the loop.
    const auto behaviours = ActiveBehaviours();
    for (auto& b : behaviours) SafeCall("OnApplicationPause", [&] { b->OnApplicationPause(paused); });
}

void World::BroadcastApplicationQuit() {
    // Copied for the same reason as in the pause broadcast.
    const auto behaviours = ActiveBehaviours();
    for (auto& b : behaviours) SafeCall("OnApplicationQuit", [&] { b->OnApplicationQuit(); });
}

}  // namespace engine
