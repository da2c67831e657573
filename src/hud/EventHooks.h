#pragma once

#include <functional>
#include <vector>

#include "core/CommodityItem.h"

namespace game {

// What the event updaters and buttons call outside the HUD: the events' own data generators, the
// board's task-bar items and piece clean-ups, the editor-set configurations the completion gates
// and buttons count, and the town's loading state. One slot per name, filled on the composition floor by whoever
// owns it; an empty step does nothing, an empty count reads 0 and an empty gate reads done.
struct EventHooks {
    using Step = std::function<void()>;
    using Count = std::function<int()>;
    // Reward lists in the event's numbering (sub-sections of Different, rows of SeekGoods).
    using Sections = std::function<std::vector<std::vector<CommodityItem>>()>;

    // First data of an event, made at its start.
    Step RefreshCastleData;  // not as a refresh, not from a purchase
    Step RefreshFruitData;   // as Castle
    Step RefreshSandData;    // the race's first data
    Step UpdateRacingData;
    Step UpdateGardenData;
    Step UpdateMazeData;
    Step UpdateCakeData;
    Step UpdateBinggoCheckboardData;
    Step UpdateSearchData;
    Step UpdateJigsawData;
    Step UpdateArchaeologyData;
    Step UpdateFarmData;
    Step UpdateDinosaurData;  // from round 0
    // Archaeology's pick offer, every tick while its button shows.
    std::function<void(int time)> UpdateArchaeologyPick;
    // Castle's and Fruit's pack buttons: whether they show, writing their countdown.
    std::function<bool(int start, int time)> CastlePickDispperStatus;
    std::function<bool(int start, int time)> FruitPickDispperStatus;

    // The main board's task-bar items, refreshed while the board shows.
    Step TreasureTaskItem;
    Step DrawTaskItem;
    Step GardenTaskItem;
    Step SearchTaskItem;
    Step ChallengeTaskItem;
    Step ArchaeologyTaskItem;
    Step FortuneTaskItem;
    Step FarmTaskItem;
    Step DinosaurTaskItem;
    Step DressTaskItem;
    // The order strip of the main board.
    Step UpdateTaskItem;
    // End clean-ups on the board (or in the saved board when its panel was never made).
    Step FeierPieceDestory;
    Step ChristmasTreePieceDestory;
    Step AnnaActiveityFinish;

    // Rows of the editor-set configurations that the completion gates count.
    Count BalloonRows;
    Count GardenRows;
    Count BabyRows;
    Count FortuneRows;
    Count BinggoRows;
    Count PinballRows;
    Count ChristmasTreeRows;
    Count DressRows;
    Sections DifferentRewards;
    Sections SeekGoodsRewards;

    // What event buttons run besides an opener: the Sand race's data again (not as its first
    // data) before its panel, the Peak panel (its join request first), the Maze boards.
    Step ReloadSandData;
    Step ShowPeakPanel;
    Count MazeBoards;

    // The board events (Alice, Wizard, Easter), by activity number: the first board, the size of
    // the exchange track, and the team ranking's end (forced or when its time has passed) and start.
    std::function<void(int activity)> BoardEventDataInit;
    std::function<int(int activity)> BoardEventExchangeSize;
    std::function<void(int activity, int time, bool forced)> CheckBoardEventRankFinish;
    std::function<void(int activity, int time)> CheckBoardEventRank;
    // The main board's pieces drop their event-energy marks (the board events' end).
    Step EndBoardEventEnergy;
    // The dice event's end: its reached pass rewards paid and recorded (saved by the caller).
    Step PayMonopolyPass;

    // The town: park loaded, buildings loaded.
    std::function<bool()> IsParkLoadComplete;
    std::function<bool()> IsBuildLoadComplete;
};

}  // namespace game
