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

// The packs of the dice board and of the treasure's hammers grow from the first to the third,
// and the fourth holds all three: each costs more than the one before, and the bundle less than
// the three bought apart. The goose and dragon games' first pack is the second's goods once only,
// their third several times them.
TEST(ScheduleContentTest, ABiggerPackNeverCostsLessThanASmallerOne) {
    const auto table = devserver::ReadJsonFile(fs::path(MG_ASSET_DIR) / "configs" / "PriceConfigs.json");
    ASSERT_TRUE(table && table->contains("List"));
    const auto dollars = [&](int id) {
        for (const Json& row : (*table)["List"])
            if (row["ItemId"].get<int>() == id) return std::stod(row["Price"].get<std::string>());
        ADD_FAILURE() << "no price row " << id;
        return 0.0;
    };
    struct Packs { int activity; size_t first; size_t count; };  // the parameter of the first pack's price id
    for (const fs::path& file : {devserver::DevServer::DefaultFixtures() / "activities.json", devserver::DevServer::LiveSchedule()})
        for (const Json& seed : Seeds(file))
            for (const Packs packs : {Packs{1013, 3, 4}, Packs{1008, 3, 4}, Packs{1033, 2, 3}, Packs{1047, 2, 3}}) {
                if (seed["activity_number"].get<int>() != packs.activity) continue;
                std::vector<std::string> fields;
                std::string param = seed["activity_param"].get<std::string>();
                for (size_t at = 0; at != std::string::npos;) {
                    const size_t comma = param.find(',', at);
                    fields.push_back(param.substr(at, comma == std::string::npos ? comma : comma - at));
                    at = comma == std::string::npos ? comma : comma + 1;
                }
                ASSERT_GE(fields.size(), packs.first + packs.count) << file << ": " << param;
                double price[4] = {};
                for (size_t k = 0; k < packs.count; ++k) price[k] = dollars(std::stoi(fields[packs.first + k]));
                const std::string where = file.filename().string() + ": " + std::to_string(packs.activity) + " \"" + param + "\"";
                if (packs.count == 3) {
                    EXPECT_LE(price[0], price[1]) << where << ": the one-time pack costs more than the same goods";
                    EXPECT_LT(price[1], price[2]) << where;
                    continue;
                }
                EXPECT_LT(price[0], price[1]) << where;
                EXPECT_LT(price[1], price[2]) << where;
                EXPECT_LT(price[2], price[3]) << where << ": the bundle costs less than its biggest pack";
                EXPECT_LT(price[3], price[0] + price[1] + price[2]) << where << ": the bundle saves nothing";
            }
}

}  // namespace
