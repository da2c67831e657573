/*
 * Times the scrolling of a ranking list for two events whose panels share one base type. Each
 * benchmark first writes a rank time and a place into its own event's player record, then hands
 * its panel's name to a common helper. The helper opens that panel, feeds it 80 invented rows, and
 * in the timed loop moves the content and updates the list directly, so no full frame loop is
 * measured.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchCanvas.h"
#include "core/RecordOf.h"
#include "core/data/HalloweenData.h"
#include "engine/Node.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventRankPanel.h"
#include "events/board_events/EventRanking.h"
#include "events/common/TeamRankPanel.h"
#include "net/WorldRankUser.h"
#include "ui/InfiniteSlidingView.h"

namespace {

// A team of 80, of whom the panel lists 50.
std::vector<game::WorldRankUser> Team() {
    std::vector<game::WorldRankUser> rows;
    for (int i = 0; i < 80; ++i) {
        game::WorldRankUser row;
        row.userid = std::to_string(910000 + i);
        row.nickname = "Player <" + std::to_string(i) + ">";
        // Scores fall by 10 a row, from 4000 to 3210, so the team is already in descending order.
        row.integral = 4000 - i * 10;
        rows.push_back(row);
    }
    return rows;
}

// One frame of a ranking's recycled list of 50 rows while the player scrolls.
void RankListFrame(benchmark::State& state, const char* name) {
    bench::BenchCanvas canvas;
    auto* panel = dynamic_cast<game::TeamRankPanel*>(canvas.mgr->ShowPanel(name));
    if (!panel || !panel->Content) {
        // The panel's name serves as the error text, which tells which of the two rankings failed
        // to open.
        state.SkipWithError(name);
        return;
    }
    panel->Init(std::any());
    panel->DataInit(Team());
    engine::Node* content = panel->Content->node();
    // Both sizes are read once before scrolling; comparing them shows how few row objects serve
    // the listed rows.
    state.counters["rows"] = static_cast<double>(panel->Content->mCount);
    state.counters["rowObjects"] = static_cast<double>(panel->Content->mList.size());
    float y = 0;
    for (auto _ : state) {
        // The offset climbs 37 a frame to 5624, the first step past 5600, then returns to 0, so a
        // cycle takes 153 frames and includes one long jump back.
        y = y > 5600 ? 0 : y + 37;
        content->SetAnchoredPosition({0, y});
        panel->Content->Update();
    }
}

void BM_EventRankListFrame(benchmark::State& state) {
    game::PlayerData& player = game::Player();
    player.AliceData->RankTime = 1767225600 + 86400;
    player.AliceData->Ranking = 7;
    RankListFrame(state, "AliceRankPanel");
}
BENCHMARK(BM_EventRankListFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The collection events' ranking: the same list over Halloween's row and bands.
void BM_CollectionRankListFrame(benchmark::State& state) {
    // This must stay a reference: the panel can see the two values below only if they land in the
    // player's own record.
    game::HalloweenData& data = game::RecordOf(game::Player().HalloweenData);
    data.RankTime = 1767225600 + 86400;
    data.Ranking = 7;
    RankListFrame(state, "HalloweenRankPanel");
}
BENCHMARK(BM_CollectionRankListFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
