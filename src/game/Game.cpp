#include "game/Game.h"

#include <cstdint>
#include <utility>

#include "core/ConfigMgr.h"
#include "core/GameScenes.h"
#include "core/GameServices.h"
#include "core/GameDataMgr.h"
#include "game/GameMgr.h"
#include "game/Loading.h"
#include "game/PlatformWiring.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "core/PoolMgr.h"
#include "core/SoundManager.h"
#include "core/SpriteLabels.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "game/StoreWiring.h"
#include "events/album/AlbumModule.h"
#include "events/archaeology/ArchaeologyModule.h"
#include "events/balloon/BalloonModule.h"
#include "events/pushing/PushingModule.h"
#include "events/binggo/BinggoModule.h"
#include "events/blindbox/BlindboxModule.h"
#include "events/castle/CastleModule.h"
#include "events/challenge/ChallengeModule.h"
#include "events/christmastree/ChristmasTreeModule.h"
#include "events/garden/DigModule.h"
#include "events/halloween/HalloweenModule.h"
#include "events/common/TeamRanking.h"
#include "events/find/FindModule.h"
#include "events/dress/DressModule.h"
#include "events/board_events/BoardEventsModule.h"
#include "events/drizo/DrizoModule.h"
#include "events/fortune/FortuneModule.h"
#include "events/loong/LoongModule.h"
#include "events/monopoly/MonopolyModule.h"
#include "events/pass_boards/PassBoardsModule.h"
#include "events/pass_boards/cake/CakeModule.h"
#include "events/pass_boards/dinosaur/DinosaurModule.h"
#include "events/pass_boards/farm/FarmModule.h"
#include "events/pass_boards/fishing/FishingModule.h"
#include "events/pass_boards/jigsaw/JigsawModule.h"
#include "events/pass_boards/maze/MazeModule.h"
#include "events/pass_boards/treasuremap/TreasuremapModule.h"
#include "events/pinball/PinballModule.h"
#include "events/puzzles/PuzzlesModule.h"
#include "events/puzzles/catchgoose/CatchGooseModule.h"
#include "events/puzzles/screw/ScrewModule.h"
#include "events/puzzles/spot/SpotModule.h"
#include "events/racing/RacingModule.h"
#include "events/sports/SportsModule.h"
#include "events/magic/MagicModule.h"
#include "events/draw/DrawModule.h"
#include "events/puzzles/triple/TripleModule.h"
#include "events/treasure/TreasureModule.h"
#include "events/races/RacesModule.h"
#include "events/peak/PeakModule.h"
#include "events/races/anna/AnnaModule.h"
#include "events/races/baby/BabyModule.h"
#include "events/races/seabed/SeabedModule.h"
#include "hud/EventStage.h"
#include "store/StoreEventsModule.h"
#include "store/season/SeasonModule.h"
#include "ui/NodeLookup.h"
#include "game/TaskWiring.h"
#include "store/StoreActions.h"
#include "store/StoreRegistry.h"
#include "ui/InterfaceDown.h"
#include "net/NetworkMgr.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/EventBoards.h"
#include "ui/DailyReset.h"
#include "hud/Interface.h"
#include "ui/RewardFlights.h"
#include "game/PanelOpeners.h"
#include "game/RewardWiring.h"
#include "ui/PanelRegistry.h"
#include "board/BoardRegistry.h"
#include "hud/HudRegistry.h"
#include "hud/account/AccountRegistry.h"
#include "ui/Transition.h"
#include "story/MissionFlow.h"
#include "story/StoryRegistry.h"
#include "town/BuildMgr.h"
#include "town/BuildSection.h"
#include "game/TutorialWiring.h"
#include "town/CameraMgr.h"
#include "town/SceneMgr.h"
#include "town/TownRegistry.h"
#include "town/TownHooks.h"
#include "town/TownScene.h"

