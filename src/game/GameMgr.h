#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Activity.h"
#include "core/GameSingleton.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "core/CommodityItem.h"
#include "core/data/AssetBundleType.h"
#include "core/schedule/EventSchedules.h"

namespace engine {
class Node;
}

namespace game {

class CanvasMgr;
class GameDataMgr;
struct PlayerData;
struct EventServices;

// The director of the game scene: runs its start-up in a fixed order, repairs older saves
// once, sets up a first game, and handles the app being paused, resumed and closed. It holds
// the schedule of every timed event.
class GameMgr : public GameSingleton<GameMgr, SingletonScope::Scene>, public EventSchedules {
public:
    static constexpr const char* kClassName = "GameMgr";
    static constexpr int kFirstMission = 6001;
    static constexpr int kIntroMission = 6000;
    static constexpr int kDefaultNameRow = 263;
    // The one account the order repair is for.
    static constexpr const char* kSpecialUserId = "1000086";

    // (online, status, time) to the server; the server client when empty.
    using PresenceReport = std::function<void(int online, int status, int time)>;
    // 0 when energy is above 99, else the game time at which it will be full.
    static int GetEnergyFullTime(int time);

    CanvasMgr* canvasMgr = nullptr;
    const GameDataMgr* gameDataMgr = nullptr;
    PresenceReport reportPresence;
    // Begins a mission's plot; the mission flow installs it.
    std::function<void(int missionId)> missionPlotBegin;
    // Run once every bundle is in: the town's park section set-up, then what the events show
    // only then (the album's button), by activity.
    std::function<void()> parkSectionInit;
    std::map<int, std::function<void()>> bundlesIn;
    // The town camera's and the town scene's set-up; the game scene installs them.
    std::function<void()> cameraInit;
    std::function<void()> sceneInit;

    float PieceRadian = 50;
    bool IsSaveData = false;
    bool IsStartBlack = true;
    bool IsIngBlack = false;
    engine::Node* PlotTransfrom = nullptr;
    int PlotItemId = 0;
    bool IsPlot = false;
    engine::Vec3 CameraPosition{};
    float CameraSize = 0;
    bool IsUpdateWholeTime = true;
    std::vector<int> ApplicationPauseRefreshTime;
    int ApplicationPauseNativeTime = 0;
    std::vector<int> NewlyBuild;
    std::vector<int> SeekGoodsDataList;
    int DownloadIndex = 0;
    int DeleteIndex = 0;
    bool IsAssetBundleComplete = false;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Start-up, in the order Init runs them.
    void Init();
    void CompensateUser();
    void AddTaskUser();
    void OperateDataInit();
    void FirstGame();
    void PlayTimeHandle();
    void ActivityGuideInit();
    void ActivityInit();
    void SpecityHandle();
    // The one-time conversions of an older save at start, by activity, that the events' modules
    // add at install (the album's); each clears its own flag.
    using StartRepair = void (*)(PlayerData& player);
    static std::map<int, StartRepair>& StartRepairs();
    void SpecialTaskPieceDestory();
    void HandleSpecialSystem();
    void GetFbReward();
    void ContinueDownloadInit();
    // The bundle queue: one kind after another, a failed one asked for again after a delay.
    void ContinueDownload();
    void DownFail(AssetBundleType type);
    void DeleteRedundantBundle();

    // The events' schedules (the dispatcher and its initialisers are EventInitialisers).
    // Asks the server for the activity list again and dispatches it when it arrives.
    void RefreshActivityData();
    // True while the edition `code` of a skin's or frame's event runs for this player.
    bool GetActivityStatus(const std::string& code) const;
    CommodityItem CheckItemExist(const std::string& text) const;
    // A new edition's first board, laid as the event's module lays it.
    void InitFishingCheckboardData() const { LayFirstBoard(Id(Activity::Fishing)); }
    void InitTreasureCheckboardData() const { LayFirstBoard(Id(Activity::Treasuremap)); }
    void LayFirstBoard(int activity) const;
    // The module's way of laying its first board; a later one for the same activity replaces it.
    static void AddFirstBoard(int activity, std::function<void(const EventServices&)> lay);
    void ClearIllustratedData(int id) const;
    void LoopClearGetList(const std::string& key) const;
    void SetSportsDataEnd(int time) { SportsData->End = time; }
    // The collection events' end after the player extended them, then their HUD timer.
    // The end again from the event's entry and the bought extension; `added`: the seconds the
    // extension just added, by which a held end moves when the entry is missing.
    void UpdateHalloween(int added = 0);
    void UpdateThanksGiving(int added = 0);
    bool IsInFeierPass() const;
    bool IsInSailboat() const { return IsInWindow(SailboatData->Start, SailboatData->End, SailboatData->Level); }
    // The game clock within start..end, both included, and the player's level at least `level`.
    bool IsInWindow(int start, int end, int level) const;
    // The town's buildings and characters on (true) or off while a full-screen board covers them;
    // coming back, the characters start their idle delays again.
    void SetSceneRoleStatus(bool value) const;

    void Pause();
    void Resume();
    // Moves the server-clock offset so the game clock moved only by the engine's time paused.
    void RebaseClock();
    void Quit();

    void SetPlotTransfrom(engine::Node* plot) { PlotTransfrom = plot; }
    void SetIsIngBlack(bool value) { IsIngBlack = value; }
    bool GetIsIngBlack() const { return IsIngBlack; }
    bool GetUpdateWholeTime() const { return IsUpdateWholeTime; }
    void SetIsSaveData(bool value) { IsSaveData = value; }
    const std::vector<int>& GetSeekGoodsDataList() const { return SeekGoodsDataList; }
    bool GetIsAssetBundleComplete() const { return IsAssetBundleComplete; }
    int GetDownloadIndex() const { return DownloadIndex; }
    // A building whose town look changed; the panel manager's first pending check redresses it.
    void SetNewlyBuild(int value);
    // Takes the oldest newly built item off the list; -1 when there is none.
    int GetNewlyBuild();

private:
    void ReportPresence(int online, int status, int time) const;
    void PlayRain() const;
    void BeginPlot(int missionId) const;
    std::string LanguageText(int row) const;
    void RequestBundle(AssetBundleType type);
    void NextBundle();
    void FinishDownloads();
    void UpdateCollectionEnd(int activity, HalloweenInfo& schedule, int extendTime, int added);

    float downRetryDelay_ = 0;  // seconds before the next retry; 0 after a success
};

}  // namespace game
