/*
 * Decides the board's outcomes from the config rows and the player's record, without touching a
 * scene. Cells are numbered 1 to 24 while config rows and the position tables count from 0, so
 * lookups shift by one. Move is the one function that writes the record; the others only read and
 * return values. Claims and purchases are kept as integer codes in lists, and the pass bar and the
 * shop tip search those lists to see what is left.
 */
#include "events/monopoly/MonopolyRules.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace game {
namespace {

constexpr std::array<float, MonopolyRules::kCells> kGridY{
    -245, -209, -176, -138, -105, -64, -24, 9,   47,  84,  124, 156,
    191,  157,  115,  89,   56,   16,  -23, -57, -92, -131, -171, -207};
constexpr std::array<float, MonopolyRules::kCells> kRoleAngle{
    180, 180, 180, 180, 270, 270, 180, 180, 270, 270, 270, 270, 0, 0, 0, 0, 90, 90, 0, 0, 90, 90, 90, 90};
// Serves two code schemes: a VIP claim is row + 100, and a bought good is its index + 100 times
// the stage.
constexpr int kPaidOffset = 100;
constexpr int kFirstHalfEnd = 12;

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

const MonopolyItemConfigs* MonopolyRules::Stage(const MonopolyConfigs& configs, int point) {
    if (configs.List.empty()) return nullptr;
    const int last = static_cast<int>(configs.List.size()) - 1;
    // A point below 0 gives the first row.
    return &configs.List[static_cast<size_t>(std::clamp(point, 0, last))];
}

const MonopolyItemGridConfigs* MonopolyRules::Cell(const MonopolyItemConfigs* stage, int n) {
    if (!stage) return nullptr;
    // Row indices start at 0, so cell 5 is the row with Index 4.
    const auto it = std::find_if(stage->List.begin(), stage->List.end(),
                                 [n](const MonopolyItemGridConfigs& row) { return row.Index == n - 1; });
    return it == stage->List.end() ? nullptr : &*it;
}

bool MonopolyRules::IsType(const MonopolyItemConfigs* stage, int n, CommodityType type) {
    const MonopolyItemGridConfigs* row = Cell(stage, n);
    return row && row->Item.Type == type;
}

int MonopolyRules::SlotIndex(const MonopolyItemConfigs* stage) {
    if (!stage) return 0;
    for (const MonopolyItemGridConfigs& row : stage->List)
        if (row.Item.Type == CommodityType::Slots) return row.Index;
    // 0 is also the index of cell 1, so the result alone does not tell a missing slot machine from
    // one there.
    return 0;
}

std::vector<int> MonopolyRules::PressedCells(int from, int moveCount) {
    std::vector<int> cells;
    // Three steps from cell 23 press 23, 24 and 1. Wrap takes off one lap at most, so from + k
    // must stay within 48.
    for (int k = 0; k < moveCount; ++k) cells.push_back(Wrap(from + k));
    return cells;
}

int MonopolyRules::Move(MonopolyData& data, int moveCount) {
    const int from = data.Grid;
    // From cell 22, a roll of 5 gives 27, which wraps to 3. The points grow by the roll times the
    // multiplier, so 5 at x2 adds 10.
    data.Grid = Wrap(data.Grid + moveCount);
    data.Snow += moveCount * data.Mul;
    return from;
}

bool MonopolyRules::Pays(CommodityType type) {
    switch (type) {
        case CommodityType::Energy:
        case CommodityType::Diamond:
        case CommodityType::Piece:
        case CommodityType::Gold:
        case CommodityType::Snowball:
        case CommodityType::Sieve: return true;
        // Other kinds, the slot machine among them, pay nothing by landing.
        default: return false;
    }
}

CommodityItem MonopolyRules::Scaled(const CommodityItem& item, int mul) {
    return CommodityItem{item.Type, item.ItemId, item.Count * mul};
}

std::vector<int> MonopolyRules::BatteryCandidates(const MonopolyItemConfigs* stage, int grid) {
    const int slot = SlotIndex(stage);
    std::vector<int> cells;
    for (int c = 2; c <= kCells; ++c)
        if (c - 1 != slot && std::abs(c - grid) > 2) cells.push_back(c);
    return cells;
}

engine::Vec3 MonopolyRules::BatteryOffset(int cell) {
    return cell <= kFirstHalfEnd ? engine::Vec3{17, 30, 0} : engine::Vec3{-12, 30, 0};
}

int MonopolyRules::NextMul(int mul) {
    if (mul == 1) return 2;
    if (mul == 2) return 5;
    // The cycle is 1, 2, 5, and an unexpected value also returns to 1.
    return 1;
}

std::string MonopolyRules::DiceText(int sieve) {
    constexpr int kPlainFrom = 20;
    // 19 reads "x19" and 20 reads "20".
    return sieve < kPlainFrom ? "x" + std::to_string(sieve) : std::to_string(sieve);
}

MonopolyRules::PassBar MonopolyRules::Pass(const std::vector<FeierPassItemConfigs>& track, const MonopolyData& data) {
    PassBar bar;
    int done = 0;
    int level = 0;
    const int levels = static_cast<int>(track.size());
    // Counts are per row, so `done` gathers the rows passed. With counts 10 and 20, 25 points
    // complete one row and leave 15/20, a bar 138 * 15 / 20 = 103.5 wide.
    while (level < levels && data.Snow >= done + track[static_cast<size_t>(level)].Count) {
        done += track[static_cast<size_t>(level)].Count;
        ++level;
    }
    if (level < levels) {
        const int need = track[static_cast<size_t>(level)].Count;
        const int have = data.Snow - done;
        bar.size = {need > 0 ? kPassBarWidth * static_cast<float>(have) / static_cast<float>(need) : 0, kPassBarHeight};
        bar.text = std::to_string(have) + "/" + std::to_string(need);
    } else {
        // Past the last row the bar stays full on that row's count; an empty track reads 0/0.
        const int last = track.empty() ? 0 : track.back().Count;
        bar.size = {kPassBarWidth, kPassBarHeight};
        bar.text = std::to_string(last) + "/" + std::to_string(last);
    }
    bar.completed = level;
    // A reached row can count twice, once for its free reward and once for its VIP one.
    for (int j = 0; j < level; ++j) {
        if (!Contains(data.PassReward, j)) ++bar.unclaimed;
        if (data.IsVip && !Contains(data.PassReward, j + kPaidOffset)) ++bar.unclaimed;
    }
    return bar;
}

bool MonopolyRules::ShopTip(const MonopolyItemConfigs* stage, const MonopolyData& data) {
    if (!stage) return false;
    for (size_t i = 0; i < stage->Reward.size() && i < stage->Exchange.size(); ++i)
        if (!Contains(data.Exchange, static_cast<int>(i) + kPaidOffset * data.Point) && data.Snowball >= stage->Exchange[i])
            return true;
    return false;
}

float MonopolyRules::GridY(int index) {
    return index >= 0 && index < kCells ? kGridY[static_cast<size_t>(index)] : 0;
}

float MonopolyRules::RoleAngle(int index) {
    return index >= 0 && index < kCells ? kRoleAngle[static_cast<size_t>(index)] : 0;
}

}  // namespace game
