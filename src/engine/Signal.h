#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/SafeCall.h"

namespace engine {

// A list of listeners, each removable by the id that Add returned. Invoke runs a copy of the
// list, so a listener may add or remove listeners (its own included) while it runs.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener listener) {
        if (!listener) return 0;
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void Remove(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAll() { listeners_.clear(); }
    int count() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        const auto copy = listeners_;
        for (const auto& e : copy) SafeCall("listener", [&] { e.fn(args...); });
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int lastId_ = 0;
};

}  // namespace engine
