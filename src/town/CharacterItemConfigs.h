#pragma once

#include <string>
#include <vector>

#include "core/data/CharacterType.h"
#include "engine/Math.h"
#include "town/CharacterAnimationItemConfigs.h"

namespace game {

// One character's configuration row.
struct CharacterItemConfigs {
    CharacterType Type = CharacterType::Queen;
    std::string Asset;  // skeleton of the panel portraits
    int Name = 0;       // language row of the display name
    int ItemId = 0;     // mission that lets the character stand in the town
    engine::Vec3 SpecialTaskHeadPosition{};
    std::vector<int> Skin;  // one entry per skin; only the count is read
    std::vector<std::string> SkinActivityCode;
    std::vector<CharacterAnimationItemConfigs> Delay;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Asset", Asset);
        v("Name", Name);
        v("ItemId", ItemId);
        v("SpecialTaskHeadPosition", SpecialTaskHeadPosition);
        v("Skin", Skin);
        v("SkinActivityCode", SkinActivityCode);
        v("Delay", Delay);
    }
};

}  // namespace game
