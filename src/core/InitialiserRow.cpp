/*
 * Reads a reward text into a CommodityItem, with a one-piece fallback for whatever cannot be read.
 * The id decides the kind: up to kLastPieceId it is a piece with a count, above that a mission's
 * building whose second number is a skin.
 */
#include "core/InitialiserRow.h"

#include <algorithm>

#include "core/EventCode.h"
#include "core/MissionInfoExcelItem.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr int kFallbackItem = 115;
constexpr int kLastPieceId = 5999;

CommodityItem Fallback() { return {CommodityType::Piece, kFallbackItem, 1}; }

}  // namespace

CommodityItem RewardItemOf(std::string_view text, const std::function<const MissionInfoExcelItem*(int missionId)>& missionInfo,
                           std::string_view entry) {
    if (text.empty()) return Fallback();
    // Only the first two parts are read: "5001_3_9" gives id 5001 and count 3. Without an
    // underscore the count text is empty.
    const size_t cut = text.find('_');
    const std::string_view after = cut == std::string_view::npos ? std::string_view{} : text.substr(cut + 1);
    const auto id = EventCode::WholeNumber(text.substr(0, cut));
    const auto count = EventCode::WholeNumber(after.substr(0, after.find('_')));
    // The lower limit on the second number holds for pieces only; "6000_0" passes here, and skin 0
    // is then judged by the mission's Skin list.
    if (!id || !count || *id < 1 || (*id <= kLastPieceId && *count < 1)) {
        engine::Log::Warning(entry, ": reward item \"", text.substr(0, 40), "\" is not an item and a count; piece 115 x 1 stands in");
        return Fallback();
    }
    if (*id <= kLastPieceId) return {CommodityType::Piece, *id, *count};
    const MissionInfoExcelItem* mission = missionInfo ? missionInfo(*id) : nullptr;
    if (!mission) {
        engine::Log::Warning(entry, ": reward item \"", text, "\": mission ", *id, " has no row; piece 115 x 1 stands in");
        return Fallback();
    }
    if (std::ranges::find(mission->Skin, *count) == mission->Skin.end()) {
        engine::Log::Warning(entry, ": reward item \"", text, "\": mission ", *id, " has no skin ", *count,
                             "; piece 115 x 1 stands in");
        return Fallback();
    }
    return {CommodityType::Build, *id, *count};
}

CommodityItem ItemAt(const EntryRead& e, int at) {
    if (!e.params.Has(at))
        engine::Log::Info(e.params.Name(), ": reward item (piece ", at, ") is missing; piece 115 x 1 stands in");
    // A missing position reads as empty text, which RewardItemOf turns into the fallback without a
    // second log line.
    return RewardItemOf(e.params.Piece(at), e.services.missionInfo, e.params.Name());
}

}  // namespace game
