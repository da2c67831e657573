#include "hud/Interface.h"

#include <algorithm>
#include <utility>

#include "core/Bezier.h"
#include "core/ExtendTools.h"
#include "core/data/PieceType.h"
#include "core/GameDataMgr.h"
#include "game/GameMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "core/NotiveInfo.h"
#include "core/MissionInfoExcelItem.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Tweens.h"
#include "net/PlatfromMgr.h"
#include "ui/BasePanel.h"
#include "ui/FlightTargets.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/UiComponents.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr int kShopTextRow = 8;
constexpr int kAlbumLockedRow = 551;
constexpr int kStrengthPackSeconds = 1800;  // the energy pack offer runs half an hour
constexpr int kNoviceSeconds = 259200;      // three days of the novice pack
constexpr int kAnnaPickSeconds = 4000;
constexpr int kAnnaPickLevel = 6;
constexpr int kSignLevel = 6;
constexpr int kNoviceLevel = 3;
constexpr int kSpecialOrderLevel = 15;
constexpr int kSpecialOrderId = 200001;
constexpr int kSpecialOrderChestItem = 170;

constexpr const char* kLevelBar = "Top/LevelUpBtn/LevelBar";
constexpr const char* kLevelWave = "Top/LevelUpBtn/LevelWave";
constexpr const char* kSpecialIcon = "Bottom/SpecialBtn/SpecialIcon";
constexpr const char* kFbBtn = "right/setof/fb";
constexpr const char* kLimitedIcon = "right/limited/icon";


void SetActive(engine::Node* node, bool active) {
    if (node) node->SetActive(active);
}

bool IsActive(const engine::Node* node) { return node && node->activeSelf(); }

void Write(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void Write(engine::Text* text, int value) { Write(text, std::to_string(value)); }

int Now() { return NetworkMgr::GetTime(); }

std::shared_ptr<engine::Material> MaterialAt(const engine::Node& root, const char* path) {
    engine::Node* node = root.Find(path);
    auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
    if (!image) {
        engine::Log::Error("Interface: no image at ", path);
        return nullptr;
    }
    return image->materialInstance();
}

template <class F, class... A>
void Call(const F& hook, A... args) {
    if (hook) hook(args...);
}

}  // namespace

Interface* Interface::Instance() { return instance_.get(); }

