// One frame of the Loong board at its fullest: 80 arrow pieces, three park stacks and a belt of 20
// riding its loop, with the opening played. Target: median under 0.3 ms (1/55 of the 16.7 ms frame).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "BenchCanvas.h"
#include "core/AssetBundleMgr.h"
#include "core/GameDataMgr.h"
#include "core/TableTextSource.h"
#include "core/PoolMgr.h"
#include "engine/AssetBundle.h"
#include "engine/Json.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "events/loong/LoongEvent.h"
#include "events/loong/LoongLevel.h"
#include "events/loong/LoongPanel.h"
#include "events/loong/PieceConveyerBelt.h"

namespace {

namespace fs = std::filesystem;

// 80 upward arrows two cells apart over rows 0 to 15, three parks below them, a belt of 20.
game::PointData FullBoard() {
    game::PointData level;
    // Both layouts get the same offset, though only the upright list is filled.
    level.UprightPosition = level.ObliquePosition = {0, -80, 0};
    for (int row = 0; row < 16; row += 2)
        for (int col = 0; col < 20; col += 2) level.UprightList.push_back({row * 20 + col, 1 + (row + col) % 6, 1, 1});
    // The parks take cells 322, 328 and 334 in row 16, just past the arrows' rows, with a stack of
    // two pieces each.
    for (const int col : {2, 8, 14}) level.ParkList.push_back({16 * 20 + col, 1, {{0, 2, 1, 1}, {0, 3, 2, 1}}});
    level.ConveyerBeltList.push_back({std::vector<game::LoongPieceData>(20, {0, 4, 2, 1})});
    return level;
}

std::shared_ptr<engine::AssetBundle> BundleWith(const fs::path& levelFile) {
    const fs::path folder = engine::Resources::Root() / "bundles/loong";
    std::map<std::string, engine::AssetBundle::Entry> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) entries[fs::relative(entry.path(), folder).generic_string()] = {entry.path(), 0, std::nullopt};
    // This has to follow the walk: it replaces any 1.json found in the folder, while the other
    // assets stay as they are on disk.
    entries["1.json"] = {levelFile, 0, std::nullopt};
    return std::make_shared<engine::AssetBundle>("loong", entries);
}

void BM_LoongBoardFrame(benchmark::State& state) {
    bench::BenchCanvas scene;
    game::GameDataMgr tables;
    tables.Load(game::TableTextSource::AssetFolder(engine::Resources::Root().string()));
    scene.mgr->SetGameDataMgr(&tables);
    game::PoolMgr::SetLoader([](const std::string& path, engine::Node* parent) { return engine::Resources::Instantiate(path, parent); });
    const fs::path levelFile = fs::temp_directory_path() / "loong-bench-level.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the bundle that points to it is built.
    std::ofstream(levelFile) << engine::Json::Write(FullBoard());
    game::AssetBundleMgr::getInstance().SetAssetBundle(game::AssetBundleType::Loong, BundleWith(levelFile));
    // Level 1 goes with the 1.json entry replaced above; another number here would not ask for the
    // generated board.
    game::LoongEvent::Data().Level = 1;
    scene.mgr->ShowLoongPanel(1);
    app::FrameLoop& loop = *scene.loop;
    loop.RunFor(1);
    game::LoongPanel* board = game::LoongEvent::Board(*scene.mgr);
    // The counts match what FullBoard lays out, so a different or partly loaded level ends in an
    // error instead of a misleadingly quick time.
    if (!board || board->Pieces().size() != 80 || board->Parks().size() != 3 || !board->Belt()) {
        state.SkipWithError("the full board did not open");
        return;
    }
    for (auto _ : state) loop.StepFixed();
    state.counters["pieces"] = static_cast<double>(board->Pieces().size());
    // Counts what hangs under the belt after the last frame, which shows whether the belt was
    // still loaded when timing ended.
    state.counters["riding"] = board->Belt()->PieceParent->childCount();
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
    // The bundle entry holds the file's path, so the file is kept until the last frame has run.
    fs::remove(levelFile);
}

}  // namespace

// The target is a median, which the library reports among the aggregates of the five repetitions;
// the single runs are left out.
BENCHMARK(BM_LoongBoardFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
