/*
 * Shows the piggy bank's diamonds against the minimum and maximum of its level, and sells its
 * break. Init copies the level's row into Data, ProgressInit draws from that copy and the saved
 * count, and UpdateCall repeats the HUD's countdown. A purchase first breaks the bank in the
 * player record; only if the panel still exists do the two play methods refresh the HUD, fly the
 * icons and close it. Closing has to stop both the countdown and the endless tip tween.
 */
#include "store/PiggyBankDiamondPanel.h"

#include <algorithm>
#include <string>

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/RewardDispatcher.h"
#include "core/UtilTools.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "store/PiggyDiamondItem.h"
#include "store/StoreOffers.h"
#include "store/StoreTables.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kTitleRow = 631;
constexpr int kDesc1Row = 632;
constexpr int kSavedRow = 633;
constexpr int kFullRow = 634;
constexpr int kBelowMinRow = 635;
constexpr int kJumpRow = 636;
constexpr int kEndsRow = 637;
// The tip bobs between these two heights, 20 units apart.
constexpr float kTipY = -583;
constexpr float kTipTopY = -563;
constexpr float kMinY = -628;
constexpr float kMinTextY = -670;
constexpr const char* kName = "PiggyBankDiamondPanel";

PiggyDiamondData& Piggy() { return RecordOf(Player().PiggyDiamondData); }

}  // namespace

