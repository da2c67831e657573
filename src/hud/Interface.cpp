/*
 * Runs the top bar: Awake binds members and buttons to child nodes by path, Init fills the
 * sections and starts the one-second countdown, and UpdateCall then passes one time reading to the
 * activity updaters, gauges and offers. Awake has to come before Init, which writes to the bound
 * nodes. Event features plug in through the hooks in seams_, and an empty one does nothing or
 * gives false. The canvas manager is held by a handle and may be absent, so code that uses it
 * tests it first.
 */
#include "hud/Interface.h"
#include "core/Activity.h"

#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/GameMgr.h"
#include "hud/EventButtonHandlers.h"
#include "hud/HudButtons.h"
#include "hud/EventRules.h"
#include "hud/HookCall.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/Countdown.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

// Row of the language text that LanguageInit writes on the shop button.
constexpr int kShopTextRow = 8;

constexpr const char* kSpecialIcon = "Bottom/SpecialBtn/SpecialIcon";

int Now() { return NetworkMgr::GetTime(); }

}  // namespace

// Built on first use and shared, as it holds member pointers and no object. Paths are relative to
// the HUD's node. A path may stand twice, as right/StoreBtn does: once for the node and once for
// its click. An entry without a member, such as the AnnaPickBtn text, just names a path.
const PartTable<Interface>& Interface::Parts() {
    static const PartTable<Interface> table("Interface", {
        NodePart("right/StoreBtn", &Interface::StoreBtn),
        NodePart("Left/IllustratedBtn", &Interface::IllustratedBtn),
        NodePart("Left/IllustratedBtn/IllustratedTip", &Interface::IllustratedTip),
        NodePart("Left/PiggyDiamondBtn/PiggyDiamondTip", &Interface::PiggyDiamondTip),
        NodePart("Bottom/MissionBtn", &Interface::MissionBtn),
        NodePart("Bottom/PlayBtn", &Interface::PlayBtn),
        NodePart("Bottom/SpecialBtn", &Interface::SpecialBtn),
        NodePart("Arrow", &Interface::Arrow),
        NodePart("Left/CastleBtn", &Interface::CastleBtn),
        NodePart("Left/FruitBtn", &Interface::FruitBtn),
        NodePart("Left/ChallengeBtn", &Interface::ChallengeBtn),
        NodePart("Left/ChallengeBtn/ChallengeTip", &Interface::ChallengeTip),
        ComponentPart<engine::Text>("Left/ChallengeBtn/ChallengeTip/ChallengeCountText", &Interface::ChallengeCountText, PartKind::Text),
        NodePart("Left/PeakBtn", &Interface::PeakBtn),
        ComponentPart<engine::Text>("Left/PeakBtn/PeakTimeText", &Interface::PeakTimeText, PartKind::Text),
        ComponentPart<engine::Text>("Left/PeakBtn/PeakCountText", &Interface::PeakCountText, PartKind::Text),
        ComponentPart<engine::Text>("Left/PeakBtn/PeakRankText", &Interface::PeakRankText, PartKind::Text),
        ComponentPart<engine::Text>("right/StoreBtn/ShopText", &Interface::ShopText, PartKind::Text),
        ComponentPart<engine::Image>(kSpecialIcon, &Interface::SpecialIcon, PartKind::Image),
        ButtonPart("Top/EnergyObj/EnergyAddButton", &Interface::OnClickedAddEnergyBtn),
        ButtonPart("Top/Diamond/AddDiamondBtn", &Interface::OnClickedAddDiamondBtn),
        ButtonPart("Top/LevelUpBtn", &Interface::OnClickedLevelUpBtn),
        ButtonPart("Top/AliceEnergyObj/AliceEnergyAddButton", &Interface::OnClickedAliceEnergyBtn),
        ButtonPart("right/StoreBtn", &Interface::OnClickedShopBtn),
        ButtonPart("right/UpDownBtn", &Interface::OnClickedUpDownBtn),
        ButtonPart("right/setof/SettingBtn", &Interface::OnClickedSettingBtn),
        ButtonPart("right/setof/MailBtn", &Interface::OnClickedMailBtn),
        ButtonPart("right/setof/RankBtn", &Interface::OnClickedRankBtn),
        ButtonPart("right/setof/AtlasBtn", &Interface::OnClickedAtlasBtn),
        ButtonPart("right/setof/fb", &Interface::OnClickedFbBtn),
        ButtonPart("Left/IllustratedBtn", &Interface::OnClickedIllustratedBtn),
        ButtonPart("Left/NoviceBtn", &Interface::OnClickedNoviceBtn),
        ButtonPart("Left/DayPickBtn", &Interface::OnClickedDayPickBtn),
        ButtonPart("Left/LimitedPickBtn", &Interface::OnClickedLimitedPickBtn),
        ButtonPart("Left/StrengthPackBtn", &Interface::OnClickedStrengthBtn),
        PathPart<Interface>("Left/AnnaPickBtn/AnnaPickBtnText", PartKind::Text),
        ButtonPart("Bottom/MissionBtn", &Interface::OnClickedMissionBtn),
        ButtonPart("Bottom/PlayBtn", &Interface::OnClickedPlayBtn),
        ButtonPart("Bottom/SpecialBtn", &Interface::OnClickedSpecialBtn),
    });
    return table;
}

