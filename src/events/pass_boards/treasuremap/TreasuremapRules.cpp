/*
 * Holds the treasure map's rules as functions over a TreasuremapData record, with the clock, the
 * random draw and the item picker passed in by the caller. Record.Time is no clock time but an
 * offset in seconds from the event's start, and the period functions all measure against it.
 * StartPeriodOnce or FirstStart sets that offset, and EvaluatePeriod moves it on each time a
 * reward falls due. None of the functions here saves the record.
 */
#include "events/pass_boards/treasuremap/TreasuremapRules.h"

#include "core/ConfigAsset.h"
#include "events/pass_boards/engine/PassChestFeed.h"
#include "events/pass_boards/treasuremap/TreasuremapConfigs.h"

namespace game {

const TreasuremapConfigs& TreasuremapConfigs::Shipped() {
    // Loaded on the first call and kept until the program ends, so callers may hold references
    // into the list.
    static const TreasuremapConfigs configs = LoadConfigAsset<TreasuremapConfigs>(kAsset);
    return configs;
}

// The limits are cumulative. With boost, r up to 0.02 gives 159 and up to 0.1 gives 158; without
// it, up to 0.01 gives 158 and up to 0.09 gives 157. So r = 0.05 gives 158 boosted and 157
// otherwise, and r = 0.5 gives nothing.
int TreasuremapRules::DrawChestItem(float r, bool boost) {
    if (boost) return r <= 0.02f ? 159 : (r <= 0.1f ? 158 : 0);
    return r <= 0.01f ? 158 : (r <= 0.09f ? 157 : 0);
}

// Appends without clearing, so the record must be empty beforehand or the old pieces stay beside
// the new ones.
void TreasuremapRules::InitTreasureCheckboardData(TreasuremapData& record) {
    static constexpr int kFirstCells[] = {6, 13, 20};
    record.Chest.push_back(kFirstMap);
    for (const int cell : kFirstCells) {
        PieceData piece;
        piece.ItemId = kFirstMap;
        piece.Index = cell;
        record.List.push_back(piece);
    }
}

int TreasuremapRules::UpdateTreasuremapData(TreasuremapData& record, const GameDataMgr& tables, bool running,
                                            bool boost, float r) {
    if (!running) return 0;
    const int item = DrawChestItem(r, boost);
    return item ? PassChestFeed::Feed(record.Chest, record.New, tables, item, 1) : 0;
}

bool TreasuremapRules::FirstStart(TreasuremapData& record, int now, int start) {
    if (!record.IsStart) return false;
    record.IsStart = false;
    record.Time = now - start;
    return true;
}

void TreasuremapRules::StartPeriodOnce(TreasuremapData& record, int now, int start) {
    if (!record.IsRefreshTime) return;
    record.IsRefreshTime = false;
    record.Time = now - start;
}

bool TreasuremapRules::EvaluatePeriod(TreasuremapData& record, int now, int start, int& downTime) {
    StartPeriodOnce(record, now, start);
    // With start 1000 and Time 500 the period began at 1500, so at 87900 exactly 86400 seconds
    // have passed and the reward is due. A time bubble lowers Time by 600, which makes the elapsed
    // time 600 longer.
    const int elapsed = now - start - record.Time;
    if (elapsed >= kPeriod) {
        // The new period counts from now, not from the moment the old one ran out, so several
        // missed days give one reward.
        record.Time = now - start;
        record.PackTime = now + kPackWindow;
        downTime = kPeriod;
        return true;
    }
    downTime = kPeriod + 1 - elapsed;
    return false;
}

std::vector<std::vector<int>> TreasuremapRules::GetList(int itemId) {
    const std::vector<int> low = {157, 158, 159, 160, 161, 162};
    switch (itemId) {
        case 157:
        case 158:
        case 159:
        case 160: return {{157}, {}, {}};
        case 161: return {{157, 158}, {105}, {109}};
        case 162: return {{157, 158, 159}, {105}, {109}};
        case 163: return {{157, 158, 159, 160}, {105, 106}, {109, 110, 111}};
        case 164: return {low, {105, 106}, {109, 110, 111}};
        case 165:
        case 166: return {low, {105, 106, 107}, {109, 110, 111, 112}};
        // Pieces outside 157 to 166 have no lists, so RoleDraws returns nothing for them.
        default: return {};
    }
}

std::vector<int> TreasuremapRules::RoleDraws(int itemId, const std::function<int(int)>& pick) {
    std::vector<int> out;
    for (const std::vector<int>& list : GetList(itemId)) {
        if (list.empty()) continue;
        // Draws are independent and may repeat. Piece 157 gives 157 twice, while 163 has three
        // filled lists and gives six items.
        for (int draw = 0; draw < 2; ++draw) {
            const int i = pick ? pick(static_cast<int>(list.size())) : 0;
            // A missing picker or an index out of range falls back to the list's first item, so
            // the access stays in bounds.
            out.push_back(list[static_cast<size_t>(i >= 0 && i < static_cast<int>(list.size()) ? i : 0)]);
        }
    }
    return out;
}

}  // namespace game
