/*
 * Reads the character rows from the JSON asset on first use, keeps them for the rest of the run
 * and finds one by a linear scan over its type.
 */
#include "town/CharacterConfigs.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {

const CharacterConfigs& CharacterConfigs::Shipped() {
    // The initialiser runs once, so a failed load is not tried again and its error is logged a
    // single time.
    static const CharacterConfigs configs = [] {
        const auto text = engine::Resources::LoadText("configs/CharacterConfigs");
        if (!text) engine::Log::Error("CharacterConfigs: configs/CharacterConfigs is missing; no character stands in the town");
        return text ? Parse(*text) : CharacterConfigs{};
    }();
    return configs;
}

CharacterConfigs CharacterConfigs::Parse(std::string_view text) {
    auto configs = engine::Json::Parse<CharacterConfigs>(text);
    if (!configs) engine::Log::Error("CharacterConfigs: not a JSON object; no rows read");
    return configs.value_or(CharacterConfigs{});
}

const CharacterItemConfigs* CharacterConfigs::Find(CharacterType type) const {
    for (const auto& row : list)
        if (row.Type == type) return &row;
    return nullptr;
}

}  // namespace game
