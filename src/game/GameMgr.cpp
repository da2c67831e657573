/*
 * Runs the start, pause, resume and quit of a game session and keeps the player record in step
 * with them. Init goes through the steps in a fixed order: one-time repairs of the record,
 * first-game set-up, events, panels and scenes, tutorial branch, rewards, then bundle downloads.
 * The steps talk to each other through flags in the record's OperateData, which later steps clear,
 * so moving one can silently cancel another. Downloads run as a chain of callbacks, one bundle at
 * a time. Pause notes two clocks, and the resume compares them to correct the server time offset.
 */
#include "game/GameMgr.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <system_error>
#include <utility>

#include "board/SpecialOrders.h"
#include "core/Activity.h"
#include "core/AssetBundleMgr.h"
#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/GameDataMgr.h"
#include "core/GuideFlagRows.h"
#include "core/InitSceneInfo.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "core/data/PieceType.h"
#include "engine/Handle.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "core/EventHelpers.h"
#include "game/EventInitialisers.h"
#include "hud/Interface.h"
#include "town/BuildMgr.h"
#include "town/RoleMgr.h"
#include "town/SceneMgr.h"
#include "town/TownScene.h"
#include "ui/InterfaceDown.h"
#include "net/NetworkMgr.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/PopUpPump.h"
#include "store/StoreActions.h"

