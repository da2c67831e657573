#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Tween.h"

namespace engine {

// Keeps the root tweens and ticks them once a frame. Tweens made or killed by callbacks
// during a tick are safe: new ones first tick next frame, killed ones are dropped after.
class TweenManager {
public:
    static TweenManager& Get();

    void Add(std::shared_ptr<Tween> tween);
    void Tick(float dt, float unscaledDt);

    // Each returns how many tweens it reached. Tweens inside sequences are not reached.
    int KillAll(bool complete);
    int Kill(const void* target, bool complete);
    int Kill(int id, bool complete);
    int Kill(std::string_view id, bool complete);
    int Complete(const void* target);
    int Complete(int id);
    int Complete(std::string_view id);
    int PlayingCount(const void* target) const;
    int PlayingCount(int id) const;
    int PlayingCount(std::string_view id) const;
    int activeCount() const;

    // A hint for how many tweens run at once; storage is reserved, never a limit.
    void SetCapacity(int tweens, int sequences);
    // Drops every tween without callbacks (scene teardown, tests).
    void Clear();

private:
    TweenManager() = default;
    template <class Match, class Action>
    int ForEachMatching(Match match, Action action);
    template <class Match>
    int CountPlaying(Match match) const;
    void Compact();

    std::vector<std::shared_ptr<Tween>> tweens_;
    int busy_ = 0;  // loops over tweens_ in progress; nothing is erased meanwhile
};

}  // namespace engine
