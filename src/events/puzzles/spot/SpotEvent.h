#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Activity.h"
#include "core/CommodityItem.h"
#include "engine/Math.h"
#include "events/puzzles/spot/DifferentConfigs.h"

namespace game {

class CanvasMgr;
struct SeekGoodsData;
class DifferentPanel;
class DifferentMapPanel;

// The fields of either spot event's record that the shared panels read and change.
struct SpotRecord {
    int& Life;
    int& LifeRecoveryTime;
    int& PropCount;
    int& Level;
    int& VideoCount;
    bool& IsGuide;
    std::vector<int>& GetList;
};

// One of the twin spot events: its names, codes and content. Spot the difference and find the
// goods are one set of panels with these as their options.
struct SpotTwin {
    Activity activity = Activity::Different;
    int type = 0;  // the pack and revive panels' type
    const char* play = "";
    const char* map = "";
    const char* life = "";
    const char* lifeColour = "";
    int warnTag = 0;
    int mapGuideStep = 0;
    int rowGuideStep = 0;
    bool goods = false;  // the areas are the placed goods of the lower picture
};

class SpotEvent {
public:
    static constexpr const char* kPackPanel = "DifferentPackPanel";
    static constexpr const char* kRevivePanel = "DifferentRevivePanel";
    static constexpr const char* kTouchEffect = "SeekTouchEffect";
    static constexpr const char* kResult = "DifferentResult";

    static const SpotTwin& Different();
    static const SpotTwin& SeekGoods();
    // The twin by its activity, pack type or any of its panels' names; Different otherwise.
    static const SpotTwin& ByType(int type);
    static const SpotTwin* ByPanel(const std::string& panel);

    static SpotRecord Record(const SpotTwin& twin);
    static int LevelCount(const SpotTwin& twin);
    // The level's rewards; the map pays the first.
    static std::vector<CommodityItem> Rewards(const SpotTwin& twin, int level);
    static std::vector<std::vector<CommodityItem>> AllRewards(const SpotTwin& twin);
    static int PriceId(const SpotTwin& twin);

    // The twin's panels when made, and when made and showing.
    static DifferentPanel* Play(const CanvasMgr& mgr, const SpotTwin& twin);
    static DifferentPanel* ShowingPlay(const CanvasMgr& mgr, const SpotTwin& twin);
    static DifferentMapPanel* ShowingMap(const CanvasMgr& mgr, const SpotTwin& twin);
    static void ShowMap(CanvasMgr& mgr, const SpotTwin& twin);
    static void ShowLife(CanvasMgr& mgr, const SpotTwin& twin, bool giveUp, std::function<void()> close);

    // A bought life reaches the record even with neither play panel nor map showing.
    static void GiveLives(CanvasMgr& mgr, const SpotTwin& twin, engine::Vec3 from, int count);

    // A new find-the-goods edition's goods, drawn into its fresh record and saved; the running
    // game lends it to the initialisers as the edition's draw, a test its own.
    static void DrawSeekGoods(SeekGoodsData& fresh);
    using GoodsDraw = std::function<void(SeekGoodsData&)>;
};

}  // namespace game
