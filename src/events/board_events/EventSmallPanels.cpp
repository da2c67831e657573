/*
 * Drives a board event's small pop-ups: the start and end notice, the level or completion notice,
 * the information sheet and the energy offer. AwakeInit writes the fixed texts and binds the
 * buttons, then Init chooses the layout, from the bool passed in where the panel has two. The
 * handlers act on the event's record, which is shared with the rest of the event, and finish by
 * closing the panel. Payment, record change and close depend on their order, because the close
 * itself may alter the record.
 */
#include "events/board_events/EventSmallPanels.h"

#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventBoardPanel.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// One running event of whatever kind is enough. Without a HUD the stages cannot be read and the
// answer is false, so the energy panel sells nothing.
bool AnyBoardEventRunning() {
    const Interface* hud = Interface::getInstance();
    if (!hud) return false;
    for (const BoardEventRow* spec : BoardEventRow::All())
        if (hud->*spec->stage == ActivityStage::Ing) return true;
    return false;
}

// The pointer form of any_cast yields null instead of throwing when `data` is empty or holds
// another type. An int 1 therefore gives the fallback, not true.
bool Flag(const std::any& data, bool fallback) {
    const bool* value = std::any_cast<bool>(&data);
    return value ? *value : fallback;
}

}  // namespace

AliceData& EventSmallPanel::Record() const { return spec_->Data(Player()); }

std::string EventSmallPanel::Text(int row) const {
    const CanvasMgr* mgr = canvasMgr();
    return mgr ? mgr->LanguageText(row) : std::string();
}

engine::Node* EventSmallPanel::At(const char* path) const { return node()->Find(path); }

void EventSmallPanel::BindButton(const char* path, std::function<void()> call) {
    if (engine::Node* b = At(path)) ExtendTools::AddListener(b, std::move(call));
}

void EventSmallPanel::Write(const char* path, int row) { NodeLookup::WriteText(At(path), Text(row)); }

// --- start and end

int EventStartPanel::Gold(int coins) {
    // With a HalloweenDiv of 5 the divisor is 50: 120 coins give 2 gold, 30 coins divide to 0 and
    // are raised to 1, and 0 coins stay 0. A HalloweenDiv of 0 gives no gold rather than a
    // division by zero.
    const int div = ConfigMgr::HalloweenDiv * 10;
    if (div == 0) return 0;
    const int gold = coins / div;
    return gold == 0 && coins > 0 ? 1 : gold;
}

void EventStartPanel::AwakeInit() {
    Write("bg/TitleText", spec_->titleRow);
    Write("bg/Desc2Text", 377);
    Write("bg/Desc3Text", 387);
    On("bg/Btn", &EventStartPanel::OnClickedStartBtn);
    On("bg/HideBtn", &EventStartPanel::OnClickedHideBtn);
    On("bg/CloseBtn", &EventStartPanel::OnClickedCloseBtn);
}

void EventStartPanel::Init(const std::any& data) {
    // Opened without a bool, the panel falls back to the start layout, which pays nothing.
    IsStart = Flag(data, true);
    ShowAni();
    Write("bg/Desc1Text", IsStart ? spec_->startDescRow : spec_->endDescRow);
    Write("bg/Btn/BtnText", IsStart ? 378 : 388);
    NodeLookup::Show(At("bg/Desc2Text"), IsStart);
    for (const char* path : {"bg/Desc3Text", "bg/CountText", "bg/img5", "bg/icon"}) NodeLookup::Show(At(path), !IsStart);
    // The amount is fixed when the panel opens, so RewardInit pays the number the player was shown
    // even if Count changes meanwhile.
    shown_ = IsStart ? 0 : Gold(Record().Count);
    if (!IsStart) NodeLookup::WriteText(At("bg/CountText"), std::to_string(shown_));
}

// The end layout pays once: the flag goes down with the payment (or the close) in one save.
void EventStartPanel::EndDone() {
    Record().IsEnd = false;
    PlayerDataManager::Save();
}

void EventStartPanel::RewardInit() {
    CommodityItem gold;
    gold.Type = CommodityType::Gold;
    gold.Count = shown_;
    const engine::Node* icon = At("bg/icon");
    // IsEnd must be read and the gold paid before the close below, which lowers the flag. With the
    // two swapped, the payment would be skipped.
    if (Record().IsEnd && shown_ > 0) UtilTools::getInstance().GetRewardCurrency(icon ? icon->localPosition() : engine::Vec3{}, gold, 0);
    else if (!Record().IsEnd) engine::Log::Warning(spec_->startPanel, ": the end was already paid; nothing more is paid");
    OnClickedCloseBtn();
}

void EventStartPanel::OnClickedHideBtn() {
    if (IsStart) OnClickedCloseBtn();
    else RewardInit();
}

void EventStartPanel::OnClickedStartBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->CloseGuidePanel();
    // The same button collects the gold in the end layout; the exchange opens from the start
    // layout alone.
    if (!IsStart) return RewardInit();
    BoardEventRow::Open(mgr, spec_->showExchangePanel);
    OnClickedCloseBtn();
}

