#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "core/ConfigMgr.h"
#include "hud/ActivitySlots.h"
#include "hud/ActivityStage.h"
#include "hud/EnergyClock.h"
#include "hud/InterfaceSeams.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Material;
class Node;
class Text;
}  // namespace engine

namespace game {

class CanvasMgr;
class GameDataMgr;
struct FlightTargets;
struct GameStageInfoExcelItem;
struct NotiveInfo;

// The top bar of the game screen: level and experience, energy, event energy, diamonds and
// gold, the buttons around them, and the one-second driver of the game screen. Every price
// and reward goes through its change operations.
class Interface : public engine::Behaviour {
public:
    // The HUD of the running game scene, or null before the panel manager has built it.
    static Interface* Instance();
    // Every part the HUD finds in its layout asset, with what it must carry.
    static const PartTable<Interface>& Parts();

    // Zones.
    engine::Node* Top = nullptr;
    engine::Node* Left = nullptr;
    engine::Node* Right = nullptr;
    engine::Node* Bottom = nullptr;
    // Level.
    engine::Text* LevelText = nullptr;
    std::shared_ptr<engine::Material> LevelMaterial;
    std::shared_ptr<engine::Material> WaveMaterial;
    engine::Node* StarIcon = nullptr;
    std::string StarSprite = "icon/star";
    // Energy.
    engine::Node* EnergyObj = nullptr;
    engine::Text* EnergyText = nullptr;
    engine::Node* EnergyIcon = nullptr;
    engine::Node* EnergyBtn = nullptr;
    engine::Node* EnergyAddButton = nullptr;
    engine::Text* EnergyTimeText = nullptr;
    engine::Node* EnergyBlack = nullptr;
    engine::Node* EnergyNormal = nullptr;
    engine::Node* EnergyInfinite = nullptr;
    engine::Text* InfiniteEnergyTimeText = nullptr;
    // Event energy.
    engine::Node* AliceEnergyObj = nullptr;
    engine::Text* AliceEnergyText = nullptr;
    engine::Node* AliceEnergyIcon = nullptr;
    engine::Node* AliceEnergyBtn = nullptr;
    engine::Node* AliceEnergyAddButton = nullptr;
    engine::Text* AliceEnergyTimeText = nullptr;
    engine::Node* AliceEnergyBlack = nullptr;
    // Currencies.
    engine::Text* DiamondText = nullptr;
    engine::Node* DiamondIcon = nullptr;
    engine::Node* DiamondFree = nullptr;
    engine::Text* GoldText = nullptr;
    engine::Node* GoldIcon = nullptr;
    // Shop and settings column.
    engine::Node* StoreBtn = nullptr;
    engine::Text* ShopText = nullptr;
    engine::Node* ShopTip = nullptr;
    engine::Node* UpdownIcon = nullptr;
    engine::Node* SetMaskRect = nullptr;
    engine::Node* SetBlack = nullptr;
    bool IsExpand = false;
    engine::Node* SettingTip = nullptr;
    engine::Node* MailTip = nullptr;
    engine::Node* RankTip = nullptr;
    engine::Node* AtlasTip = nullptr;
    engine::Node* IllustratedBtn = nullptr;
    engine::Node* IllustratedTip = nullptr;
    // Bottom and story.
    engine::Node* MissionBtn = nullptr;
    engine::Node* MissionTip = nullptr;
    engine::Node* PlayBtn = nullptr;
    engine::Node* SpecialBtn = nullptr;
    engine::Image* SpecialIcon = nullptr;
    engine::Node* PushBtn = nullptr;
    engine::Node* Arrow = nullptr;
    // Offers.
    engine::Node* NoviceBtn = nullptr;
    engine::Text* NoviceText = nullptr;
    engine::Node* DayPickBtn = nullptr;
    engine::Text* DayPickText = nullptr;
    engine::Node* LimitedPickBtn = nullptr;
    engine::Text* LimitedPickText = nullptr;
    engine::Node* StrengthPackBtn = nullptr;
    engine::Text* StrengthPackBtnText = nullptr;
    engine::Node* CastlePackBtn = nullptr;
    engine::Text* CastlePackText = nullptr;
    engine::Node* FeierPassBtn = nullptr;
    engine::Text* FeierPassText = nullptr;
    // The event buttons the HUD's own rules read; the events drive them.
    engine::Node* CastleBtn = nullptr;
    engine::Node* FruitBtn = nullptr;
    engine::Node* ChallengeBtn = nullptr;
    engine::Node* PeakBtn = nullptr;
    // Event stages, written by the event updaters.
    ActivityStage SailboatStage = ActivityStage::None;
    ActivityStage BaileyStage = ActivityStage::None;
    ActivityStage SeabedStage = ActivityStage::None;
    ActivityStage HalloweenStage = ActivityStage::None;
    ActivityStage ThanksGivingStage = ActivityStage::None;
    ActivityStage MonopolyStage = ActivityStage::None;
    ActivityStage BlindboxStage = ActivityStage::None;
    ActivityStage SandStage = ActivityStage::None;
    ActivityStage AliceStage = ActivityStage::None;
    ActivityStage WizardStage = ActivityStage::None;
    ActivityStage EasterStage = ActivityStage::None;
    // Experience display: the bar trails PlayerData.Exp while stars fly.
    int LevelUpExp = 0;
    int ShowExp = 0;
    // Driver.
    std::vector<std::function<void(int time)>> UpdateActivityList;
    std::vector<std::string> ActivityFinishList;
    bool IsUpdateConfig = true;

    void Awake() override;

    // Set by the panel manager's set-up before Init.
    void SetCanvasMgr(CanvasMgr* mgr);
    CanvasMgr* canvasMgr() const;
    InterfaceSeams& seams() { return seams_; }
    ActivitySlots& activitySlots() { return activitySlots_; }

