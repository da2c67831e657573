#pragma once

#include <vector>

#include "core/data/StoreSavePieceData.h"

namespace game {

class CanvasMgr;
class GameDataMgr;
struct AliceConfigs;
struct BoardEventRow;

// The life of a board event outside its board: the first board, the start check, the daily
// shop stock, the exchange track's size, and closing a showing board before the park preview.
class BoardEventLife {
public:
    static constexpr int kStartEnergy = 50;
    static constexpr float kGuideDelay = 0.2f;
    static constexpr int kStockCount = 3;
    static constexpr int kMinShopGems = 1;
    static constexpr int kMaxShopGems = 50;

    BoardEventLife(const BoardEventRow& spec, const GameDataMgr& tables) : spec_(spec), tables_(tables) {}

    // Lays out the event's first board from its asset and opens the order list with id 0.
    void DataInit() const;
    // The start check: the energy filled, the held board entry and the guide, or the start panel.
    void CheckGuide(CanvasMgr& mgr) const;
    // A new shop stock while the event runs; `isRefresh` also resets the day's shop counters.
    void RefreshStore(CanvasMgr* mgr, bool isRefresh) const;
    std::vector<StoreSavePieceData> DrawStock() const;
    static const AliceConfigs& Exchange(const BoardEventRow& spec);
    // The board shows: created and active.
    static bool IsCheckPanelStatus(const CanvasMgr& mgr, const BoardEventRow& spec);
    // Presses the showing board's close button.
    static void CheckClose(CanvasMgr& mgr, const BoardEventRow& spec);

private:
    bool Running() const;
    void ShowGuide(CanvasMgr& mgr) const;

    const BoardEventRow& spec_;
    const GameDataMgr& tables_;
};

}  // namespace game
