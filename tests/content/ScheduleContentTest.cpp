#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/Activity.h"
#include "core/GameDataMgr.h"
#include "core/TableTextSource.h"
#include "core/data/PlayerData.h"
#include "core/schedule/EventSchedules.h"
#include "devserver/AnswerRecords.h"
#include "devserver/DevServer.h"
#include "devserver/JsonText.h"
#include "engine/Resources.h"
#include "events/puzzles/spot/SpotEvent.h"
#include "game/EventInitialisers.h"
#include "core/EventServices.h"
#include "net/ActivityList.h"
#include "support/LogCapture.h"

// The local server's schedules are content: each entry carries every parameter its event reads,
// with price ids the store's tables hold, and the live one brings every event round, a few at a time.
namespace {

namespace fs = std::filesystem;
using devserver::Json;

constexpr int64_t kDay = 86400;
constexpr int64_t kSomeMonday = 1767571200;  // 2026-01-05 00:00 UTC

Json Seeds(const fs::path& file) {
    const auto tree = devserver::ReadJsonFile(file);
    const bool listed = tree && tree->is_object() && tree->contains("list");
    EXPECT_TRUE(listed) << file;
    return listed ? (*tree)["list"] : Json::array();
}

// The list as the server answers it at `now`, read as the game reads it.
std::vector<game::ActivityInfo> Answered(const Json& seeds, int64_t now) {
    Json list = Json::array();
    for (const Json& seed : seeds) list.push_back(devserver::ActivityRecord(seed, now));
    return game::ActivityList::Read(nlohmann::json::parse(list.dump()), "1.0.0", static_cast<int>(now));
}

TEST(ScheduleContentTest, EveryEntryOfBothSchedulesReadsWholeWithKnownPrices) {
    engine::Resources::SetRoot(MG_ASSET_DIR);
    game::GameDataMgr tables;
    ASSERT_TRUE(tables.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR)));
    game::EventServices services = game::EventServices::Game(&tables);
    services.now = [] { return static_cast<int>(kSomeMonday); };
    services.save = [] {};
    services.Lend(Id(game::Activity::SeekGoods), game::SpotEvent::GoodsDraw([](game::SeekGoodsData&) {}));
    std::vector<std::string> faults;
    for (const fs::path& file : {devserver::DevServer::DefaultFixtures() / "activities.json",
                                 devserver::DevServer::LiveSchedule()}) {
        const Json seeds = Seeds(file);
        const auto entries = Answered(seeds, kSomeMonday);
        EXPECT_EQ(entries.size(), seeds.size()) << file << ": entries the game cannot read";
        for (const game::ActivityInfo& info : entries) {
            game::EventSchedules schedules;
            game::PlayerData player;
            const testing_support::LogCapture log;
            const bool read = game::EventInitialisers(schedules, player, services).Init(info);
            // A defaulted piece that is missing is only an Info line, but it is still missing.
            if (!read || log.Problems() > 0 || log.Contains("is missing"))
                faults.push_back(file.filename().string() + ": " + std::to_string(info.activity_number) + " \"" +
                                 info.activity_param + "\"");
        }
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST(ScheduleContentTest, TheLiveScheduleBringsEveryEventRoundAFewAtATime) {
    const Json seeds = Seeds(devserver::DevServer::LiveSchedule());
    ASSERT_FALSE(seeds.empty());
    const int64_t round = seeds[0]["rotation"]["weeks"].get<int64_t>() * 7 * kDay;
    std::set<int> scheduled, ran;
    for (const Json& seed : seeds) scheduled.insert(seed["activity_number"].get<int>());
    size_t most = 0;
    for (int64_t now = kSomeMonday; now < kSomeMonday + round; now += kDay / 4) {
        size_t running = 0;
        for (const game::ActivityInfo& info : Answered(seeds, now)) {
            EXPECT_GT(info.end_time, now) << info.activity_number << ": an ended run is answered";
            if (info.start_time > now) continue;
            ++running;
            ran.insert(info.activity_number);
        }
        most = std::max(most, running);
    }
    for (int activity = 1001; activity <= 1048; ++activity) {
        EXPECT_TRUE(scheduled.count(activity)) << activity << " is not in the rotation";
        EXPECT_TRUE(ran.count(activity)) << activity << " never runs in a round";
    }
    EXPECT_LE(most, 6u) << "one of each kind of event at most";
    EXPECT_GE(most, 3u);
}

}  // namespace
