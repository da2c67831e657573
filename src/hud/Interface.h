#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "core/ConfigMgr.h"
#include "core/data/PlayerData.h"
#include "hud/ActivityStage.h"
#include "hud/Currencies.h"
#include "hud/EnergyClock.h"
#include "hud/EnergyGauge.h"
#include "hud/EventButtons.h"
#include "hud/EventUpdaters.h"
#include "hud/InterfaceSeams.h"
#include "hud/LevelBar.h"
#include "hud/OfferButtons.h"
#include "hud/RedDots.h"
#include "hud/TopBarMotion.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class CanvasMgr;
class GameDataMgr;
struct FlightTargets;
struct NotiveInfo;

// The top bar of the game screen: level and experience, energy, event energy, diamonds and
// gold, the buttons around them, and the one-second driver of the game screen. Every price
// and reward goes through its change operations. The counters and the offer buttons are kept
// by classes of their own; the bar ties their rules together.
class Interface : public Singleton<Interface> {
public:
    // Every part the HUD finds in its layout asset, with what it must carry.
    static const PartTable<Interface>& Parts();

    // Shop and settings column.
    engine::Node* StoreBtn = nullptr;
    engine::Text* ShopText = nullptr;
    engine::Node* IllustratedBtn = nullptr;
    engine::Node* IllustratedTip = nullptr;
    engine::Node* PiggyDiamondTip = nullptr;
    // Bottom and story.
    engine::Node* MissionBtn = nullptr;
    engine::Node* PlayBtn = nullptr;
    engine::Node* SpecialBtn = nullptr;
    engine::Image* SpecialIcon = nullptr;
    engine::Node* Arrow = nullptr;
    // The event buttons the HUD's own rules read; the events drive them.
    engine::Node* CastleBtn = nullptr;
    engine::Node* FruitBtn = nullptr;
    engine::Node* ChallengeBtn = nullptr;
    engine::Node* ChallengeTip = nullptr;
    engine::Text* ChallengeCountText = nullptr;
    engine::Node* PeakBtn = nullptr;
    engine::Text* PeakTimeText = nullptr;
    engine::Text* PeakCountText = nullptr;
    engine::Text* PeakRankText = nullptr;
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
    // Driver.
    std::vector<std::function<void(int time)>> UpdateActivityList;
    std::vector<std::string> ActivityFinishList;
    bool IsUpdateConfig = true;

    void Awake() override;

    // Set by the panel manager's set-up before Init.
    void SetCanvasMgr(CanvasMgr* mgr);
    CanvasMgr* canvasMgr() const;
    const GameDataMgr* Tables() const;
    // The panel opens when the pop-up queue reaches it.
    void QueuePanel(const char* name);
    InterfaceSeams& seams() { return seams_; }
    const EventButtons& eventButtons() const { return eventButtons_; }
    EnergyGauge& energy() { return energy_; }
    EnergyGauge& eventEnergy() { return eventEnergy_; }
    Currencies& currencies() { return currencies_; }
    LevelBar& levelBar() { return level_; }
    OfferButtons& offers() { return offers_; }
    TopBarMotion& motion() { return motion_; }
    RedDots& redDots() { return dots_; }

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
    // Shows or hides the album button.
    void UpdateIllustrated(bool status);
    // The piggy bank's button and its red dot.
    void UpdatePiggyDiamondTime(int time);
    void SetPiggyDiamondTip();
    // The Challenge button's red dot: the reached tiers not yet received.
    void SetChallengeTip(int num);
    // Runs one activity's updater now, registered or not (after its schedule changed).
    void UpdateEventTime(int activity, int time);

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
    int GetShowExp() const { return level_.ShowExp; }
    void UpdateLevelUpExp();
    void LevelInit();
    // What reaching a new level starts besides its rewards: orders, pop-ups, the novice pack.
    void LevelTriggerEvent();
    void DiamondInit();
    void GoldInit();
    void UpdateCoinText();
    // The next level whose level-up panel has not shown yet, taken off the list.
    std::optional<int> TakeLevelUp() { return level_.TakeLevelUp(); }
    bool HasLevelUp() const { return level_.HasLevelUp(); }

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
    void OnClickedFbBtn();

private:
    void BindNodes();
    engine::Vec2 CanvasSize() const;
    int MissionCost() const;
    std::string LanguageText(int row) const;
    void CountEnergySpend(int spent) const;
    void CountCurrency(int type, int value) const;
    void ShowPanel(const char* name) const;

    engine::Handle<CanvasMgr> canvasMgr_;
    InterfaceSeams seams_;
    EventButtons eventButtons_;
    EventUpdaters updaters_{*this};
    EnergyGauge energy_{{&PlayerData::Energy, &PlayerData::EnergyRecoveryTime, &PlayerData::InfiniteEnergyTime},
                        EnergyClock(ConfigMgr::EnergyRecoveryTime, 100)};
    EnergyGauge eventEnergy_{{&PlayerData::ActivityEnergy, &PlayerData::ActivityEnergyRecoveryTime},
                             EnergyClock(ConfigMgr::AliceEnergyRecoveryTime, 50)};
    Currencies currencies_;
    LevelBar level_;
    OfferButtons offers_;
    TopBarMotion motion_;
    RedDots dots_;
};

}  // namespace game
