/*
 * Plays the whole game in a test, from the loading scene to the town, against a development server
 * on loopback. Setup writes bundles and fixtures to a temporary folder and starts the server;
 * schedule changes and stored saves come next, and Boot then creates the host from them. After
 * that, helpers run frames until a condition holds, closing pop-ups on the way as a player would.
 * Run drives script steps and leaves a save file that Saved reads back.
 */
#include "support/GameTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/ScriptRunner.h"
#include "app/UiProbe.h"
#include "core/AssetBundleMgr.h"
#include "core/RecordOf.h"
#include "game/Game.h"
#include "roadplayer/StartingSave.h"
#include "support/EngineTest.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "events/find/SeekItemMgr.h"
#include "events/find/SeekPanel.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/BasePanel.h"
#include "town/CameraMgr.h"
#include "ui/CanvasMgr.h"

namespace testing_support {

void GameTest::SetUp() {
    puts_.clear();
    startPopUps_.clear();
    ResetEngine();
    game::ResetState();
    dir_ = std::filesystem::temp_directory_path() / ("mergegame-game-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir_);
    // One tiny bundle per download, so the start-up's download queue finishes whatever is authored.
    for (const auto type : game::AssetBundleMgr::kDownloadOrder) {
        const auto folder = dir_ / "shelf" / game::AssetBundleMgr::GetAssestBundleName(type);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "placeholder.json") << "{}";
    }
    server_.SetBundleRoot(dir_ / "shelf");
    // The shipped fixtures without mail: unclaimed mail would open the mail panel over the board
    // the tests play on.
    const auto fixtures = dir_ / "fixtures";
    // The whole fixture tree is copied because tests rewrite files in it; the shipped one stays as
    // it is for the next test.
    std::filesystem::copy(devserver::DevServer::DefaultFixtures(), fixtures, std::filesystem::copy_options::recursive);
    std::ofstream(fixtures / "mail.json") << R"({"list": []})";
    ASSERT_TRUE(server_.Start(0, dir_ / "server.db", fixtures));
}

void GameTest::ServeEndedActivity(int activity) {
    ServeActivity(activity, [](nlohmann::json& entry) {
        // The offsets are seconds before now: 604800 is 7 x 86400, so the activity began seven
        // days ago and ended one minute ago.
        entry["start_time"] = "now-604800";
        entry["end_time"] = "now-60";
    });
}

void GameTest::ServeActivityParam(int activity, const std::string& param) {
    ServeActivity(activity, [&](nlohmann::json& entry) { entry["activity_param"] = param; });
}

void GameTest::KeepActivities(const std::set<int>& activities) {
    const auto fixtures = dir_ / "fixtures";
    nlohmann::json schedule = nlohmann::json::parse(std::ifstream(fixtures / "activities.json"));
    auto& list = schedule.at("list");
    // Numbers the schedule does not list are ignored, and an empty set leaves no activities at
    // all.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const nlohmann::json& e) { return !activities.count(e.at("activity_number").get<int>()); }),
               list.end());
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // server starts over it.
    std::ofstream(fixtures / "activities.json") << schedule.dump();
    server_.Stop();
    ASSERT_TRUE(server_.Start(0, dir_ / "server-kept.db", fixtures));
}

void GameTest::ServeActivity(int activity, const std::function<void(nlohmann::json& entry)>& edit) {
    // The edit is written back to this test's own copy, so calls add up: a second activity can be
    // changed without losing the first change.
    const auto fixtures = dir_ / "fixtures";
    nlohmann::json schedule;
    {
        // The inner block closes the reader before the same file is opened for writing below.
        std::ifstream in(fixtures / "activities.json");
        schedule = nlohmann::json::parse(in);
    }
    for (auto& entry : schedule.at("list"))
        if (entry.at("activity_number") == activity) edit(entry);
    std::ofstream(fixtures / "activities.json") << schedule.dump();
    // Port 0 lets the restarted server take a different port. HeadlessOptions reads the port when
    // it is called, so a restart belongs before Boot; a running host would keep the old address.
    server_.Stop();
    // The database is named after the activity, for example server-12.db for 12, so the restart
    // does not reopen the one made in SetUp.
    ASSERT_TRUE(server_.Start(0, dir_ / ("server-" + std::to_string(activity) + ".db"), fixtures));
}

