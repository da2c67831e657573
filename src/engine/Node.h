#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class Component;
class Node;
using NodeHandle = Handle<Node>;

// One named object of the scene tree. A node owns its children and its components; the
// world owns the root nodes. Everything lives on the main thread.
class Node : public std::enable_shared_from_this<Node> {
public:
    // A root node in the world's active scene, active and alive at once.
    static Node* Create(std::string name);
    // A node outside the world: no hooks fire until it is parented into the world.
    static std::shared_ptr<Node> CreateDetached(std::string name);
    // Deep copy of `original` (nodes and copyable components) under `parent`, or as a root
    // of the active scene when parent is null. Hooks fire as the copy enters the world.
    static Node* Instantiate(const Node& original, Node* parent = nullptr, bool worldPositionStays = false);
    // Marks the node for destruction at the end of the frame; it stays findable until then.
    static void Destroy(Node* node);
    static void DestroyImmediate(Node* node);

    Node(std::string name, Node* parent);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- identity
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int instanceId() const { return instanceId_; }
    bool destroyed() const { return destroyed_; }
    bool pendingDestroy() const { return pendingDestroy_; }
    NodeHandle handle() { return NodeHandle(shared_from_this()); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // Scene the root belongs to; -1 for objects that survive scene changes.
    int sceneIndex() const;

    // --- tree
    Node* parent() const { return parent_; }
    Node* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Node* GetChild(int index) const;  // null (and a log line) when out of range
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    // Path of child names separated by '/', inactive children included; null when absent.
    Node* Find(std::string_view path) const;
    Node* AddChild(std::string name);
    void SetParent(Node* newParent, bool worldPositionStays = true);
    bool IsChildOf(const Node* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Path from the top of the tree, names joined with '/'.
    std::string Path() const;

    // --- activity
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool inWorld() const;

    // --- transform (positions in the parent's space; UI positions are relative to the parent's pivot)
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; MarkDirty(); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; MarkDirty(); }
    Vec3 position() const { return LocalToWorld().Translation(); }
    void SetPosition(Vec3 worldPosition);
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 worldEuler);
    Vec3 lossyScale() const { return LocalToWorld().LossyScale(); }
    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().MultiplyPoint(world); }
    Vec3 TransformVector(Vec3 v) const { return LocalToWorld().MultiplyVector(v); }

    // --- rect (every node can act as a UI rect; plain nodes keep the zero-size defaults)
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 a) { anchorMin_ = a; MarkDirty(); }
    void SetAnchorMax(Vec2 a) { anchorMax_ = a; MarkDirty(); }
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; MarkDirty(); }
    void SetPivot(Vec2 p);  // keeps anchoredPosition, so the rect moves around the pivot
    void SetSizeDelta(Vec2 s) { sizeDelta_ = s; MarkDirty(); }
    // Size of the rect: sizeDelta plus the anchors' share of the parent's size.
    Vec2 size() const;
    void SetSize(Vec2 size);  // changes sizeDelta so that size() becomes `size`
    // Position of the pivot relative to the anchors' reference point. This is what a node
    // keeps, so a child stays put relative to its anchors when the parent is resized.
    Vec2 anchoredPosition() const { return anchored_; }
    void SetAnchoredPosition(Vec2 p) { anchored_ = p; MarkDirty(); }
    // The rect in local space: lower-left corner relative to the pivot, and size.
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 out[4]) const;

    // --- components
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    void RemoveComponent(Component* c, bool immediate = false);

    // Called by the world and scene code only.
    void AttachToWorld(int sceneIndex);   // makes this detached node a root of a scene
    void SetSceneIndex(int sceneIndex);   // roots only
    void MarkDestroyedRecursive();

private:
    friend class World;
    friend class Component;
    using Cloner = std::shared_ptr<Component> (*)(const Component&);

    void AddComponentImpl(std::shared_ptr<Component> c, Cloner cloner);
    void UpdateActiveInHierarchy(bool parentActive, std::vector<Node*>& enabled, std::vector<Node*>& disabled);
    void ApplyActivationChange();
    void MarkDirty() const;
    std::shared_ptr<Node> DetachFromParent();
    static std::shared_ptr<Node> CloneTree(const Node& original);

    std::string name_;
    std::string tag_;
    int instanceId_;
    int layer_ = 0;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    std::vector<Cloner> cloners_;  // parallel to components_
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool pendingDestroy_ = false;
    bool destroyed_ = false;
    int rootScene_ = -2;  // roots only: -2 detached, -1 persistent, else the scene index

    Vec2 anchored_{};
    float localZ_ = 0;
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{};
    mutable Mat4 worldCache_;
    mutable bool worldDirty_ = true;
};

int NextInstanceId();

}  // namespace engine

#include "engine/Component.h"

namespace engine {

template <class T, class... Args>
T* Node::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Cloner cloner = nullptr;
    if constexpr (std::is_copy_constructible_v<T>)
        cloner = [](const Component& src) -> std::shared_ptr<Component> {
            return std::make_shared<T>(static_cast<const T&>(src));
        };
    AddComponentImpl(std::move(c), cloner);
    return raw;
}

template <class T>
T* Node::GetComponent() const {
    for (auto& c : components_)
        if (!c->destroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!c->destroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
        if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    std::function<void(const Node&)> walk = [&](const Node& n) {
        if (!includeInactive && !n.activeInHierarchy_) return;
        for (auto* t : n.GetComponents<T>()) out.push_back(t);
        for (auto& ch : n.children_) walk(*ch);
    };
    walk(*this);
    return out;
}

template <class T>
T* Node::GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_)
        if (auto* t = n->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
