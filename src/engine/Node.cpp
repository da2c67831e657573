/*
 * Keeps the scene tree: ownership of children, activation, destruction and transforms. Changes to
 * activity first update the flags of a whole subtree while collecting the affected nodes, and only
 * then run the World hooks, so a hook sees a consistent tree. World matrices are computed on
 * demand and cached; setters mark a node and its descendants dirty. Positions are stored relative
 * to the anchors, so local and world positions are converted on the way in and out.
 */
#include "engine/Node.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

// Ids start at 1, so 0 is never the first one handed out. The counter is a plain static without
// locking, which relies on nodes being created on one thread.
int NextInstanceId() {
    static int next = 0;
    return ++next;
}

Node::Node(std::string name, Node* parent) : name_(std::move(name)), instanceId_(NextInstanceId()), parent_(parent) {}

Node::~Node() = default;

Node* Node::Create(std::string name) {
    auto node = std::make_shared<Node>(std::move(name), nullptr);
    Node* raw = node.get();
    World::Get().AddRoot(std::move(node), World::Get().activeScene());
    return raw;
}

std::shared_ptr<Node> Node::CreateDetached(std::string name) { return std::make_shared<Node>(std::move(name), nullptr); }

// Builds the copy outside the world: rootScene_ stays -2 and the nodes stay inactive, so adding
// components here enables nothing. The caller attaches the finished tree and triggers the hooks.
// Each copied node gets its own instance id.
std::shared_ptr<Node> Node::CloneTree(const Node& src) {
    auto copy = std::make_shared<Node>(src.name_, nullptr);
    copy->tag_ = src.tag_;
    copy->layer_ = src.layer_;
    copy->activeSelf_ = src.activeSelf_;
    copy->anchored_ = src.anchored_;
    copy->localZ_ = src.localZ_;
    copy->localEuler_ = src.localEuler_;
    copy->localScale_ = src.localScale_;
    copy->anchorMin_ = src.anchorMin_;
    copy->anchorMax_ = src.anchorMax_;
    copy->pivot_ = src.pivot_;
    copy->sizeDelta_ = src.sizeDelta_;
    for (size_t i = 0; i < src.components_.size(); ++i) {
        const auto& c = src.components_[i];
        // Skipping a component here is harmless to the cloners_ pairing, because the copy fills
        // both of its lists together in AddComponentImpl.
        if (c->destroyed_ || c->pendingDestroy_) continue;
        if (!src.cloners_[i]) {
            Log::Warning("Instantiate: component of '", src.name_, "' cannot be copied; left out");
            continue;
        }
        copy->AddComponentImpl(src.cloners_[i](*c), src.cloners_[i]);
    }
    for (auto& ch : src.children_) {
        if (ch->destroyed_) continue;
        auto childCopy = CloneTree(*ch);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

Node* Node::Instantiate(const Node& original, Node* parent, bool worldPositionStays) {
    auto copy = CloneTree(original);
    Node* raw = copy.get();
    if (parent) {
        copy->parent_ = parent;
        parent->children_.push_back(copy);
        // The copy has the original's local values, which mean another place under a different
        // parent; parent_ must already be set for the conversion.
        if (worldPositionStays) raw->SetPosition(original.position());
        std::vector<Node*> on, off;
        raw->UpdateActiveInHierarchy(parent->activeInHierarchy_, on, off);
        for (Node* n : on) World::RunActivation(*n);
    } else {
        World::Get().AddRoot(std::move(copy), World::Get().activeScene());
    }
    return raw;
}

void Node::Destroy(Node* node) {
    // The pending flag keeps a node from being queued twice. DestroyImmediate does not test it, so
    // a queued node can still be destroyed at once.
    if (!node || node->destroyed_ || node->pendingDestroy_) return;
    node->pendingDestroy_ = true;
    World::Get().QueueDestroy(node);
}

void Node::DestroyImmediate(Node* node) {
    if (!node || node->destroyed_) return;
    // Detaching below drops the tree's owning pointer; this one keeps the node alive until the
    // function returns.
    auto keep = node->shared_from_this();
    if (node->activeInHierarchy_) {
        std::vector<Node*> on, off;
        node->activeSelf_ = false;  // hooks see the node going inactive first
        node->UpdateActiveInHierarchy(false, on, off);
        for (Node* n : off) World::RunDeactivation(*n);
    }
    // Destroy hooks run while the node is still attached and not yet marked destroyed, so they can
    // still reach its parent, children and components.
    World::RunDestroyHooks(*node);
    node->MarkDestroyedRecursive();
    if (node->parent_) node->DetachFromParent();
    else World::Get().RemoveRoot(node);
}

void Node::MarkDestroyedRecursive() {
    destroyed_ = true;
    World::Get().TreeChanged();
    for (auto& c : components_) c->destroyed_ = true;
    for (auto& ch : children_) ch->MarkDestroyedRecursive();
}

// Only the root's rootScene_ counts, so the scene is found by walking up; -2 means the tree is
// detached.
int Node::sceneIndex() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return n->rootScene_;
}

bool Node::inWorld() const { return sceneIndex() != -2 && !destroyed_; }

Node* Node::root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

Node* Node::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("GetChild(", index, ") out of range on '", name_, "' with ", childCount(), " children");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)].get();
}