void GameTest::TearDown() {
    // The host goes down while its server still runs, and the engine is reset only once the host
    // is gone. A test that never booted has no host, hence the check.
    if (host_) host_->Shutdown();
    host_.reset();
    server_.Stop();
    ResetEngine();
    game::ResetState();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

app::Options GameTest::HeadlessOptions() const {
    app::Options options;
    options.headless = true;
    options.dataDir = (dir_ / "data").string();
    options.serverUrl = "http://127.0.0.1:" + std::to_string(server_.port());
    // The draws every test was written against: the generator's own default seed.
    options.seed = 5489u;
    return options;
}

void GameTest::Boot() {
    app::Options options = HeadlessOptions();
    options.puts = puts_;
    host_ = std::make_unique<app::Host>(options);
    ASSERT_TRUE(host_->Start());
}

void GameTest::PutSave(const std::string& json) {
    // The number of stored settings makes the file name unique: put0.json, then put1.json, so a
    // second save does not overwrite the first one's file.
    const auto file = dir_ / ("put" + std::to_string(puts_.size()) + ".json");
    std::ofstream(file) << json;
    puts_.emplace_back("save_player_data", file.string());
}

std::string GameTest::Run(const std::string& steps) {
    std::ostringstream out;
    app::ScriptRunner runner(host_->loop(), out);
    // A save step is added after the caller's steps, so Saved sees the player as these steps left
    // it. Saved therefore needs an earlier Run.
    std::istringstream script(steps + "\nsave " + (dir_ / "data" / "save.json").string() + "\n");
    const auto outcome = runner.Run(script);
    EXPECT_TRUE(outcome.ok) << outcome.message << "\n" << out.str();
    return out.str();
}

game::PlayerData GameTest::Saved() const {
    auto saved = game::PlayerData::Parse(ReadDataFile("save.json"));
    EXPECT_TRUE(saved);
    // The failed expectation does not stop the test, so a default player is returned instead of
    // reading an empty optional.
    return saved ? *saved : game::PlayerData{};
}

bool GameTest::RunUntil(const std::function<bool()>& done, double seconds) {
    // Game time is counted at 60 frames a second, with a part frame dropped: 1.5 seconds gives 90
    // frames. With 0 seconds no frame runs and `done` is asked once.
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        host_->loop().RunFrames(1);
    }
    return done();
}

std::string GameTest::ReadDataFile(const std::string& name) const {
    std::ifstream in(dir_ / "data" / name, std::ios::binary);
    // A file that cannot be opened reads as an empty string, not as an error.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<devserver::RecordedRequest> GameTest::RequestsTo(const std::string& path) const {
    std::vector<devserver::RecordedRequest> out;
    for (auto& r : server_.Requests())
        if (r.path == path) out.push_back(r);
    return out;
}

namespace {

// The queue's first entry when it has a call to run: a pop-up waiting its turn. A placeholder
// first (a tutorial holding the queue) is not one.
std::string WaitingPopUp() {
    // Before the canvas exists there is no manager, which counts as nothing waiting.
    const game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
    const auto* first = mgr ? mgr->bulletBoxes().FirstCallback() : nullptr;
    return first && *first ? mgr->bulletBoxes().Names().front() : std::string();
}

}  // namespace

bool GameTest::PanelShows(const std::string& panel, double seconds, bool shows) {
    return RunUntil([&] {
        const game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
        // A missing manager fails the test for both values of `shows`, so waiting for a panel to
        // go is not met just because no canvas exists.
        return mgr && mgr->IsPanelActive(panel) == shows;
    }, seconds);
}

