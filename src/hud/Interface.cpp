#include "hud/Interface.h"
#include "core/Activity.h"
#include "hud/account/AccountOpeners.h"

#include <algorithm>
#include <utility>

#include "core/ExtendTools.h"
#include "core/GameDataMgr.h"
#include "core/MissionInfoExcelItem.h"
#include "core/NotiveInfo.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/PieceType.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "game/GameMgr.h"
#include "hud/EventButtonHandlers.h"
#include "hud/HudButtons.h"
#include "hud/HudFlights.h"
#include "hud/EventRules.h"
#include "hud/HookCall.h"
#include "hud/PiggyDiamondDriver.h"
#include "net/NetworkMgr.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"
#include "ui/Countdown.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr int kShopTextRow = 8;
constexpr int kStrengthPackSeconds = 1800;  // the energy pack offer runs half an hour
constexpr int kNoviceSeconds = 259200;      // three days of the novice pack
constexpr int kSignLevel = 6;
constexpr int kNoviceLevel = 3;
constexpr int kSpecialOrderLevel = 15;
constexpr int kSpecialOrderId = 200001;
constexpr int kSpecialOrderChestItem = 170;

constexpr const char* kSpecialIcon = "Bottom/SpecialBtn/SpecialIcon";

int Now() { return NetworkMgr::GetTime(); }

}  // namespace

