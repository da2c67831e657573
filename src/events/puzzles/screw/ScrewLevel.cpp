/*
 * Parses a level's text and accepts it only if the layer count, screw count and colours are in
 * range. The checks run in order and the first failure sets `fault` and returns nothing; on
 * success `fault` is left untouched.
 */
#include "events/puzzles/screw/ScrewLevel.h"

#include "engine/ExactJson.h"
#include "engine/Json.h"

namespace game {

int ScrewCheckerboardData::NailTotal() const {
    int total = 0;
    for (const auto& layer : List)
        for (const auto& plate : layer.List) total += static_cast<int>(plate.Items.size());
    return total;
}

std::optional<ScrewCheckerboardData> ScrewLevel::Read(std::string_view text, std::string& fault) {
    ScrewCheckerboardData data;
    std::string why;
    if (!engine::ExactJson::Read(text, data, why)) {
        fault = "it is not a level: " + why;
        return std::nullopt;
    }
    if (data.List.size() > static_cast<size_t>(kMaxLayers)) {
        fault = "it has more than " + std::to_string(kMaxLayers) + " layers";
        return std::nullopt;
    }
    // Screws are totalled over the whole level, so empty layers or plates pass as long as one
    // screw exists somewhere.
    if (data.NailTotal() < 1) {
        fault = "it has no screw";
        return std::nullopt;
    }
    for (const auto& layer : data.List)
        for (const auto& plate : layer.List)
            for (const auto& nail : plate.Items)
                if (nail.Type < 0 || nail.Type >= kColours) {
                    fault = "a screw has colour " + std::to_string(nail.Type);
                    return std::nullopt;
                }
    return data;
}

}  // namespace game
