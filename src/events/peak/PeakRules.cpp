/*
 * Works out the race's rules from the arguments alone, keeping no state, so the same input gives
 * the same result. Clean leans on Known for the pictures and on ShownName for the text.
 */
#include "events/peak/PeakRules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/RichText.h"
#include "hud/account/HeadFrameConfigs.h"

namespace game {
namespace {

bool Known(const std::vector<HeadFrameItemConfig>& list, int index) {
    return std::any_of(list.begin(), list.end(), [index](const HeadFrameItemConfig& c) { return c.Index == index; });
}

// The first `n` characters of UTF-8 text; a broken sequence ends it.
std::string_view FirstCharacters(std::string_view text, int n) {
    size_t at = 0;
    for (int k = 0; k < n && at < text.size(); ++k) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte gives the length: 0xC3 starts two bytes, 0xE2 three. A continuation byte
        // such as 0x80 gives 0 and stops the cut there.
        const size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || at + len > text.size()) break;
        at += len;
    }
    return text.substr(0, at);
}

}  // namespace

PeakData PeakRules::Fresh(const PeakData& old, int maxMissionId, int teamId) {
    PeakData fresh;
    fresh.MissionId = maxMissionId;
    fresh.IsGuide = old.IsGuide;
    // A count of 0 makes Price return 0; other teams start at 1 and pay 20 for their first buy.
    fresh.BuyCount = teamId != 1 ? 1 : 0;
    return fresh;
}

int PeakRules::Price(int buyCount) {
    if (buyCount <= 0) return 0;
    // Capped before squaring so the 64-bit product cannot overflow. A count of 4 gives b = 3 and a
    // price of 2 * 9 + 20 = 38.
    const int64_t b = std::min<int64_t>(buyCount - 1, 1000000);
    return static_cast<int>(std::min<int64_t>(2 * b * b + 20, std::numeric_limits<int>::max()));
}

std::vector<CommodityItem> PeakRules::RewardList(const PeakConfigs& bands, int rank, int count) {
    std::vector<CommodityItem> list;
    if (const PeakItemConfigs* band = bands.Band(rank)) list = band->Reward;
    // Whole division: 4500 points give 2. A rank without a band can still earn this bonus.
    const int bonus = count / kBonusPoints;
    if (bonus > 0) list.push_back(CommodityItem{CommodityType::Piece, kBonusItem, bonus});
    return list;
}

int PeakRules::Team(int missionId) {
    const int64_t team = int64_t{missionId} * kTeamFactor;
    return static_cast<int>(std::clamp<int64_t>(team, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

WorldRankUser PeakRules::Clean(WorldRankUser row, const HeadFrameConfigs& pictures) {
    if (!Known(pictures.Head, row.json_userid)) row.json_userid = 0;
    if (!Known(pictures.Frame, row.json_frame_id)) row.json_frame_id = 0;
    row.nickname = ShownName(row.nickname);
    return row;
}

// Cut first, then escaped, so the cut cannot split an escape or count its added characters.
std::string PeakRules::ShownName(std::string_view name) { return engine::RichText::Escape(FirstCharacters(name, kNameLength)); }

}  // namespace game
