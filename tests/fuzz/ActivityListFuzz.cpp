// Any activity list the server may send must be read and dispatched to every event's parameter
// reader without a crash, and the dispatch keeps one entry per event: a second entry never
// renews the player's record behind the first one's back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string_view>

#include "core/Activity.h"
#include "core/ChallengeConfigs.h"
#include "core/data/PlayerData.h"
#include "core/schedule/EventSchedules.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "events/pass_boards/fishing/FishingConfigs.h"
#include "game/EventInitialisers.h"
#include "net/ActivityList.h"

namespace {

game::EventServices Services() {
    game::EventServices s;
    s.now = [] { return 1700000000; };
    s.save = [] {};
    s.Lend(Id(game::Activity::Fishing), &game::FishingConfigs::Shipped());
    s.Lend(Id(game::Activity::Challenge), &game::ChallengeConfigs::Shipped());
    s.levelKnown = [](int level) { return level <= 45; };
    s.priceKnown = [](int id) { return id >= 1 && id <= 20; };
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    const auto tree = engine::Json::ParseTree(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!tree || !tree->is_array()) return 0;
    static const game::EventServices services = Services();
    const auto list = game::ActivityList::Read(*tree, "1.0.0", 1700000000);
    for (const game::ActivityInfo& info : list) info.InUpdateWindow(1700000000);
    game::EventSchedules schedules;
    game::PlayerData player;
    const game::EventInitialisers initialisers(schedules, player, services);
    // The second dispatch meets the records the first one stored, as the next start does.
    for (int round = 0; round < 2; ++round) {
        std::map<int, int> perEvent;
        for (const game::ActivityInfo& info : initialisers.Dispatch(list))
            if (info.activity_number >= 1001 && info.activity_number <= 1048 && ++perEvent[info.activity_number] > 1)
                std::abort();
    }
    return 0;
}