const PartTable<PiggyBankDiamondPanel>& PiggyBankDiamondPanel::Parts() {
    using P = PiggyBankDiamondPanel;
    using engine::Text;
    // Built once and shared by all instances: it holds member pointers, which Bind resolves
    // against the panel it is given. "bg/BuyBtn" and "bg/JumpBtn" appear twice, once as a node to
    // show or hide and once as a click handler.
    static const PartTable<P> table(
        kName, {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
                ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
                ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
                ComponentPart<Text>("bg/Desc3Text", &P::Desc3Text, PartKind::Text),
                ComponentPart<Text>("bg/Count1Text", &P::Count1Text, PartKind::Text),
                ComponentPart<Text>("bg/Count2Text", &P::Count2Text, PartKind::Text),
                ComponentPart<Text>("bg/Tip/TipText", &P::TipText, PartKind::Text),
                ComponentPart<Text>("bg/BuyBtn/BuyBtnText", &P::BuyBtnText, PartKind::Text),
                ComponentPart<Text>("bg/JumpBtn/JumpBtnText", &P::JumpBtnText, PartKind::Text), NodePart("bg/BuyBtn", &P::BuyBtn),
                NodePart("bg/JumpBtn", &P::JumpBtn), NodePart("bg/Tip", &P::Tip), NodePart("bg/MinObj", &P::MinObj),
                NodePart("bg/Bar/Top", &P::Top), ButtonPart("bg/BuyBtn", &P::OnClickedBuyBtn),
                ButtonPart("bg/JumpBtn", &P::OnClickedJumpBtn), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void PiggyBankDiamondPanel::AwakeInit() {
    // Comes first because the writes below go through the text pointers that it fills.
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, StoreUi::Text(*this, kTitleRow));
    NodeLookup::Write(Desc1Text, StoreUi::Text(*this, kDesc1Row));
    NodeLookup::Write(JumpBtnText, StoreUi::Text(*this, kJumpRow));
}

void PiggyBankDiamondPanel::Init(const std::any&) {
    // The order below matters: Data must be set before ProgressInit reads it, and ProgressInit
    // places the tip at the x that TipAnimation then keeps.
    ShowAni();
    const PiggyBankItemConfigs* row = PiggyBankConfigs::Shipped().Row(Piggy().Level);
    // Past the ladder the last bank stands, with its break hidden.
    Data = row ? *row : PiggyBankItemConfigs{};
    ProgressInit();
    TipAnimation();
    StartCountDown();
}

// Takes the remaining time from the HUD button's own text, so both show the same value. Without a
// HUD or with the button hidden, the line is emptied.
void PiggyBankDiamondPanel::UpdateCall() {
    const Interface* hud = Interface::getInstance();
    const bool shown = hud && hud->eventButtons().IsShown(Id(Activity::PiggyDiamond));
    const engine::Text* countdown = shown ? hud->eventButtons().Text(Id(Activity::PiggyDiamond)) : nullptr;
    NodeLookup::Write(Desc3Text, countdown ? StoreUi::Text(*this, kEndsRow) + countdown->text() : std::string());
}

void PiggyBankDiamondPanel::ProgressInit() {
    const int count = Piggy().Count;
    const bool hasBank = Data.Max > 0;
    // The cast avoids integer division, hasBank avoids dividing by zero, and the cap keeps an
    // overfull bank inside the bar. A count of 150 with Max 600 gives 0.25.
    const float f = hasBank ? std::min(1.0f, static_cast<float>(count) / static_cast<float>(Data.Max)) : 0.0f;
    NodeLookup::Write(Count1Text, Data.Min);
    NodeLookup::Write(Count2Text, Data.Max);
    NodeLookup::Write(TipText, std::min(Data.Max, count));
    if (Top) Top->SetSizeDelta({f * kBarWidth, kBarHeight});
    // The tip's x is measured from the bar's centre, hence the half width taken off: at 0.25 the
    // fill is 152.5 wide and the tip sits at -152.5.
    if (Tip) Tip->SetLocalPosition({f * kBarWidth - kBarWidth / 2, kTipY, 0});
    // Same scale as the tip, so the marker and the fill can be compared by eye: Min 300 of Max 600
    // falls at 0, the middle of the bar.
    const float minX = hasBank ? static_cast<float>(Data.Min) / static_cast<float>(Data.Max) * kBarWidth - kBarWidth / 2 : 0;
    if (MinObj) MinObj->SetLocalPosition({minX, kMinY, 0});
    if (Count1Text) Count1Text->node()->SetLocalPosition({minX, kMinTextY, 0});
    NodeLookup::Write(BuyBtnText, StoreTables::Shipped().PriceText(Data.PriceId));
    // Three texts by count. With Min 300 and Max 600, 299 names the minimum still to reach, 300 to
    // 599 names the amount saved, and 600 or more says it is full.
    if (count < Data.Max)
        NodeLookup::Write(Desc2Text, count < Data.Min ? StoreUi::Fill(*this, kBelowMinRow, std::to_string(Data.Min))
                                                      : StoreUi::Fill(*this, kSavedRow, std::to_string(count)));
    else NodeLookup::Write(Desc2Text, StoreUi::Text(*this, kFullRow));
    // Reaching Min exactly is enough to buy. One of the two buttons is shown at any time, never
    // both.
    const bool buy = hasBank && count >= Data.Min;
    NodeLookup::Show(BuyBtn, buy);
    NodeLookup::Show(JumpBtn, !buy);
}

void PiggyBankDiamondPanel::TipAnimation() {
    if (!Tip) return;
    // Init can run again on the same panel; without this, two endless tweens would move the tip at
    // once. The reset of y makes the new loop start from the low end.
    engine::Tweens::Kill(Tip);
    Tip->SetLocalPosition({Tip->localPosition().x, kTipY, 0});
    // Loops without end, so ClosePanel has to kill it.
    engine::Tweens::LocalMoveY(Tip, kTipTopY, 1).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

void PiggyBankDiamondPanel::OnClickedBuyBtn() {
    if (Data.Max <= 0) return;
    // The callback holds a handle instead of this, since the player may close the panel before the
    // payment completes.
    PlatfromMgr::getInstance()->Buy(Data.PriceId, StoreOffers::PiggyTag(Player(), Data.PriceId),
                                    [held = handle<PiggyBankDiamondPanel>()] {
                                        // Outside the handle check on purpose: a paid break must
                                        // reach the player record even when the panel is gone.
                                        const int paid = StoreOffers::BreakPiggy(Player());
                                        if (PiggyBankDiamondPanel* panel = held.get()) {
                                            panel->paid_ = paid;
                                            panel->PlayBuyAnimation();
                                        }
                                    },
                                    nullptr);
}

void PiggyBankDiamondPanel::PlayBuyAnimation() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    NodeLookup::Show(BuyBtn, false);
    NodeLookup::Write(Desc2Text, StoreUi::Text(*this, kJumpRow));
    if (Interface* hud = Interface::getInstance()) {
        // The record already holds the result of the break, so the HUD can redraw from it at once,
        // before the icons fly.
        hud->DiamondInit();
        hud->SetPiggyDiamondTip();
    }
    PlayBuyAnimationFinish();
}

void PiggyBankDiamondPanel::PlayBuyAnimationFinish() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->HideTopMask();
    // The diamonds are already in the record: the icons only fly.
    const RewardRoutes& routes = UtilTools::getInstance().rewardRoutes;
    // One icon per diamond up to five: 3 paid sends 3, 40 paid sends 5, and 0 sends none. The
    // flight starts from this panel's node, so it is launched before the panel closes.
    if (routes.IconBezier && paid_ > 0)
        routes.IconBezier(StoreUi::FlightFrom(*this, node()->Find("bg")), RewardDispatcher::kGemFlight,
                          std::min(paid_, 5), [] {});
    // The board's widget still shows the old count, and it can only be seen while the board is
    // open.
    if (mgr && mgr->IsCheckerboardPanelStatus()) PiggyDiamondItem::InitOnBoard(0);
    OnClickedCloseBtn();
}

void PiggyBankDiamondPanel::OnClickedJumpBtn() {
    OnClickedCloseBtn();
    CanvasMgr* mgr = canvasMgr();
    // If the board is already open, closing this panel is enough to reveal it.
    if (mgr && !mgr->IsCheckerboardPanelStatus()) mgr->ShowCheckerboardPanel("");
}

void PiggyBankDiamondPanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

void PiggyBankDiamondPanel::ClosePanel() {
    StopCountDown();
    if (Tip) engine::Tweens::Kill(Tip);
    // Uses the same name under which the pop-up is queued elsewhere, so the queue entry goes with
    // the panel.
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(kName);
}

}  // namespace game
