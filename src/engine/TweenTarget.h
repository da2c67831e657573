#pragma once

#include <memory>
#include <concepts>
#include <type_traits>

namespace engine {

// What a tween acts on: a key to find it by (the object's address) and a weak lifeline that
// tells whether the object still exists. Nodes and components are tracked through their
// shared ownership and destroyed flag; objects shared through enable_shared_from_this are
// tracked through that; anything else is the caller's to keep alive (kill its tweens first).
class TweenTarget {
public:
    TweenTarget() = default;

    template <class T>
    static TweenTarget Of(T* object);

    const void* key() const { return key_; }
    bool empty() const { return key_ == nullptr; }
    bool alive() const;
    // The object, or null once it is gone. T must be the type it was made from.
    template <class T>
    T* Get() const { return alive() ? static_cast<T*>(object_) : nullptr; }

private:
    using GoneCheck = bool (*)(const void*);

    void* object_ = nullptr;
    const void* key_ = nullptr;
    std::weak_ptr<const void> life_;
    GoneCheck gone_ = nullptr;
    bool tracked_ = false;
};

// An object that can tell whether a shared_ptr owns it; void is none (and clang rejects even
// asking a void object).
template <class T>
concept SharedFromThis = !std::is_void_v<T> && requires(std::add_lvalue_reference_t<T> o) { o.weak_from_this(); };

template <class T>
TweenTarget TweenTarget::Of(T* object) {
    using Plain = std::remove_const_t<T>;
    TweenTarget t;
    if (!object) return t;
    t.object_ = const_cast<Plain*>(object);
    t.key_ = object;
    if constexpr (SharedFromThis<Plain>) {
        // An object not owned by a shared_ptr has an empty weak form and stays untracked.
        if (auto owner = const_cast<Plain*>(object)->weak_from_this().lock()) {
            t.life_ = std::shared_ptr<const void>(owner, object);
            t.tracked_ = true;
            if constexpr (requires(const Plain& o) { { o.destroyed() } -> std::convertible_to<bool>; })
                t.gone_ = [](const void* p) { return static_cast<const Plain*>(p)->destroyed(); };
        }
    }
    return t;
}

}  // namespace engine
