/*
 * Gives a node its skeleton figure on demand, adding the component and loading its data only where
 * they are lacking.
 */
#include "ui/PanelSkeleton.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"

namespace game {

engine::SkeletonAnimation* PanelSkeleton::On(engine::Node* at, const std::string& name, const char* owner) {
    if (!at) return nullptr;
    auto* figure = at->GetComponent<engine::SkeletonAnimation>();
    if (!figure) figure = at->AddComponent<engine::SkeletonAnimation>();
    // Data already present wins, even if `name` differs from the skeleton loaded earlier. After a
    // failed load there is still no data, so the next call tries again.
    if (figure->data()) return figure;
    const std::string path = "skeleton/" + name + ".json";
    const auto text = engine::Resources::LoadText(path);
    auto data = text ? engine::SkeletonData::Parse(*text, path) : nullptr;
    if (!data) engine::Log::Error(owner, ": the skeleton ", path, " is missing or unreadable");
    else figure->SetSkeletonData(std::move(data));
    return figure;
}

}  // namespace game