void GameTest::TakeAPlayerStep() {
    game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
    mgr->ShowSettingPanel();
    // Both waits ignore their result: if the settings do not open within half a second, nothing is
    // clicked and the step simply ends.
    PanelShows("SettingPanel", 0.5, true);
    if (game::BasePanel* settings = mgr->GetPanel("SettingPanel"); settings && settings->node()->activeInHierarchy())
        settings->OnClickedCloseBtn();
    PanelShows("SettingPanel", 1, false);
}

void GameTest::CloseStartPopUps() {
    // After the first few on arrival the queue waits for a step of the player's own; one that
    // a step does not bring is not coming. Every event running at once queues some forty.
    std::string stepTakenFor;
    // Each round runs 1.5 seconds, so the limit is at least 240 seconds of game time; the loop
    // normally ends earlier, when nothing is left to bring.
    for (int i = 0; i < 160; ++i) {
        RunFor(1.5);
        game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
        const auto& shown = mgr->GetShowPanelList();
        if (shown.empty()) {
            const std::string waiting = WaitingPopUp();
            // A step is tried once per waiting pop-up. If "A" waits, a step is taken; if the next
            // round shows no panel and "A" still waits, the loop gives up.
            if (waiting.empty() || waiting == stepTakenFor) return;
            stepTakenFor = waiting;
            TakeAPlayerStep();
            continue;
        }
        // A panel did come, so the same name waiting again later earns a new step.
        stepTakenFor.clear();
        startPopUps_.push_back(shown.back());
        mgr->GetPanel(shown.back())->OnClickedCloseBtn();
    }
}

bool GameTest::ShowedAtStart(const std::string& panel) const {
    return std::find(startPopUps_.begin(), startPopUps_.end(), panel) != startPopUps_.end();
}

bool GameTest::StartInTown(const game::PlayerData& save) {
    PutSave(save.ToString());
    Boot();
    // Scene 1 is the game scene. Pop-ups are closed only after it is active, as the loop in
    // CloseStartPopUps uses the canvas manager without a null check.
    if (!RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30)) return false;
    CloseStartPopUps();
    return true;
}

std::string GameTest::EventButtonPath(int activity) {
    const game::Interface* hud = game::Interface::getInstance();
    const engine::Node* button = hud ? hud->eventButtons().Button(activity) : nullptr;
    if (!button || !button->activeInHierarchy()) return "";
    const std::string path = button->Path();
    // Script paths start at the game canvas, so "Root/GameCanvas/Bar" becomes "GameCanvas/Bar".
    // The button must sit below that node, since substr throws when the name is not found.
    return path.substr(path.find("GameCanvas"));
}

bool GameTest::MeetPopUpsUntil(const std::function<bool()>& done, double seconds, const std::string& keep) {
    int quietFrames = 0;
    return RunUntil([&] {
        if (done()) return true;
        game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
        // Until the town is active nothing is closed and no quiet frames are counted.
        if (!mgr || engine::Scenes::activeIndex() != 1) return false;
        const auto& shown = mgr->GetShowPanelList();
        if (!shown.empty()) {
            quietFrames = 0;
            // Only the last panel in the list is looked at. While `keep` is last it stays open,
            // and those listed before it are left alone too.
            if (shown.back() != keep) mgr->GetPanel(shown.back())->OnClickedCloseBtn();
            return false;
        }
        // A quiet town with a pop-up still waiting: the player's next step brings it.
        if (++quietFrames >= 90 && !WaitingPopUp().empty()) {
            // Ninety quiet frames are 1.5 seconds. Starting the count again gives the pop-up that
            // long to appear before another step is taken.
            quietFrames = 0;
            // This runs frames of its own inside the condition, and they do not count towards
            // `seconds`, so the whole wait can last longer than asked.
            TakeAPlayerStep();
        }
        return false;
    }, seconds);
}

