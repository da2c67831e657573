/*
 * Sets up a small running game for each story test: player record, tables, canvas, town, director
 * and mission flow. SetUp follows the order in which these depend on one another, and TearDown
 * undoes the global settings, which would otherwise reach into the next test. The recording host
 * stands in for the native side and keeps click events for later checks. MakePlot attaches a plot
 * made in code, without starting it.
 */
#include "StoryFixture.h"

#include <algorithm>

#include "game/Game.h"
#include "core/ConfigMgr.h"
#include "game/GameMgr.h"
#include "core/PlayerDataManager.h"
#include "core/SoundManager.h"
#include "core/TableTextSource.h"
#include "core/UtilTools.h"
#include "engine/AudioBackend.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/UiComponents.h"
#include "net/PlatfromMgr.h"
#include "story/MissionFlow.h"
#include "story/MissionPlotEdit.h"
#include "story/StoryRegistry.h"
#include "town/CameraMgr.h"
#include "town/SceneMgr.h"
#include "town/TownBundles.h"
#include "town/TownHooks.h"
#include "town/TownRegistry.h"
#include "town/TownScene.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelRegistry.h"

namespace story_test {

// Only click events are kept. Every operation gets an empty reply.
std::string RecordingHost::Call(const std::string& operation, const std::vector<std::string>& args) {
    if (operation == "clickEvent") events.push_back(args);
    return "";
}

// Looks for the code as part of any argument of any event, so "6005" would also match "16005". Use
// codes that can't occur inside others.
bool RecordingHost::Sent(const std::string& code) const {
    return std::any_of(events.begin(), events.end(), [&](const std::vector<std::string>& args) {
        return std::any_of(args.begin(), args.end(), [&](const std::string& a) { return a.find(code) != std::string::npos; });
    });
}

void StoryFixture::SetUp() {
    EngineTest::SetUp();
    ASSERT_TRUE(engine::Prefs::Open(dataDir()));
    game::PlayerDataManager::Reset();
    game::PlayerDataManager::SetPlayerData(std::make_shared<game::PlayerData>());
    // Splits the ids used by the tests: missions such as 6005 or 6999 lie below it, the event plot
    // 8000 above.
    game::ConfigMgr::MaxBuildItemId = 7000;
    engine::RegisterUiComponents();
    game::InstallSubsystems();
    engine::AudioBackend::Set(audio_);
    // This callback and the MissionInfo one below capture the fixture, so TearDown must clear both
    // before it is gone.
    game::SoundManager::SetSettingSource([this]() -> const game::SettingData& { return settings_; });
    // The host must be in place before PlatfromInit runs.
    game::NativeHost::Install(host_);
    game::PlatfromMgr::getInstance()->PlatfromInit();
    ASSERT_TRUE(tables_.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR)));
    game::UtilTools::getInstance().MissionInfo = [this](int id) { return tables_.MissionInfoExcelData.GetExcelItem(id); };
    game::TownBundles::Reset();
    game::TownHooks::Reset();
    game::TownBundles::Get().downloadIndex = [] { return 13; };

    engine::Canvas::SetScreenSize({1080, 1920});
    // Canvas and camera get the same screen size. It equals the reference resolution, so one
    // canvas unit is one pixel.
    engine::Camera::SetScreenSize(1080, 1920);
    // This name and that of the GameCanvas prefab begin the paths that tests pass to Tap.
    engine::Node* root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
    engine::Node* canvas = engine::Resources::Instantiate("panel/GameCanvas", root);
    ASSERT_NE(canvas, nullptr);
    mgr_ = canvas->AddComponent<game::CanvasMgr>();
    // The tables are handed over before DataInit, so they are there while the manager sets itself
    // up.
    mgr_->SetGameDataMgr(&tables_);
    mgr_->DataInit();
    mgr_->HideTopMask();  // as the manager's start-up leaves it
    game::TownScene::Build();

    director_ = engine::Node::Create(game::GameMgr::kClassName)->AddComponent<game::GameMgr>();
    // Disabled before the first frame runs; its two pointers are filled in by hand, ahead of
    // installing the flow.
    director_->SetEnabled(false);
    director_->canvasMgr = mgr_;
    director_->gameDataMgr = &tables_;
    flow_ = game::MissionFlow::Install(*director_);
    // Gives the newly made nodes one frame before the camera manager is initialised.
    RunFrames(1);
    game::CameraMgr::getInstance()->Init();
}

void StoryFixture::TearDown() {
    // The engine goes first, while the hooks, host and record are still in place. The base class
    // goes last, mirroring SetUp.
    testing_support::ResetEngine();
    game::TownBundles::Reset();
    game::TownHooks::Reset();
    game::NativeHost::Install(nullptr);
    game::SoundManager::SetSettingSource(nullptr);
    game::UtilTools::getInstance().MissionInfo = nullptr;
    game::PlayerDataManager::Reset();
    engine::Prefs::Close();
    EngineTest::TearDown();
}

game::SceneMgr& StoryFixture::scene() const { return *game::SceneMgr::getInstance(); }

// The plot hangs under the town's effect parent and becomes the flow's current one. Nothing plays
// yet: the caller chooses the phase and starts it.
game::MissionPlotEdit& StoryFixture::MakePlot(std::vector<game::PlotEdit> begin, std::vector<game::PlotEdit> finish) {
    engine::Node* node = scene().EffectParent->AddChild("plot");
    auto* plot = node->AddComponent<game::MissionPlotEdit>();
    plot->Begin = std::move(begin);
    plot->Finish = std::move(finish);
    flow().SetPlot(plot);
    return *plot;
}

bool StoryFixture::Active(const std::string& panel) const { return mgr_->IsPanelActive(panel); }

// Counts voices whose clip name and loop flag both match, so a looping clip isn't found when
// asking for one that plays once.
int StoryFixture::Voices(const std::string& clip, bool loop) const {
    int count = 0;
    for (const auto& voice : audio_->voices()) count += voice.clip == clip && voice.loop == loop;
    return count;
}

}  // namespace story_test
