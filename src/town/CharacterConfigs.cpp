#include "town/CharacterConfigs.h"

#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "town/TownJson.h"

namespace game {
namespace {

CharacterAnimationItemConfigs ReadPose(const nlohmann::json& j) {
    CharacterAnimationItemConfigs pose;
    TownJson::Read(j, "Position", pose.Position);
    TownJson::Read(j, "ItemId", pose.ItemId);
    TownJson::Read(j, "Angle", pose.Angle);
    TownJson::Read(j, "AnimationName", pose.AnimationName);
    TownJson::Read(j, "IsLoop", pose.IsLoop);
    TownJson::Read(j, "Time", pose.Time);
    return pose;
}

CharacterItemConfigs ReadRow(const nlohmann::json& j) {
    CharacterItemConfigs row;
    int type = static_cast<int>(row.Type);
    TownJson::Read(j, "Type", type);
    row.Type = static_cast<CharacterType>(type);
    TownJson::Read(j, "Asset", row.Asset);
    TownJson::Read(j, "Name", row.Name);
    TownJson::Read(j, "ItemId", row.ItemId);
    TownJson::Read(j, "SpecialTaskHeadPosition", row.SpecialTaskHeadPosition);
    TownJson::Read(j, "Skin", row.Skin);
    TownJson::Read(j, "SkinActivityCode", row.SkinActivityCode);
    for (const auto& pose : TownJson::Array(j, "Delay")) row.Delay.push_back(ReadPose(pose));
    return row;
}

}  // namespace

const CharacterConfigs& CharacterConfigs::Shipped() {
    static const CharacterConfigs configs = [] {
        const auto text = engine::Resources::LoadText("configs/CharacterConfigs");
        if (!text) engine::Log::Error("CharacterConfigs: configs/CharacterConfigs is missing; no character stands in the town");
        return text ? Parse(*text) : CharacterConfigs{};
    }();
    return configs;
}

CharacterConfigs CharacterConfigs::Parse(std::string_view text) {
    CharacterConfigs configs;
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        engine::Log::Error("CharacterConfigs: not a JSON object; no rows read");
        return configs;
    }
    for (const auto& row : TownJson::Array(j, "list")) configs.list.push_back(ReadRow(row));
    return configs;
}

const CharacterItemConfigs* CharacterConfigs::Find(CharacterType type) const {
    for (const auto& row : list)
        if (row.Type == type) return &row;
    return nullptr;
}

}  // namespace game