    // Set-up.
    void UpdateActivityListInit();
    void Init();
    void TopInit();
    void LeftInit();
    void RightInit();
    void BottomInit();
    void LanguageInit();
    void SetMissionBtnStatus(bool value);
    void IllustratedTimeInit(int time);

    // The one-second driver.
    void StartCountDown();
    void StopCountDown();
    bool IsCountingDown() const;
    void UpdateCall();
    void UpdateUnlimited(int time);

    // Energy and event energy.
    void ChangeEnergy(int value, bool isUp, bool isUpdate);
    // Whether the infinite-energy look shows: spends then leave energy unchanged.
    bool IsEnergyInfinite() const;
    void EnergyInit();
    void IncreaseEnergy(int time);
    void UpdateEnergy(bool isUpdate);
    void UpdateEnergyTime(int time);
    void CheckEnergyPack(int value);
    void UpdateStrengthPack(int time);
    bool IsActivityEnergyLive() const;
    void ChangeActivityEnergy(int value, bool isUp, bool isUpdate);
    void ActivityEnergyInit();
    void ActivityIncreaseEnergy(int time);
    void ActivityUpdateEnergy(bool isUpdate);
    void UpdateActivityEnergyTime(int time);
    void SetActivityOrEnergy(bool isActivity);

    // Currencies, experience and level.
    void ChangeGold(int value, bool isArrow, bool isRevoke, bool isPeak, bool isUpdate);
    void ChangeDiamond(int value, bool isUpdate);
    void ChangeExp(int value);
    void ChangeShowExp(int value);
    int GetShowExp() const { return ShowExp; }
    void UpdateLevelUpExp();
    void LevelInit();
    void DiamondInit();
    void GoldInit();
    void UpdateCoinText();
    // The next level whose level-up panel has not shown yet, taken off the list.
    std::optional<int> TakeLevelUp();
    bool HasLevelUp() const { return !pendingLevelUps_.empty(); }

    // Reward flights.
    engine::Node* BackCurrency(int type) const;
    engine::Vec3 CurrencyPosition(int type) const;
    std::string CurrencySprite(int type) const;
    void IconPlaySound(int type) const;
    void IconAnimation(int type) const;
    engine::Vec3 GetPlayBtnPosition() const;
    engine::Vec3 GetMissionBtnPosition() const;
    // A node of the bar, by path, in the flights' layer; the origin when there is none.
    engine::Vec3 PositionOf(const std::string& path) const;
    void ConnectFlights(FlightTargets& targets);

    // Red dots and offer buttons.
    void SetShopTip();
    void SettingTipStatus();
    void MailTipStatus();
    void MailDataSuccess(const std::vector<NotiveInfo>& list);
    void RankTipStatus();
    void AtlasTipStatus(bool status);
    void IllustratedTipStatus();
    void MissionTipStatus();
    void SpecialBtnInit();
    void UpdatePushStatus();
    void FbInit();
    void LimitedInit();
    void NoviceInit();
    void UpdateNoviceTime(int time);
    void BuyNoviceFinish();
    void DayPickInit();
    void UpdateDayPickTime(int time);
    void UpdateLimitedPickTime(int time);

    // Slide, expand and guide arrow.
    void ShowNodeAnimation(std::function<void()> call, bool isOnlyTop);
    void HideNodeAnimation(std::function<void()> call);
    void SetNodeStatus(bool status);
    void ExpandAnimation();
    void RecoverAnimation();
    void KillUpdownAnimation(bool status);
    void ArrowStatus(bool status);
    void ArrowAnimation();
    // The novice pack button flies into place, then the tutorial points at the shop.
    void NoviceBtnAnimation();

    // Buttons.
    void OnClickedAddEnergyBtn();
    void OnClickedAddDiamondBtn();
    void OnClickedLevelUpBtn();
    void OnClickedAliceEnergyBtn();
    void OnClickedShopBtn();
    void OnClickedUpDownBtn();
    void OnClickedSettingBtn();
    void OnClickedMailBtn();
    void OnClickedRankBtn();
    void OnClickedAtlasBtn();
    void OnClickedIllustratedBtn();
    void OnClickedMissionBtn();
    void OnClickedPlayBtn();
    void OnClickedSpecialBtn();
    void OnClickedNoviceBtn();
    void OnClickedDayPickBtn();
    void OnClickedLimitedPickBtn();
    void OnClickedStrengthBtn();
    void OnClickedPiggyDiamondBtn();
    void OnClickedFeierPassBtn();
    void OnClickedAnnaPickBtn();
    void OnClickedFbBtn();

private:
    void BindNodes();
    engine::Routine CountDown();
    const GameDataMgr* Tables() const;
    const GameStageInfoExcelItem* StageRow(int level) const;
    int MissionCost() const;
    std::string LanguageText(int row) const;
    void ShowLevel();
    void ChangeLevel();
    void PayLevel(int reached);
    void LevelTriggerEvent();
    void ShowNextLevelUp();
    void CountEnergySpend(int spent) const;
    void CountCurrency(int type, int value) const;
    void NotYet(const char* what) const;

    static inline engine::Handle<Interface> instance_;
    engine::Handle<CanvasMgr> canvasMgr_;
    InterfaceSeams seams_;
    ActivitySlots activitySlots_;
    engine::RoutineHandle driver_;
    std::deque<int> pendingLevelUps_;
    const EnergyClock energyClock_{ConfigMgr::EnergyRecoveryTime, 100};
    const EnergyClock activityClock_{ConfigMgr::AliceEnergyRecoveryTime, 50};
};

}  // namespace game