void Interface::Awake() {
    Singleton<Interface>::Awake();
    BindNodes();
}

// Each helper brings its own table, and all are bound against the same root, so their paths start
// at the HUD node too. The energy gauge has two tables because two instances, energy_ and
// eventEnergy_, sit on different nodes. The event buttons' click handlers are bound to the HUD
// itself.
void Interface::BindNodes() {
    const engine::Node& root = *node();
    Parts().Bind(*this, root);
    EnergyGauge::EnergyParts().Bind(energy_, root);
    EnergyGauge::EventParts().Bind(eventEnergy_, root);
    Currencies::Parts().Bind(currencies_, root);
    level_.Bind(root);
    OfferButtons::Parts().Bind(offers_, root);
    TopBarMotion::Parts().Bind(motion_, root);
    RedDots::Parts().Bind(dots_, root);
    EventButtons::Parts().Bind(eventButtons_, root);
    EventButtonHandlers::Parts().Bind(*this, root);
}

// Null is accepted: it empties the handle and takes the rider off the motion.
void Interface::SetCanvasMgr(CanvasMgr* mgr) {
    canvasMgr_ = mgr ? mgr->handle<CanvasMgr>() : engine::Handle<CanvasMgr>();
    motion_.SetRider(mgr ? mgr->LoginBtn : nullptr);
}
// May return null, before a manager is set or after it is gone.
CanvasMgr* Interface::canvasMgr() const { return canvasMgr_.get(); }

// Null without a manager, so callers have to test the result.
const GameDataMgr* Interface::Tables() const {
    const CanvasMgr* mgr = canvasMgr();
    return mgr ? mgr->GetGameDataMgr() : nullptr;
}

std::string Interface::LanguageText(int row) const {
    const CanvasMgr* mgr = canvasMgr();
    return mgr ? mgr->LanguageText(row) : std::string();
}

void Interface::QueuePanel(const char* name) {
    // The box may open later, and the callback keeps the bare pointers this and name. The name
    // must therefore outlive the queue, as a string literal does, and so must the HUD. Without a
    // manager the request is dropped.
    if (CanvasMgr* mgr = canvasMgr())
        mgr->InsertBulletBox(name, [this, name] { ShowPanel(name); });
}

void Interface::ShowPanel(const char* name) const {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowPlainPanel(name);
}

// --- set-up

// Only activities whose window is near are ticked; the list is rebuilt at set-up and on resume.
void Interface::UpdateActivityListInit() {
    // Emptied first, so that a rebuild does not tick an activity twice a second.
    UpdateActivityList.clear();
    for (const int activity : EventUpdaters::Registered(UtilTools::getInstance().ActivityInfos, Now()))
        UpdateActivityList.push_back([this, activity](int time) { updaters_.Update(activity, time); });
}