const PartTable<Interface>& Interface::Parts() {
    static const PartTable<Interface> table("Interface", {
        NodePart("Top", &Interface::Top),
        NodePart("Left", &Interface::Left),
        NodePart("right", &Interface::Right),
        NodePart("Bottom", &Interface::Bottom),
        NodePart("Top/LevelUpBtn/StarIcon", &Interface::StarIcon),
        NodePart("Top/EnergyObj", &Interface::EnergyObj),
        NodePart("Top/EnergyObj/EnergyNormal", &Interface::EnergyNormal),
        NodePart("Top/EnergyObj/EnergyNormal/EnergyIcon", &Interface::EnergyIcon),
        NodePart("Top/EnergyObj/EnergyInfinite", &Interface::EnergyInfinite),
        NodePart("Top/EnergyObj/EnergyBtn", &Interface::EnergyBtn),
        NodePart("Top/EnergyObj/EnergyAddButton", &Interface::EnergyAddButton),
        NodePart("Top/EnergyObj/EnergyBlack", &Interface::EnergyBlack),
        NodePart("Top/AliceEnergyObj", &Interface::AliceEnergyObj),
        NodePart("Top/AliceEnergyObj/AliceEnergyIcon", &Interface::AliceEnergyIcon),
        NodePart("Top/AliceEnergyObj/AliceEnergyBtn", &Interface::AliceEnergyBtn),
        NodePart("Top/AliceEnergyObj/AliceEnergyAddButton", &Interface::AliceEnergyAddButton),
        NodePart("Top/AliceEnergyObj/AliceEnergyBlack", &Interface::AliceEnergyBlack),
        NodePart("Top/Diamond/DiamondIcon", &Interface::DiamondIcon),
        NodePart("Top/Diamond/DiamondFree", &Interface::DiamondFree),
        NodePart("Top/Gold/GoldIcon", &Interface::GoldIcon),
        NodePart("Top/StoreBtn", &Interface::StoreBtn),
        NodePart("Top/StoreBtn/ShopTip", &Interface::ShopTip),
        NodePart("right/UpDownBtn/UpdownIcon", &Interface::UpdownIcon),
        NodePart("right/setof", &Interface::SetMaskRect),
        NodePart("right/SetBlack", &Interface::SetBlack),
        NodePart("right/setof/SettingBtn/SettingTip", &Interface::SettingTip),
        NodePart("right/setof/MailBtn/MailTip", &Interface::MailTip),
        NodePart("right/setof/RankBtn/RankTip", &Interface::RankTip),
        NodePart("right/setof/AtlasBtn/AtlasTip", &Interface::AtlasTip),
        NodePart("Left/IllustratedBtn", &Interface::IllustratedBtn),
        NodePart("Left/IllustratedBtn/IllustratedTip", &Interface::IllustratedTip),
        NodePart("Bottom/MissionBtn", &Interface::MissionBtn),
        NodePart("Bottom/MissionBtn/MissionTip", &Interface::MissionTip),
        NodePart("Bottom/PlayBtn", &Interface::PlayBtn),
        NodePart("Bottom/SpecialBtn", &Interface::SpecialBtn),
        NodePart("Bottom/PushBtn", &Interface::PushBtn),
        NodePart("Arrow", &Interface::Arrow),
        NodePart("Left/NoviceBtn", &Interface::NoviceBtn),
        NodePart("Left/DayPickBtn", &Interface::DayPickBtn),
        NodePart("Left/LimitedPickBtn", &Interface::LimitedPickBtn),
        NodePart("Left/StrengthPackBtn", &Interface::StrengthPackBtn),
        NodePart("Left/CastlePackBtn", &Interface::CastlePackBtn),
        NodePart("Left/FeierPassBtn", &Interface::FeierPassBtn),
        NodePart("Left/CastleBtn", &Interface::CastleBtn),
        NodePart("Left/FruitBtn", &Interface::FruitBtn),
        NodePart("Left/ChallengeBtn", &Interface::ChallengeBtn),
        NodePart("Left/PeakBtn", &Interface::PeakBtn),
        ComponentPart<engine::Text>("Top/LevelUpBtn/LevelText", &Interface::LevelText, PartKind::Text),
        ComponentPart<engine::Text>("Top/EnergyObj/EnergyText", &Interface::EnergyText, PartKind::Text),
        ComponentPart<engine::Text>("Top/EnergyObj/EnergyBlack/EnergyTimeText", &Interface::EnergyTimeText, PartKind::Text),
        ComponentPart<engine::Text>("Top/EnergyObj/EnergyInfinite/InfiniteEnergyTimeText", &Interface::InfiniteEnergyTimeText, PartKind::Text),
        ComponentPart<engine::Text>("Top/AliceEnergyObj/AliceEnergyText", &Interface::AliceEnergyText, PartKind::Text),
        ComponentPart<engine::Text>("Top/AliceEnergyObj/AliceEnergyBlack/AliceEnergyTimeText", &Interface::AliceEnergyTimeText, PartKind::Text),
        ComponentPart<engine::Text>("Top/Diamond/DiamondText", &Interface::DiamondText, PartKind::Text),
        ComponentPart<engine::Text>("Top/Gold/GoldText", &Interface::GoldText, PartKind::Text),
        ComponentPart<engine::Text>("Top/StoreBtn/ShopText", &Interface::ShopText, PartKind::Text),
        ComponentPart<engine::Text>("Left/NoviceBtn/text", &Interface::NoviceText, PartKind::Text),
        ComponentPart<engine::Text>("Left/DayPickBtn/DayPickText", &Interface::DayPickText, PartKind::Text),
        ComponentPart<engine::Text>("Left/LimitedPickBtn/LimitedPickText", &Interface::LimitedPickText, PartKind::Text),
        ComponentPart<engine::Text>("Left/StrengthPackBtn/StrengthPackBtnText", &Interface::StrengthPackBtnText, PartKind::Text),
        ComponentPart<engine::Text>("Left/CastlePackBtn/CastlePackText", &Interface::CastlePackText, PartKind::Text),
        ComponentPart<engine::Text>("Left/FeierPassBtn/FeierPassText", &Interface::FeierPassText, PartKind::Text),
        ComponentPart<engine::Image>(kSpecialIcon, &Interface::SpecialIcon, PartKind::Image),
        ButtonPart("Top/EnergyObj/EnergyAddButton", &Interface::OnClickedAddEnergyBtn),
        ButtonPart("Top/Diamond/AddDiamondBtn", &Interface::OnClickedAddDiamondBtn),
        ButtonPart("Top/LevelUpBtn", &Interface::OnClickedLevelUpBtn),
        ButtonPart("Top/AliceEnergyObj/AliceEnergyAddButton", &Interface::OnClickedAliceEnergyBtn),
        ButtonPart("Top/StoreBtn", &Interface::OnClickedShopBtn),
        ButtonPart("right/UpDownBtn", &Interface::OnClickedUpDownBtn),
        ButtonPart("right/setof/SettingBtn", &Interface::OnClickedSettingBtn),
        ButtonPart("right/setof/MailBtn", &Interface::OnClickedMailBtn),
        ButtonPart("right/setof/RankBtn", &Interface::OnClickedRankBtn),
        ButtonPart("right/setof/AtlasBtn", &Interface::OnClickedAtlasBtn),
        ButtonPart(kFbBtn, &Interface::OnClickedFbBtn),
        ButtonPart("Left/IllustratedBtn", &Interface::OnClickedIllustratedBtn),
        ButtonPart("Left/NoviceBtn", &Interface::OnClickedNoviceBtn),
        ButtonPart("Left/DayPickBtn", &Interface::OnClickedDayPickBtn),
        ButtonPart("Left/LimitedPickBtn", &Interface::OnClickedLimitedPickBtn),
        ButtonPart("Left/StrengthPackBtn", &Interface::OnClickedStrengthBtn),
        ButtonPart("Left/PiggyDiamondBtn", &Interface::OnClickedPiggyDiamondBtn),
        ButtonPart("Left/FeierPassBtn", &Interface::OnClickedFeierPassBtn),
        ButtonPart("Left/AnnaPickBtn", &Interface::OnClickedAnnaPickBtn),
        ButtonPart("Bottom/MissionBtn", &Interface::OnClickedMissionBtn),
        ButtonPart("Bottom/PlayBtn", &Interface::OnClickedPlayBtn),
        ButtonPart("Bottom/SpecialBtn", &Interface::OnClickedSpecialBtn),
        PathPart<Interface>(kLevelBar, PartKind::Image),
        PathPart<Interface>(kLevelWave, PartKind::Image),
        PathPart<Interface>(kLimitedIcon),
        PathPart<Interface>("Bottom/PushBtn/tip"),
    });
    return table;
}

void Interface::Awake() {
    instance_ = handle<Interface>();
    BindNodes();
    activitySlots_.Set("StrengthPack", [this](int time) { UpdateStrengthPack(time); });
    activitySlots_.Set("Illustrated", [this](int time) { IllustratedTimeInit(time); });
}

void Interface::BindNodes() {
    const engine::Node& root = *node();
    Parts().Bind(*this, root);
    LevelMaterial = MaterialAt(root, kLevelBar);
    WaveMaterial = MaterialAt(root, kLevelWave);
}