// Walks one name at a time and takes the first live child that matches, without going back to try
// a later sibling of the same name. Empty parts are skipped: "a//b" and "/a/b" act like "a/b", and
// an empty path returns this node.
Node* Node::Find(std::string_view path) const {
    const Node* cur = this;
    size_t start = 0;
    while (start <= path.size() && cur) {
        const size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!part.empty()) {
            const Node* next = nullptr;
            for (auto& ch : cur->children_)
                if (!ch->destroyed_ && ch->name_ == part) { next = ch.get(); break; }
            cur = next;
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<Node*>(cur);
}

Node* Node::AddChild(std::string name) {
    auto child = std::make_shared<Node>(std::move(name), this);
    Node* raw = child.get();
    children_.push_back(std::move(child));
    World::Get().TreeChanged();
    std::vector<Node*> on, off;
    // A new node starts inactive, so under an active parent this turns it on and lists it; under
    // an inactive parent no hook runs.
    raw->UpdateActiveInHierarchy(activeInHierarchy_, on, off);
    for (Node* n : on) World::RunActivation(*n);
    return raw;
}

// Hands the owning pointer to the caller. If it is discarded and nothing else holds the node, the
// node dies.
std::shared_ptr<Node> Node::DetachFromParent() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    std::shared_ptr<Node> self;
    if (it != siblings.end()) {
        self = std::move(*it);
        siblings.erase(it);
    }
    parent_ = nullptr;
    World::Get().TreeChanged();
    MarkDirty();
    return self;
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

void Node::SetParent(Node* newParent, bool worldPositionStays) {
    // Null to null is a no-op only for a root already in the world; a detached node goes on and
    // becomes a root of the active scene.
    if (newParent == parent_ && (newParent || rootScene_ != -2)) return;
    // IsChildOf counts the node itself, so this also refuses making a node its own parent.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent: '", name_, "' cannot become a child of its own descendant");
        return;
    }
    // Read before detaching, since these values depend on the old parent chain.
    const Vec3 worldPos = position();
    const Vec3 worldEuler = eulerAngles();
    const Vec3 worldScale = lossyScale();

    std::shared_ptr<Node> self = parent_ ? DetachFromParent() : World::Get().RemoveRoot(this);
    if (!self) self = shared_from_this();
    if (newParent) {
        // Only roots carry a scene; as a child the node takes it from its new root.
        rootScene_ = -2;
        parent_ = newParent;
        newParent->children_.push_back(self);
        World::Get().TreeChanged();
    } else {
        World::Get().AddRoot(self, World::Get().activeScene());  // AddRoot runs the hooks
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetEulerAngles(worldEuler);
        const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
        // A parent scale of almost zero cannot be divided out, so the world value is then used as
        // the local one. Otherwise world scale 6 under parent scale 2 gives local scale 3.
        auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
        SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    MarkDirty();
    // Runs last so that activation hooks see the new parent and the final transform.
    if (newParent) ApplyActivationChange();
}

int Node::GetSiblingIndex() const {
    if (parent_) {
        auto& s = parent_->children_;
        for (size_t i = 0; i < s.size(); ++i)
            if (s[i].get() == this) return static_cast<int>(i);
        return 0;
    }
    auto& roots = World::Get().roots();
    for (size_t i = 0; i < roots.size(); ++i)
        if (roots[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;  // root order is the world's, and nothing in the game moves roots
    auto& s = parent_->children_;
    const int from = GetSiblingIndex();
    // Out of range values move to the nearest end: with three children, -1 becomes 0 and 9 becomes
    // 2.
    const int to = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    if (from == to) return;
    auto self = std::move(s[static_cast<size_t>(from)]);
    s.erase(s.begin() + from);
    // The index is the final position, counted after removal: moving a to 2 in a, b, c leaves b,
    // c, then inserts a at the end.
    s.insert(s.begin() + to, std::move(self));
    World::Get().TreeChanged();
}

void Node::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount() - 1);
}

std::string Node::Path() const {
    if (!parent_) return name_;
    return parent_->Path() + "/" + name_;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    ApplyActivationChange();
}

void Node::ApplyActivationChange() {
    // A root has no parent to ask; it counts as having an active one once it belongs to the world.
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : (rootScene_ != -2);
    std::vector<Node*> on, off;
    UpdateActiveInHierarchy(parentActive, on, off);
    for (Node* n : off)
        if (!n->activeInHierarchy_) World::RunDeactivation(*n);
    for (Node* n : on)
        if (n->activeInHierarchy_) World::RunActivation(*n);
}

void Node::UpdateActiveInHierarchy(bool parentActive, std::vector<Node*>& on, std::vector<Node*>& off) {
    const bool now = activeSelf_ && parentActive && !destroyed_;
    // Descendants depend on this node only through this flag, so when it is unchanged the subtree
    // can be skipped.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    World::Get().TreeChanged();
    (now ? on : off).push_back(this);
    for (auto& ch : children_) ch->UpdateActiveInHierarchy(now, on, off);
}

void Node::AttachToWorld(int scene) {
    // Must be set first, because ApplyActivationChange treats a root with -2 as inactive.
    rootScene_ = scene;
    ApplyActivationChange();
}

void Node::SetSceneIndex(int scene) {
    if (!parent_) rootScene_ = scene;
}

void Node::AddComponentImpl(std::shared_ptr<Component> c, Cloner cloner) {
    // The owner and both parallel lists are set before RunEnable, so an enable hook can already
    // use its node.
    c->node_ = this;
    components_.push_back(c);
    cloners_.push_back(cloner);
    World::Get().TreeChanged();
    if (activeInHierarchy_ && c->isBehaviour()) World::RunEnable(static_cast<Behaviour&>(*c));
}

void Node::RemoveComponent(Component* c, bool immediate) {
    if (!c || c->node_ != this) return;
    if (immediate) World::DestroyComponentNow(*c);
    else Component::Destroy(c);
}

void Node::MarkDirty() const {
    // A dirty node's descendants are already dirty, since computing a child's matrix cleans its
    // ancestors first. That makes stopping here correct and repeated setters cheap.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (auto& ch : children_) ch->MarkDirty();
}

const Mat4& Node::LocalToWorld() const {
    if (worldDirty_) {
        const Mat4 local = Mat4::TRS(localPosition(), localEuler_, localScale_);
        // The parent's matrix goes on the left, so a point passes through the local transform
        // first. The recursion stops at the first ancestor with a clean cache.
        worldCache_ = parent_ ? parent_->LocalToWorld() * local : local;
        worldDirty_ = false;
    }
    return worldCache_;
}

void Node::SetPosition(Vec3 world) {
    const Vec3 local = parent_ ? parent_->InverseTransformPoint(world) : world;
    SetLocalPosition(local);
}

// World angles are the per-axis sum along the chain: 30 under a parent at 45 gives 75.
// SetEulerAngles subtracts the same sum, so the value reads back.
Vec3 Node::eulerAngles() const {
    Vec3 e = localEuler_;
    for (const Node* n = parent_; n; n = n->parent_) e += n->localEuler_;
    return e;
}

void Node::SetEulerAngles(Vec3 world) {
    const Vec3 pe = parent_ ? parent_->eulerAngles() : Vec3{};
    SetLocalEulerAngles(world - pe);
}

Vec2 Node::size() const {
    const Vec2 ps = parent_ ? parent_->size() : Vec2{};
    // With anchors at 0 and 1, a parent width of 100 and a sizeDelta of -20, the width is 80. With
    // equal anchors the parent's size drops out, and a root's size is just its sizeDelta.
    return {sizeDelta_.x + (anchorMax_.x - anchorMin_.x) * ps.x, sizeDelta_.y + (anchorMax_.y - anchorMin_.y) * ps.y};
}

void Node::SetSize(Vec2 s) {
    const Vec2 ps = parent_ ? parent_->size() : Vec2{};
    SetSizeDelta({s.x - (anchorMax_.x - anchorMin_.x) * ps.x, s.y - (anchorMax_.y - anchorMin_.y) * ps.y});
}

void Node::SetPivot(Vec2 p) {
    pivot_ = p;
    MarkDirty();
}

Rect Node::rect() const {
    const Vec2 s = size();
    // A 100 by 40 rect with its pivot at (0.5, 0.5) starts at (-50, -20).
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

namespace {
// Where, in the parent's local space, anchoredPosition (0, 0) puts the pivot.
Vec2 AnchorReference(const Node& n) {
    // Without a parent the anchors have no effect, and the anchored position is the local
    // position.
    if (!n.parent()) return {};
    const Rect pr = n.parent()->rect();
    const Vec2 amin = n.anchorMin(), amax = n.anchorMax(), pv = n.pivot();
    // The pivot picks the point between the two anchors. In a parent rect running from -50 to 50,
    // both anchors at 0 give -50, while anchors 0 and 1 with pivot 0.5 give 0.
    return {pr.x + pr.width * Lerp(amin.x, amax.x, pv.x), pr.y + pr.height * Lerp(amin.y, amax.y, pv.y)};
}
}  // namespace

Vec3 Node::localPosition() const {
    const Vec2 ref = AnchorReference(*this);
    return {ref.x + anchored_.x, ref.y + anchored_.y, localZ_};
}

void Node::SetLocalPosition(Vec3 p) {
    const Vec2 ref = AnchorReference(*this);
    // Exact inverse of localPosition: with the reference at -50, a local x of 10 is stored as 60.
    anchored_ = {p.x - ref.x, p.y - ref.y};
    localZ_ = p.z;
    MarkDirty();
}

void Node::GetWorldCorners(Vec3 out[4]) const {
    const Rect r = rect();
    const Mat4& m = LocalToWorld();
    out[0] = m.MultiplyPoint({r.x, r.y, 0});
    out[1] = m.MultiplyPoint({r.x, r.yMax(), 0});
    out[2] = m.MultiplyPoint({r.xMax(), r.yMax(), 0});
    out[3] = m.MultiplyPoint({r.xMax(), r.y, 0});
}

}  // namespace engine
