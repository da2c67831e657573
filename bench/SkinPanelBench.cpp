// A town frame with the skin strip open on six flashing, bobbing previews of one item.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/FrameLoop.h"
#include "core/GameDataMgr.h"
#include "core/MissionInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/TableTextSource.h"
#include "core/UtilTools.h"
#include "engine/AssetBundle.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Tweens.h"
#include "engine/UiComponents.h"
#include "engine/World.h"
#include "town/SkinPanel.h"
#include "town/TownBundles.h"
#include "town/TownRegistry.h"
#include "town/TownScene.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelRegistry.h"

namespace {

namespace fs = std::filesystem;

// The bundle's file names, the player's build record, the mission row and the opened panel all use
// this id and must agree on it.
constexpr int kItem = 6005;
// Must match the skin ids 0 to 5 written out in the build record and the mission row, and is also
// the number of previews checked before timing.
constexpr int kSkins = 6;

// Six skins of one item, each a copy of its shipped built look.
fs::path WriteSkinBundle() {
    // The random suffix gives each repetition its own folder. That matters because copy_file fails
    // when the target already exists.
    const fs::path folder = fs::temp_directory_path() / ("mergegame-skinbench-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    // One shipped look, 6005_1.json, is copied to 6005_0.json through 6005_5.json, so the six
    // previews cost the same to draw.
    const fs::path shipped = fs::path(MG_ASSET_DIR) / "bundles/build" / (std::to_string(kItem) + "_1.json");
    for (int skin = 0; skin < kSkins; ++skin)
        fs::copy_file(shipped, folder / (std::to_string(kItem) + "_" + std::to_string(skin) + ".json"));
    return folder;
}

void BM_TownFrameWithSkinPanel(benchmark::State& state) {
    engine::World::Get().Clear();
    engine::Tweens::Clear();
    app::FrameLoop loop(1767225600.0);
    const fs::path folder = WriteSkinBundle();
    const auto bundle = engine::AssetBundle::LoadFromFolder(folder);
    // The store lives inside the temporary folder, so removing that folder at the end removes it
    // too.
    engine::Prefs::Open(folder / "prefs");
    game::PlayerDataManager::SetPlayerData(std::make_shared<game::PlayerData>());
    auto& player = game::PlayerDataManager::playerData();
    game::RecordOf(player.MissionData).MissionId = 6030;
    player.BuildList.push_back({kItem, 2, {0, 1, 2, 3, 4, 5}});
    game::MissionInfoExcelItem row;
    row.Id = kItem;
    row.Skin = {0, 1, 2, 3, 4, 5};
    // The lookup returns a pointer to the local row and null for other ids. It captures the row by
    // reference, so it must be unset before this function returns.
    game::UtilTools::getInstance().MissionInfo = [&row](int id) { return id == kItem ? &row : nullptr; };

    engine::RegisterUiComponents();
    game::PanelRegistry::Register();
    game::TownRegistry::Register();
    game::TownBundles::Reset();
    game::TownBundles::Get().downloadIndex = [] { return 13; };
    // Returns the same six-skin bundle whatever type is asked for.
    game::TownBundles::Get().getBundle = [bundle](game::AssetBundleType) { return bundle; };
    engine::Camera::SetScreenSize(1080, 1920);
    engine::Canvas::SetScreenSize({1080, 1920});
    game::TownScene::Build();
    // The canvas manager keeps using these local tables, so they must live until the world is
    // cleared below.
    game::GameDataMgr tables;
    tables.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR));
    engine::Node* root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
    auto* mgr = engine::Resources::Instantiate("panel/GameCanvas", root)->AddComponent<game::CanvasMgr>();
    mgr->SetGameDataMgr(&tables);
    loop.RunFrames(1);
    game::SkinPanel::Show(*mgr, true, nullptr, kItem, {-60, -40, 0}, 10);
    // Sixty untimed frames give the panel time to open and load its previews before the check.
    loop.RunFrames(60);
    const auto* panel = dynamic_cast<game::SkinPanel*>(mgr->GetPanel(game::SkinPanel::kName));
    // The null check comes first, so a panel that did not open makes this false without being
    // read. Otherwise it takes six filled entries and at least one material.
    const bool ready = panel && panel->ObjectList.size() == kSkins && !panel->Materials.empty() &&
                       std::all_of(panel->ObjectList.begin(), panel->ObjectList.end(), [](const auto& p) { return p; });
    // There is no return here: after an error the timed loop runs no passes, and control still
    // reaches the clean-up below.
    if (!ready) state.SkipWithError("the skin panel did not open on six previews");

    for (auto _ : state) loop.StepFixed();
    // Frames that fit in one 60 Hz frame: at 0.2 ms each the counter shows about 83.
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);

    // The world goes first, while the tables and the mission row its nodes may use still exist.
    // The store is closed before its folder is deleted.
    engine::World::Get().Clear();
    engine::Tweens::Clear();
    engine::Routines::Clear();
    game::TownBundles::Reset();
    game::UtilTools::getInstance().MissionInfo = nullptr;
    engine::Prefs::Close();
    fs::remove_all(folder);
}
BENCHMARK(BM_TownFrameWithSkinPanel)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