void Interface::SetCanvasMgr(CanvasMgr* mgr) { canvasMgr_ = mgr ? mgr->handle<CanvasMgr>() : engine::Handle<CanvasMgr>(); }

CanvasMgr* Interface::canvasMgr() const { return canvasMgr_.get(); }

const GameDataMgr* Interface::Tables() const {
    const CanvasMgr* mgr = canvasMgr();
    return mgr ? mgr->GetGameDataMgr() : nullptr;
}

std::string Interface::LanguageText(int row) const {
    const CanvasMgr* mgr = canvasMgr();
    return mgr ? mgr->LanguageText(row) : std::string();
}

void Interface::NotYet(const char* what) const { engine::Log::Info("Interface: ", what, " is not built yet"); }

// --- set-up

void Interface::UpdateActivityListInit() { Call(seams_.updateActivityListInit); }

void Interface::Init() {
    LanguageInit();
    ShowExp = Player().Exp;
    SetMissionBtnStatus(false);
    TopInit();
    LeftInit();
    RightInit();
    BottomInit();
    StartCountDown();
    ArrowStatus(true);
    RecordOf(Player().IllustratedSeasonData).IsPop = true;
}

void Interface::LanguageInit() { Write(ShopText, LanguageText(kShopTextRow)); }

void Interface::SetMissionBtnStatus(bool value) { SetActive(Bottom, value); }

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
    activitySlots_.RunAll(Now());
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
    Call(seams_.atlasTips);
}

void Interface::BottomInit() {
    SpecialBtnInit();
    MissionTipStatus();
    UpdatePushStatus();
    Call(seams_.updateIllustrated, false);
    const auto& special = RecordOf(Player().SpecialTaskData);
    if (special.Id != 0 && special.Status == SpecialTaskStatus::Reward)
        if (CanvasMgr* mgr = canvasMgr())
            mgr->InsertBulletBox("SpecialCompletePanel", [this] {
                if (CanvasMgr* m = canvasMgr()) m->ShowPlainPanel("SpecialCompletePanel");
            });
}

void Interface::IllustratedTimeInit(int time) {
    RecordOf(Player().IllustratedSeasonData).ActivityTime = -1;
    Call(seams_.updateIllustratedTime, time);
}

// --- the one-second driver

void Interface::StartCountDown() {
    UpdateCall();
    StopCountDown();
    driver_ = StartRoutine(CountDown());
}

void Interface::StopCountDown() {
    if (driver_) StopRoutine(driver_);
    driver_ = {};
}

bool Interface::IsCountingDown() const { return driver_ && engine::Routines::IsRunning(driver_); }

engine::Routine Interface::CountDown() {
    while (true) {
        co_await engine::Seconds{1};
        UpdateCall();
    }
}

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
    Call(seams_.updatePeakTime, t);
    UpdateLimitedPickTime(t);
    UpdateStrengthPack(t);
    Call(seams_.updateAnnaPickTime, t);
    UpdateUnlimited(t);
    if (CanvasMgr* mgr = canvasMgr()) Call(mgr->hooks().refreshInit, static_cast<int64_t>(t));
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

bool Interface::IsEnergyInfinite() const { return IsActive(EnergyInfinite); }

void Interface::EnergyInit() {
    if (Player().Energy > energyClock_.cap() - 1) UpdateEnergy(true);
    else IncreaseEnergy(Now());
}

void Interface::IncreaseEnergy(int time) {
    PlayerData& player = Player();
    energyClock_.Increase(player.Energy, player.EnergyRecoveryTime, time);
    UpdateEnergyTime(time);
    UpdateEnergy(true);
}

void Interface::UpdateEnergy(bool isUpdate) {
    const int energy = Player().Energy;
    if (isUpdate) Write(EnergyText, energy);
    const bool below = energy < energyClock_.cap();
    SetActive(EnergyBtn, below);
    if (EnergyTimeText) EnergyTimeText->node()->SetActive(below);
}

void Interface::UpdateEnergyTime(int time) {
    PlayerData& player = Player();
    if (time < player.InfiniteEnergyTime) {
        SetActive(EnergyNormal, false);
        SetActive(EnergyInfinite, true);
        SetActive(EnergyBlack, true);
        Write(InfiniteEnergyTimeText, UtilTools::TimeCountDown(player.InfiniteEnergyTime - time));
        return;
    }
    SetActive(EnergyNormal, true);
    SetActive(EnergyInfinite, false);
    if (player.Energy < energyClock_.cap()) {
        SetActive(EnergyBlack, true);
        if (time < player.EnergyRecoveryTime + energyClock_.period())
            Write(EnergyTimeText, UtilTools::TimeCountDown(energyClock_.SecondsLeft(player.EnergyRecoveryTime, time)));
        else IncreaseEnergy(time);
    } else {
        SetActive(EnergyBlack, false);
        player.EnergyRecoveryTime = time;
    }
}

void Interface::ChangeEnergy(int value, bool isUp, bool isUpdate) {
    PlayerData& player = Player();
    const int before = player.Energy;
    const int cap = energyClock_.cap();
    if (!(value <= 0 && IsEnergyInfinite())) player.Energy = isUp ? player.Energy + value : std::min(cap, player.Energy + value);
    if (value < 0 && before >= cap && player.Energy < cap) {
        const int now = Now();
        player.EnergyRecoveryTime = now;
        UpdateEnergyTime(now);
    }
    if (value < 0) CountEnergySpend(-value);
    CheckEnergyPack(value);
    UpdateEnergy(isUpdate);
}

void Interface::CountEnergySpend(int spent) const {
    CountCurrency(static_cast<int>(PieceType::Energy), spent);
    Call(seams_.updateBalloonProgress, spent);
}

