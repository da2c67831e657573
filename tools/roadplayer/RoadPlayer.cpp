#include "roadplayer/RoadPlayer.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <cstdlib>
#include <sstream>

#include "app/EngineReset.h"
#include "app/FrameLoop.h"
#include "app/Host.h"
#include "app/ScriptRunner.h"
#include "core/AssetBundleMgr.h"
#include "core/GameDataMgr.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/TableTextSource.h"
#include "core/data/PlayerData.h"
#include "devserver/DevServer.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "game/Game.h"
#include "game/GameMgr.h"
#include "story/CanvasPlotMode.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"

namespace roadplayer {
namespace {

constexpr const char* kBoard = "GameCanvas/BottomPanelParent/CheckerboardPanel";
constexpr const char* kStrip =
    "GameCanvas/BottomPanelParent/CheckerboardPanel/bg/CheckboardTaskParent/TaskStrip/ContentSize";
constexpr const char* kPlay = "GameCanvas/Interface/Bottom/PlayBtn";
constexpr int kActionsPerSitting = 120;
constexpr int kPollFrames = 4;
constexpr int kMissedTapsAllowed = 3;

// What holds the player's fingers off the screen while something plays out.
const std::vector<std::string>& Blockers() {
    static const std::vector<std::string> paths = {"GameCanvas/TopMask", "GameCanvas/SpecityTopMask", "GameCanvas/Wait"};
    return paths;
}

constexpr const char* kDialogue = "DialoguePanel";
constexpr double kStoryPoll = 0.25;
constexpr double kStoryCapSeconds = 120;
constexpr int kScenePlays = 400;

// Panels that go away by their own steps, not by a close button: the tutorial's overlay, the
// story's overlay, dialogue and photo; and the main board, which is no pop-up.
bool OwnCloser(const std::string& panel) {
    return panel == "GuidePanel" || panel == game::CanvasPlotMode::kEditPanel || panel == kDialogue ||
           panel == "PhotoPanel" || panel == "CheckerboardPanel";
}

bool StoryPlays() {
    const game::CanvasMgr* canvas = game::GameMgr::getInstance()->canvasMgr;
    if (!canvas) return false;
    const game::BasePanel* overlay = canvas->GetPanel(game::CanvasPlotMode::kEditPanel);
    return canvas->IsPlot || (overlay && overlay->node()->activeInHierarchy());
}

const engine::Node* StoryPanel(const char* name) {
    const game::CanvasMgr* canvas = game::GameMgr::getInstance()->canvasMgr;
    const game::BasePanel* panel = canvas ? canvas->GetPanel(name) : nullptr;
    return panel ? panel->node() : nullptr;
}

// The runner's path of `child` under `panel` while it shows; empty otherwise.
std::string ShownPath(const engine::Node* panel, const std::string& child) {
    const engine::Node* node = panel && panel->activeInHierarchy() ? panel->Find(child) : nullptr;
    if (!node || !node->activeInHierarchy()) return "";
    const std::string path = node->Path();
    const size_t at = path.find("GameCanvas");
    return at == std::string::npos ? "" : path.substr(at);
}

// The button that takes a pop-up away: its close button by name, else the one that wears the
// close cross (a start pop-up's), else the button that moves it on.
const SeenNode* CloseButtonOf(const Seen& seen, const SeenNode& panel) {
    const auto inside = [&](const std::function<bool(const SeenNode&)>& is) -> const SeenNode* {
        const auto it = std::find_if(seen.nodes.begin(), seen.nodes.end(),
                                     [&](const SeenNode& n) { return n.path.rfind(panel.path + "/", 0) == 0 && is(n); });
        return it == seen.nodes.end() ? nullptr : &*it;
    };
    const auto named = [&](std::initializer_list<const char*> names) -> const SeenNode* {
        for (const char* name : names)
            if (const SeenNode* n = inside([name](const SeenNode& node) { return node.name == name; })) return n;
        return nullptr;
    };
    if (const SeenNode* close = named({"CloseBtn", "Close1Btn", "Close2Btn"})) return close;
    if (const SeenNode* cross = inside([](const SeenNode& n) { return n.sprite.find("close") != std::string::npos; }))
        return cross;
    return named({"JumpBtn", "GreenBtn", "Button", "Btn", "ChangeBtn"});
}

}  // namespace

RoadPlayer::RoadPlayer(RoadOptions options) : options_(std::move(options)) {}

RoadPlayer::~RoadPlayer() {
    if (host_) host_->Shutdown();
    host_.reset();
    if (server_) server_->Stop();
    app::ResetEngineServices();
    game::ResetState();
    std::error_code ec;
    std::filesystem::remove_all(options_.workDir, ec);
}

void RoadPlayer::Fault(const std::string& what) {
    figures_.faults.push_back("sitting " + std::to_string(sitting_) + ": " + what);
}

bool RoadPlayer::Boot() {
    app::ResetEngineServices();
    game::ResetState();
    tables_ = std::make_unique<game::GameDataMgr>();
    if (!tables_->Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR))) return false;
    std::filesystem::create_directories(options_.workDir);
    // One tiny bundle per download, so the start-up's download queue finishes quickly.
    for (const auto type : game::AssetBundleMgr::kDownloadOrder) {
        const auto folder = options_.workDir / "shelf" / game::AssetBundleMgr::GetAssestBundleName(type);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "placeholder.json") << "{}";
    }
    server_ = std::make_unique<devserver::DevServer>();
    server_->SetBundleRoot(options_.workDir / "shelf");
    if (!server_->Start(0, options_.workDir / "server.db", devserver::DevServer::DefaultFixtures())) return false;
    app::Options boot;
    boot.headless = true;
    boot.dataDir = (options_.workDir / "data").string();
    boot.serverUrl = "http://127.0.0.1:" + std::to_string(server_->port());
    boot.seed = options_.seed;
    host_ = std::make_unique<app::Host>(boot);
    if (!host_->Start()) return false;
    guide_ = std::make_unique<GuideFollower>(host_->loop());
    for (int i = 0; i < 60 * 30 && engine::Scenes::activeIndex() != 1; ++i) host_->loop().RunFrames(1);
    return engine::Scenes::activeIndex() == 1;
}

