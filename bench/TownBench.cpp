// A town frame: 300 build nodes of two skeletal parts each and the 21 characters at their
// idle poses. The off-camera check, which runs every fifth frame, is measured apart.
#include <benchmark/benchmark.h>

#include "app/FrameLoop.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/AssetBundle.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "town/BuildItemMgr.h"
#include "town/BuildMgr.h"
#include "town/RoleBase.h"
#include "town/RoleMgr.h"
#include "town/TownBundles.h"
#include "town/TownRegistry.h"
#include "town/TownScene.h"

namespace {

// Fills the grid below exactly: 30 columns by 10 rows.
constexpr int kBuildNodes = 300;

// Rebuilds the whole town in global state, since the library may call a benchmark several times in
// one process. What an earlier run left is cleared first, and the screen size is set before the
// scene is built.
void MakeTown(app::FrameLoop& loop) {
    engine::World::Get().Clear();
    engine::Tweens::Clear();
    // A new player record each time, so the mission ids added below do not pile up from run to
    // run.
    game::PlayerDataManager::SetPlayerData(std::make_shared<game::PlayerData>());
    game::TownRegistry::Register();
    game::TownBundles::Reset();
    game::TownBundles::Get().downloadIndex = [] { return 13; };
    engine::Camera::SetScreenSize(1080, 1920);
    game::TownScene::Build();
    loop.RunFrames(1);
    // The instance is dereferenced at once, so the scene build and its first frame have to come
    // before this.
    game::BuildMgr& build = *game::BuildMgr::getInstance();
    const auto bundle = game::TownBundles::Acquire(game::AssetBundleType::Build);
    for (int i = 0; i < kBuildNodes; ++i) {
        engine::Node* n = bundle->Instantiate("6001_1", build.node());
        auto* item = n->GetComponent<game::BuildItemMgr>();
        // Ids run from 10000 to 10299, so no two nodes share one, and each is set before the item
        // is handed to SetBuildMgr.
        item->ItemId = 10000 + i;
        // Columns are 6 apart and rows 8 apart, with x from -90 to 84 and y from -40 to 32. Node
        // 31 is in column 1 of row 1, at (-84, -32).
        n->SetLocalPosition({static_cast<float>(i % 30) * 6 - 90, static_cast<float>(i / 30) * 8 - 40, 0});
        build.SetBuildMgr(item);
    }
    auto& missions = game::RecordOf(game::PlayerDataManager::playerData().MissionData).CompleteList;
    // Thirty missions, 6001 to 6030, are already in the list when SetRoleDelay is called.
    for (int m = 6001; m <= 6030; ++m) missions.push_back(m);
    game::RoleMgr::getInstance()->SetRoleDelay();
    loop.RunFrames(5);
}

// Empties the global state a run has filled, including the routines, which MakeTown does not clear
// itself.
void Teardown() {
    engine::World::Get().Clear();
    engine::Tweens::Clear();
    engine::Routines::Clear();
    game::TownBundles::Reset();
}

void BM_TownFrame(benchmark::State& state) {
    app::FrameLoop loop(1767225600.0);
    MakeTown(loop);
    game::BuildMgr::getInstance()->IsUpdate = false;
    for (auto _ : state) loop.StepFixed();
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
    Teardown();
}
BENCHMARK(BM_TownFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TownCulling(benchmark::State& state) {
    app::FrameLoop loop(1767225600.0);
    MakeTown(loop);
    game::BuildMgr& build = *game::BuildMgr::getInstance();
    // Taken once outside the timing; no frame runs during the loop, so the same planes serve each
    // pass.
    const engine::Camera::Planes planes = engine::Camera::main()->ViewPlanes();
    // One iteration is a pass over the whole of Nodes, so the reported time is for all its items
    // together.
    for (auto _ : state)
        for (auto& [id, item] : build.Nodes) item->SpineInCameraInit(planes);
    Teardown();
}
BENCHMARK(BM_TownCulling)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