const PartTable<Interface>& Interface::Parts() {
    static const PartTable<Interface> table("Interface", {
        NodePart("right/StoreBtn", &Interface::StoreBtn),
        NodePart("Left/IllustratedBtn", &Interface::IllustratedBtn),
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
        ButtonPart("Left/PiggyDiamondBtn", &Interface::OnClickedPiggyDiamondBtn),
        ButtonPart("Left/FeierPassBtn", &Interface::OnClickedFeierPassBtn),
        ButtonPart("Left/AnnaPickBtn", &Interface::OnClickedAnnaPickBtn),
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

void Interface::SetCanvasMgr(CanvasMgr* mgr) {
    canvasMgr_ = mgr ? mgr->handle<CanvasMgr>() : engine::Handle<CanvasMgr>();
    motion_.SetRider(mgr ? mgr->LoginBtn : nullptr);
}
CanvasMgr* Interface::canvasMgr() const { return canvasMgr_.get(); }

const GameDataMgr* Interface::Tables() const {
    const CanvasMgr* mgr = canvasMgr();
    return mgr ? mgr->GetGameDataMgr() : nullptr;
}

std::string Interface::LanguageText(int row) const {
    const CanvasMgr* mgr = canvasMgr();
    return mgr ? mgr->LanguageText(row) : std::string();
}

void Interface::QueuePanel(const char* name) {
    if (CanvasMgr* mgr = canvasMgr())
        mgr->InsertBulletBox(name, [this, name] { ShowPanel(name); });
}

void Interface::ShowPanel(const char* name) const {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowPlainPanel(name);
}

// --- set-up

// Only activities whose window is near are ticked; the list is rebuilt at set-up and on resume.
void Interface::UpdateActivityListInit() {
    UpdateActivityList.clear();
    for (const int activity : EventUpdaters::Registered(UtilTools::getInstance().ActivityInfos, Now()))
        UpdateActivityList.push_back([this, activity](int time) { updaters_.Update(activity, time); });
}

void Interface::UpdateEventTime(int activity, int time) { updaters_.Update(activity, time); }

void Interface::Init() {
    LanguageInit();
    level_.ShowExp = Player().Exp;
    SetMissionBtnStatus(false);
    TopInit();
    LeftInit();
    RightInit();
    BottomInit();
    StartCountDown();
    ArrowStatus(true);
    RecordOf(Player().IllustratedSeasonData).IsPop = true;
}

void Interface::LanguageInit() { NodeLookup::Write(ShopText, LanguageText(kShopTextRow)); }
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
    CallHook(seams_.updateIllustrated, false);
    const auto& special = RecordOf(Player().SpecialTaskData);
    if (special.Id != 0 && special.Status == SpecialTaskStatus::Reward)
        QueuePanel("SpecialCompletePanel");
}

void Interface::UpdatePiggyDiamondTime(int time) { PiggyDiamondDriver(*this).UpdatePiggyDiamondTime(time); }
void Interface::SetPiggyDiamondTip() { PiggyDiamondDriver(*this).SetPiggyDiamondTip(); }

void Interface::SetChallengeTip(int num) {
    NodeLookup::Show(ChallengeTip, num > 0);
    NodeLookup::Write(ChallengeCountText, num);
}

void Interface::IllustratedTimeInit(int time) {
    RecordOf(Player().IllustratedSeasonData).ActivityTime = -1;
    CallHook(seams_.events.Of(Id(Activity::Illustrated)).second, time);
}

// --- the one-second driver

void Interface::StartCountDown() {
    Countdown::StartOn(*this, [this] { UpdateCall(); });
}

void Interface::StopCountDown() { Countdown::StopOn(*this); }

bool Interface::IsCountingDown() const { return Countdown::IsRunningOn(*this); }

void Interface::UpdateCall() {
    if (!GameMgr::getInstance()->IsUpdateWholeTime) return;
    const int t = Now();
    // A copy: an updater may register or drop others while the list runs.
    const auto updaters = UpdateActivityList;
    for (const auto& update : updaters)
        if (update) update(t);
    UpdateActivityEnergyTime(t);
    UpdateEnergyTime(t);
    UpdateNoviceTime(t);
    UpdateDayPickTime(t);
    CallHook(seams_.updatePeakTime, t);
    UpdateLimitedPickTime(t);
    UpdateStrengthPack(t);
    CallHook(seams_.events.Of(Id(Activity::Anna)).second, t);
    UpdateUnlimited(t);
    if (CanvasMgr* mgr = canvasMgr()) CallHook(mgr->hooks().refreshInit, static_cast<int64_t>(t));
    Player().OutLineCount += 1;
}

void Interface::UpdateUnlimited(int time) {
    PlayerData& player = Player();
    if (player.UnlimitedTime < time) {
        player.UnlimitedTime = -1;
        player.IsUnlimited = false;
    } else {
        player.IsUnlimited = true;
    }
}

// --- energy

bool Interface::IsEnergyInfinite() const { return energy_.IsInfinite(); }
void Interface::EnergyInit() { energy_.Init(); }
void Interface::IncreaseEnergy(int time) { energy_.Increase(time); }
void Interface::UpdateEnergy(bool isUpdate) { energy_.Show(isUpdate); }
void Interface::UpdateEnergyTime(int time) { energy_.Tick(time); }

void Interface::ChangeEnergy(int value, bool isUp, bool isUpdate) {
    if (!(value <= 0 && IsEnergyInfinite())) energy_.Add(value, isUp);
    if (value < 0) CountEnergySpend(-value);
    CheckEnergyPack(value);
    UpdateEnergy(isUpdate);
}

void Interface::CountEnergySpend(int spent) const {
    CountCurrency(static_cast<int>(PieceType::Energy), spent);
    CallHook(seams_.events.Of(Id(Activity::Balloon)).progress, spent);
}

void Interface::CountCurrency(int type, int value) const {
    if (NodeLookup::IsShown(CastleBtn)) CallHook(seams_.events.Of(Id(Activity::Castle)).currency, type, value);
    else if (NodeLookup::IsShown(FruitBtn)) CallHook(seams_.events.Of(Id(Activity::Fruit)).currency, type, value);
}

void Interface::CheckEnergyPack(int value) {
    PlayerData& player = Player();
    if (value >= 0 || player.Energy >= 1) return;
    const int now = Now();
    auto& pack = RecordOf(player.StrengthPackData);
    if (pack.IsRefresh) {
        pack.IsRefresh = false;
        pack.Time = now + kStrengthPackSeconds;
        PlayerDataManager::Save();
    }
    const bool refilledOnce = RecordOf(player.OperateData).firstNotEnoughEnergyPanel;
    CanvasMgr* mgr = canvasMgr();
    if (refilledOnce && now < pack.Time && !pack.IsBuy && !IsEnergyInfinite() && mgr) mgr->ShowStrengthPackPanel();
}

void Interface::UpdateStrengthPack(int time) { offers_.UpdateStrengthPack(time); }

// --- event energy

bool Interface::IsActivityEnergyLive() const {
    return AliceStage == ActivityStage::Ing || WizardStage == ActivityStage::Ing || EasterStage == ActivityStage::Ing;
}

void Interface::ActivityEnergyInit() {
    if (IsActivityEnergyLive()) eventEnergy_.Init();
}

void Interface::ActivityIncreaseEnergy(int time) { eventEnergy_.Increase(time); }
void Interface::ActivityUpdateEnergy(bool isUpdate) { eventEnergy_.Show(isUpdate); }

void Interface::UpdateActivityEnergyTime(int time) {
    if (IsActivityEnergyLive()) eventEnergy_.Tick(time);
}

void Interface::ChangeActivityEnergy(int value, bool isUp, bool isUpdate) {
    if (!IsActivityEnergyLive()) return;
    eventEnergy_.Add(value, isUp);
    ActivityUpdateEnergy(isUpdate);
    CallHook(seams_.refreshBoardTasks);
}

void Interface::SetActivityOrEnergy(bool isActivity) {
    NodeLookup::Show(eventEnergy_.Obj, isActivity);
    NodeLookup::Show(energy_.Obj, !isActivity);
}

// --- currencies

void Interface::ChangeGold(int value, bool isArrow, bool isRevoke, bool isPeak, bool isUpdate) {
    PlayerData& player = Player();
    if (isPeak && NodeLookup::IsShown(PeakBtn)) {
        if (value >= 1) RecordOf(player.PeakData).Count += value;
        CallHook(seams_.joinPeak);
    } else {
        player.Gold += value;
    }
    if (isUpdate) currencies_.WriteGold();
    MissionTipStatus();
    ArrowStatus(isArrow);
    if (value >= 1 && !isRevoke) {
        CountCurrency(static_cast<int>(PieceType::Coin), value);
        if (NodeLookup::IsShown(ChallengeBtn)) CallHook(seams_.events.Of(Id(Activity::Challenge)).progress, value);
    }
}

void Interface::ChangeDiamond(int value, bool isUpdate) {
    currencies_.AddDiamond(value, isUpdate);
    if (value < 0) CountCurrency(static_cast<int>(PieceType::Gem), -value);
}

void Interface::DiamondInit() {
    NodeLookup::Write(currencies_.DiamondText, Player().Diamond);
    NodeLookup::Show(currencies_.DiamondFree, false);
}

void Interface::GoldInit() { currencies_.WriteGold(); }

void Interface::UpdateCoinText() {
    currencies_.WriteValues();
    energy_.WriteValue();
    eventEnergy_.WriteValue();
}

// --- experience and level

void Interface::ChangeExp(int value) { Player().Exp += value; }

void Interface::ChangeShowExp(int value) {
    level_.ShowExp += value;
    LevelInit();
}

void Interface::UpdateLevelUpExp() { level_.UpdateLevelUpExp(Tables()); }
void Interface::LevelInit() { level_.Rise(*this); }

void Interface::LevelTriggerEvent() {
    PlayerData& player = Player();
    UpdatePushStatus();
    if (player.Level == kSpecialOrderLevel) {
        CallHook(seams_.addTaskItem, kSpecialOrderId);
        player.ChestData.push_back(kSpecialOrderChestItem);
    }
    if (player.Level == kSignLevel) {
        auto& sign = RecordOf(player.SignData);
        if (sign.IsPop) {
            sign.IsPop = false;
            QueuePanel("SignPanel");
        }
    }
    if (player.Level == kNoviceLevel) {
        player.NoviceTime = Now() + kNoviceSeconds;
        NoviceInit();
        ArrowStatus(false);
    }
}

// --- reward flights

engine::Node* Interface::BackCurrency(int type) const {
    switch (static_cast<PieceType>(type)) {
        case PieceType::Coin: return currencies_.GoldIcon;
        case PieceType::Gem: {
            const CanvasMgr* mgr = canvasMgr();
            if (mgr && mgr->IsPanelActive("StorePanel"))
                if (engine::Node* icon = mgr->GetPanel("StorePanel")->node()->Find("DiamondIcon")) return icon;
            return currencies_.DiamondIcon;
        }
        case PieceType::Energy: return energy_.Icon;
        case PieceType::Star: return level_.StarIcon;
        case PieceType::AliceEnergy: return eventEnergy_.Icon;
        default: return nullptr;
    }
}

engine::Vec3 Interface::CurrencyPosition(int type) const { return HudFlights::InFlightSpace(canvasMgr(), BackCurrency(type)); }

std::string Interface::CurrencySprite(int type) const {
    if (type == static_cast<int>(PieceType::Star)) return level_.StarSprite;
    const engine::Node* icon = BackCurrency(type);
    const auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
    return image ? image->sprite() : std::string();
}

void Interface::IconPlaySound(int type) const { Currencies::PlaySound(type); }
void Interface::IconAnimation(int type) const { Currencies::Bounce(BackCurrency(type), type); }
engine::Vec3 Interface::GetPlayBtnPosition() const { return HudFlights::InFlightSpace(canvasMgr(), PlayBtn); }
engine::Vec3 Interface::GetMissionBtnPosition() const { return HudFlights::InFlightSpace(canvasMgr(), MissionBtn); }
engine::Vec3 Interface::PositionOf(const std::string& path) const { return HudFlights::InFlightSpace(canvasMgr(), node()->Find(path)); }

void Interface::ConnectFlights(FlightTargets& targets) { HudFlights::Connect(targets, handle<Interface>()); }

// --- red dots and offer buttons

int Interface::MissionCost() const {
    const GameDataMgr* tables = Tables();
    const int missionId = RecordOf(Player().MissionData).MissionId;
    const MissionInfoExcelItem* row = tables ? tables->MissionInfoExcelData.GetExcelItem(missionId) : nullptr;
    return row ? row->CostStar : -1;
}

void Interface::SetShopTip() { dots_.ShowShopTip(); }
void Interface::SettingTipStatus() { NodeLookup::Show(dots_.SettingTip, false); }
void Interface::RankTipStatus() { NodeLookup::Show(dots_.RankTip, false); }

void Interface::MailTipStatus() {
    NodeLookup::Show(dots_.MailTip, false);
    const engine::Handle<Interface> self = handle<Interface>();
    NetworkMgr::getInstance()->GetUnreceivedAward(
        [self](const std::vector<NotiveInfo>& list) {
            if (Interface* hud = self.get()) hud->MailDataSuccess(list);
        },
        nullptr);
}

void Interface::MailDataSuccess(const std::vector<NotiveInfo>& list) {
    if (!dots_.ShowMailTip(list)) return;
    if (CanvasMgr* mgr = canvasMgr()) mgr->InsertBulletBox("MailPanel", [mgr] { AccountOpeners::ShowMailPanel(*mgr); });
}

void Interface::AtlasTipStatus(bool status) { NodeLookup::Show(dots_.AtlasTip, status); }

void Interface::IllustratedTipStatus() {
    NodeLookup::Show(dots_.IllustratedTip, CallHook(seams_.events.Of(Id(Activity::Illustrated)).tip));
}

void Interface::MissionTipStatus() { dots_.ShowMissionTip(MissionCost()); }

void Interface::SpecialBtnInit() {
    const auto& special = RecordOf(Player().SpecialTaskData);
    const bool show = special.Id != 0 &&
                      (special.Status == SpecialTaskStatus::Start || special.Status == SpecialTaskStatus::Accept);
    NodeLookup::Show(SpecialBtn, show);
    if (show && SpecialIcon && seams_.specialIcon) SpecialIcon->SetSprite(seams_.specialIcon(special.Id));
}

void Interface::UpdatePushStatus() { dots_.ShowPush(); }
void Interface::FbInit() { OfferButtons::ShowFbButton(*node(), RecordOf(Player().OperateData).firstFbReward); }
void Interface::LimitedInit() { OfferButtons::SetLimitedIcon(*node(), seams_.limitedIcon); }
void Interface::NoviceInit() { offers_.NoviceInit(Now()); }
void Interface::UpdateNoviceTime(int time) { offers_.UpdateNoviceTime(time); }

void Interface::BuyNoviceFinish() {
    Player().NoviceTime = -1;
    PlayerDataManager::Save();
    NoviceInit();
}

void Interface::DayPickInit() { offers_.DayPickInit(); }

void Interface::UpdateDayPickTime(int time) {
    if (const CanvasMgr* mgr = canvasMgr()) offers_.UpdateDayPickTime(static_cast<int>(mgr->refreshTime() - time));
}

void Interface::UpdateLimitedPickTime(int time) { offers_.UpdateLimitedPickTime(time); }

// --- slide, expand and guide arrow

namespace {

constexpr float kArrowSeconds = 0.5f;
constexpr float kArrowLift = 157;
constexpr float kArrowBob = 30;

}  // namespace

void Interface::ShowNodeAnimation(std::function<void()> call, bool isOnlyTop) {
    const engine::Handle<Interface> self = handle<Interface>();
    motion_.SlideIn(CanvasSize(), isOnlyTop, [self, call = std::move(call), isOnlyTop] {
        if (call) call();
        if (Interface* hud = self.get(); hud && !isOnlyTop) hud->ArrowStatus(true);
    });
}

void Interface::HideNodeAnimation(std::function<void()> call) {
    ArrowStatus(false);
    motion_.SlideOut(CanvasSize(), std::move(call));
}

engine::Vec2 Interface::CanvasSize() const { return canvasMgr() ? canvasMgr()->GetCanvasSize() : engine::Vec2{}; }
void Interface::SetNodeStatus(bool status) { motion_.SetShown(status, CanvasSize()); }
void Interface::KillUpdownAnimation(bool status) { motion_.KillFold(status); }
void Interface::ExpandAnimation() { motion_.Expand(); }
void Interface::RecoverAnimation() { motion_.Recover(); }

void Interface::ArrowStatus(bool status) {
    engine::Tweens::Kill(ConfigMgr::GuideCanvasArrowAnimationId);
    if (Arrow) engine::Tweens::Kill(Arrow);
    if (status) ArrowAnimation();
    else NodeLookup::Show(Arrow, false);
}

void Interface::ArrowAnimation() {
    PlayerData& player = Player();
    const auto& missions = RecordOf(player.MissionData).CompleteList;
    const bool storyDone = std::find(missions.begin(), missions.end(), GameMgr::kFirstMission) != missions.end();
    const CanvasMgr* mgr = canvasMgr();
    const bool editing = mgr && mgr->IsPanelActive("MissionEditPanel");
    const bool firstBoardAhead = player.OperateData && player.OperateData->firstCheckerboard;
    const int cost = MissionCost();
    if (!Arrow || player.Level > 2 || editing || !storyDone || firstBoardAhead || cost < 0) {
        NodeLookup::Show(Arrow, false);
        return;
    }
    engine::Node* target = player.Gold < cost ? PlayBtn : MissionBtn;
    if (!target) return;
    const engine::Vec3 p = node()->InverseTransformPoint(target->position());
    NodeLookup::Show(Arrow, true);
    Arrow->SetLocalPosition({p.x, p.y + kArrowLift, p.z});
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalMove(Arrow, {p.x, p.y + kArrowLift + kArrowBob, p.z}, kArrowSeconds))
        .Append(engine::Tweens::LocalMove(Arrow, {p.x, p.y + kArrowLift, p.z}, kArrowSeconds))
        .SetLoops(-1)
        .SetId(ConfigMgr::GuideCanvasArrowAnimationId);
}

namespace {

constexpr int kShopGuideStep = 15;
constexpr float kShopGuideDelay = 0.3f;
}  // namespace

void Interface::NoviceBtnAnimation() {
    const engine::Handle<Interface> self = handle<Interface>();
    offers_.FlyNoviceIcon([self] {
        if (Interface* hud = self.get())
            ExtendTools::SetTimeOut(hud, [self] {
                Interface* h = self.get();
                CanvasMgr* mgr = h ? h->canvasMgr() : nullptr;
                if (mgr) mgr->HideTopMask();
                if (!mgr || !h->StoreBtn || !mgr->PrefabParent) return;
                mgr->GuideData.List[kShopGuideStep].PointAt(*h->StoreBtn, *mgr->PrefabParent);
                mgr->ShowGuidePanel(kShopGuideStep);
            }, kShopGuideDelay);
    });
}

// --- buttons

void Interface::OnClickedAddEnergyBtn() { HudButtons::OnClickedAddEnergyBtn(*this); }
void Interface::OnClickedAddDiamondBtn() { HudButtons::OnClickedAddDiamondBtn(*this); }
void Interface::OnClickedLevelUpBtn() { HudButtons::OnClickedLevelUpBtn(*this); }
void Interface::OnClickedAliceEnergyBtn() { HudButtons::OnClickedAliceEnergyBtn(*this); }
void Interface::OnClickedShopBtn() { HudButtons::OnClickedShopBtn(*this); }
void Interface::OnClickedUpDownBtn() { HudButtons::OnClickedUpDownBtn(*this); }
void Interface::OnClickedSettingBtn() { HudButtons::OnClickedSettingBtn(*this); }
void Interface::OnClickedMailBtn() { HudButtons::OnClickedMailBtn(*this); }
void Interface::OnClickedRankBtn() { HudButtons::OnClickedRankBtn(*this); }
void Interface::OnClickedAtlasBtn() { HudButtons::OnClickedAtlasBtn(*this); }
void Interface::OnClickedIllustratedBtn() { HudButtons::OnClickedIllustratedBtn(*this); }
void Interface::OnClickedMissionBtn() { HudButtons::OnClickedMissionBtn(*this); }
void Interface::OnClickedPlayBtn() { HudButtons::OnClickedPlayBtn(*this); }
void Interface::OnClickedSpecialBtn() { HudButtons::OnClickedSpecialBtn(*this); }
void Interface::OnClickedNoviceBtn() { HudButtons::OnClickedNoviceBtn(*this); }
void Interface::OnClickedDayPickBtn() { HudButtons::OnClickedDayPickBtn(*this); }
void Interface::OnClickedLimitedPickBtn() { HudButtons::OnClickedLimitedPickBtn(*this); }
void Interface::OnClickedStrengthBtn() { HudButtons::OnClickedStrengthBtn(*this); }
void Interface::OnClickedPiggyDiamondBtn() { HudButtons::OnClickedPiggyDiamondBtn(*this); }
void Interface::OnClickedFeierPassBtn() { HudButtons::OnClickedFeierPassBtn(*this); }
void Interface::OnClickedAnnaPickBtn() { HudButtons::OnClickedAnnaPickBtn(*this); }
void Interface::OnClickedFbBtn() { HudButtons::OnClickedFbBtn(*this); }

}  // namespace game
