/*
 * Counts the items that orders ask for and takes them from the board's pieces and the backpack
 * record in the player data. The counting functions build a fresh map and leave both sources as
 * they are, while TaskListInit rewrites the board's TaskList and DestroyPiece removes entries.
 * DestroyPiece works id by id, trying the board before the backpack, and each item taken sends its
 * icon on a flight to the same target point.
 */
#include "board/CheckerboardTasks.h"

#include <algorithm>

#include "board/CheckerboardPanel.h"
#include "board/Piece.h"
#include "board/SpecialOrders.h"
#include "board/TaskItemMgr.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Node.h"

namespace game {
namespace {

constexpr float kFlightScale = 1;
constexpr float kFlightScaleTime = 0.4f;

KnapsackData& Backpack() { return RecordOf(PlayerDataManager::playerData().KnapsackData); }

// A piece's local position is relative to PieceParent, so the layer's own offset is added: a piece
// at (10, 20) in a layer at (5, -50) gives (15, -30). Only the offset counts; scale and rotation
// of the layer are not applied.
engine::Vec3 PanelPosition(const CheckerboardPanel& board, const engine::Node& n) {
    const engine::Vec3 layer = board.PieceParent ? board.PieceParent->localPosition() : engine::Vec3{};
    return n.localPosition() + layer;
}

void Fly(engine::Vec3 from, engine::Vec3 to, const std::string& sprite) {
    const auto& fly = UtilTools::getInstance().rewardRoutes.ItemBezier;
    // Without an installed route there is no flight, but the item is still taken.
    if (fly) fly(from, to, sprite, kFlightScale, kFlightScaleTime, false, 0);
}

// The first normal board piece of that item in the map's order.
Piece* FirstNormal(const CheckerboardPanel& board, int itemId) {
    for (const int cell : board.Pieces.Keys()) {
        Piece* piece = board.Pieces.Find(cell);
        if (piece && !piece->IsDestroy && piece->Data.Status == PieceState::Normal && piece->Data.ItemId == itemId) return piece;
    }
    return nullptr;
}

bool TakeFromBoard(CheckerboardPanel& board, int itemId, engine::Vec3 p) {
    Piece* piece = FirstNormal(board, itemId);
    if (!piece) return false;
    // Cell, start point and sprite are copied out before Destroy, because the steps after it must
    // not read the piece again.
    const int cell = piece->Data.Index;
    const engine::Vec3 from = PanelPosition(board, *piece->node());
    const std::string sprite = piece->Icon ? piece->Icon->sprite() : std::string();
    piece->Destroy();
    board.DeleteIndex(cell, false);
    // The selection must not keep pointing at a cell whose piece has just gone.
    if (board.ChooseIndex == cell) board.SetChooseIndex(-1);
    Fly(from, p, sprite);
    return true;
}

bool TakeFromBackpack(const CheckerboardPanel& board, int itemId, engine::Vec3 p) {
    auto& list = Backpack().List;
    // Matches by item id alone and takes the first entry; its Status plays no part.
    const auto it = std::find_if(list.begin(), list.end(), [itemId](const PieceData& d) { return d.ItemId == itemId; });
    if (it == list.end()) return false;
    list.erase(it);
    const MergeItemInfoExcelItem* row = board.Row(itemId);
    const engine::Vec3 from = board.KnapsackBtn ? board.KnapsackBtn->localPosition() : engine::Vec3{};
    Fly(from, p, row ? row->Icon : std::string());
    return true;
}

}  // namespace

CheckerboardTasks::Counts CheckerboardTasks::GetCheckerboardItemCount(const CheckerboardPanel& board) {
    Counts counts;
    for (const int cell : board.Pieces.Keys()) {
        const Piece* piece = board.Pieces.Find(cell);
        if (piece && piece->Data.Status == PieceState::Normal) ++counts[piece->Data.ItemId];
    }
    return counts;
}

CheckerboardTasks::Counts CheckerboardTasks::GetCheckerboardAndKnapsackItemCount(const CheckerboardPanel& board) {
    Counts counts = GetCheckerboardItemCount(board);
    for (const PieceData& entry : Backpack().List) ++counts[entry.ItemId];
    return counts;
}

std::vector<std::pair<int, int>> CheckerboardTasks::IsUseKnapsack(const CheckerboardPanel& board, const std::vector<int>& list) {
    Counts left = GetCheckerboardItemCount(board);
    std::vector<std::pair<int, int>> missing;
    for (const int id : list) {
        // Each match uses up one piece of the local count. With one piece of item 5 on the board,
        // the list {5, 5, 5} gives a single (5, 1): the second of the pair stays 1 however many
        // are short.
        if (left[id] > 0) {
            --left[id];
            continue;
        }
        const bool listed = std::any_of(missing.begin(), missing.end(), [id](const auto& m) { return m.first == id; });
        if (!listed) missing.emplace_back(id, 1);
    }
    return missing;
}

void CheckerboardTasks::TaskListInit(CheckerboardPanel& board, const std::vector<TaskItemMgr*>& cards) {
    // Ids wanted by several cards stay in the list as duplicates, and the special orders' ids come
    // last, only while those orders run.
    board.TaskList.clear();
    for (const TaskItemMgr* card : cards)
        if (card->Info) board.TaskList.insert(board.TaskList.end(), card->Info->TargetIds.begin(), card->Info->TargetIds.end());
    PlayerData& player = PlayerDataManager::playerData();
    if (!SpecialOrders::Running(player)) return;
    const std::vector<int> special = SpecialOrders::TargetIds(player);
    board.TaskList.insert(board.TaskList.end(), special.begin(), special.end());
}

void CheckerboardTasks::DestroyPiece(CheckerboardPanel& board, const std::vector<int>& list, engine::Vec3 p) {
    board.AgainUpdate();
    // Pieces in the automatic list are reverted before any is taken, and the list is then emptied
    // so that it holds no cells of removed pieces.
    for (const int cell : board.AutoOperateList)
        if (Piece* piece = board.Pieces.Find(cell)) piece->Revert(true);
    board.AutoOperateList.clear();
    // An id found in neither place is passed over without a report.
    for (const int id : list)
        if (!TakeFromBoard(board, id, p)) TakeFromBackpack(board, id, p);
    board.AppearNewPieceCheck(1);
}

}  // namespace game
