#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Activity.h"
#include "core/Singleton.h"
#include "engine/Component.h"
#include "core/CommodityItem.h"
#include "core/data/CharacterType.h"
#include "core/data/PieceType.h"
#include "engine/Math.h"
#include "ui/BulletBoxQueue.h"
#include "ui/DownSpeed.h"
#include "ui/CheckerboardType.h"
#include "ui/DialogueHooks.h"
#include "ui/EventOpenerList.h"
#include "ui/EventOpeners.h"
#include "ui/GuideConfigs.h"
#include "ui/GuideHooks.h"
#include "ui/MagnifierType.h"
#include "ui/PlotDialogueEdit.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class BasePanel;
class GameDataMgr;
class GuidePanel;

// The panel manager on the game canvas: opens panels by name from "panel/" + name, keeps each
// one for the life of the scene, layers them, moves the dim backdrop, runs the pop-up queue
// and shows toasts.
class CanvasMgr : public Singleton<CanvasMgr> {
public:
    using ShowCall = std::function<void(BasePanel*)>;
    using Callback = std::function<void()>;

    // One event's answers to the panel manager, filled by its module; each may stay empty.
    struct EventCalls {
        Callback panelStatus;  // its HUD state, checked again as a panel shows or hides
        std::function<void(bool isOpen, bool isJump)> list;  // its race list, refreshed
    };

    // What the director and the parts built later plug in; every hook may stay empty.
    struct Hooks {
        Callback interfaceInit;                 // the HUD's activity list and set-up
        Callback transitionInit;                // the screen wipe
        Callback poolInit;                      // the object pools
        std::function<void(int64_t)> refreshInit;  // the daily reset, given the game time
        Callback checkLimitedPick;              // may queue the limited pack
        std::function<void(int itemId)> addChest;  // a test chest onto the orders strip
        Callback refreshActivityData;           // asks the server for the activity list again
        std::function<void(bool)> sceneRoleStatus;  // town buildings and characters on or off
        std::function<void(bool)> arrowStatus;      // the HUD's guide arrow on or off
        Callback refreshStorePieceListData;     // the store's piece draw, rolled anew
        // The full-screen event board now showing ("" when none): the HUD makes way for it.
        std::function<void(const std::string& board)> boardCover;
        std::map<int, EventCalls> events;       // by activity
    };

    static constexpr const char* kPanelParentName = "panelParent";
    static constexpr const char* kNextCall = "Next_Call";
    static constexpr const char* kCheckerboardPanel = "CheckerboardPanel";

    // The canvas's parts the manager binds in Awake.
    static const PartTable<CanvasMgr>& Parts();

    // Scene objects, found under the manager's node when it wakes.
    engine::Node* TopMask = nullptr;
    engine::Node* SpecityTopMask = nullptr;
    engine::Node* Wait = nullptr;
    engine::Node* TopText = nullptr;
    engine::Node* PrefabParent = nullptr;
    engine::Node* TopPanelParent = nullptr;
    engine::Node* BottomPanelParent = nullptr;
    engine::Node* PanelParent = nullptr;
    engine::Node* BlackDay = nullptr;
    engine::Node* LoginBtn = nullptr;
    engine::Text* LoginBtnText = nullptr;
    engine::Node* PositionObject = nullptr;
    engine::Node* LoongPanelParent = nullptr;
    engine::Node* LoongCanvas = nullptr;

    bool CheckCheckerboardPanelStatus = false;
    bool IsPlot = false;
    // The shipped tutorial steps, read at start-up; features write positions into the rows.
    GuideConfigs GuideData;

    void Awake() override;

