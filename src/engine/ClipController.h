#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationClip.h"

namespace engine {

// The named clips a clip player can play. A clip may be held under a name of its own.
class ClipController {
public:
    struct Entry {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
    };

    // Replaces a clip held under the same name; a null clip is refused with a log line.
    bool Add(std::shared_ptr<AnimationClip> clip, std::string name);
    bool Add(const std::shared_ptr<AnimationClip>& clip);
    bool Remove(std::string_view name);
    void Clear() { entries_.clear(); }
    // The clip held under that name; null when none is.
    AnimationClip* Find(std::string_view name) const;
    std::shared_ptr<AnimationClip> FindShared(std::string_view name) const;
    const std::vector<Entry>& entries() const { return entries_; }
    int count() const { return static_cast<int>(entries_.size()); }

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
