// The card album: one pack's draw over an album of 300 cards (target under 20 µs), one frame
// of the theme page while it deals its nine cards and one frame of the pass while its track grows
// through the shipped twenty rows (targets: median under 0.05 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchCanvas.h"
#include "events/album/IllustratedConfigs.h"
#include "core/RecordOf.h"
#include "core/data/IllustratedData.h"
#include "core/data/IllustratedSeasonData.h"
#include "core/data/PieceType.h"
#include "engine/Random.h"
#include "events/album/AlbumEvent.h"
#include "events/album/AlbumRules.h"
#include "events/album/IllustratedInfoPanel.h"
#include "events/album/IllustratedPassPanel.h"

namespace {

// 30 permanent themes of ten cards, half of them owned.
game::IllustratedConfigs BigAlbum(game::IllustratedData& album) {
    game::IllustratedConfigs configs;
    for (int t = 1; t <= 30; ++t) {
        game::IllustratedItemConfigs theme;
        theme.Index = t;
        theme.Level = 1;
        for (int n = 1; n <= 10; ++n) {
            theme.Items.push_back({1 + n % 3 / 2 + n / 10, 0});
            if (n % 2 == 0) album.GetList.push_back(game::AlbumRules::Key(t, n));
        }
        configs.List.push_back(theme);
    }
    return configs;
}

void BM_AlbumDrawOver300Cards(benchmark::State& state) {
    game::IllustratedData album;
    const game::IllustratedConfigs configs = BigAlbum(album);
    game::AlbumRules::Chance chance;
    chance.roll = [] { return engine::Random::Range(0.0f, 1.0f); };
    chance.pick = [](int count) { return engine::Random::Range(0, count); };
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::AlbumRules::Draw(configs, album, game::PieceType::Card, 20, 1, false, chance));
    }
}

void BM_ThemePageFrameDealingNineCards(benchmark::State& state) {
    bench::BenchCanvas session;
    game::IllustratedData& album = game::RecordOf(game::Player().IllustratedData);
    game::IllustratedConfigs configs;
    game::IllustratedItemConfigs theme;
    theme.Index = 1;
    theme.Items.assign(9, {1, 0});
    theme.Reward = {{game::CommodityType::Diamond, 0, 10}};
    configs.List = {theme};
    for (int n = 1; n <= 9; ++n) album.GetList.push_back(game::AlbumRules::Key(1, n));
    game::AlbumEvent::UseConfigs(&configs);
    const auto shown = std::make_shared<const game::IllustratedItemConfigs>(theme);
    session.mgr->ShowIllustratedInfoPanel(shown, {0, 0, 0});
    auto* page = dynamic_cast<game::IllustratedInfoPanel*>(session.mgr->GetPanel("IllustratedInfoPanel"));
    if (!page) {
        state.SkipWithError("the theme page did not open");
        game::AlbumEvent::UseConfigs(nullptr);
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        // A new deal every time the last has placed its cards, so every frame measured deals.
        if (page->Dealt() || frames++ % 120 == 0) page->PanelAnimation({0, 0, 0});
        session.loop->RunFrames(1);
    }
    game::AlbumEvent::UseConfigs(nullptr);
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PassPanelFrameGrowingTwentyRows(benchmark::State& state) {
    bench::BenchCanvas session;
    game::IllustratedSeasonData& season = game::RecordOf(game::Player().IllustratedSeasonData);
    season.ActivityTime = 86400;
    season.Old = 0;
    season.New = 1000;  // past the last row: the track grows through all of them
    session.mgr->ShowIllustratedPassPanel();
    auto* pass = dynamic_cast<game::IllustratedPassPanel*>(session.mgr->GetPanel("IllustratedPassPanel"));
    if (!pass) {
        state.SkipWithError("the pass did not open");
        return;
    }
    session.loop->RunFrames(30);
    for (auto _ : state) {
        // A new climb from the foot every time the last has reached the top.
        if (!pass->Growing() && season.Old == season.New) {
            season.Old = 0;
            pass->Init({});
        }
        session.loop->RunFrames(1);
    }
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_AlbumDrawOver300Cards)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThemePageFrameDealingNineCards)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PassPanelFrameGrowingTwentyRows)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
