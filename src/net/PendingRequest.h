#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "engine/Log.h"

namespace game {

// One request of a kind that waits for the host's answer. The answer takes it out, so a
// repeated or unsolicited answer finds nothing and grants nothing.
template <class T>
class PendingRequest {
public:
    explicit PendingRequest(const char* kind) : kind_(kind) {}

    // A request still waiting is replaced, as the bridge keeps one of each kind.
    int Begin(T request) {
        if (waiting_) engine::Log::Debug("bridge: ", kind_, " request ", id_, " replaced before its answer");
        waiting_ = std::move(request);
        return ++id_;
    }

    const T* Peek() const { return waiting_ ? &*waiting_ : nullptr; }

    std::optional<T> Take(std::string_view answer) {
        if (!waiting_) {
            engine::Log::Warning("bridge: ", answer, " arrived with no ", kind_, " request waiting; nothing granted");
            return std::nullopt;
        }
        engine::Log::Debug("bridge: ", answer, " answers ", kind_, " request ", id_);
        return std::exchange(waiting_, std::nullopt);
    }

    int id() const { return id_; }

private:
    const char* kind_;
    std::optional<T> waiting_;
    int id_ = 0;
};

}  // namespace game