namespace game {
namespace {

// Every event's module, one line each, in the order they join the game; each stage of start-up
// runs them in this order.
const EventStage& Events() {
    static const EventStage stage = [] {
        EventStage events;
        for (const EventModule install : {
                 &PassBoardsModule::Install,  // the pass family's boards, panels and strip cards
                 &CakeModule::Install,
                 &MazeModule::Install,
                 &JigsawModule::Install,
                 &FarmModule::Install,
                 &DinosaurModule::Install,
                 &BoardEventsModule::Install,  // Alice, Wizard, Easter
                 &MonopolyModule::Install,
                 &PuzzlesModule::Install,  // the puzzle family's shared panels
                 &TripleModule::Install,
                 &ScrewModule::Install,
                 &CatchGooseModule::Install,
                 &SpotModule::Install,  // Different and SeekGoods
                 &LoongModule::Install,
                 &BinggoModule::Install,
                 &PinballModule::Install,
                 &FortuneModule::Install,
                 &DrizoModule::Install,
                 &CastleModule::Install,  // Castle and Fruit
                 &DigModule::Install,  // Garden and Search
                 &HalloweenModule::Install,  // Halloween and ThanksGiving
                 &FishingModule::Install,
                 &TreasuremapModule::Install,
                 &RacesModule::Install,  // Sailboat, Sand and Bailey
                 &SeabedModule::Install,
                 &AnnaModule::Install,  // the Anna ladder and the level-up pack
                 &BabyModule::Install,
                 &RacingModule::Install,
                 &SportsModule::Install,
                 &MagicModule::Install,
                 &DrawModule::Install,
                 &DressModule::Install,
                 &AlbumModule::Install,  // the card album
                 &SeasonModule::Install,  // the season pass and the daily sign-in
                 &StoreEventsModule::Install,  // the double store and the diamond piggy bank
                 &FindModule::Install,  // the hidden-object scene and the Find event
                 &BalloonModule::Install,
                 &PushingModule::Install,  // the card duel for new players
                 &ChallengeModule::Install,
                 &PeakModule::Install,  // the Peak race, which has no activity number
                 &BlindboxModule::Install,
                 &ChristmasTreeModule::Install,
                 &TreasureModule::Install,
                 &ArchaeologyModule::Install,
             })
            install(events);
        return events;
    }();
    return stage;
}

// Whether the modules' install step has run in this process.
bool eventsInstalled = false;

// Until the director exists the game scene keeps the shipped tables here, read once.
const GameDataMgr& SceneTables() {
    static const GameDataMgr tables = [] {
        GameDataMgr data;
        if (!data.Load(TableTextSource::AssetFolder(engine::Resources::Root().string())))
            engine::Log::Error("Game: some tables could not be read");
        data.SetLanguageSource([] { return static_cast<int>(Player().LanguageType); });
        return data;
    }();
    return tables;
}

void RunDailyReset(CanvasMgr& canvas, int64_t time) {
    DailyReset::Steps steps;
    steps.save = [] { PlayerDataManager::Save(); };
    steps.updateDownSpeed = [&canvas] { canvas.UpdateDownSpeed(); };
    steps.refreshLimitedTask = [&canvas](int64_t day) { TaskWiring::RefreshLimitedTaskItem(canvas, day); };
    steps.updateStoreData = [] { StoreActions::UpdateStoreData(); };
    Events().RunDaily(canvas, steps);
    int64_t next = 0;
    if (DailyReset(std::move(steps)).Run(Player(), time, next)) canvas.SetRefreshTime(next);
}

// The reward icons fly in the panel manager's layer for flying objects; the HUD connects its
// counters when it is built, the pool once the pools exist.
void AddRewardFlights(engine::Node& canvas, CanvasMgr& mgr) {
    auto* flights = canvas.AddComponent<RewardFlights>();
    flights->SetPrefabParent(mgr.PrefabParent);
    FlightTargets& targets = flights->targets();
    targets.MergeItemIcon = [](int itemId) {
        const auto* row = SceneTables().MergeItemInfoExcelData.GetExcelItem(itemId);
        return row ? row->Icon : std::string();
    };
    targets.HideTopMask = [&mgr] { mgr.HideTopMask(); };
}

// The top bar sits on the game canvas over the boards' layer and under the dialogs.
void BuildInterface(CanvasMgr& canvas) {
    engine::Node* hudNode = engine::Resources::Instantiate("panel/Interface", canvas.node());
    if (!hudNode) engine::Log::Error("Game: panel/Interface is missing; the game screen has no top bar");
    // The download widget's town copy shows the same values on the town's own canvas.
    if (InterfaceDown* down = InterfaceDown::Create(hudNode ? hudNode : canvas.node()))
        if (engine::Node* town = TownScene::Canvas()) down->AttachSceneDown(town);
    if (!hudNode) return;
    const engine::Node* boards = canvas.BottomPanelParent;
    hudNode->SetSiblingIndex(boards ? boards->GetSiblingIndex() + 1 : 0);
    auto* hud = hudNode->AddComponent<Interface>();
    hud->SetCanvasMgr(&canvas);
    TaskWiring::ConnectInterface(*hud);
    StoreWiring::ConnectInterface(*hud);
    Events().RunHud(*hud);
    if (auto* flights = canvas.node()->GetComponentInChildren<RewardFlights>(true)) hud->ConnectFlights(flights->targets());
    hud->UpdateActivityListInit();
    hud->Init();
}

// What exists of the panel manager's set-up; the event checks come later.
void ConnectCanvas(CanvasMgr& canvas, engine::Node& director) {
    CanvasMgr::Hooks hooks;
    hooks.interfaceInit = [&canvas] { BuildInterface(canvas); };
    hooks.refreshInit = [&canvas](int64_t time) { RunDailyReset(canvas, time); };
    hooks.refreshActivityData = [] {
        if (GameMgr* director = GameMgr::getInstance()) director->RefreshActivityData();
    };
    hooks.poolInit = [&canvas, &director] {
        auto* pool = director.AddChild("PoolMgr")->AddComponent<PoolMgr>();
        pool->Init();
        if (auto* flights = canvas.node()->GetComponent<RewardFlights>()) flights->SetPool(pool);
    };
    hooks.transitionInit = [&canvas] {
        if (engine::Node* wipe = canvas.node()->Find("Transition")) {
            auto* transition = wipe->GetComponent<Transition>();
            (transition ? transition : wipe->AddComponent<Transition>())->Init();
        }
    };
    hooks.sceneRoleStatus = [](bool status) {
        if (const GameMgr* director = GameMgr::getInstance()) director->SetSceneRoleStatus(status);
    };
    hooks.arrowStatus = [](bool status) {
        if (Interface* hud = Interface::getInstance()) hud->ArrowStatus(status);
    };
    // A full-screen event board needs the whole screen: the zones slide away while it shows.
    // The main board and the board events count their energy on the HUD's top zone, which comes
    // back over them.
    hooks.boardCover = [&canvas](const std::string& board) {
        Interface* hud = Interface::getInstance();
        if (!hud) return;
        // The previews that slid the HUD away themselves bring it back when they close.
        const bool previewing = canvas.IsPanelActive("ExchangePanel") || canvas.IsPanelActive("PreviewParkPanel") ||
                                canvas.IsPanelActive("SkinPanel");
        if (board.empty()) return previewing ? void() : hud->ShowNodeAnimation(nullptr, false);
        const bool energyOnTop = board == CanvasMgr::kCheckerboardPanel || EventBoards::Is(board);
        hud->HideNodeAnimation(energyOnTop ? std::function<void()>([] {
            if (Interface* h = Interface::getInstance()) h->ShowNodeAnimation(nullptr, true);
        })
                                           : nullptr);
    };
    canvas.SetHooks(std::move(hooks));
    TaskWiring::Connect(canvas);
    StoreWiring::Connect(canvas);
    Events().RunCanvas(canvas);
}

// The town: its objects now, its set-up at the director's camera and scene steps.
void ConnectTown(GameMgr& director, RewardFlights* flights) {
    TownScene::Build();
    // A long press on a town item fills the panel manager's indicator, then opens the skin choice.
    const engine::Handle<RewardFlights> held = flights ? flights->handle<RewardFlights>() : engine::Handle<RewardFlights>{};
    TownHooks& hooks = TownHooks::Get();
    hooks.createAppear = [held](engine::Vec2 at, TownHooks::Callback call) {
        if (RewardFlights* f = held.get()) f->CreateAppear(at, std::move(call));
    };
    hooks.destroyAppear = [held] {
        if (RewardFlights* f = held.get()) f->DestroyAppear();
    };
    director.cameraInit = [] {
        if (CameraMgr* camera = TownScene::Camera()) camera->Init();
    };
    director.sceneInit = [] {
        if (SceneMgr* scene = TownScene::Scene()) scene->Init();
    };
    // The park's sections wait for every bundle; the album button comes with the album.
    director.parkSectionInit = [] {
        BuildMgr* builds = BuildMgr::getInstance();
        if (BuildSection* park = builds ? builds->ParkSection.get() : nullptr) park->Init();
    };
}

// The game scene: one UI canvas at the phone's reference resolution holding the panel
// manager's layers, and the director, which sets the scene up when it starts.
void BuildCanvasScene() {
    engine::Node* root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
    engine::Node* directorNode = engine::Node::Create(GameMgr::kClassName);
    auto* director = directorNode->AddComponent<GameMgr>();
    director->gameDataMgr = &SceneTables();
    // Reward icons and flights look their pieces up here.
    UtilTools::getInstance().MergeItemInfo = [](int id) { return SceneTables().MergeItemInfoExcelData.GetExcelItem(id); };
    engine::Node* canvas = engine::Resources::Instantiate("panel/GameCanvas", root);
    if (!canvas) {
        engine::Log::Error("Game: panel/GameCanvas is missing; the game scene has no panels");
        return;
    }
    auto* mgr = canvas->AddComponent<CanvasMgr>();
    AddRewardFlights(*canvas, *mgr);
    mgr->SetGameDataMgr(&SceneTables());
    ConnectCanvas(*mgr, *directorNode);
    TutorialWiring::Connect(*mgr);
    Events().RunScene(*mgr);
    director->canvasMgr = mgr;
    ConnectTown(*director, canvas->GetComponent<RewardFlights>());
    MissionFlow::Install(*director);
}

const SettingData& PlayerSettings() {
    static const SettingData fallback;
    const auto& settings = Player().SettingData;
    return settings ? *settings : fallback;
}

// Everything the core's process-wide helpers take from the floors above, in one place.
GameServices ProcessServices() {
    GameServices services;
    services.clock = &NetworkMgr::GetTime;
    services.instantiate = [](const std::string& path, engine::Node* parent) {
        return engine::Resources::Instantiate(path, parent);
    };
    services.soundSettings = PlayerSettings;
    services.platformName = [] { return PlatfromMgr::getInstance()->BackPlatfromName(); };
    services.missionInfo = [](int id) { return SceneTables().MissionInfoExcelData.GetExcelItem(id); };
    return services;
}

}  // namespace

void Boot() {
    ConnectPlatform();
    StartScenes();
}

void InstallSubsystems() {
    PanelRegistry::Register();
    BoardRegistry::Register();
    HudRegistry::Register();
    AccountRegistry::Register();
    TownRegistry::Register();
    StoryRegistry::Register();
    StoreRegistry::Register();
    ConnectRewardRoutes(UtilTools::getInstance().rewardRoutes);
    Events().RunInstall();
    eventsInstalled = true;
}

void InstallEvents() {
    if (!std::exchange(eventsInstalled, true)) Events().RunInstall();
}

void StartScenes() {
    InstallSubsystems();
    ProcessServices().Install();
    engine::Scenes::Register(kLoadingScene, &Loading::BuildScene);
    // The tables are read while the loading scene waits for the server, not in the frame that
    // shows the game scene.
    engine::Scenes::Register(kGameScene, BuildCanvasScene, [] { SceneTables(); });
    engine::Scenes::Load(kLoadingScene);
}

bool OpenPanel(const std::string& name, const std::string& arg, std::string& error) {
    return PanelOpeners::Open(name, arg, error);
}

bool ClosePanel(const std::string& name, int step, std::string& error) {
    return PanelOpeners::Close(name, static_cast<PanelOpeners::Step>(step), error);
}

std::vector<std::string> PanelList() { return PanelOpeners::List(); }

std::string SpriteLabel(const std::string& sprite) {
    static const SpriteLabels labels(SceneTables());
    return labels.Label(sprite);
}

const std::vector<std::string>& TextSpriteSheet() {
    static const std::vector<std::string> sheet{"icon/coin"};
    return sheet;
}

void ResetState() {
    PlayerDataManager::Reset();
    auto& util = UtilTools::getInstance();
    util.ActivityInfos.clear();
    util.OffSetSeverLocalTime = 0;
    util.UpdateGameData.clear();
    util.UseDeviceClock();  // the booted game's clock must not outlive it
    util.MergeItemInfo = nullptr;
    ConfigMgr::IsOtherConfig = false;
    TeamRanking::Reset();
}

}  // namespace game
