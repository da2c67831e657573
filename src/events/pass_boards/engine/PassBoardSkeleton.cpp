/*
 * Makes sure a board node can play a skeleton, adding the component and loading its data only
 * where they are absent, so repeated calls reuse what is there.
 */
#include "events/pass_boards/engine/PassBoardSkeleton.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"

namespace game {

engine::SkeletonAnimation* PassBoardSkeleton(engine::Node* at, const char* path, const char* owner) {
    if (!at) {
        engine::Log::Error(owner, ": the asset has no node for ", path);
        return nullptr;
    }
    auto* skeleton = at->GetComponent<engine::SkeletonAnimation>();
    if (!skeleton) skeleton = at->AddComponent<engine::SkeletonAnimation>();
    if (!skeleton->data()) {
        const auto text = engine::Resources::LoadText(path);
        auto data = text ? engine::SkeletonData::Parse(*text, path) : nullptr;
        // Failed data is only logged: the component is still returned, without data, so null means
        // a missing node.
        if (!data) engine::Log::Error(owner, ": the skeleton ", path, " is missing or unreadable");
        else skeleton->SetSkeletonData(std::move(data));
    }
    return skeleton;
}

}  // namespace game