std::string RoadPlayer::Steps(const std::string& steps) {
    std::ostringstream out;
    app::ScriptRunner runner(host_->loop(), out);
    std::istringstream script(steps);
    const auto outcome = runner.Run(script);
    if (!outcome.ok) Fault("step failed: " + outcome.message);
    if (options_.trace && steps.rfind("look", 0) != 0 && steps.rfind("print", 0) != 0 && steps.rfind("save", 0) != 0)
        *options_.trace << steps << (steps.back() == '\n' ? "" : "\n") << out.str();
    return out.str();
}

// Runs frames until the screen shows what `shown` looks for, at most `capSeconds` of game time.
bool RoadPlayer::WaitUntil(const std::function<bool()>& shown, double capSeconds) {
    const int cap = static_cast<int>(capSeconds * 60 + 0.5);
    for (int frames = 0; frames < cap; frames += kPollFrames) {
        if (shown()) return true;
        Steps("frames " + std::to_string(kPollFrames));
    }
    return shown();
}

bool RoadPlayer::Shows(const std::string& path) {
    const engine::Node* node = app::ScriptRunner::Resolve(path);
    return node && node->activeInHierarchy();
}

bool RoadPlayer::Settled() {
    return std::none_of(Blockers().begin(), Blockers().end(), [this](const std::string& p) { return Shows(p); });
}

Seen RoadPlayer::Look(const std::string& path) {
    if (!app::ScriptRunner::Resolve(path) || !app::ScriptRunner::Resolve(path)->activeInHierarchy()) return {};
    return Seen::Parse(Steps("look " + path), path);
}

Board RoadPlayer::ReadBoard() {
    Board board;
    // A start pop-up that opened under the finger may have led into its event's board; the
    // player leaves it and goes back to the main one.
    for (int tries = 0; !Board::Parse(Steps("board"), board); ++tries) {
        if (tries == 4) {
            Fault("the board could not be read");
            break;
        }
        Clear();
        Steps("wait 1");
    }
    for (const Board::Cell& c : board.cells)
        if (c.item && !tables_->MergeItemInfoExcelData.GetExcelItem(c.item))
            Fault("unknown item " + std::to_string(c.item) + " on the board");
    return board;
}

int RoadPlayer::Number(const std::string& path) {
    const std::string out = Steps("print " + path);
    const size_t at = out.find("text=");
    try {
        return at == std::string::npos ? 0 : std::stoi(out.substr(at + 5));
    } catch (const std::exception&) {
        return 0;
    }
}

RoadFigures RoadPlayer::Play() {
    if (!Boot()) {
        Fault("the game did not start");
        return figures_;
    }
    Steps("wait 1");
    Clear();
    CheckSave();
    for (sitting_ = 1; sitting_ <= options_.maxSittings && !figures_.reachedGoal; ++sitting_) {
        clockOffset_ += static_cast<int>(options_.secondsBetweenSittings);
        server_->SetClockOffset(clockOffset_);
        Steps("clock +" + std::to_string(static_cast<int>(options_.secondsBetweenSittings)) + "\nwait 0.2");
        Sitting();
        CheckSave();
        figures_.sittings = sitting_;
        figures_.reachedGoal = figures_.mission > options_.goalMission && figures_.level >= options_.goalLevel;
        if (!figures_.faults.empty()) break;
    }
    return figures_;
}

