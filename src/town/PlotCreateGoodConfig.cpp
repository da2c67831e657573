#include "town/PlotCreateGoodConfig.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "town/TownJson.h"

namespace game {

const PlotCreateGoodConfig& PlotCreateGoodConfig::Shipped() {
    static const PlotCreateGoodConfig config = [] {
        const auto text = engine::Resources::LoadText("configs/PlotCreateGoodConfig");
        if (!text) engine::Log::Error("PlotCreateGoodConfig: configs/PlotCreateGoodConfig is missing; plots create no decorations");
        return text ? Parse(*text) : PlotCreateGoodConfig{};
    }();
    return config;
}

PlotCreateGoodConfig PlotCreateGoodConfig::Parse(std::string_view text) {
    PlotCreateGoodConfig config;
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        engine::Log::Error("PlotCreateGoodConfig: not a JSON object; no rows read");
        return config;
    }
    for (const auto& e : TownJson::Array(j, "List")) {
        PlotCreateGoodItemConfig row;
        TownJson::Read(e, "ItemId", row.ItemId);
        TownJson::Read(e, "Asset", row.Asset);
        TownJson::Read(e, "Position", row.Position);
        TownJson::Read(e, "Scale", row.Scale);
        TownJson::Read(e, "Animation", row.Animation);
        config.List.push_back(row);
    }
    return config;
}

const PlotCreateGoodItemConfig* PlotCreateGoodConfig::Find(int itemId) const {
    for (const auto& row : List)
        if (row.ItemId == itemId) return &row;
    return nullptr;
}

}  // namespace game