    void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }
    Hooks& hooks() { return hooks_; }
    // The answers of `activity`, for its module to fill.
    EventCalls& eventCalls(int activity) { return hooks_.events[activity]; }
    void CheckMonopolyPanelStatus() const;
    // The race's list, as its module refreshes it.
    void RefreshSailboatListData(bool isOpen, bool isJump) const {
        const auto found = hooks_.events.find(Id(Activity::Sailboat));
        if (found != hooks_.events.end() && found->second.list) found->second.list(isOpen, isJump);
    }
    // The tables come from the director; without them every language row reads empty.
    void SetGameDataMgr(const GameDataMgr* data) { gameData_ = data; }
    const GameDataMgr* GetGameDataMgr() const { return gameData_; }
    std::string LanguageText(int languageId) const;

    // Start-up.
    void Init();
    void DataInit();
    void NodeInit();

    // Panels. ShowPanel returns the panel, or null (with a log line) when it cannot be made.
    BasePanel* ShowPanel(const std::string& name, ShowCall showCall = nullptr, Callback hideCall = nullptr,
                         engine::Node* parent = nullptr);
    // The same for a panel of the Loong bundle: under LoongPanelParent, with LoongCanvas on.
    BasePanel* AssetBundleShowPanel(const std::string& name, ShowCall showCall = nullptr, Callback hideCall = nullptr,
                                    engine::Node* parent = nullptr);
    BasePanel* GetPanel(const std::string& name) const;
    std::vector<std::pair<std::string, BasePanel*>> GetAllPanel() const;
    const std::vector<std::string>& GetShowPanelList() const { return ShowPanelList; }
    void SetShowPanelList(const std::string& name, bool isAdd);
    void BlackStatus();
    void DisablePanelInit(const std::string& name);
    bool IsCheckerboardPanelStatus() const;
    bool IsPanelActive(const std::string& name) const;
    // Tells the HUD when a full-screen event board starts or stops covering the screen.
    void CheckBoardCover();

    // Masks and indicators.
    void ShowTopMask();
    void HideTopMask();
    void ShowSpecityTopMask();
    void HideSpecityTopMask();
    int specityTopMaskCount() const { return SpecityTopMaskCount; }
    void WaitStatus(bool status);
    engine::Vec2 GetCanvasSize() const { return CanvasSize; }
    // Where a node lies in the reward layer (`PrefabParent`), the space of every flight.
    engine::Vec3 PrefabSpacePosition(const engine::Node* n) const;
    int64_t refreshTime() const { return RefreshTime; }
    void SetRefreshTime(int64_t time) { RefreshTime = time; }
    // The bundle widget's speed text, once a tick while the widget shows.
    void UpdateDownSpeed();

    // The pop-up queue.
    void InsertBulletBox(const std::string& name, Callback call);
    void InsertBulletBoxSham(const std::string& name);
    void RemoveBulletBox(const std::string& name);
    void CheckPanelStatus(const std::string& name);
    bool GetPanelStatus() const;
    void SetCheckCheckerboardPanelStatus(bool status) { CheckCheckerboardPanelStatus = status; }
    const BulletBoxQueue& bulletBoxes() const { return AutoBulletBoxList; }
    // The pending checks in their fixed order; each event sets its own by name.
    bool SetPendingCheck(const std::string& name, Callback check);
    std::vector<std::string> PendingCheckNames() const;

    // The account login button: the restore panel.
    void OnClickedLoginBtn();
    // Developer-only test controls; they do nothing unless the developer setting is on.
    void OnClickedInterstitialAdBtn();
    void OnClickedAddChest();
    // The item id typed into the test field: its digits only, 0 when there are none.
    static int ChestItemIdFromText(const std::string& text);

    // Toasts.
    void ShowText(int languageId);
    void ShowText(const std::string& str);
    void ShowTextAnimation() {}

    // Openers.
    void ShowPlainPanel(const std::string& name);
    void ShowUpdatePanel() { ShowPlainPanel("UpdatePanel"); }
    void ShowUpgradePanel();
    void ShowMissionPanel();
    void ShowSettingPanel();
    void ShowDayPickPanel();
    void ShowStorePanel(bool state);
    void ShowLevelPanel(float value);
    void ShowNotEnoughDiamondPanel(int count);
    void ShowNotEnoughEnergyPanel() { ShowPlainPanel("NotEnoughEnergyPanel"); }
    void ShowStrengthPackPanel() { ShowPlainPanel("StrengthPackPanel"); }
    void ShowStoreDoublePanel() { ShowPlainPanel("StoreDoublePanel"); }
    void ShowNovicePanel() { ShowPlainPanel("NovicePanel"); }
    void ShowSignPanel() { ShowPlainPanel("SignPanel"); }
    // Opening the limited pack counts as its pop-up.
    void ShowLimitedPickPanel();
    // `call` runs when the offer closes.
    void ShowBuyMagnifierPanel(MagnifierType type, Callback call);
    void ShowKnapsackPanel() { ShowPlainPanel("KnapsackPanel"); }
    void ShowAtlasPanel() { ShowPlainPanel("AtlasPanel"); }
    void ShowSpecialPanel() { ShowPlainPanel("SpecialPanel"); }
    void ShowSpecialCompletePanel() { ShowPlainPanel("SpecialCompletePanel"); }
    void ShowBuyKnapsackPanel(Callback call) { ShowWithInit("BuyKnapsackPanel", std::move(call)); }
    void ShowBackpackExpansionPanel(Callback call) { ShowWithInit("BackpackExpansionPanel", std::move(call)); }
    // Rolls the store's piece draw anew (the store fills the hook; until then nothing happens).
    void RefreshStorePieceListData();
    void ShowLoginPanel(bool isDesc);
    void ShowPhotoPanel(int itemId);
    // Stops the story picture and hides it at once, when it was ever made.
    void ClosePhotoPanel();
    // An ended event's uncollected rewards; `paid` runs with their payment (the event's end record).
    void ShowActivityRewardPanel(std::vector<CommodityItem> list, Callback paid = nullptr);
    void ShowReplacementPanel(CharacterType type);
    // The reward panel; `call` runs once the player has closed it (at once when it cannot show).
    void ShowGetPiecePanel(std::vector<CommodityItem> list, Callback call, int languageId);
    // The main board, behind the screen wipe; its Init gets the name of whoever asked.
    void ShowCheckerboardPanel(const std::string& panelName);
    // `covered` runs once the screen wipe of `type` has covered the screen (at once without a wipe).
    void BehindWipe(CheckerboardType type, Callback covered);

    // The event panels' openers (ui/EventOpenerList.h), and those of a shape of their own.
    using CompleteCall = std::function<void(int index, engine::Vec3 position, Callback done)>;
    MG_EVENT_OPENER_DECLARATIONS
    MG_EVENT_OPENERS_OWN
    // The jump from an item's event code (activity number, "_", edition) to its event's panel.
    void ShowGoodsActivityPanel(const std::string& str);
    EventOpeners& eventOpeners() { return eventOpeners_; }

    // The tutorial overlay, made once under the top layer and kept outside the panel cache.
    void ShowGuidePanel(int index, GuideItemConfigs& data);
    // Step `index` with its own row; a step outside the table logs and shows nothing.
    void ShowGuidePanel(int index);
    void CloseGuidePanel();
    bool GuidePanelStatus() const;
    GuidePanel* GetGuidePanel() const;
    GuideHooks& guideHooks() { return guideHooks_; }
    const GuideHooks& guideHooks() const { return guideHooks_; }
    // The first step of a new game, on the HUD's play button.
    void GuideInit();
    void ShowDialoguePanel(std::vector<PlotDialogueEdit> list, bool isJump, std::function<void(bool)> call);
    DialogueHooks& dialogueHooks() { return dialogueHooks_; }
    const DialogueHooks& dialogueHooks() const { return dialogueHooks_; }

    // The main board or a full-screen event board is open (the HUD's zones are away).
    bool BoardShowing() const;
    // Takes `name` out of the pop-up queue without running what waits behind it.
    void DropQueuedPopUp(const std::string& name);

