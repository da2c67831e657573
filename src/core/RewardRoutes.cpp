#include "core/RewardRoutes.h"

#include <algorithm>
#include <utility>

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Log.h"

namespace game {
namespace {

// The last story building; ids from here on are decorations, shown as soon as they are owned.
constexpr int kLastStoryBuilding = 8000;

void WithoutHud(const char* what, int& field, int value) {
    engine::Log::Warning("Rewards: no HUD; ", value, " ", what, " go straight to the player record");
    field += value;
}

void AddOnce(std::vector<int>& list, int value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// A skin reward for a building the player has no record of yet keeps the skin in a new record
// rather than dropping it.
BuildData& BuildRecord(int itemId) {
    auto& list = PlayerDataManager::playerData().BuildList;
    const auto it = std::find_if(list.begin(), list.end(), [itemId](const BuildData& b) { return b.ItemId == itemId; });
    if (it != list.end()) return *it;
    engine::Log::Info("Rewards: no record of building ", itemId, " yet; one is made for its skin");
    return list.emplace_back(BuildData{itemId, 0, {0}});
}

}  // namespace

RewardRoutes::RewardRoutes() {
    // Without a HUD (tests, or before the panel manager built it) the amounts still reach the record.
    ChangeGold = [](int value, bool, bool, bool, bool) { WithoutHud("gold", PlayerDataManager::playerData().Gold, value); };
    ChangeDiamond = [](int value, bool) { WithoutHud("diamonds", PlayerDataManager::playerData().Diamond, value); };
    ChangeEnergy = [](int value, bool, bool) { WithoutHud("energy", PlayerDataManager::playerData().Energy, value); };
    // Event energy counts only while an event board runs, which only the HUD knows.
    ChangeActivityEnergy = [](int value, bool, bool) {
        engine::Log::Info("Rewards: no HUD; ", value, " event energy not paid");
    };

    IconBezier = [](engine::Vec3, int, int, Callback call) {
        engine::Log::Debug("Rewards: no reward flights in the scene; paying without icons");
        if (call) call();
    };
    ItemBezier = [](engine::Vec3, engine::Vec3, std::string sprite, float, float, bool, float) {
        engine::Log::Debug("Rewards: no reward flights in the scene; ", sprite, " does not fly");
    };
    ShowText = [](int languageId) { engine::Log::Debug("Rewards: no panel manager for toast ", languageId); };
    ShowGetPiecePanel = [](std::vector<CommodityItem>, Callback call, int) {
        engine::Log::Warning("Rewards: no panel manager; the reward panel is skipped");
        if (call) call();
    };

    BackTargetPosition = [] {
        engine::Log::Debug("Rewards: no board chest or play button yet; board items fly to the centre");
        return engine::Vec3{};
    };
    // The orders strip redraws its chest icon; until the strip exists there is nothing to redraw.
    ChestIconInit = [] {};

    SaveSkinBuildItemData = [](int itemId, int index) {
        BuildData& build = BuildRecord(itemId);
        AddOnce(build.GetList, index);
        const int mission = RecordOf(PlayerDataManager::playerData().MissionData).MissionId;
        // A building the story has not reached yet keeps showing its default skin.
        build.UseId = mission < itemId && itemId < kLastStoryBuilding ? 0 : index;
    };
    SaveCharaerData = [](int type, int value) {
        auto& list = PlayerDataManager::playerData().CharacterDataList;
        const auto it = std::find_if(list.begin(), list.end(),
                                     [type](const CharacterData& c) { return static_cast<int>(c.Type) == type; });
        if (it != list.end()) AddOnce(it->GetList, value);
    };
    SetNewlyBuild = [](int itemId) {
        engine::Log::Warning("Rewards: no director; building ", itemId, " is not redressed in town");
    };
}

void RewardRoutes::UpdateEventCount(int activity, int value, bool isBuy) const {
    const auto found = EventCounters.find(activity);
    if (found != EventCounters.end() && found->second) return found->second(value, isBuy);
    // A reward row naming an event whose module keeps no counter pays nothing, and says so.
    engine::Log::Warning("Rewards: event ", activity, " keeps no counter; ", value, " not paid");
}

void RewardRoutes::RefreshEventTip(int activity) const {
    if (const auto found = EventTips.find(activity); found != EventTips.end() && found->second) found->second();
}

}  // namespace game
