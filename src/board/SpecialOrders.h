#pragma once

#include <map>
#include <vector>

#include "core/SpecialTaskConfigs.h"

namespace game {

class GameDataMgr;
struct PlayerData;

// The rules of the special order chain over the player record and the shipped chain: which
// row is offered, when the running one is done, and which chains leave the game afterwards.
// The panels, the card and the board's checks all ask here.
class SpecialOrders {
public:
    using Counts = std::map<int, int>;

    // The shipped chain "configs/SpecialTaskConfigs" (empty, with a log line, when unreadable).
    static const SpecialTaskConfigs& Shipped();
    // Tests and tools may put a chain of their own in place of the shipped one; null restores it.
    static void Override(const SpecialTaskConfigs* chain);

    static const SpecityTaskItemsConfigs* Row(int taskId);
    // The row of the running order, or null when there is none. A saved id the chain no longer
    // has (a table changed between versions) resets the record, so nothing waits on a lost row.
    static const SpecityTaskItemsConfigs* Current(PlayerData& player);
    // The item ids the running special order asks for; empty when none runs.
    static std::vector<int> TargetIds(PlayerData& player);

    // No order running: the first row not yet started whose prerequisite is done and whose
    // trigger item is held is offered. True when one was.
    static bool TriggerSpecial(PlayerData& player, const Counts& counts);
    // The running order has every target held: its reward waits. The targets stay where they are.
    static bool CompleteSpecity(PlayerData& player, const Counts& counts);
    // The first shown stages move the order on; a stage never goes back.
    static void Accept(PlayerData& player);
    static void LetsGo(PlayerData& player);
    // The special buttons show while the order is offered and not yet running.
    static bool Offered(PlayerData& player);
    // The strip card shows while the order runs or waits for its reward.
    static bool Running(PlayerData& player);

    // Replaces stored pieces of `chains` by a fresh coin item: every backpack entry, and every
    // saved board entry (only those in state Normal when `normalOnly`) keeping its cell.
    static void DestroyInSave(PlayerData& player, const GameDataMgr& tables, const std::vector<PieceType>& chains,
                              bool normalOnly);
    // At game start: the chains of every finished order, except the running one, leave the save.
    static void SpecialTaskPieceDestory(PlayerData& player, const GameDataMgr& tables);
    static std::vector<int> ChainNumbers(const std::vector<PieceType>& chains);
    // The chains the piece shop must not sell: those of every order but the one in progress.
    static std::vector<int> ShopExcludedChains(PlayerData& player);

    static constexpr int kRemovedItem = 100;
};

}  // namespace game