private:
    bool AnyOtherPanelActive(const std::string& name) const;
    void DeveloperControlsInit();
    void ShowWithInit(const std::string& name, std::any data, engine::Node* parent = nullptr);
    BasePanel* CreatePanel(const std::string& name, engine::Node* parent);
    BasePanel* AdoptPanel(engine::Node* created, const std::string& name);
    BasePanel* OpenPanel(const std::string& name, const ShowCall& showCall, Callback hideCall,
                         const std::function<BasePanel*()>& create);
    void AfterShow(BasePanel* panel, const std::string& name, const ShowCall& showCall, Callback hideCall);

    GuidePanel* CreateGuidePanel();

    Hooks hooks_;
    GuideHooks guideHooks_;
    DialogueHooks dialogueHooks_;
    engine::Handle<GuidePanel> guidePanel_;
    const GameDataMgr* gameData_ = nullptr;
    engine::Vec2 CanvasSize{};
    int64_t RefreshTime = 0;
    std::map<std::string, engine::Handle<BasePanel>> PanelList;
    std::vector<std::string> ShowPanelList;
    std::string coveringBoard_;
    BulletBoxQueue AutoBulletBoxList;
    std::vector<std::pair<std::string, Callback>> pendingChecks_;
    int SpecityTopMaskCount = 0;
    DownSpeed downSpeed_;
    EventOpeners eventOpeners_;
};

}  // namespace game
