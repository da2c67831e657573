#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/CommodityType.h"
#include "core/RewardDispatcher.h"
#include "core/data/AliceData.h"
#include "core/data/PlayerData.h"
#include "core/data/UserOperateData.h"
#include "core/schedule/EventSchedules.h"
#include "core/schedule/GardenInfo.h"
#include "hud/ActivityStage.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRow.h"
#include "ui/CheckerboardType.h"
#include "ui/EventOpeners.h"

namespace game {

class CanvasMgr;
class Interface;

// Everything in which the Alice, Wizard and Easter boards differ. The board, its pieces, the
// producers and the life cycle are written once and read their event's row of this table.
struct BoardEventRow {
    int activity = 0;
    std::string name;  // "Alice"
    std::string panel;  // the board panel and its held pop-up entry
    std::string piecePool;
    std::string startPanel;
    std::string firstBoard;  // the first-board asset
    std::string exchangeConfigs;  // the exchange track asset
    std::string storePanel;  // empty where there is no shop
    int pieceTweenBase = 0;
    int iconTweenBase = 0;
    int guideStep = 0;  // the first guide step at the HUD button
    int stockLead = 0;  // an item the daily stock always starts with (0: none)
    int stockShop = 0;  // the Shop number of the stock's candidates (0: no shop)
    int stockDraws = 0;
    std::vector<int> fullRelease;  // cells whose box opens completely
    bool aliceRegions = false;  // merges on 14, 20 and 32 open fixed regions
    bool destroyTakesBurial = false;  // delivered items may be cooling
    bool easterRules = false;  // 100064, rolls on plain items only, its own step orders
    bool wizardSpecials = false;  // 100008, 100014 and 100058
    bool fillsDToolInput = false;
    float boxScale = 0;  // 0: the icon's own fit
    std::shared_ptr<AliceData> PlayerData::*record = nullptr;
    std::shared_ptr<GardenInfo> EventSchedules::*schedule = nullptr;
    ActivityStage Interface::*stage = nullptr;
    CheckerboardType boardType = CheckerboardType::Normal;
    void (CanvasMgr::*showEnergyPanel)() = nullptr;
    int dayEnergyCount = 0;  // the energy price's count at a new day: Alice's first costs 20 diamonds, the others' 10
    // The orders, the exchange track and the small panels.
    int shopId = 0;  // the board's number in the merge table's Shop column
    int previewType = 0;  // PreviewType of the skin dialog and the town preview
    int titleRow = 0;
    int startDescRow = 0;
    int endDescRow = 0;
    int infoDesc4Row = 0;
    // The rules' last line: what a level's finished trades pay.
    static constexpr int kInfoLevelRewardsRow = 10960;
    int exchangeGuideStep = 0;  // then the next two
    bool completeImages = false;  // the complete panel shows bg/img2 and bg/img3
    bool UserOperateData::*guideFlag = nullptr;
    std::string exchangePanel;
    void (CanvasMgr::*showExchangePanel)() = nullptr;
    void (CanvasMgr::*showBoard)() = nullptr;
    void (CanvasMgr::*showInfoPanel)() = nullptr;
    // Packs, shop, ranking and board guides.
    int pickTitleRow = 0;
    int giftTitleRow = 0;
    float giftSlotY = 0;
    std::string giftConfigs;  // the gift rows
    int storeDescRow = 0;
    bool storeToolEffect = false;  // cell 0 shows "prefab/Tool" over a tool
    std::string rankConfigs;  // the rank bands
    std::string rankPanel;
    int rankId = 0;  // the ranking's number on the server
    int rankTitleRow = 0;
    int firstGuide = 0;  // the board's first step at opening
    int rankGuide = 0;  // 0: no ranking step
    bool UserOperateData::*firstGuideFlag = nullptr;
    bool UserOperateData::*rankGuideFlag = nullptr;
    // Its rows in the shared tables, handed to them at install.
    int setUp = 0;  // its place in the top bar's set-up walk
    bool townGate = false;  // its button waits for the park
    EventWindow (*window)(const EventSchedules&) = nullptr;
    EventFlags (*flags)(PlayerData&) = nullptr;
    std::string buttonHandler;
    EventButtonRow::Step openTrack = nullptr;  // the button's exchange track
    EventButtonRow::Step belowLevel = nullptr;  // below the level gate: the complete panel
    EventOpeners::Before boardBefore = EventOpeners::Before::None;
    EventOpeners::Jump jump = nullptr;  // an event code's jump: the board
    std::vector<std::pair<int, std::string>> boardGuideClicks;  // the overlay's steps on the board
    CommodityType token{};  // the reward kind the exchange track counts
    std::string tokenIcon;
    RewardDispatcher::RecordCounter tokenCounter = nullptr;
    void (CanvasMgr::*showStorePanel)() = nullptr;

    static const BoardEventRow& Alice();
    static const BoardEventRow& Wizard();
    static const BoardEventRow& Easter();
    static const std::vector<const BoardEventRow*>& All();
    // Null for an activity, panel or pool name of no board event.
    static const BoardEventRow* ByActivity(int activity);
    static const BoardEventRow* ByPanel(const std::string& panel);

    AliceData& Data(PlayerData& player) const;
    // Runs one of the event's openers on the panel manager; nothing without either.
    static void Open(CanvasMgr* mgr, void (CanvasMgr::*opener)());
};

}  // namespace game
