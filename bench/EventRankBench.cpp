#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchCanvas.h"
#include "engine/Node.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventRankPanel.h"
#include "events/board_events/EventRanking.h"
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
        row.integral = 4000 - i * 10;
        rows.push_back(row);
    }
    return rows;
}

// One frame of the event ranking's recycled list of 50 rows while the player scrolls.
void BM_EventRankListFrame(benchmark::State& state) {
    bench::BenchCanvas canvas;
    game::PlayerData& player = game::Player();
    player.AliceData->RankTime = 1767225600 + 86400;
    player.AliceData->Ranking = 7;
    auto* panel = dynamic_cast<game::EventRankPanel*>(canvas.mgr->ShowPanel("AliceRankPanel"));
    if (!panel || !panel->Content) {
        state.SkipWithError("no AliceRankPanel");
        return;
    }
    panel->Init(std::any());
    panel->DataInit(Team());
    engine::Node* content = panel->Content->node();
    state.counters["rows"] = static_cast<double>(panel->Content->mCount);
    state.counters["rowObjects"] = static_cast<double>(panel->Content->mList.size());
    float y = 0;
    for (auto _ : state) {
        y = y > 5600 ? 0 : y + 37;
        content->SetAnchoredPosition({0, y});
        panel->Content->Update();
    }
}
BENCHMARK(BM_EventRankListFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
