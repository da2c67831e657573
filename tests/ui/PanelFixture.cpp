/*
 * Builds a throwaway game scene for panel tests and takes it down again. SetUp fills a temporary
 * asset folder with copied game assets and generated dialogs, points the resource loader at it,
 * then instantiates the game canvas and hands its manager the loaded tables. The dialogs carry a
 * TestPanel, which logs its lifecycle calls to one static list that tests read back. Much of the
 * state touched here is global to the process, so what SetUp installs has to be undone or cleared
 * before the next test.
 */
#include "PanelFixture.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "game/Game.h"
#include "core/PlayerDataManager.h"
#include "core/SoundManager.h"
#include "core/TableTextSource.h"
#include "core/UtilTools.h"
#include "engine/AudioBackend.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/UiComponents.h"
#include "ui/PanelRegistry.h"

namespace ui_test {
namespace fs = std::filesystem;
using nlohmann::json;

std::vector<std::string>& TestPanel::Events() {
    // One list serves all instances, so the order of calls across several panels can be checked.
    // It outlives a test, which is why SetUp clears it.
    static std::vector<std::string> events;
    return events;
}

void TestPanel::OnEnable() {
    Events().push_back("enable");
    BasePanel::OnEnable();
}

void TestPanel::AwakeInit() { Events().push_back("awake"); }

void TestPanel::Init(const std::any& data) {
    // The pointer form of any_cast gives null for empty data or another type instead of throwing:
    // 5 logs "init 5", no data logs "init -".
    const int* value = std::any_cast<int>(&data);
    Events().push_back("init " + (value ? std::to_string(*value) : std::string("-")));
    ShowAni();
}

namespace {

json Stretch(const std::string& name) { return {{"name", name}, {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}}}}; }

json Dialog(const std::string& name, const json& component) {
    json panel = Stretch(name);
    // The explicit array keeps a single component as a one-element list.
    panel["components"] = json::array({component});
    json black = Stretch("black");
    black["components"] = json::array({{{"type", "Image"}, {"color", {0, 0, 0, 0.7}}}});
    json bg = {{"name", "bg"}, {"rect", {{"size", {600, 600}}}}};
    json close = {{"name", "CloseBtn"}, {"rect", {{"size", {80, 80}}}}, {"components", json::array({{{"type", "Button"}}, {{"type", "Image"}}})}};
    bg["children"] = json::array({close});
    panel["children"] = json::array({black, bg});
    return panel;
}

void Write(const fs::path& file, const json& content) {
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anything loads it. The folder must already exist, as ofstream creates none.
    std::ofstream(file) << content.dump(2);
}

}  // namespace

void PanelFixture::WriteTestPanels() const {
    const fs::path panels = assets_ / "panel";
    for (const char* name : {"DialogA", "DialogB", "CheckerboardPanel", "AlicePanel"})
        Write(panels / (std::string(name) + ".json"), Dialog(name, {{"type", "TestPanel"}}));
    Write(panels / "DialogScaled.json", Dialog("DialogScaled", {{"type", "TestPanel"}, {"InitScale", {0.9, 0.9, 0.9}}}));
    Write(panels / "NoComponent.json", Stretch("NoComponent"));
}

void PanelFixture::SetUp() {
    EngineTest::SetUp();
    ASSERT_TRUE(engine::Prefs::Open(dataDir()));
    game::PlayerDataManager::Reset();
    game::UtilTools::getInstance().UpdateGameData.clear();
    engine::RegisterUiComponents();
    game::InstallSubsystems();
    game::PanelRegistry::RegisterPanel<TestPanel>("TestPanel");
    engine::Canvas::SetScreenSize({1080, 1920});
    engine::AudioBackend::Set(audio_);
    // The lambda holds this fixture's pointer, so TearDown has to unset it before the fixture
    // dies.
    game::SoundManager::SetSettingSource([this]() -> const game::SettingData& { return settings_; });
    TestPanel::Events().clear();

    assets_ = dataDir() / "assets";
    fs::create_directories(assets_ / "panel");
    // copy_file makes no folders, hence the create_directories above.
    for (const char* shipped : {"panel/GameCanvas.json", "panel/UpdatePanel.json"})
        fs::copy_file(fs::path(MG_ASSET_DIR) / shipped, assets_ / shipped);
    for (const char* folder : {"sounds", "tables", "prefab"})
        fs::copy(fs::path(MG_ASSET_DIR) / folder, assets_ / folder, fs::copy_options::recursive);
    WriteTestPanels();
    // Has to precede Instantiate, which then finds the copied canvas and the generated dialogs.
    engine::Resources::SetRoot(assets_);
    ASSERT_TRUE(tables_.Load(game::TableTextSource::AssetFolder(assets_.string())));

    engine::Node* root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
    engine::Node* canvas = engine::Resources::Instantiate("panel/GameCanvas", root);
    ASSERT_NE(canvas, nullptr);
    mgr_ = canvas->AddComponent<game::CanvasMgr>();
    mgr_->SetGameDataMgr(&tables_);
}

void PanelFixture::TearDown() {
    // The scene goes first: its hidden panels save on the way out.
    testing_support::ResetEngine();
    engine::Resources::SetRoot(MG_ASSET_DIR);
    game::SoundManager::SetSettingSource(nullptr);
    game::UtilTools::getInstance().UpdateGameData.clear();
    game::PlayerDataManager::Reset();
    engine::Prefs::Close();
    EngineTest::TearDown();
}

engine::Node* PanelFixture::Black(const std::string& panel) const {
    game::BasePanel* p = mgr_->GetPanel(panel);
    return p ? p->node()->Find("black") : nullptr;
}

int PanelFixture::Played(const std::string& clip) const {
    int count = 0;
    // Each comparison adds 0 or 1, so a clip with two voices counts twice.
    for (const auto& voice : audio_->voices()) count += voice.clip == clip;
    return count;
}

}  // namespace ui_test