// Goes straight to the updater, so it also works for an activity that is not in the ticked list.
void Interface::UpdateEventTime(int activity, int time) { updaters_.Update(activity, time); }

void Interface::Init() {
    LanguageInit();
    // The shown experience starts at the real value; the reward flights change it later through
    // ChangeShowExp.
    level_.ShowExp = Player().Exp;
    SetMissionBtnStatus(false);
    TopInit();
    LeftInit();
    RightInit();
    BottomInit();
    // Started after the four sections, so that a tick does not meet a half-filled bar.
    StartCountDown();
    ArrowStatus(true);
    RecordOf(Player().IllustratedSeasonData).IsPop = true;
}

void Interface::LanguageInit() { NodeLookup::Write(ShopText, LanguageText(kShopTextRow)); }
// Despite the name this shows or hides the whole bottom group, not the mission button alone.
void Interface::SetMissionBtnStatus(bool value) { NodeLookup::Show(motion_.Bottom, value); }

void Interface::TopInit() {
    UpdateLevelUpExp();
    LevelInit();
    EnergyInit();
    DiamondInit();
    GoldInit();
    SetShopTip();
    SetActivityOrEnergy(false);
}

void Interface::LeftInit() {
    // Walks the table's set-up order whether or not a window is near, unlike the ticked list, so
    // ends and pop-ups owed from an earlier run are found here.
    updaters_.SetUpAll(Now());
    // A window opened at the level-up to 3 runs on after a restart; one ended while away ends here.
    NoviceInit();
    if (CanvasMgr* mgr = canvasMgr()) mgr->CheckPanelStatus("");
}

void Interface::RightInit() {
    SettingTipStatus();
    MailTipStatus();
    RankTipStatus();
    DayPickInit();
    IllustratedTipStatus();
    FbInit();
    LimitedInit();
    CallHook(seams_.atlasTips);
}

void Interface::BottomInit() {
    SpecialBtnInit();
    MissionTipStatus();
    UpdatePushStatus();
    UpdateIllustrated(false);
    // A task finished but not yet paid out, for instance before a restart, shows its completion
    // panel again. An Id of 0 means there is no task.
    const auto& special = RecordOf(Player().SpecialTaskData);
    if (special.Id != 0 && special.Status == SpecialTaskStatus::Reward)
        QueuePanel("SpecialCompletePanel");
}

// The bank's driver and dot come with the store.
void Interface::UpdatePiggyDiamondTime(int time) { CallHook(seams_.events.Of(Id(Activity::PiggyDiamond)).second, time); }
// An empty hook gives false, so the dot stays hidden until the store supplies one.
void Interface::SetPiggyDiamondTip() { NodeLookup::Show(PiggyDiamondTip, CallHook(seams_.events.Of(Id(Activity::PiggyDiamond)).tip)); }

void Interface::SetChallengeTip(int num) {
    // A count of 0 or less hides the tip; the text is written all the same, so it is right when
    // the tip shows again.
    NodeLookup::Show(ChallengeTip, num > 0);
    NodeLookup::Write(ChallengeCountText, num);
}

void Interface::IllustratedTimeInit(int time) {
    // Reset before the hook runs, so the hook already sees -1.
    RecordOf(Player().IllustratedSeasonData).ActivityTime = -1;
    CallHook(seams_.events.Of(Id(Activity::Illustrated)).second, time);
}

void Interface::UpdateIllustrated(bool status) { NodeLookup::Show(IllustratedBtn, status); }

void Interface::IllustratedTipStatus() {
    NodeLookup::Show(IllustratedTip, CallHook(seams_.events.Of(Id(Activity::Illustrated)).tip));
}

// --- the one-second driver

void Interface::StartCountDown() {
    // The countdown is tied to this object, which is how StopCountDown and IsCountingDown find it
    // without a stored id.
    Countdown::StartOn(*this, [this] { UpdateCall(); });
}