std::string RoadPlayer::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void RoadPlayer::Sitting() {
    idle_.clear();
    unmoved_.clear();
    selected_ = -1;
    Clear();
    ShowBoard();
    guideSittings_ = GuideFollower::Shows() ? guideSittings_ + 1 : 0;
    if (guideSittings_ > 2)
        Fault("tutorial step " + std::to_string(GuideFollower::Step()) + " stays up with nothing to do (" +
              guide_->Last() + ")");
    for (int i = 0; i < kActionsPerSitting; ++i) {
        if (!figures_.faults.empty()) return;
        // What a move opens (a task-track claim after a hand-in) is closed before the next one.
        if (StoryPlays() || GuideFollower::Shows()) Clear();
        else CloseWhatPopsUp();
        if (!Shows(kBoard)) ShowBoard();
        if (!Shows(kBoard)) break;
        if (BuyMission() || HandInAnOrder() || EmptyChest() || MergeAPair() || TapSomething()) continue;
        break;
    }
}

void RoadPlayer::Clear() {
    for (int round = 0; round < 8 && figures_.faults.empty(); ++round) {
        WatchStory();
        FollowGuide();
        CloseWhatPopsUp();
        if (!StoryPlays() && (!GuideFollower::Shows() || GuideFollower::Step() == stalledGuide_)) return;
    }
}

void RoadPlayer::WatchStory() {
    if (!StoryPlays()) return;
    const int& story = game::GameMgr::getInstance()->PlotItemId;
    const int cap = static_cast<int>(kStoryCapSeconds / kStoryPoll);
    int plays = 0;
    for (int polls = 0; polls < cap; ++polls) {
        // A scene is played, not watched; one that never ends runs into the cap as a story does.
        if (++plays < kScenePlays && FindAnObject()) {
            polls = 0;
            continue;
        }
        if (!StoryPlays()) {
            if (options_.trace) *options_.trace << "the story of " << story << " ended\n";
            // What a story's end opens (a tutorial step, a reward) comes a moment later.
            Steps("wait 1");
            WaitUntil([&] { return Settled(); }, 3);
            return;
        }
        const std::string next = ShownPath(StoryPanel(kDialogue), "Btn");
        if (!next.empty()) {
            Steps("tap " + next);
        } else {
            CloseWhatPopsUp();
            Steps("wait " + std::to_string(kStoryPoll));
        }
    }
    Fault("the story of " + std::to_string(story) + " stays on screen for " +
          std::to_string(static_cast<int>(kStoryCapSeconds)) + " s with nothing to tap");
}

void RoadPlayer::FollowGuide() {
    for (int moves = 0; moves < 40 && GuideFollower::Shows(); ++moves) {
        const int step = GuideFollower::Step();
        const GuideFollower::Move move = guide_->Follow();
        if (options_.trace) *options_.trace << guide_->Last() << "\n";
        if (move == GuideFollower::Move::None) {
            stalledGuide_ = step;
            return;
        }
        stalledGuide_ = -1;
        if (move != GuideFollower::Move::Waited) WaitUntil([&] { return Settled(); }, 1);
        Steps("wait 0.2");
    }
}

void RoadPlayer::CloseWhatPopsUp() {
    for (int round = 0; round < 12; ++round) {
        bool closed = false;
        for (const std::string parent : {"GameCanvas/TopPanelParent", "GameCanvas/panelParent", "GameCanvas/BottomPanelParent"}) {
            const Seen seen = Look(parent);
            // The topmost pop-up first: one it opened (a reward) covers its close button.
            for (auto it = seen.nodes.rbegin(); it != seen.nodes.rend(); ++it) {
                const SeenNode& panel = *it;
                if (panel.depth != 1 || OwnCloser(panel.name)) continue;
                if (const SeenNode* button = CloseButtonOf(seen, panel)) {
                    Steps("tap " + button->path);
                    WaitUntil([&] { return !Shows(button->path) && Settled(); }, 0.6);
                    closed = true;
                }
                if (closed) break;
            }
            if (closed) break;
        }
        if (!closed) {
            // A pop-up without a close button may be on its way in or out; the story's panels
            // go by their own steps.
            const Seen top = Look("GameCanvas/panelParent");
            const auto busy = std::find_if(top.nodes.begin(), top.nodes.end(),
                                           [](const SeenNode& n) { return n.depth == 1 && !OwnCloser(n.name); });
            if (busy == top.nodes.end()) return;
            if (options_.trace) *options_.trace << "waits on " << busy->name << "\n";
            Steps("wait 1");
        }
    }
}

