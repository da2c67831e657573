/*
 * Reads the decoration rows from the JSON asset on first use and keeps them for the rest of the
 * run; a missing or malformed asset leaves an empty list, so lookups return null.
 */
#include "town/PlotCreateGoodConfig.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {

const PlotCreateGoodConfig& PlotCreateGoodConfig::Shipped() {
    // Runs once, so a failed load is neither repeated nor logged again.
    static const PlotCreateGoodConfig config = [] {
        const auto text = engine::Resources::LoadText("configs/PlotCreateGoodConfig");
        if (!text) engine::Log::Error("PlotCreateGoodConfig: configs/PlotCreateGoodConfig is missing; plots create no decorations");
        return text ? Parse(*text) : PlotCreateGoodConfig{};
    }();
    return config;
}

PlotCreateGoodConfig PlotCreateGoodConfig::Parse(std::string_view text) {
    auto config = engine::Json::Parse<PlotCreateGoodConfig>(text);
    if (!config) engine::Log::Error("PlotCreateGoodConfig: not a JSON object; no rows read");
    return config.value_or(PlotCreateGoodConfig{});
}

const PlotCreateGoodItemConfig* PlotCreateGoodConfig::Find(int itemId) const {
    // The first match wins; a later row with the same ItemId is not reached.
    for (const auto& row : List)
        if (row.ItemId == itemId) return &row;
    return nullptr;
}

}  // namespace game