bool GameTest::WaitForPanel(const std::string& panel, double seconds) {
    // The panel is also passed as the one to keep, so the wait does not close what it is waiting
    // for.
    return MeetPopUpsUntil([&panel] {
        const game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
        return mgr && engine::Scenes::activeIndex() == 1 && mgr->IsPanelActive(panel);
    }, seconds, panel);
}

std::string GameTest::ScriptPath(const engine::Node* node) {
    const std::string path = node ? node->Path() : std::string();
    const size_t at = path.find("GameCanvas");
    return at == std::string::npos ? path : path.substr(at);
}

std::set<std::string> GameTest::ShownPanels() {
    std::set<std::string> shown;
    // Each canvas root is searched for every holder, and holders it lacks are skipped. A panel
    // counts by its own active flag, even when something above it is hidden.
    for (engine::Node* root : app::UiProbe::CanvasRoots())
        for (const char* parent : {"GameCanvas/panelParent", "GameCanvas/BottomPanelParent", "GameCanvas/TopPanelParent",
                                   "GameCanvas/LoongCanvas/LoongPanelParent"})
            if (const engine::Node* holder = root->Find(parent))
                for (int i = 0; i < holder->childCount(); ++i)
                    if (holder->GetChild(i)->activeSelf()) shown.insert(holder->GetChild(i)->name());
    return shown;
}

void FindTheNextObject() {
    const game::CanvasMgr* canvas = game::GameMgr::getInstance()->canvasMgr;
    auto* scene = canvas ? dynamic_cast<game::SeekPanel*>(canvas->GetPanel("SeekPanel")) : nullptr;
    // Any missing link, a closed scene included, leaves this null and makes `next` -1.
    const game::SeekItemMgr* objects = scene && scene->node()->activeInHierarchy() ? scene->SeekItem.get() : nullptr;
    const int next = objects ? objects->FirstShown() : -1;
    const game::CameraMgr* camera = game::CameraMgr::getInstance();
    // The test of `next` must come first: a value of 0 or more proves that `scene` is not null
    // before it is read.
    if (next < 0 || !scene->IsCloseTopMask || !camera || !camera->MainCamera) return;
    scene->EventFinish(camera->MainCamera->WorldToScreenPoint(objects->Item(next)->position()));
}

bool StoryOver() {
    // Asking also plays: each call may tap one object, so polling this once a frame is what
    // carries the hidden-object scene to its end.
    FindTheNextObject();
    const game::CanvasMgr* canvas = game::GameMgr::getInstance()->canvasMgr;
    return canvas && !canvas->IsPlot && !canvas->IsPanelActive("MissionEditPanel") && !canvas->IsPanelActive("SeekPanel");
}

game::PlayerData PlayerAtLevelSeven() {
    game::PlayerData player;
    roadplayer::ClearOperateFlags(player);
    // The events' guides lead into their boards; their start pop-ups still show.
    roadplayer::SeeEveryEventTutorial(player);
    player.Level = 7;
    // The current mission is the one after the completed list: 6001 to 6003 are done, so 6004 is
    // open. Change both together.
    player.MissionData->MissionId = 6004;
    player.MissionData->CompleteList = {6001, 6002, 6003};
    return player;
}

game::PlayerData PlayerAtLevelThirty() {
    game::PlayerData save;
    roadplayer::ClearOperateFlags(save);
    save.Level = 30;
    save.Energy = 100;
    save.Gold = 5000;
    save.Diamond = 500;
    // The same rule holds here: nine missions are done, 6001 to 6009, and 6010 is current.
    game::RecordOf(save.MissionData).MissionId = 6010;
    game::RecordOf(save.MissionData).CompleteList = {6001, 6002, 6003, 6004, 6005, 6006, 6007, 6008, 6009};
    game::RecordOf(save.SettingData).Plot = false;
    game::RecordOf(save.OperateData).firstGame = false;
    return save;
}

}  // namespace testing_support
