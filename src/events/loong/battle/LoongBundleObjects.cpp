/*
 * Creates the battle's objects, pictures and skeletons out of the Loong bundle and takes them down
 * again. Each call looks the bundle up anew, so nothing here holds on to it. Skeleton hands out a
 * component even when its data is missing, and Play copes with that by asking for the animation
 * first.
 */
#include "events/loong/battle/LoongBundleObjects.h"

#include "core/AssetBundleMgr.h"
#include "engine/AssetBundle.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/Tweens.h"
#include "events/loong/LoongEvent.h"

namespace game {

namespace {

engine::AssetBundle* Bundle() { return AssetBundleMgr::getInstance().GetAssestBundle(AssetBundleType::Loong).get(); }

}  // namespace

engine::Node* LoongBundleObjects::Instantiate(std::string_view name, engine::Node* parent) {
    engine::AssetBundle* bundle = Bundle();
    if (!bundle) {
        engine::Log::Error("LoongBattle: the Loong bundle is not loaded; no ", name);
        return nullptr;
    }
    // One null covers both a name the bundle lacks and a failed creation, so both reach the log
    // line below.
    engine::Node* node = bundle->Contains(name) ? bundle->Instantiate(name, parent) : nullptr;
    if (!node) engine::Log::Error("LoongBattle: the Loong bundle has no ", name);
    return node;
}

void LoongBundleObjects::SetSprite(engine::Image* image, const std::string& sprite) {
    if (!image) return;
    image->SetSprite(LoongEvent::Sprite(sprite));
    image->SetNativeSize();
}

engine::SkeletonAnimation* LoongBundleObjects::Skeleton(engine::Node* node, std::string_view name) {
    if (!node) return nullptr;
    auto* skeleton = node->GetComponent<engine::SkeletonAnimation>();
    if (!skeleton) skeleton = node->AddComponent<engine::SkeletonAnimation>();
    // Data already present is kept, so each node parses its skeleton once. After a failed load the
    // data is still empty, and the next call tries again.
    if (skeleton->data()) return skeleton;
    const std::string path = "skeleton/" + std::string(name);
    engine::AssetBundle* bundle = Bundle();
    const auto text = bundle && bundle->Contains(path) ? bundle->LoadText(path) : std::nullopt;
    auto data = text ? engine::SkeletonData::Parse(*text, path) : nullptr;
    if (data) skeleton->SetSkeletonData(std::move(data));
    else engine::Log::Warning("LoongBattle: no skeleton ", path, "; it stands still");
    return skeleton;
}

void LoongBundleObjects::Play(engine::SkeletonAnimation* skeleton, std::string_view animation, bool loop) {
    if (skeleton && skeleton->HasAnimation(animation)) skeleton->SetAnimation(0, animation, loop);
}

void LoongBundleObjects::DestroyChildren(engine::Node* parent) {
    if (!parent) return;
    while (parent->childCount() > 0) {
        engine::Node* child = parent->GetChild(0);
        // Tracks and tweens are stopped while the child still exists. The destroy must be
        // immediate, as the loop waits for the child count to fall.
        if (auto* skeleton = child->GetComponent<engine::SkeletonAnimation>()) skeleton->ClearTracks();
        engine::Tweens::Kill(child);
        engine::Node::DestroyImmediate(child);
    }
}

}  // namespace game
