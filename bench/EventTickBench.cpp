// One tick of the HUD's one-second driver with every one of the 48 activities registered and
// running, their players started. Target: median under 0.05 ms, against the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "BenchCanvas.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "game/GameMgr.h"
#include "hud/EventRules.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"

namespace {

// Every schedule record opens an hour ago and closes in a day.
template <class... Records>
void OpenAll(int now, Records&... records) {
    ((records->Start = now - 3600, records->End = now + 86400), ...);
}

void ScheduleEverything(game::GameMgr& d, int now) {
    OpenAll(now, d.FeierPassData, d.CastleData, d.SailboatData, d.BaileyData, d.FruitData, d.SeabedData,
            d.HalloweenData, d.TreasureData, d.FindData, d.AnnaData, d.ThanksgivingData, d.ChristmasTreeData,
            d.MonopolyData, d.DoubleStoreData, d.TripleData, d.DifferentData, d.BlindboxData, d.SeekGoodsData,
            d.PiggyDiamondData, d.TreasuremapData, d.DrawData, d.SportsData, d.IllustratedData, d.MagicData,
            d.RacingData, d.SandData, d.ScrewData, d.BalloonData, d.FishingData, d.GardenData, d.MazeData, d.CakeData,
            d.CatchGooseData, d.ChallengeData, d.BinggoData, d.SearchData, d.BabyData, d.JigsawData, d.PinballData,
            d.AliceData, d.ArchaeologyData, d.FortuneData, d.WizardData, d.EasterData, d.FarmData, d.DinosaurData,
            d.LoongData, d.DressData);
}

void BM_HudTickWithEveryEvent(benchmark::State& state) {
    bench::BenchCanvas scene;
    game::Interface* hud = scene.hud;

    const int now = game::NetworkMgr::GetTime();
    game::GameMgr& director = *game::GameMgr::getInstance();
    director.IsAssetBundleComplete = true;
    ScheduleEverything(director, now);
    game::Player().Level = 50;
    std::vector<game::ActivityInfo> infos;
    for (const game::EventRow& row : game::EventRules::Rows()) {
        game::ActivityInfo info;
        info.activity_number = row.activity;
        info.start_time = now - 3600;
        info.end_time = now + 86400;
        infos.push_back(info);
    }
    game::UtilTools::getInstance().ActivityInfos = infos;
    hud->UpdateActivityListInit();
    // The first ticks start every event; the measured ones are the steady state.
    hud->UpdateCall();
    hud->UpdateCall();

    for (auto _ : state) hud->UpdateCall();

    state.counters["registered"] = static_cast<double>(hud->UpdateActivityList.size());
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
    game::UtilTools::getInstance().ActivityInfos.clear();
}

}  // namespace

BENCHMARK(BM_HudTickWithEveryEvent)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
