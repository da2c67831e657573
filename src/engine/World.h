#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Node;
class Component;
class Behaviour;

// The roots of every loaded scene, the life-cycle hooks and the deferred destroys.
class World {
public:
    static constexpr int kPersistentScene = -1;

    static World& Get();

    const std::vector<std::shared_ptr<Node>>& roots() const { return roots_; }
    int activeScene() const { return activeScene_; }
    void SetActiveScene(int scene) { activeScene_ = scene; }

    void AddRoot(std::shared_ptr<Node> node, int scene);
    std::shared_ptr<Node> RemoveRoot(Node* node);
    void DontDestroyOnLoad(Node* node);
    // First active root of that name, then the rest of the path below it.
    Node* Find(std::string_view path) const;
    // Destroys every root of the scene at once (used by scene switches).
    void DestroyScene(int scene);
    // Destroys everything at once; tests start from an empty world.
    void Clear();

    // One frame's hooks: Start where due, then Update, then LateUpdate.
    void Update();
    void FlushDestroys();
    void QueueDestroy(Node* node);
    void QueueDestroy(Component* component);

    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();
    // Every behaviour that is active and enabled, in tree order. Kept between frames until
    // the tree changes, since most frames change nothing of it.
    const std::vector<std::shared_ptr<Behaviour>>& ActiveBehaviours() const;

    // Counts changes of the tree's shape, activity, components and enabled flags; anything
    // derived from the tree may be kept while it stays the same.
    std::uint64_t treeVersion() const { return treeVersion_; }
    void TreeChanged() {
        ++treeVersion_;
        behaviours_.clear();
    }

    // Hooks, also used by Node when activity changes.
    static void RunActivation(Node& node);
    static void RunDeactivation(Node& node);
    static void RunEnable(Behaviour& b);
    static void RunDisable(Behaviour& b);
    static void RunDestroyHooks(Node& node);
    static void DestroyComponentNow(Component& c);

private:
    World() = default;
    void DestroyNow(Node* node);

    std::vector<std::shared_ptr<Node>> roots_;
    std::vector<std::weak_ptr<Node>> pendingNodes_;
    std::vector<std::weak_ptr<Component>> pendingComponents_;
    int activeScene_ = 0;
    std::uint64_t treeVersion_ = 0;
    mutable std::vector<std::shared_ptr<Behaviour>> behaviours_;
    mutable std::uint64_t behavioursVersion_ = ~std::uint64_t{0};
};

}  // namespace engine