void Interface::CountCurrency(int type, int value) const {
    if (IsActive(CastleBtn)) Call(seams_.updateCastleData, type, value);
    else if (IsActive(FruitBtn)) Call(seams_.updateFruitData, type, value);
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
    if (refilledOnce && now < pack.Time && !pack.IsBuy && !IsEnergyInfinite())
        if (CanvasMgr* mgr = canvasMgr()) mgr->ShowPlainPanel("StrengthPackPanel");
}

void Interface::UpdateStrengthPack(int time) {
    const auto& pack = RecordOf(Player().StrengthPackData);
    const bool show = time < pack.Time && !pack.IsBuy;
    SetActive(StrengthPackBtn, show);
    if (show) Write(StrengthPackBtnText, UtilTools::TimeCountDown(pack.Time - time));
}

// --- event energy

bool Interface::IsActivityEnergyLive() const {
    return AliceStage == ActivityStage::Ing || WizardStage == ActivityStage::Ing || EasterStage == ActivityStage::Ing;
}

void Interface::ActivityEnergyInit() {
    if (!IsActivityEnergyLive()) return;
    if (Player().ActivityEnergy > activityClock_.cap() - 1) ActivityUpdateEnergy(true);
    else ActivityIncreaseEnergy(Now());
}

void Interface::ActivityIncreaseEnergy(int time) {
    PlayerData& player = Player();
    activityClock_.Increase(player.ActivityEnergy, player.ActivityEnergyRecoveryTime, time);
    UpdateActivityEnergyTime(time);
    ActivityUpdateEnergy(true);
}

void Interface::ActivityUpdateEnergy(bool isUpdate) {
    const int energy = Player().ActivityEnergy;
    if (isUpdate) Write(AliceEnergyText, energy);
    const bool below = energy < activityClock_.cap();
    SetActive(AliceEnergyBtn, below);
    if (AliceEnergyTimeText) AliceEnergyTimeText->node()->SetActive(below);
}

void Interface::UpdateActivityEnergyTime(int time) {
    if (!IsActivityEnergyLive()) return;
    PlayerData& player = Player();
    if (player.ActivityEnergy < activityClock_.cap()) {
        SetActive(AliceEnergyBlack, true);
        if (time < player.ActivityEnergyRecoveryTime + activityClock_.period())
            Write(AliceEnergyTimeText,
                  UtilTools::TimeCountDown(activityClock_.SecondsLeft(player.ActivityEnergyRecoveryTime, time)));
        else ActivityIncreaseEnergy(time);
    } else {
        SetActive(AliceEnergyBlack, false);
        player.ActivityEnergyRecoveryTime = time;
    }
}

void Interface::ChangeActivityEnergy(int value, bool isUp, bool isUpdate) {
    if (!IsActivityEnergyLive()) return;
    PlayerData& player = Player();
    const int before = player.ActivityEnergy;
    const int cap = activityClock_.cap();
    player.ActivityEnergy = isUp ? player.ActivityEnergy + value : std::min(cap, player.ActivityEnergy + value);
    if (value < 0 && before >= cap && player.ActivityEnergy < cap) {
        const int now = Now();
        player.ActivityEnergyRecoveryTime = now;
        UpdateActivityEnergyTime(now);
    }
    ActivityUpdateEnergy(isUpdate);
    Call(seams_.refreshBoardTasks);
}

void Interface::SetActivityOrEnergy(bool isActivity) {
    SetActive(AliceEnergyObj, isActivity);
    SetActive(EnergyObj, !isActivity);
}

// --- currencies

void Interface::ChangeGold(int value, bool isArrow, bool isRevoke, bool isPeak, bool isUpdate) {
    PlayerData& player = Player();
    if (isPeak && IsActive(PeakBtn)) {
        if (value >= 1) RecordOf(player.PeakData).Count += value;
        Call(seams_.joinPeak);
    } else {
        player.Gold += value;
    }
    if (isUpdate) Write(GoldText, player.Gold);
    MissionTipStatus();
    ArrowStatus(isArrow);
    if (value >= 1 && !isRevoke) {
        CountCurrency(static_cast<int>(PieceType::Coin), value);
        if (IsActive(ChallengeBtn)) Call(seams_.updateChallengeData, value);
    }
}

void Interface::ChangeDiamond(int value, bool isUpdate) {
    PlayerData& player = Player();
    player.Diamond += value;
    if (isUpdate) Write(DiamondText, player.Diamond);
    if (value < 0) {
        player.SpendDiamond -= value;
        CountCurrency(static_cast<int>(PieceType::Gem), -value);
    }
}

void Interface::DiamondInit() {
    Write(DiamondText, Player().Diamond);
    SetActive(DiamondFree, false);
}

void Interface::GoldInit() { Write(GoldText, Player().Gold); }

void Interface::UpdateCoinText() {
    const PlayerData& player = Player();
    Write(GoldText, player.Gold);
    Write(DiamondText, player.Diamond);
    Write(EnergyText, player.Energy);
    Write(AliceEnergyText, player.ActivityEnergy);
}

// --- experience and level

const GameStageInfoExcelItem* Interface::StageRow(int level) const {
    const GameDataMgr* tables = Tables();
    return tables ? tables->GameStageInfoExcelData.GetExcelItem(level) : nullptr;
}

void Interface::ChangeExp(int value) { Player().Exp += value; }

void Interface::ChangeShowExp(int value) {
    ShowExp += value;
    LevelInit();
}

void Interface::UpdateLevelUpExp() {
    const GameStageInfoExcelItem* row = StageRow(Player().Level);
    if (!row) engine::Log::Warning("Interface: no level row for level ", Player().Level, "; the bar stays full");
    LevelUpExp = row ? row->Exp : 0;
}

