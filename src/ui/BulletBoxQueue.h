#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The pop-up queue's storage: entries by name in slots. A freed slot goes on a stack and the
// next new entry takes the most recently freed one, so a late pop-up can run before an early
// one; the order of the slots is the queue's order.
class BulletBoxQueue {
public:
    using Callback = std::function<void()>;

    // False (and the stored callback kept) when the name is already queued.
    bool Insert(const std::string& name, Callback call);
    bool Remove(const std::string& name);
    bool Contains(const std::string& name) const;
    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    // The first entry's callback; null when the queue is empty (the callback itself may be empty).
    const Callback* FirstCallback() const;
    std::vector<std::string> Names() const;
    void Clear();

private:
    struct Entry {
        std::string name;
        Callback call;
    };
    std::optional<size_t> SlotOf(const std::string& name) const;

    std::vector<std::optional<Entry>> slots_;
    std::vector<size_t> freed_;
    int count_ = 0;
};

}  // namespace game
