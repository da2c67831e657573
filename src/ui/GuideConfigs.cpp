/*
 * Turns the tutorial asset's JSON into a table that can be indexed by step number. Loading fetches
 * the text and hands it to the parser, which fills whatever it cannot read with default rows.
 */
#include "ui/GuideConfigs.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {

GuideConfigs GuideConfigs::Load(const std::string& path) {
    const auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error("GuideConfigs: no ", path, "; every tutorial step is empty");
        return FromText("");
    }
    return FromText(*text);
}

GuideConfigs GuideConfigs::FromText(const std::string& text) {
    GuideConfigs configs;
    const auto root = engine::Json::ParseTree(text);
    const nlohmann::json* list = nullptr;
    if (root && root->is_object()) {
        const auto it = root->find("List");
        // The pointer aims into root, so root has to stay alive until the rows are built.
        if (it != root->end() && it->is_array()) list = &*it;
    }
    if (!list && !text.empty()) engine::Log::Error("GuideConfigs: the asset has no List of steps");
    const int count = list ? static_cast<int>(list->size()) : 0;
    if (list && count != kStepCount)
        engine::Log::Warning("GuideConfigs: ", count, " steps instead of ", kStepCount, "; the table is cut or padded");
    configs.List.reserve(kStepCount);
    // With 248 entries, rows 248 and 249 are defaults; with 252, the last two are dropped.
    for (int i = 0; i < kStepCount; ++i)
        configs.List.push_back(i < count ? GuideItemConfigs::FromJson((*list)[i], i) : GuideItemConfigs{});
    return configs;
}

}  // namespace game