void Interface::ShowLevel() {
    const float fill = LevelUpExp > 0 ? std::min(1.0f, static_cast<float>(ShowExp) / static_cast<float>(LevelUpExp)) : 1.0f;
    Write(LevelText, Player().Level);
    for (const auto& material : {LevelMaterial, WaveMaterial})
        if (material) material->SetFloat("_Ex", fill);
}

// Levels one at a time, so that every level passed on the way pays its own rewards and runs
// its own triggers before the next one starts; the level-up panels then show them in turn.
void Interface::LevelInit() {
    ShowLevel();
    // A level without a row (the table's last) cannot be left; its bar stays full.
    if (LevelUpExp <= 0 || ShowExp < LevelUpExp) return;
    while (LevelUpExp > 0 && ShowExp >= LevelUpExp) ChangeLevel();
    ShowLevel();
    ShowNextLevelUp();
    PlayerData& player = Player();
    if (player.Level >= kAnnaPickLevel) {
        player.AnnaPickTime = Now() + kAnnaPickSeconds;
        if (CanvasMgr* mgr = canvasMgr())
            mgr->InsertBulletBox("AnnaPickPanel", [this] {
                if (CanvasMgr* m = canvasMgr()) m->ShowPlainPanel("AnnaPickPanel");
            });
    }
}

void Interface::ChangeLevel() {
    PlayerData& player = Player();
    player.Exp -= LevelUpExp;
    ShowExp -= LevelUpExp;
    player.Level += 1;
    PayLevel(player.Level);
    UpdateLevelUpExp();
    LevelTriggerEvent();
    pendingLevelUps_.push_back(player.Level);
    PlayerDataManager::Save();
}

// The rewards of the level just left and the new level's orders are recorded with the level
// itself, in one save, so no crash or closed panel can lose or repeat them.
void Interface::PayLevel(int reached) {
    PlayerData& player = Player();
    if (const GameStageInfoExcelItem* left = StageRow(reached - 1))
        player.ChestData.insert(player.ChestData.end(), left->RewardId.begin(), left->RewardId.end());
    if (const GameStageInfoExcelItem* next = StageRow(reached))
        for (const int orderId : next->MergeTask) Call(seams_.addTaskItem, orderId);
    if (CanvasMgr* mgr = canvasMgr(); mgr && mgr->IsCheckerboardPanelStatus()) Call(seams_.refreshBoardTasks);
}

void Interface::LevelTriggerEvent() {
    PlayerData& player = Player();
    UpdatePushStatus();
    if (player.Level == kSpecialOrderLevel) {
        Call(seams_.addTaskItem, kSpecialOrderId);
        player.ChestData.push_back(kSpecialOrderChestItem);
    }
    if (player.Level == kSignLevel) {
        auto& sign = RecordOf(player.SignData);
        if (sign.IsPop) {
            sign.IsPop = false;
            if (CanvasMgr* mgr = canvasMgr())
                mgr->InsertBulletBox("SignPanel", [this] {
                    if (CanvasMgr* m = canvasMgr()) m->ShowPlainPanel("SignPanel");
                });
        }
    }
    if (player.Level == kNoviceLevel) {
        player.NoviceTime = Now() + kNoviceSeconds;
        NoviceInit();
        ArrowStatus(false);
    }
}

void Interface::ShowNextLevelUp() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr || pendingLevelUps_.empty() || mgr->IsPanelActive("UpgradePanel")) return;
    mgr->ShowUpgradePanel();
    mgr->InsertBulletBox("UpgradePanel", nullptr);
}

std::optional<int> Interface::TakeLevelUp() {
    if (pendingLevelUps_.empty()) return std::nullopt;
    const int level = pendingLevelUps_.front();
    pendingLevelUps_.pop_front();
    return level;
}

// --- reward flights

engine::Node* Interface::BackCurrency(int type) const {
    switch (static_cast<PieceType>(type)) {
        case PieceType::Coin: return GoldIcon;
        case PieceType::Gem: {
            const CanvasMgr* mgr = canvasMgr();
            if (mgr && mgr->IsPanelActive("StorePanel"))
                if (engine::Node* icon = mgr->GetPanel("StorePanel")->node()->Find("DiamondIcon")) return icon;
            return DiamondIcon;
        }
        case PieceType::Energy: return EnergyIcon;
        case PieceType::Star: return StarIcon;
        case PieceType::AliceEnergy: return AliceEnergyIcon;
        default: return nullptr;
    }
}

namespace {

engine::Vec3 InFlightSpace(const CanvasMgr* mgr, const engine::Node* target) {
    if (!target) return {};
    const engine::Node* space = mgr ? mgr->PrefabParent : nullptr;
    return space ? space->InverseTransformPoint(target->position()) : target->position();
}

}  // namespace

engine::Vec3 Interface::CurrencyPosition(int type) const { return InFlightSpace(canvasMgr(), BackCurrency(type)); }

std::string Interface::CurrencySprite(int type) const {
    if (type == static_cast<int>(PieceType::Star)) return StarSprite;
    const engine::Node* icon = BackCurrency(type);
    const auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
    return image ? image->sprite() : std::string();
}

void Interface::IconPlaySound(int type) const {
    const char* sound = nullptr;
    switch (static_cast<PieceType>(type)) {
        case PieceType::Coin: sound = "CoinHud"; break;
        case PieceType::Gem: sound = "GemHud"; break;
        case PieceType::Energy:
        case PieceType::AliceEnergy: sound = "EnergyReplenish"; break;
        case PieceType::Star: sound = "ExperienceHud"; break;
        default: return;
    }
    SoundManager::getInstance()->PlaySound(sound, 1, 1, 0);
}

