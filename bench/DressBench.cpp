// One frame of the Dress play panel on the largest house with 24 goods floating (each bobbing
// on its own tween), the clock running and the touch handler polling.
// Target: median under 0.05 ms (1/330 of the 16.7 ms frame).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>

#include "BenchCanvas.h"
#include "core/AssetBundleMgr.h"
#include "core/data/DressData.h"
#include "engine/AssetBundle.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "events/dress/DressHooks.h"
#include "events/dress/DressPanel.h"

namespace {

namespace fs = std::filesystem;

constexpr int kHouse = 5;
constexpr int kGoods = 24;

void UseBundle() {
    const fs::path folder = engine::Resources::Root() / "bundles/dress";
    std::map<std::string, engine::AssetBundle::Entry> entries;
    // Keys are paths relative to the folder with forward slashes on every platform, so a file
    // b.json in subfolder a is stored as a/b.json; directories themselves are passed over.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) entries[fs::relative(entry.path(), folder).generic_string()] = {entry.path(), 0, std::nullopt};
    game::AssetBundleMgr::getInstance().SetAssetBundle(game::AssetBundleType::Dress,
                                                       std::make_shared<engine::AssetBundle>("dress", entries));
}

void BM_DressPanelFrame(benchmark::State& state) {
    bench::BenchCanvas scene;
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    UseBundle();
    game::DressData& data = game::DressHooks::Data();
    // The record's level is one below the house number passed to the panel: 4 for house 5.
    data.Level = kHouse - 1;
    data.DowncountTime = 200;
    // Any goods already in the record would push the count past 24 and fail the check below.
    data.Adrift.clear();
    for (int s = 1; s <= kGoods; ++s) {
        game::DressAdriftItemData good;
        good.Index = s;
        // Each good gets its own spot on a slanting line, from (-275, -285) for s = 1 to (300, 60)
        // for s = 24.
        good.Position->x = static_cast<float>(-300 + 25 * s);
        good.Position->y = static_cast<float>(-300 + 15 * s);
        data.Adrift.push_back(good);
    }
    scene.mgr->ShowDressPanel(kHouse);
    // The opening plays out here, before the timed loop, so its cost stays out of the result.
    scene.loop->RunFor(1);
    const game::DressPanel* play = game::DressHooks::ShowingPanel(*scene.mgr);
    if (!play || play->Goods().size() != static_cast<size_t>(kGoods)) {
        state.SkipWithError("the house did not open with its goods");
        return;
    }
    for (auto _ : state) scene.loop->StepFixed();
    // The library multiplies 1/60 s by the iterations and divides by the measured time, so a 0.05
    // ms frame reads about 333.
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_DressPanelFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