void Interface::StopCountDown() { Countdown::StopOn(*this); }

bool Interface::IsCountingDown() const { return Countdown::IsRunningOn(*this); }

void Interface::UpdateCall() {
    // With the flag off the whole pass is skipped, the counter at the end included.
    if (!GameMgr::getInstance()->IsUpdateWholeTime) return;
    // Read once, so that everything in this pass counts from the same second.
    const int t = Now();
    // A copy: an updater may register or drop others while the list runs.
    const auto updaters = UpdateActivityList;
    // Because of the copy, an updater dropped during the pass still runs this time, and one added
    // waits for the next.
    for (const auto& update : updaters)
        if (update) update(t);
    UpdateActivityEnergyTime(t);
    UpdateEnergyTime(t);
    UpdateNoviceTime(t);
    UpdateDayPickTime(t);
    CallHook(seams_.secondStep, t);
    UpdateLimitedPickTime(t);
    UpdateStrengthPack(t);
    // Called outside the list, so Anna's hook ticks even when her window is not near.
    CallHook(seams_.events.Of(Id(Activity::Anna)).second, t);
    UpdateUnlimited(t);
    if (CanvasMgr* mgr = canvasMgr()) CallHook(mgr->hooks().refreshInit, static_cast<int64_t>(t));
    // Counts completed passes, not elapsed seconds.
    Player().OutLineCount += 1;
}

void Interface::UpdateUnlimited(int time) {
    PlayerData& player = Player();
    // The last second still counts: with UnlimitedTime 500, time 500 is unlimited and 501 ends it.
    // The -1 then stays below any later time, so the state remains off until a new time is set.
    if (player.UnlimitedTime < time) {
        player.UnlimitedTime = -1;
        player.IsUnlimited = false;
    } else {
        player.IsUnlimited = true;
    }
}

// --- buttons

void Interface::OnClickedAddEnergyBtn() { HudButtons::OnClickedAddEnergyBtn(*this); }
// The part table binds clicks to members of Interface, so these members exist to pass the HUD on
// to the static handlers in HudButtons.
void Interface::OnClickedAddDiamondBtn() { HudButtons::OnClickedAddDiamondBtn(*this); }
void Interface::OnClickedLevelUpBtn() { HudButtons::OnClickedLevelUpBtn(*this); }
void Interface::OnClickedAliceEnergyBtn() { HudButtons::OnClickedAliceEnergyBtn(*this); }
void Interface::OnClickedShopBtn() { HudButtons::OnClickedShopBtn(*this); }
void Interface::OnClickedUpDownBtn() { HudButtons::OnClickedUpDownBtn(*this); }
void Interface::OnClickedSettingBtn() { HudButtons::OnClickedSettingBtn(*this); }
void Interface::OnClickedMailBtn() { HudButtons::OnClickedMailBtn(*this); }
void Interface::OnClickedRankBtn() { HudButtons::OnClickedRankBtn(*this); }
void Interface::OnClickedAtlasBtn() { HudButtons::OnClickedAtlasBtn(*this); }
void Interface::OnClickedMissionBtn() { HudButtons::OnClickedMissionBtn(*this); }
void Interface::OnClickedPlayBtn() { HudButtons::OnClickedPlayBtn(*this); }
void Interface::OnClickedSpecialBtn() { HudButtons::OnClickedSpecialBtn(*this); }
void Interface::OnClickedNoviceBtn() { HudButtons::OnClickedNoviceBtn(*this); }
void Interface::OnClickedDayPickBtn() { HudButtons::OnClickedDayPickBtn(*this); }
void Interface::OnClickedLimitedPickBtn() { HudButtons::OnClickedLimitedPickBtn(*this); }
void Interface::OnClickedStrengthBtn() { HudButtons::OnClickedStrengthBtn(*this); }
void Interface::OnClickedFbBtn() { HudButtons::OnClickedFbBtn(*this); }

}  // namespace game