void Interface::IconAnimation(int type) const {
    engine::Node* icon = BackCurrency(type);
    if (!icon) return;
    engine::Tweens::Kill(icon);
    const float base = type == static_cast<int>(PieceType::Star) ? 1.0f : 0.7f;
    const engine::NodeHandle target = icon->handle();
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(icon, base * 1.2f, 0.15f))
        .Append(engine::Tweens::Scale(icon, base, 0.15f))
        .AppendCallback([target, base] {
            if (engine::Node* n = target.get()) n->SetLocalScale({base, base, base});
        })
        .SetTarget(icon);
}

engine::Vec3 Interface::GetPlayBtnPosition() const { return InFlightSpace(canvasMgr(), PlayBtn); }

engine::Vec3 Interface::GetMissionBtnPosition() const { return InFlightSpace(canvasMgr(), MissionBtn); }

engine::Vec3 Interface::PositionOf(const std::string& path) const { return InFlightSpace(canvasMgr(), node()->Find(path)); }

void Interface::ConnectFlights(FlightTargets& targets) {
    // The flights outlive no scene, but they may outlive the HUD node: each hook checks.
    const engine::Handle<Interface> self = handle<Interface>();
    auto with = [self](auto step) {
        return [self, step](auto... args) {
            using R = decltype(step(*self.get(), args...));
            if (Interface* hud = self.get()) return step(*hud, args...);
            return R();
        };
    };
    targets.CurrencyPosition = with([](Interface& hud, int type) { return hud.CurrencyPosition(type); });
    targets.CurrencySprite = with([](Interface& hud, int type) { return hud.CurrencySprite(type); });
    targets.IconAnimation = with([](Interface& hud, int type) { hud.IconAnimation(type); });
    targets.IconPlaySound = with([](Interface& hud, int type) { hud.IconPlaySound(type); });
    targets.UpdateCoinText = with([](Interface& hud) { hud.UpdateCoinText(); });
    targets.ShowExp = with([](Interface& hud) { return hud.GetShowExp(); });
    targets.ChangeShowExp = with([](Interface& hud, int amount) { hud.ChangeShowExp(amount); });
    targets.MissionButtonPosition = with([](Interface& hud) { return hud.GetMissionBtnPosition(); });
    targets.ShowNodeAnimation = with([](Interface& hud) { hud.ShowNodeAnimation(nullptr, false); });
    targets.CheckPeakOpen = with([](Interface& hud) { Call(hud.seams().checkPeakOpen); });
}

// --- red dots and offer buttons

int Interface::MissionCost() const {
    const GameDataMgr* tables = Tables();
    const int missionId = RecordOf(Player().MissionData).MissionId;
    const MissionInfoExcelItem* row = tables ? tables->MissionInfoExcelData.GetExcelItem(missionId) : nullptr;
    return row ? row->CostStar : -1;
}

void Interface::SetShopTip() {
    const auto& gifts = RecordOf(Player().StoreData).GiftList;
    SetActive(ShopTip, std::find(gifts.begin(), gifts.end(), 2) == gifts.end());
}

void Interface::SettingTipStatus() { SetActive(SettingTip, false); }

void Interface::RankTipStatus() { SetActive(RankTip, false); }

void Interface::MailTipStatus() {
    SetActive(MailTip, false);
    const engine::Handle<Interface> self = handle<Interface>();
    NetworkMgr::getInstance()->GetUnreceivedAward(
        [self](const std::vector<NotiveInfo>& list) {
            if (Interface* hud = self.get()) hud->MailDataSuccess(list);
        },
        nullptr);
}

void Interface::MailDataSuccess(const std::vector<NotiveInfo>& list) {
    SetActive(MailTip, false);
    bool queued = false;
    for (const NotiveInfo& notice : list) {
        if (notice.is_receive != "0") continue;
        if (!queued) {
            queued = true;
            if (CanvasMgr* mgr = canvasMgr())
                mgr->InsertBulletBox("MailPanel", [this] {
                    if (CanvasMgr* m = canvasMgr()) m->ShowPlainPanel("MailPanel");
                });
        }
        const bool goods = notice.gold != "0" || notice.diamond != "0" || notice.physical_power != "0" ||
                           !notice.goods_ids.empty();
        if (goods) {
            SetActive(MailTip, true);
            return;
        }
    }
}

void Interface::AtlasTipStatus(bool status) { SetActive(AtlasTip, status); }

void Interface::IllustratedTipStatus() { SetActive(IllustratedTip, seams_.illustratedTip && seams_.illustratedTip()); }

void Interface::MissionTipStatus() {
    const int cost = MissionCost();
    const bool open = RecordOf(Player().MissionData).MissionId < ConfigMgr::MaxMissionId;
    SetActive(MissionTip, cost >= 0 && Player().Gold >= cost && open);
}

void Interface::SpecialBtnInit() {
    const auto& special = RecordOf(Player().SpecialTaskData);
    const bool show = special.Id != 0 &&
                      (special.Status == SpecialTaskStatus::Start || special.Status == SpecialTaskStatus::Accept);
    SetActive(SpecialBtn, show);
    if (show && SpecialIcon && seams_.specialIcon) SpecialIcon->SetSprite(seams_.specialIcon(special.Id));
}

void Interface::UpdatePushStatus() {
    static constexpr int kPushLevels[] = {4, 8, 13, 20};
    static constexpr int kPlayerLevels[] = {1, 4, 8, 10};
    static constexpr int kPushLast = 20;
    const PlayerData& player = Player();
    const int push = player.PushingData ? player.PushingData->Level : 0;
    SetActive(PushBtn, push < kPushLast && !player.IsOldPlayer);
    bool tip = false;
    for (size_t k = 0; k < std::size(kPushLevels); ++k)
        tip = tip || (push <= kPushLevels[k] && player.Level >= kPlayerLevels[k]);
    if (PushBtn) SetActive(PushBtn->Find("tip"), tip);
}

