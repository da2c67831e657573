/*
 * Answers what a collection event offers and how far the player has come. The tracks are assets
 * loaded once and shared by reference, while the progress sits in the player's record, which
 * callers fetch by the same type number and pass back in.
 */
#include "events/common/CollectionTrack.h"

#include <algorithm>

#include "core/ConfigAsset.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {
namespace {

// A missing asset yields an empty track, so callers see no levels instead of a failed load.
HalloweenConfigs Load(const char* path) {
    if (engine::Resources::LoadText(path)) return LoadConfigAsset<HalloweenConfigs>(path);
    engine::Log::Error("CollectionTrack: no ", path, "; the event sells nothing");
    return {};
}

bool Holds(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

const HalloweenConfigs& CollectionTrack::Of(int type) {
    static const HalloweenConfigs halloween = Load("configs/HalloweenConfigs");
    static const HalloweenConfigs thanksGiving = Load("configs/ThanksGivingConfigs");
    static const HalloweenConfigs none;
    return type == 0 ? halloween : type == 1 ? thanksGiving : none;
}

HalloweenData* CollectionTrack::Record(int type) {
    PlayerData& player = Player();
    if (type == 0) return &RecordOf(player.HalloweenData);
    if (type == 1) return &RecordOf(player.ThanksGivingData);
    return nullptr;
}

int CollectionTrack::Whole(const HalloweenConfigs& track) {
    int whole = 0;
    for (const HalloweenItemConfigs& level : track.List) whole += static_cast<int>(level.Items.size());
    return whole;
}

bool CollectionTrack::Bought(const HalloweenData& data, int itemId) { return Holds(data.GetList, itemId); }

bool CollectionTrack::LevelDue(const HalloweenConfigs& track, const HalloweenData& data) {
    // The level indexes the track below, so a negative or finished one must leave here first; a
    // level listed in GetReward is already paid.
    if (data.Level < 0 || data.Level >= static_cast<int>(track.List.size()) || Holds(data.GetReward, data.Level)) return false;
    const auto& items = track.List[static_cast<size_t>(data.Level)].Items;
    // A level without items counts as complete, since all_of is true for an empty list.
    return std::all_of(items.begin(), items.end(), [&data](const HalloweenItemDataConfigs& d) { return Bought(data, d.ItemId); });
}

}  // namespace game
