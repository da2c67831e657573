/*
 * Keeps clips in a list searched from the front, where no two entries share a name because Add
 * swaps the clip of an existing entry in place. The one-argument Add passes a null clip on so that
 * the other overload refuses it.
 */
#include "engine/ClipController.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

bool ClipController::Add(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) {
        Log::Warning("clip controller: no clip to add as '", name, "'");
        return false;
    }
    for (auto& e : entries_)
        if (e.name == name) {
            e.clip = std::move(clip);
            return true;
        }
    entries_.push_back({std::move(name), std::move(clip)});
    return true;
}

bool ClipController::Add(const std::shared_ptr<AnimationClip>& clip) {
    return Add(clip, clip ? clip->name() : std::string());
}

bool ClipController::Remove(std::string_view name) {
    return std::erase_if(entries_, [name](const Entry& e) { return e.name == name; }) > 0;
}

// The pointer carries no ownership: it lasts only while an entry or another owner holds the clip.
AnimationClip* ClipController::Find(std::string_view name) const { return FindShared(name).get(); }

std::shared_ptr<AnimationClip> ClipController::FindShared(std::string_view name) const {
    for (const auto& e : entries_)
        if (e.name == name) return e.clip;
    return nullptr;
}

}  // namespace engine