void Interface::FbInit() { SetActive(node()->Find(kFbBtn), RecordOf(Player().OperateData).firstFbReward); }

void Interface::LimitedInit() {
    engine::Node* iconNode = node()->Find(kLimitedIcon);
    auto* icon = iconNode ? iconNode->GetComponent<engine::Image>() : nullptr;
    if (!icon || !seams_.limitedIcon) return;
    const std::string sprite = seams_.limitedIcon();
    if (sprite.empty()) return;
    icon->SetSprite(sprite);
    icon->SetNativeSize();
}

void Interface::NoviceInit() {
    const PlayerData& player = Player();
    SetActive(NoviceBtn, player.Level > 2 && player.NoviceTime > 0);
    UpdateNoviceTime(Now());
}

void Interface::UpdateNoviceTime(int time) {
    if (!IsActive(NoviceBtn)) return;
    PlayerData& player = Player();
    Write(NoviceText, UtilTools::TimeCountDown(player.NoviceTime - time));
    if (player.NoviceTime < time) {
        player.NoviceTime = -1;
        SetActive(NoviceBtn, false);
    }
}

void Interface::BuyNoviceFinish() {
    Player().NoviceTime = -1;
    PlayerDataManager::Save();
    NoviceInit();
}

void Interface::DayPickInit() { SetActive(DayPickBtn, false); }

void Interface::UpdateDayPickTime(int time) {
    const CanvasMgr* mgr = canvasMgr();
    if (mgr) Write(DayPickText, UtilTools::TimeCountDown(static_cast<int>(mgr->refreshTime() - time)));
}

void Interface::UpdateLimitedPickTime(int time) {
    PlayerData& player = Player();
    const auto& pick = RecordOf(player.LimitedPickData);
    const bool hide = time >= pick.Time || pick.IsBuy || player.Level <= 2;
    SetActive(LimitedPickBtn, !hide);
    if (!hide) Write(LimitedPickText, UtilTools::TimeCountDown(pick.Time - time));
}

// --- slide, expand and guide arrow

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kExpandSeconds = 0.3f;
constexpr float kArrowSeconds = 0.5f;
constexpr float kArrowLift = 157;
constexpr float kArrowBob = 30;

void KillTweens(std::initializer_list<engine::Node*> nodes) {
    for (engine::Node* n : nodes)
        if (n) engine::Tweens::Kill(n);
}

}  // namespace

void Interface::ShowNodeAnimation(std::function<void()> call, bool isOnlyTop) {
    KillTweens({Top, Bottom, Right, Left});
    const engine::Vec2 size = canvasMgr() ? canvasMgr()->GetCanvasSize() : engine::Vec2{};
    if (!isOnlyTop) {
        if (Bottom) engine::Tweens::LocalMoveY(Bottom, 117 - size.y / 2, kSlideSeconds).SetEase(engine::Ease::Linear);
        if (Right) engine::Tweens::LocalMoveX(Right, size.x / 2 - 70, kSlideSeconds).SetEase(engine::Ease::Linear);
        if (Left) engine::Tweens::LocalMoveX(Left, 73 - size.x / 2, kSlideSeconds).SetEase(engine::Ease::Linear);
    }
    if (!Top) return;
    const engine::Handle<Interface> self = handle<Interface>();
    engine::Tweens::LocalMoveY(Top, size.y / 2 - 96, kSlideSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, call = std::move(call), isOnlyTop] {
            if (call) call();
            if (Interface* hud = self.get(); hud && !isOnlyTop) hud->ArrowStatus(true);
        });
}

void Interface::HideNodeAnimation(std::function<void()> call) {
    ArrowStatus(false);
    KillTweens({Top, Bottom, Right, Left});
    const engine::Vec2 size = canvasMgr() ? canvasMgr()->GetCanvasSize() : engine::Vec2{};
    if (Top) engine::Tweens::LocalMoveY(Top, size.y / 2 + 100, kSlideSeconds).SetEase(engine::Ease::Linear);
    if (Bottom) engine::Tweens::LocalMoveY(Bottom, -280 - size.y / 2, kSlideSeconds).SetEase(engine::Ease::Linear);
    if (Right) engine::Tweens::LocalMoveX(Right, size.x / 2 + 110, kSlideSeconds).SetEase(engine::Ease::Linear);
    if (!Left) return;
    engine::Tweens::LocalMoveX(Left, -115 - size.x / 2, kSlideSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([call = std::move(call)] {
            if (call) call();
        });
}

void Interface::SetNodeStatus(bool status) {
    for (engine::Node* zone : {Top, Bottom, Right, Left}) SetActive(zone, status);
}

void Interface::KillUpdownAnimation(bool status) {
    IsExpand = status;
    KillTweens({SetMaskRect, SetBlack, UpdownIcon});
    engine::Tweens::Kill(ConfigMgr::InterfaceExpandAnimationId);
}

namespace {

void FoldColumn(engine::Node* mask, engine::Node* black, engine::Node* icon, engine::Vec2 size, float angle) {
    auto sequence = engine::Tweens::Sequence().SetId(ConfigMgr::InterfaceExpandAnimationId);
    if (mask) sequence.Append(engine::Tweens::Size(mask, size, kExpandSeconds));
    if (black) sequence.Join(engine::Tweens::Size(black, size, kExpandSeconds));
    if (icon) sequence.Join(engine::Tweens::LocalRotate(icon, {0, 0, angle}, kExpandSeconds));
    sequence.Play();
}

}  // namespace

void Interface::ExpandAnimation() {
    KillUpdownAnimation(true);
    FoldColumn(SetMaskRect, SetBlack, UpdownIcon, {90, 430}, 180);
}

void Interface::RecoverAnimation() {
    KillUpdownAnimation(false);
    FoldColumn(SetMaskRect, SetBlack, UpdownIcon, {90, 180}, 0);
}

void Interface::ArrowStatus(bool status) {
    engine::Tweens::Kill(ConfigMgr::GuideCanvasArrowAnimationId);
    if (Arrow) engine::Tweens::Kill(Arrow);
    if (status) ArrowAnimation();
    else SetActive(Arrow, false);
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
        SetActive(Arrow, false);
        return;
    }
    engine::Node* target = player.Gold < cost ? PlayBtn : MissionBtn;
    if (!target) return;
    const engine::Vec3 p = node()->InverseTransformPoint(target->position());
    SetActive(Arrow, true);
    Arrow->SetLocalPosition({p.x, p.y + kArrowLift, p.z});
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalMove(Arrow, {p.x, p.y + kArrowLift + kArrowBob, p.z}, kArrowSeconds))
        .Append(engine::Tweens::LocalMove(Arrow, {p.x, p.y + kArrowLift, p.z}, kArrowSeconds))
        .SetLoops(-1)
        .SetId(ConfigMgr::GuideCanvasArrowAnimationId);
}