void RoadPlayer::ShowBoard() {
    engine::Node* board = app::ScriptRunner::Resolve(kBoard);
    if (board && board->activeInHierarchy()) return;
    if (engine::Node* play = app::ScriptRunner::Resolve(kPlay); play && play->activeInHierarchy())
        Steps(std::string("tap ") + kPlay + "\nwait 1.5");
    CloseWhatPopsUp();
}

bool RoadPlayer::HandInAnOrder() {
    const Seen strip = Look(std::string(kStrip) + "/Content");
    wanted_.clear();
    for (const SeenNode& n : strip.nodes)
        if (n.name == "icon" && n.path.find("/Content/Item") != std::string::npos)
            if (const int item = ItemOfSprite(n.sprite)) wanted_.push_back(item);
    // A card on its way out wears its cover; the next one is handed in once it has gone.
    const SeenNode* first = strip.Find("TaskItem");
    const SeenNode* btn = strip.Find("Btn");
    const SeenNode* cover = strip.Find("Top");
    if (!first || !btn || btn->path != first->path + "/Btn" || (cover && cover->path == first->path + "/Top")) return false;
    const SeenNode* reward = strip.Find("text");
    const std::string content = std::string(kStrip) + "/Content", before = Steps("look " + content);
    Steps("tap " + btn->path);
    // The card wears its cover on the way out; it is gone once the strip shows something else
    // and no card under the first one's path wears it.
    const bool gone = WaitUntil([&] {
        const std::string now = Steps("look " + content);
        const Seen seen = Seen::Parse(now, content);
        const SeenNode* card = seen.Find("TaskItem");
        const SeenNode* top = seen.Find("Top");
        return now != before && !(card && top && top->path == card->path + "/Top") && Settled();
    }, 2);
    // A tap while the strip still slides can miss; a card that never goes is a fault.
    if (!gone) {
        if (++missedTaps_ >= kMissedTapsAllowed) Fault("a done order stays on the strip after its button was tapped");
        return false;
    }
    missedTaps_ = 0;
    ++figures_.ordersHandedIn;
    if (reward && reward->path == first->path + "/TipItem/text") figures_.coinsFromOrders += std::abs(std::atoi(reward->text.c_str()));
    return true;
}

bool RoadPlayer::BuyMission() {
    engine::Node* btn = app::ScriptRunner::Resolve(std::string(kStrip) + "/MissionBtn");
    if (!btn || !btn->activeInHierarchy()) return false;
    const std::string buy = "GameCanvas/panelParent/MissionPanel/Bg/Item/btn";
    Steps(std::string("tap ") + kStrip + "/MissionBtn");
    WaitUntil([&] { return Shows(buy) && Settled(); }, 1);
    engine::Node* b = app::ScriptRunner::Resolve(buy);
    if (!b || !b->activeInHierarchy()) {
        CloseWhatPopsUp();
        return false;
    }
    // The bought mission's story plays out in the town and pays into the chest on its own
    // clock; the player watches it. A skin choice on the way holds the build until it is
    // confirmed, so the rest of the plot plays after that.
    Steps("tap " + buy + "\nwait 1.5");
    Clear();
    Steps("wait 2");
    Clear();
    ShowBoard();
    return true;
}

// The chest is tapped once nothing holds the screen; mission and level rewards land in it as
// they are paid, so its count is read right before the tap and checked right after.
bool RoadPlayer::EmptyChest() {
    const std::string chest = std::string(kStrip) + "/Chest";
    engine::Node* node = app::ScriptRunner::Resolve(chest);
    if (!node || !node->activeInHierarchy()) return false;
    if (!WaitUntil([&] { return Settled(); }, 3)) return false;
    const Board before = ReadBoard();
    if (before.Pieces() >= 63) return false;
    const int count = Number(chest + "/ChestText");
    Steps("tap " + chest + "/ChestBtn");
    const bool gave = WaitUntil([&] { return ReadBoard().Pieces() > before.Pieces() && Settled(); }, 1);
    const int left = Shows(chest) ? Number(chest + "/ChestText") : 0;
    // A tap the chest did not take leaves both as they were; the player tries again later.
    if (!gave && left == count) return false;
    if (gave) WaitForLanding();
    if (!gave || left != count - 1) Fault("the chest gave no item with room on the board");
    CloseWhatPopsUp();
    return true;
}

}  // namespace roadplayer
