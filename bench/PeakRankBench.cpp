#include <benchmark/benchmark.h>

#include <any>
#include <string>
#include <vector>

#include "BenchCanvas.h"
#include "engine/Node.h"
#include "core/data/PeakData.h"
#include "events/peak/PeakEvent.h"
#include "events/peak/PeakPanel.h"
#include "net/WorldRankUser.h"
#include "ui/InfiniteSlidingView.h"

namespace {

// The server's answer for the race: 200 rivals, some names with tags.
std::vector<game::WorldRankUser> Answer() {
    std::vector<game::WorldRankUser> rows;
    for (int i = 0; i < 200; ++i) {
        game::WorldRankUser row;
        row.userid = std::to_string(930000 + i);
        row.nickname = i % 10 == 0 ? "<b>Rival" + std::to_string(i) + "</b>" : "Rival" + std::to_string(i);
        row.json_userid = i % 7;
        row.json_frame_id = i % 5;
        row.integral = 6000 - i * 30;
        rows.push_back(row);
    }
    return rows;
}

game::PeakPanel* Open(bench::BenchCanvas& canvas) {
    game::PeakEvent::Data().IsGuide = false;  // the bench canvas has no tutorial rows
    auto* panel = dynamic_cast<game::PeakPanel*>(canvas.mgr->ShowPanel("PeakPanel"));
    if (panel) panel->Init(std::any());
    return panel;
}

// A 200-row answer cleaned and put into the panel: podium, own row and the recycled list.
void BM_PeakAnswerIntoPanel(benchmark::State& state) {
    bench::BenchCanvas canvas;
    game::PeakPanel* panel = Open(canvas);
    if (!panel || !panel->Content) {
        state.SkipWithError("no PeakPanel");
        return;
    }
    const std::vector<game::WorldRankUser> answer = Answer();
    for (auto _ : state) panel->DataInit(game::PeakEvent::Clean(answer));
    state.counters["rows"] = static_cast<double>(panel->Content->mCount);
}
BENCHMARK(BM_PeakAnswerIntoPanel)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One frame of the ranking's list of 150 rows while the player scrolls.
void BM_PeakListFrame(benchmark::State& state) {
    bench::BenchCanvas canvas;
    game::PeakPanel* panel = Open(canvas);
    if (!panel || !panel->Content) {
        state.SkipWithError("no PeakPanel");
        return;
    }
    panel->DataInit(game::PeakEvent::Clean(Answer()));
    engine::Node* content = panel->Content->node();
    state.counters["rowObjects"] = static_cast<double>(panel->Content->mList.size());
    float y = 0;
    for (auto _ : state) {
        y = y > 16000 ? 0 : y + 37;
        content->SetAnchoredPosition({0, y});
        panel->Content->Update();
    }
}
BENCHMARK(BM_PeakListFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