void EventStartPanel::OnClickedCloseBtn() {
    // The IsEnd test keeps a second close from saving again. RewardInit also ends here, so the
    // flag goes down by one path whichever button was used.
    if (!IsStart && Record().IsEnd) EndDone();
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(spec_->startPanel);
    BasePanel::OnClickedCloseBtn();
}

// --- complete

void EventCompletePanel::AwakeInit() {
    Write("bg/TitleText", spec_->titleRow);
    Write("bg/Desc2Text", 437);
    On("bg/CloseBtn", &EventCompletePanel::OnClickedCloseBtn);
    On("bg/Btn", &EventCompletePanel::OnClickedCloseBtn);
}

void EventCompletePanel::Init(const std::any& data) {
    // Without a bool the incomplete layout shows, and closing it then leaves IsAdvancePop
    // untouched.
    IsComplete = Flag(data, false);
    ShowAni();
    NodeLookup::Show(At("bg/img4"), !IsComplete);
    NodeLookup::Show(At("bg/Desc2Text"), IsComplete);
    Write("bg/Desc1Text", IsComplete ? 438 : 729);
    Write("bg/Btn/BtnText", IsComplete ? 11 : 33);
    // Events whose row lacks completeImages keep these two images as the asset has them.
    if (spec_->completeImages)
        for (const char* path : {"bg/img2", "bg/img3"}) NodeLookup::Show(At(path), IsComplete);
}

void EventCompletePanel::OnClickedCloseBtn() {
    if (IsComplete) Record().IsAdvancePop = true;
    BasePanel::OnClickedCloseBtn();
}

// --- information

void EventInfoPanel::AwakeInit() {
    Write("bg/TitleText", 296);
    Write("bg/Desc1Text", 766);
    Write("bg/Desc2Text", 564);
    Write("bg/Desc3Text", 562);
    Write("bg/Desc4Text", spec_->infoDesc4Row);
    On("bg/CloseBtn", &EventInfoPanel::OnClickedCloseBtn);
}

void EventInfoPanel::Init(const std::any&) { ShowAni(); }

// --- energy

int EventEnergyPanel::Price(int diamondCount) { return 10 << std::max(0, std::min(diamondCount, 20)); }

void EventEnergyPanel::AwakeInit() {
    Write("bg/TitleText", 13);
    Write("bg/JumpBtn/BlueBtnText", kJumpRow);
    NodeLookup::WriteText(At("bg/CountText"), "x" + std::to_string(kEnergy));
    On("bg/BuyBtn", &EventEnergyPanel::OnClickedBuy);
    On("bg/JumpBtn", &EventEnergyPanel::OnClickedJumpBtn);
    On("bg/CloseBtn", &EventEnergyPanel::OnClickedCloseBtn);
}

void EventEnergyPanel::Init(const std::any&) {
    ShowAni();
    NodeLookup::WriteText(At("bg/BuyBtn/BtnText"), "<sprite=0> " + std::to_string(Price(Record().DiamondCount)));
}

// The energy only lands while a board event runs, so the diamonds are only taken then.
bool EventEnergyPanel::OnClickedBuyBtn() {
    if (!AnyBoardEventRunning()) {
        engine::Log::Info(spec_->name, ": no board event runs; the energy is not sold");
        OnClickedCloseBtn();
        return false;
    }
    // The price is read before DiamondCount rises, so this purchase costs what the button says.
    // Price limits the count to 0 to 20 to keep the shift within an int: 0 gives 10, 3 gives 80,
    // and 20 or more gives 10485760.
    const int price = Price(Record().DiamondCount);
    PlayerData& player = Player();
    if (player.Diamond < price) {
        if (CanvasMgr* mgr = canvasMgr()) mgr->ShowStorePanel(true);
        return false;
    }
    Record().DiamondCount += 1;
    player.Diamond -= price;
    // The HUD is looked up when the grant runs, not captured here, because the reward route
    // decides when that happens.
    const auto grant = [] {
        if (Interface* hud = Interface::getInstance()) hud->ChangeActivityEnergy(kEnergy, true, false);
    };
    const engine::Node* icon = At("bg/Icon");
    const RewardRoutes& routes = UtilTools::getInstance().rewardRoutes;
    // With no route installed the energy is granted at once, so the diamonds already taken still
    // buy something.
    if (routes.IconBezier) routes.IconBezier(icon ? icon->localPosition() : engine::Vec3{}, kEnergyType, kEnergy, grant);
    else grant();
    OnClickedCloseBtn();
    return true;
}

void EventEnergyPanel::OnClickedJumpBtn() {
    CanvasMgr* mgr = canvasMgr();
    // An event board that is on screen gets NoNextCloseBtn before the main board is shown; a
    // hidden one is left alone.
    if (EventBoardPanel* board = EventBoardPanel::Find(*spec_); board && board->node()->activeInHierarchy())
        board->NoNextCloseBtn();
    if (mgr) mgr->ShowCheckerboardPanel("");
    OnClickedCloseBtn();
}

}  // namespace game
