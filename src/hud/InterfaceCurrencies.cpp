/*
 * Changes the player's energy, event energy, gold, diamonds and experience, and sets off what
 * follows. The stored balance moves first, so the redraw, the event hooks and the checks on offers
 * and the guide arrow see the new value. Experience takes two steps, the stored value and then the
 * shown one, and the shown one drives the level-ups. Reward flights ask here for a currency's
 * icon, position and sprite.
 */
#include "hud/Interface.h"
#include "core/Activity.h"

#include <string>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PieceType.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "hud/HudFlights.h"
#include "hud/EventRules.h"
#include "hud/HookCall.h"
#include "net/NetworkMgr.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr int kStrengthPackSeconds = 1800;  // the energy pack offer runs half an hour
constexpr int kNoviceSeconds = 259200;      // three days of the novice pack
constexpr int kSignLevel = 6;
constexpr int kNoviceLevel = 3;
constexpr int kSpecialOrderLevel = 15;
constexpr int kSpecialOrderId = 200001;
constexpr int kSpecialOrderChestItem = 170;

int Now() { return NetworkMgr::GetTime(); }

}  // namespace

// --- energy

bool Interface::IsEnergyInfinite() const { return energy_.IsInfinite(); }
void Interface::EnergyInit() { energy_.Init(); }
void Interface::IncreaseEnergy(int time) { energy_.Increase(time); }
void Interface::UpdateEnergy(bool isUpdate) { energy_.Show(isUpdate); }
void Interface::UpdateEnergyTime(int time) { energy_.Tick(time); }

void Interface::ChangeEnergy(int value, bool isUp, bool isUpdate) {
    // Infinite energy skips the subtraction, but a gain is still added. The spend below is counted
    // either way, so the event hooks hear of it while the balance stands still.
    if (!(value <= 0 && IsEnergyInfinite())) energy_.Add(value, isUp);
    if (value < 0) CountEnergySpend(-value);
    // Must follow Add, since it reads the balance left after the spend.
    CheckEnergyPack(value);
    UpdateEnergy(isUpdate);
}

void Interface::CountEnergySpend(int spent) const {
    CountCurrency(static_cast<int>(PieceType::Energy), spent);
    seams_.events.Each([spent](const EventHooks::Handlers& hooks) { CallHook(hooks.energySpent, spent); });
}

// One task track counts the currencies at a time: the first, in number order, whose button shows.
void Interface::CountCurrency(int type, int value) const {
    for (const EventRow& row : EventRules::Rows()) {
        const auto& count = seams_.events.Of(row.activity).currency;
        // Returning at the first match keeps one change from being counted twice. An event without
        // a currency hook is passed over, even with its button showing.
        if (count && eventButtons_.IsShown(row.activity)) return count(type, value);
    }
}

// Offers the energy pack when a spend leaves less than 1 energy. IsRefresh is a one-time permit to
// start the offer: at time 1000 it is used up and the offer ends at 2800, and later shortages
// leave that end alone until the flag is set again.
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
    // The offer time above starts even when the panel stays closed here because of one of these
    // conditions.
    const bool refilledOnce = RecordOf(player.OperateData).firstNotEnoughEnergyPanel;
    CanvasMgr* mgr = canvasMgr();
    if (refilledOnce && now < pack.Time && !pack.IsBuy && !IsEnergyInfinite() && mgr) mgr->ShowStrengthPackPanel();
}

void Interface::UpdateStrengthPack(int time) { offers_.UpdateStrengthPack(time); }

// --- event energy

bool Interface::IsActivityEnergyLive() const {
    for (const EventRow& row : EventRules::Rows())
        if (row.eventEnergy && row.stageField && this->*row.stageField == ActivityStage::Ing) return true;
    return false;
}

void Interface::ActivityEnergyInit() {
    if (IsActivityEnergyLive()) eventEnergy_.Init();
}

// Unlike the set-up, the tick and the change, these two reach the gauge without asking whether an
// event is live.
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
    // While the peak button shows, a peak gain goes to PeakData.Count and Gold stays as it was.
    // Without the button the same call changes Gold.
    if (isPeak && NodeLookup::IsShown(PeakBtn)) {
        if (value >= 1) RecordOf(player.PeakData).Count += value;
        CallHook(seams_.pointsCounted);
    } else {
        player.Gold += value;
    }
    if (isUpdate) currencies_.WriteGold();
    MissionTipStatus();
    // The arrow picks its target by comparing Gold with the mission cost, so it is set again after
    // the balance moved.
    ArrowStatus(isArrow);
    if (value >= 1 && !isRevoke) {
        CountCurrency(static_cast<int>(PieceType::Coin), value);
        // The coins feed the goals of the events whose buttons show.
        for (const EventRow& row : EventRules::Rows())
            if (eventButtons().IsShown(row.activity)) CallHook(seams_.events.Of(row.activity).progress, value);
    }
}

// Counts spends, where ChangeGold counts gains: -30 is reported as 30, and a gain reports nothing.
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

// Can raise the level. With 100 needed and 90 shown, +30 gives 120, so one level is left and 20
// remain. Leaving takes the same 100 from the stored Exp, so ChangeExp has to add the gain there
// as well.
void Interface::ChangeShowExp(int value) {
    level_.ShowExp += value;
    LevelInit();
}

// Has to run before LevelInit can raise a level: LevelUpExp starts at 0, and at 0 the bar shows
// full and no level can be left.
void Interface::UpdateLevelUpExp() { level_.UpdateLevelUpExp(Tables()); }
void Interface::LevelInit() { level_.Rise(*this); }

// The level bar calls this once for each level reached, after Level went up and before its save.
// That is why tests with == are enough, and why the changes made here go into the same save.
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
    // Coin maps to the gold icon and Gem to the diamond icon. A type without an icon gives null,
    // which CurrencySprite turns into an empty name.
    switch (static_cast<PieceType>(type)) {
        case PieceType::Coin: return currencies_.GoldIcon;
        case PieceType::Gem: {
            // With the shop open, its own diamond icon is the target; if none is found there, the
            // bar's icon serves.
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

}  // namespace game