namespace {

constexpr int kShopGuideStep = 15;
constexpr int kNoviceFlightPoints = 12;
constexpr float kNoviceFlightDelay = 0.2f;
constexpr float kNoviceFlightSeconds = 0.7f;
constexpr float kShopGuideDelay = 0.3f;
constexpr engine::Vec3 kNoviceFrom{-360, -200, 0};
constexpr engine::Vec3 kNoviceBend{-180, 0, 0};
constexpr engine::Vec3 kNoviceTo{0, 10, 0};

}  // namespace

void Interface::NoviceBtnAnimation() {
    if (!NoviceBtn) return;
    engine::Node* icon = NoviceBtn->Find("icon");
    if (!icon) {
        engine::Log::Error("Interface: the novice button has no icon");
        return;
    }
    const char* const parts[] = {"bg", "img", "text"};
    for (const char* part : parts) SetActive(NoviceBtn->Find(part), false);
    icon->SetLocalPosition(kNoviceFrom);
    const engine::NodeHandle button = NoviceBtn->handle();
    const engine::NodeHandle flying = icon->handle();
    const engine::Handle<Interface> self = handle<Interface>();
    engine::Tweens::LocalPath(icon, Bezier::GetBeizerPointList(kNoviceFlightPoints, kNoviceFrom, kNoviceBend, kNoviceTo),
                              kNoviceFlightSeconds)
        .SetDelay(kNoviceFlightDelay)
        .OnComplete([button, flying, self, parts] {
            if (engine::Node* b = button.get())
                for (const char* part : parts) SetActive(b->Find(part), true);
            if (engine::Node* i = flying.get()) {
                engine::Tweens::Kill(i);
                i->SetLocalPosition(kNoviceTo);
            }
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

void Interface::OnClickedAddEnergyBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowPlainPanel("NotEnoughEnergyPanel");
}

void Interface::OnClickedAddDiamondBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowStorePanel(true);
}

void Interface::OnClickedLevelUpBtn() {
    const float fill = LevelUpExp > 0 ? std::min(1.0f, static_cast<float>(Player().Exp) / static_cast<float>(LevelUpExp)) : 1.0f;
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowLevelPanel(fill);
}

void Interface::OnClickedAliceEnergyBtn() { NotYet("the event energy pack panel"); }

void Interface::OnClickedShopBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    mgr->CloseGuidePanel();
    if (mgr->IsPanelActive("WizardPanel")) NotYet("the Wizard store");
    else if (mgr->IsPanelActive("EasterPanel")) NotYet("the Easter store");
    else mgr->ShowStorePanel(false);
}

void Interface::OnClickedUpDownBtn() {
    if (IsExpand) RecoverAnimation();
    else ExpandAnimation();
}

void Interface::OnClickedSettingBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowSettingPanel();
}

void Interface::OnClickedMailBtn() { NotYet("the mail panel"); }

void Interface::OnClickedRankBtn() { NotYet("the world ranking panel"); }

void Interface::OnClickedAtlasBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowPlainPanel("AtlasPanel");
}

void Interface::OnClickedIllustratedBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    if (Player().Level < ConfigMgr::IllustratedUnlockLevel) {
        mgr->ShowText(kAlbumLockedRow);
        return;
    }
    mgr->CloseGuidePanel();
    NotYet("the card album");
}

void Interface::OnClickedMissionBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    if (RecordOf(Player().MissionData).MissionId < ConfigMgr::MaxMissionId) mgr->ShowMissionPanel();
    else NotYet("the Peak start panel");
}

void Interface::OnClickedPlayBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowCheckerboardPanel("");
}

void Interface::OnClickedSpecialBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowPlainPanel("SpecialPanel");
}

void Interface::OnClickedNoviceBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowPlainPanel("NovicePanel");
}

void Interface::OnClickedDayPickBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowDayPickPanel();
}

void Interface::OnClickedLimitedPickBtn() { NotYet("the limited pack panel"); }

void Interface::OnClickedStrengthBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowPlainPanel("StrengthPackPanel");
}

void Interface::OnClickedPiggyDiamondBtn() { NotYet("the diamond piggy bank panel"); }

void Interface::OnClickedFeierPassBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->CloseGuidePanel();
    NotYet("the season pass panel");
}

void Interface::OnClickedAnnaPickBtn() { NotYet("the Anna pack panel"); }

void Interface::OnClickedFbBtn() {
    RecordOf(Player().OperateData).firstEventFb = true;
    PlatfromMgr::getInstance()->JumpFb();
}

}  // namespace game
