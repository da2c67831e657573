/*
 * Turns a character type into a skeleton figure on a node and plays its animations. Skeleton finds
 * the character's asset and keeps the parsed data for sharing; Dress attaches it with the current
 * skin, and Picture and OnCard build on Dress. A character without usable data still gets a figure
 * component, but one with no data, so the later steps test for data before using it.
 */
#include "board/RoleFigure.h"

#include <map>
#include <string>

#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "town/CharacterConfigs.h"

namespace game {

std::shared_ptr<const engine::SkeletonData> RoleFigure::Skeleton(CharacterType type) {
    static std::map<std::string, std::shared_ptr<const engine::SkeletonData>> loaded;
    const CharacterItemConfigs* config = CharacterConfigs::Shipped().Find(type);
    if (!config) {
        engine::Log::Warning("RoleFigure: no character configuration for character ", static_cast<int>(type));
        return nullptr;
    }
    // The cache is keyed by asset, so characters naming the same asset share one skeleton. The
    // entry goes in as null before loading, so a missing asset is tried and logged once, and later
    // calls return null without another load.
    auto [it, added] = loaded.try_emplace(config->Asset);
    if (!added) return it->second;
    const auto text = engine::Resources::LoadText(config->Asset);
    if (text) it->second = engine::SkeletonData::Parse(*text, config->Asset);
    else engine::Log::Warning("RoleFigure: no skeleton ", config->Asset, " for character ", static_cast<int>(type));
    return it->second;
}

engine::SkeletonAnimation* RoleFigure::Dress(engine::Node* node, CharacterType type, engine::Vec3 place, float scale) {
    if (!node) return nullptr;
    auto* figure = node->GetComponent<engine::SkeletonAnimation>();
    // An existing component is reused, so dressing a node again swaps the character instead of
    // stacking a second figure on it.
    if (!figure) figure = node->AddComponent<engine::SkeletonAnimation>();
    figure->SetSkeletonData(Skeleton(type));
    node->SetLocalPosition(place);
    node->SetLocalScale({scale, scale, scale});
    if (figure->data()) UtilTools::RefreshSkeletonAttachments(figure, UtilTools::BackSkinName(type));
    return figure;
}

void RoleFigure::Play(engine::SkeletonAnimation* figure, const char* animation, bool loop) {
    // A missing animation leaves the current one running.
    if (figure && figure->data() && figure->HasAnimation(animation)) figure->SetAnimation(0, animation, loop);
}

engine::SkeletonAnimation* RoleFigure::Picture(engine::Node* node, CharacterType type) {
    if (!node) return nullptr;
    // Only the x scale is read and Dress applies it to all three axes, so a node with uneven
    // scaling becomes uniform.
    return Picture(node, type, node->localPosition(), node->localScale().x);
}

engine::SkeletonAnimation* RoleFigure::Picture(engine::Node* node, CharacterType type, engine::Vec3 place, float scale) {
    engine::SkeletonAnimation* figure = Dress(node, type, place, scale);
    if (figure) figure->ShowPicture();
    return figure;
}

engine::SkeletonAnimation* RoleFigure::OnCard(engine::Node* node, CharacterType type, bool report) {
    static const engine::Vec3 kPlace{24, -115, 0};
    constexpr float kScale = 0.6f;
    engine::SkeletonAnimation* figure = Picture(node, type, kPlace, kScale);
    const auto* picture = node ? node->GetComponent<engine::Image>() : nullptr;
    // Read only after Picture, which is what puts the skin's picture on the Image; an earlier test
    // would see the previous content.
    const bool drawn = picture && !picture->sprite().empty();
    if (!drawn && report && node)
        engine::Log::Warning("RoleFigure: character ", static_cast<int>(type), " has no picture; the card shows none");
    // Set in both directions, so a card hidden for one character shows again when it is reused for
    // another that has a picture.
    if (node) node->SetActive(drawn);
    return figure;
}

void RoleFigure::Appear(engine::SkeletonAnimation* figure) {
    if (!figure || !figure->data() || !figure->HasAnimation("ui-1")) return;
    figure->SetAnimation(0, "ui-1", false);
    // Queued behind "ui-1" on the same track. Without "ui-1" nothing starts, not even the loop.
    if (figure->HasAnimation("ui-3")) figure->AddAnimation(0, "ui-3", true, 0);
}

}  // namespace game