namespace game {
namespace {

// Also the limit for the login button, which HandleSpecialSystem shows only while the current
// mission id is below it.
constexpr int kSecondMission = 6002;
// The comparisons with 99 in GetEnergyFullTime and HandleSpecialSystem express this same limit, so
// they have to change together with it.
constexpr int kFullEnergy = 100;
constexpr int kFbRewardDiamonds = 5;
constexpr int kDaySeconds = 86400;
constexpr float kRebaseDelay = 0.2f;
// A failed bundle is asked for again after 2 s, then twice as long each time, at most 60 s.
constexpr float kFirstRetryDelay = 2.0f;
constexpr float kLongestRetryDelay = 60.0f;

bool Holds(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// An order joins the open list, and the given list too when it is a normal order.
void AddTaskItem(TaskData& task, int id) {
    // There is no check for an id already in the list; callers clear a one-time flag first so that
    // the same orders are not appended again at the next start.
    task.List.push_back(id);
    // Order 950 goes into both lists, while an id such as 200001 would go into List alone.
    if (id <= 99999) task.Complete.push_back(id);
}

// Whole seconds, rounded down, so that the value can be compared with the integer server time in
// RebaseClock.
int UnscaledSeconds() {
    return static_cast<int>(std::floor(engine::Time::unscaledTimeAsDouble()));
}

}  // namespace

// Returns the moment energy will be full, counted from the given time, or 0 when it already stands
// at 100 or more; Pause takes 0 as nothing to report. One recovery step is added to the
// difference, so energy 10 below EnergyMax gives time plus 11 times EnergyRecoveryTime.
int GameMgr::GetEnergyFullTime(int time) {
    const int energy = Player().Energy;
    if (energy > 99) return 0;
    return time + (ConfigMgr::EnergyMax - energy + 1) * ConfigMgr::EnergyRecoveryTime;
}

// Works with GetNewlyBuild as a queue without duplicates: a value still waiting keeps its place
// and is not added twice, but once taken out it can be queued again.
void GameMgr::SetNewlyBuild(int value) {
    if (std::find(NewlyBuild.begin(), NewlyBuild.end(), value) == NewlyBuild.end()) NewlyBuild.push_back(value);
}

// Takes the oldest waiting value out of the queue, so each call consumes one; -1 means that
// nothing waits.
int GameMgr::GetNewlyBuild() {
    if (NewlyBuild.empty()) return -1;
    const int first = NewlyBuild.front();
    NewlyBuild.erase(NewlyBuild.begin());
    return first;
}

void GameMgr::Awake() { GameSingleton::Awake(); }

// The platform is set up before Init, because Init already sends platform events on a first game.
void GameMgr::Start() {
    PlatfromMgr::getInstance()->PlatfromInit();
    Init();
}

void GameMgr::OnApplicationPause(bool paused) {
    if (paused) Pause();
    else Resume();
}

void GameMgr::OnApplicationQuit() { Quit(); }

void GameMgr::Init() {
    // The set-up's saves commit once, as it ends: it runs in one frame, before that frame is
    // drawn and before its requests go out (docs/save-format.md).
    const PlayerDataManager::SaveBatch oneSave;
    // Both guards last until Init returns. This one is declared second and so destroyed first,
    // which keeps whatever its end triggers inside the save batch.
    const PopUpPump::SetUp noPopUpsYet(canvasMgr);
    // The panel manager lowers the capacity again at the end of its own set-up.
    engine::Tweens::SetCapacity(1800, 200);
    engine::Tweens::SetCapacity(1800, 200);
    IsUpdateWholeTime = true;
    // This and AddTaskUser must precede OperateDataInit and HandleSpecialSystem, which clear
    // compensateUser and addTask; run later, they would find the flags gone and grant nothing.
    CompensateUser();
    AddTaskUser();
    OperateDataInit();
    PlayTimeHandle();
    ActivityGuideInit();
    ActivityInit();
    SpecityHandle();
    if (cameraInit) cameraInit();
    if (canvasMgr) canvasMgr->Init();
    if (sceneInit) sceneInit();
    SpecialTaskPieceDestory();
    // Must come after OperateDataInit, since it clears firstGame and the first board would
    // otherwise never be laid.
    HandleSpecialSystem();
    GetFbReward();
    ContinueDownloadInit();
}

// Three independent one-time corrections to an existing record, each guarded by its own flag,
// which is cleared as soon as the correction starts.
void GameMgr::CompensateUser() {
    PlayerData& player = Player();
    UserOperateData& flags = RecordOf(player.OperateData);
    if (!flags.firstGame && flags.compensateUser) {
        flags.compensateUser = false;
        const auto* stages = gameDataMgr ? &gameDataMgr->GameStageInfoExcelData.items : nullptr;
        if (stages && player.Level >= 1 && player.Level < static_cast<int>(stages->size())) {
            // Rows count from 0 and levels from 1, so level 5 reads row 4; the range check above
            // keeps the index inside the table.
            const auto& gifts = (*stages)[static_cast<size_t>(player.Level - 1)].Compensation;
            player.ChestData.insert(player.ChestData.end(), gifts.begin(), gifts.end());
        }
    }
    // The user id is read only after LoginUserIdExit has confirmed one, thanks to the
    // short-circuit.
    if (flags.specialUser && UtilTools::getInstance().LoginUserIdExit() &&
        RecordOf(player.UserLoginSave).userid == kSpecialUserId) {
        flags.specialUser = false;
        // Replaces the whole open list instead of adding to it; the Complete list stays as it was.
        RecordOf(player.TaskData).List = {6631, 6632, 6634, 6635, 6636, 6637, 6638, 6639, 200001};
        PlayerDataManager::Save();
    }
    if (flags.missionUpdate) {
        flags.missionUpdate = false;
        // Makes sure that each mission before the current one has a build entry in use. The
        // current mission is left out: with MissionId at kFirstMission + 2, two ids are handled.
        for (int id = kFirstMission; id < RecordOf(player.MissionData).MissionId; ++id) {
            auto build = std::find_if(player.BuildList.begin(), player.BuildList.end(),
                                      [id](const BuildData& b) { return b.ItemId == id; });
            if (build == player.BuildList.end()) {
                player.BuildList.push_back(BuildData{id, 0, {0}});
                // The push may move the vector's storage and invalidate the iterator, so it is
                // taken again from the new end.
                build = player.BuildList.end() - 1;
            }
            // Raises only values below 1: a UseId of 0 becomes 1, while a 3 already chosen stays
            // 3.
            build->UseId = std::max(build->UseId, 1);
        }
    }
}

void GameMgr::AddTaskUser() {
    PlayerData& player = Player();
    UserOperateData& flags = RecordOf(player.OperateData);
    TaskData& task = RecordOf(player.TaskData);
    // Level 24 is the first to get these seven orders, 950 to 956.
    if (flags.addTask && player.Level > 23) {
        flags.addTask = false;
        for (int id = 950; id <= 956; ++id) AddTaskItem(task, id);
    }
    if (flags.addTask1) {
        flags.addTask1 = false;
        // The follow-up orders 11827 to 11835 join only when both 11825 and 11826 are in the
        // Complete list.
        if (Holds(task.Complete, 11826) && Holds(task.Complete, 11825))
            for (int id = 11827; id <= 11835; ++id) AddTaskItem(task, id);
    }
}

// Leaves firstGame set on purpose of order: HandleSpecialSystem still needs it later in Init to
// start the intro, and clears it there.
void GameMgr::OperateDataInit() {
    UserOperateData& flags = RecordOf(Player().OperateData);
    if (flags.firstGame) FirstGame();
    else flags.compensateUser = false;
}

// Fills a new player's record: board, first order, store day, first mission and default name. A
// missing board file is logged and the rest is still set up.
void GameMgr::FirstGame() {
    PlayerData& player = Player();
    InitSceneInfo board;
    const auto text = engine::Resources::LoadText("configs/initScene");
    if (!text || !engine::Json::Read(*text, board))
        engine::Log::Error("GameMgr: configs/initScene is missing or unreadable; the first board starts empty");
    // The board is replaced, not extended, so pieces already in the record cannot share cells with
    // the new ones.
    player.PieceDataList.clear();
    for (const InitSceneItemInfo& cell : board.list) {
        PieceData piece;
        piece.Index = cell.Index;
        piece.ItemId = cell.ItemId;
        piece.BoxIndex = cell.BoxIndex;
        piece.Status = cell.Status;
        player.PieceDataList.push_back(piece);
    }
    TaskData& task = RecordOf(player.TaskData);
    task.List.push_back(0);
    task.Complete.push_back(0);
    // Integer division drops the time of day, leaving the start of the day in server time: 200000
    // / 86400 is 2, which gives 172800.
    RecordOf(player.StoreData).PayTime = NetworkMgr::GetTime() / kDaySeconds * kDaySeconds;
    StoreActions::UpdateStoreData();
    RecordOf(player.MissionData).MissionId = kFirstMission;
    SettingData& settings = RecordOf(player.SettingData);
    // A name already in the record is kept. Without the data manager the text is empty, and so the
    // name stays empty.
    if (settings.Name.empty()) settings.Name = LanguageText(kDefaultNameRow);
    PlayerDataManager::Save();
}

// Stamps the time of the first play once; the flag keeps later starts from overwriting it.
void GameMgr::PlayTimeHandle() {
    PlayerData& player = Player();
    UserOperateData& flags = RecordOf(player.OperateData);
    if (!flags.isFirstPlayGameTime) return;
    flags.isFirstPlayGameTime = false;
    player.PlayGameTime = NetworkMgr::GetTime();
}

void GameMgr::ActivityGuideInit() { GuideFlagRows::CopyAll(Player()); }

void GameMgr::ActivityInit() {
    // The HUD and the boards read the list too: they see the one entry per event that ran.
    UtilTools& util = UtilTools::getInstance();
    // The result replaces the list that was passed in, so a later RefreshActivityData dispatches
    // from whatever the list holds by then.
    util.SetActivityInfos(EventInitialisers(*this, Player(), EventServices::Game(gameDataMgr)).Dispatch(util.ActivityInfos));
}

// The answer may come after the director has gone with its scene; a failure changes nothing.
void GameMgr::RefreshActivityData() {
    const engine::Handle<GameMgr> self = handle<GameMgr>();
    NetworkMgr::getInstance()->GetGameActivity([self] { if (self) self->ActivityInit(); }, nullptr);
}

bool GameMgr::GetActivityStatus(const std::string& code) const {
    const Interface* hud = Interface::getInstance();
    // Without a HUD the callback answers false for each activity it is asked about.
    return EventInitialisers::GetActivityStatus(
        code, Player(), [hud](int activity) { return hud && EventInitialisers::RunningOnHud(*hud, activity); });
}

CommodityItem GameMgr::CheckItemExist(const std::string& text) const {
    return EventInitialisers::CheckItemExist(text, EventServices::Game(gameDataMgr).missionInfo);
}

namespace {

// The map sits inside the function so that it exists on first use, even if a board is added while
// other static objects are still being built.
std::map<int, std::function<void(const EventServices&)>>& FirstBoards() {
    static std::map<int, std::function<void(const EventServices&)>> lays;
    return lays;
}

}  // namespace

// A second board for the same activity replaces the first. The function must not be empty, because
// LayFirstBoard calls it without checking.
void GameMgr::AddFirstBoard(int activity, std::function<void(const EventServices&)> lay) {
    FirstBoards()[activity] = std::move(lay);
}

void GameMgr::LayFirstBoard(int activity) const {
    const EventServices services = EventServices::Game(gameDataMgr);  // the modules install first, and add their boards
    const auto found = FirstBoards().find(activity);
    if (found == FirstBoards().end()) {
        engine::Log::Warning("GameMgr: activity ", activity, " lays no first board of its own; its board stays as it is");
        return;
    }
    found->second(services);
}

// ExtendTime has to include the added seconds before this call: when the event is in the list, the
// end is computed from ExtendTime alone and `added` goes unused. The same holds for
// UpdateThanksGiving.
void GameMgr::UpdateHalloween(int added) {
    UpdateCollectionEnd(Id(Activity::Halloween), *HalloweenData, RecordOf(Player().HalloweenData).ExtendTime, added);
}

void GameMgr::UpdateThanksGiving(int added) {
    UpdateCollectionEnd(Id(Activity::ThanksGiving), *ThanksgivingData, RecordOf(Player().ThanksGivingData).ExtendTime, added);
}

// Without an entry of the event the held end moves by what was just bought, so a paid
// extension is never lost to a missing entry.
void GameMgr::UpdateCollectionEnd(int activity, HalloweenInfo& schedule, int extendTime, int added) {
    const ActivityInfo* entry = EventHelpers::FirstEntry(UtilTools::getInstance().ActivityInfos, activity);
    if (!entry) {
        schedule.End = EventHelpers::AddSeconds(schedule.End, added);
        engine::Log::Warning("GameMgr: activity ", activity, " is not in the list; its end moves by ", added, " to ", schedule.End);
    } else {
        // Computed afresh from the listed end, so repeated calls do not add up: an end of 1000
        // with 300 s of extension gives 1300 each time. The branch above moves the held end
        // further with each call.
        schedule.End = EventHelpers::AddSeconds(entry->end_time, extendTime);
    }
    if (Interface* hud = Interface::getInstance()) hud->UpdateEventTime(activity, NetworkMgr::GetTime());
}

bool GameMgr::IsInFeierPass() const { return IsInWindow(FeierPassData->Start, FeierPassData->End, FeierPassData->Level); }

bool GameMgr::IsInWindow(int start, int end, int level) const {
    return EventHelpers::IsInWindow(start, end, level, NetworkMgr::GetTime(), Player().Level);
}

// Shows or hides the town's buildings and roles together. Either manager may be absent and is then
// skipped; the role delay is set only when showing, after the node is active.
void GameMgr::SetSceneRoleStatus(bool value) const {
    SceneMgr* scene = TownScene::Scene();
    if (BuildMgr* build = scene ? scene->Build.get() : nullptr) build->node()->SetActive(value);
    RoleMgr* roles = RoleMgr::getInstance();
    if (!roles) return;
    roles->node()->SetActive(value);
    if (value) roles->SetRoleDelay();
}

void GameMgr::SpecityHandle() {
    PlayerData& player = Player();
    // A negative time means not yet set; it starts from the current server time.
    if (player.CompleteTaskTime < 0) player.CompleteTaskTime = NetworkMgr::GetTime();
    // Repairs run in ascending order of activity id, the map's order, not in the order they were
    // added.
    for (const auto& [activity, repair] : StartRepairs())
        if (repair) repair(player);
}

std::map<int, GameMgr::StartRepair>& GameMgr::StartRepairs() {
    static std::map<int, StartRepair> repairs;
    return repairs;
}

// Pieces of finished special orders' chains turn into item 100; the save runs either way.
void GameMgr::SpecialTaskPieceDestory() {
    if (gameDataMgr) SpecialOrders::SpecialTaskPieceDestory(PlayerDataManager::playerData(), *gameDataMgr);
    PlayerDataManager::Save();
}

// Picks up the tutorial where the record stands. A first game starts the intro; while
// firstSeekPanel is set, an unfinished first mission has its plot begun again; with that flag
// clear, a missing first mission is entered as complete and the player moves on to the second.
void GameMgr::HandleSpecialSystem() {
    PlayerData& player = Player();
    UserOperateData& flags = RecordOf(player.OperateData);
    MissionData& mission = RecordOf(player.MissionData);
    // Offers that CompensateUser and AddTaskUser did not use earlier in Init end here.
    flags.compensateUser = false;
    flags.addTask = false;
    if (flags.firstGame) {
        PlatfromMgr::getInstance()->SendUmengEvent("2001");
        flags.firstGame = false;
        PlayRain();
        BeginPlot(kIntroMission);
    } else if (flags.firstSeekPanel) {
        if (Holds(mission.CompleteList, kFirstMission)) {
            flags.firstSeekPanel = false;
        } else {
            BeginPlot(kFirstMission);
            PlayRain();
        }
    } else if (!Holds(mission.CompleteList, kFirstMission)) {
        mission.MissionId = kSecondMission;
        mission.CompleteList.push_back(kFirstMission);
        if (Interface* hud = Interface::getInstance()) {
            // Tops energy up to 100 and never lowers it: 30 gets 70 more, while 120 is left alone.
            // Without a HUD the branch below writes the record directly.
            if (player.Energy <= 99) hud->ChangeEnergy(kFullEnergy - player.Energy, false, true);
            hud->MissionTipStatus();
        } else if (player.Energy <= 99) {
            player.Energy = kFullEnergy;
        }
        PlayerDataManager::Save();
    }
    if (canvasMgr && canvasMgr->LoginBtn) canvasMgr->LoginBtn->SetActive(mission.MissionId < kSecondMission);
}

// Called at start and again on each resume, so the reward can arrive after the player comes back
// to the game. It needs firstEventFb set, and clearing firstFbReward before paying keeps a second
// call from paying again.
void GameMgr::GetFbReward() {
    UserOperateData& flags = RecordOf(Player().OperateData);
    if (!flags.firstEventFb || !flags.firstFbReward) return;
    flags.firstFbReward = false;
    Interface* hud = Interface::getInstance();
    if (!hud) {
        Player().Diamond += kFbRewardDiamonds;
        return;
    }
    // The payment may run when the flying icon lands, by which time the HUD may be gone; the
    // handle detects that, and the diamonds then go straight into the record.
    const engine::Handle<Interface> bar = hud->handle<Interface>();
    auto pay = [bar] {
        if (Interface* h = bar.get()) h->ChangeDiamond(kFbRewardDiamonds, false);
        else Player().Diamond += kFbRewardDiamonds;
    };
    const auto& fly = UtilTools::getInstance().rewardRoutes.IconBezier;
    if (fly) fly(hud->PositionOf("right/setof/fb/bg/text"), static_cast<int>(PieceType::Gem), kFbRewardDiamonds, pay);
    else pay();
    hud->FbInit();
}

// Starts the download chain from the first bundle: ContinueDownload requests one, and its answer
// leads through NextBundle back to ContinueDownload until the index reaches BundleCount.
void GameMgr::ContinueDownloadInit() {
    DownloadIndex = 0;
    downRetryDelay_ = 0;
    if (canvasMgr) canvasMgr->UpdateDownSpeed();
    if (InterfaceDown* widget = InterfaceDown::getInstance()) widget->UpdateCount(0);
    ContinueDownload();
}

void GameMgr::ContinueDownload() {
    if (DownloadIndex >= ConfigMgr::BundleCount) {
        FinishDownloads();
        return;
    }
    if (InterfaceDown* widget = InterfaceDown::getInstance()) widget->SetStatus(true);
    // kDownloadOrder needs at least BundleCount entries, since the check above is the only bound
    // on this index.
    RequestBundle(AssetBundleMgr::kDownloadOrder[static_cast<size_t>(DownloadIndex)]);
}

// The answer may come after the director has gone with its scene, so it is held by handle.
void GameMgr::RequestBundle(AssetBundleType type) {
    const engine::Handle<GameMgr> self = handle<GameMgr>();
    NetworkMgr::getInstance()->GetDownloadAssetsBundle(
        type, [self] { if (self) self->NextBundle(); },
        [self](AssetBundleType failed, DownloadFailure why) {
            if (!self) return;
            // A transfer failure leaves DownloadIndex where it is, so the same bundle is retried
            // and those after it wait.
            if (why == DownloadFailure::Transfer) return self->DownFail(failed);
            // The server would send the same bytes again; the next start asks again.
            engine::Log::Warning("GameMgr: bundle ", AssetBundleMgr::GetAssestBundleName(failed), " skipped in this run");
            self->NextBundle();
        });
}

void GameMgr::NextBundle() {
    ++DownloadIndex;
    // Each bundle starts with a fresh delay, so one slow bundle does not lengthen the waits of the
    // next.
    downRetryDelay_ = 0;
    if (InterfaceDown* widget = InterfaceDown::getInstance()) widget->UpdateCount(DownloadIndex);
    ContinueDownload();
}

void GameMgr::DownFail(AssetBundleType type) {
    // Zero marks the first failure of a bundle. Repeated failures wait 2, 4, 8, 16, 32 and then 60
    // s, as 64 is over the cap.
    downRetryDelay_ = downRetryDelay_ <= 0 ? kFirstRetryDelay : std::min(downRetryDelay_ * 2, kLongestRetryDelay);
    engine::Log::Warning("GameMgr: bundle ", AssetBundleMgr::GetAssestBundleName(type), " failed; asked for again in ",
                         downRetryDelay_, " s");
    // The timer is registered under this director, which lets Quit cancel it along with its other
    // timers.
    ExtendTools::SetTimeOut(this, [this, type] { RequestBundle(type); }, downRetryDelay_);
}

// Reached when the index has passed the last bundle, including those skipped after a failure, so
// the flag says that the pass has ended and not that each bundle arrived. It is set before the
// hooks run, so they can already rely on it.
void GameMgr::FinishDownloads() {
    IsAssetBundleComplete = true;
    if (InterfaceDown* widget = InterfaceDown::getInstance()) widget->SetStatus(false);
    if (parkSectionInit) parkSectionInit();
    for (const auto& [activity, show] : bundlesIn)
        if (show) show();
    DeleteRedundantBundle();
}

// A file that cannot be deleted stops the clean-up; the next start tries from the first entry.
void GameMgr::DeleteRedundantBundle() {
    for (; DeleteIndex < AssetBundleMgr::kDeleteCount; ++DeleteIndex) {
        const std::filesystem::path file = AssetBundleMgr::GetDeleteRedundantBundleUrl(DeleteIndex);
        std::error_code ec;
        // The error_code overloads report instead of throwing. A path whose check fails counts as
        // absent and is passed over; only a failed removal ends the loop.
        if (!std::filesystem::exists(file, ec)) continue;
        std::filesystem::remove(file, ec);
        if (ec) {
            engine::Log::Error(ec.message(), "     delete fail");
            return;
        }
    }
}

void GameMgr::Pause() {
    IsUpdateWholeTime = false;
    PlayerDataManager::Save();
    // Taken together with the server time on the next line; RebaseClock needs both readings from
    // the same moment.
    ApplicationPauseRefreshTime = {UnscaledSeconds()};
    ApplicationPauseNativeTime = NetworkMgr::GetTime();
    const int full = GetEnergyFullTime(ApplicationPauseNativeTime);
    if (full > 0) ReportPresence(0, 1, full);
}

// Whole-time updates stay off until RebaseClock has run, so they do not resume with an offset from
// before the pause.
void GameMgr::Resume() {
    ReportPresence(1, 0, 0);
    ExtendTools::SetTimeOut(this, [this] { RebaseClock(); }, kRebaseDelay);
    GetFbReward();
}

// Compares how far the server time and the engine clock moved since the pause and adds the
// difference to the offset. Paused at server 1000 and engine 50, back at 1600 and 60: the server
// moved 600 s and the engine 10, so the offset grows by 590.
void GameMgr::RebaseClock() {
    const int now = NetworkMgr::GetTime();
    const int a = UnscaledSeconds();
    // With no pause recorded, the engine clock counts as not having moved.
    const int b = ApplicationPauseRefreshTime.empty() ? a : ApplicationPauseRefreshTime.front();
    const int p = ApplicationPauseNativeTime;
    if (now - p != a - b) {
        auto& util = UtilTools::getInstance();
        util.OffSetSeverLocalTime = now + b + util.OffSetSeverLocalTime - p - a;
    }
    if (Interface* hud = Interface::getInstance()) hud->UpdateActivityListInit();
    // The board's event strip refreshes here once the board's events exist.
    IsUpdateWholeTime = true;
}

// Tweens, timers and routines are stopped before the last save, so none of them is left to change
// the record afterwards. IsSaveData set to false lets the game quit without writing.
void GameMgr::Quit() {
    engine::Tweens::KillAll();
    ExtendTools::UnsetTimeOutAll(this);
    StopAllRoutines();
    if (IsSaveData) PlayerDataManager::Save();
}

// A reporter set from outside takes the place of the network request entirely.
void GameMgr::ReportPresence(int online, int status, int time) const {
    if (reportPresence) return reportPresence(online, status, time);
    NetworkMgr::getInstance()->GetOnlineOrOffline(online, status, time, nullptr, nullptr);
}

void GameMgr::PlayRain() const {
    SoundManager* sound = SoundManager::getInstance();
    if (!sound) return;
    sound->setBGMPause();
    sound->PlaySound("Rain", 1, -1);
}

void GameMgr::BeginPlot(int missionId) const {
    if (missionPlotBegin) missionPlotBegin(missionId);
}

std::string GameMgr::LanguageText(int row) const {
    return gameDataMgr ? gameDataMgr->BackLanuageText(row) : std::string();
}

}  // namespace game
