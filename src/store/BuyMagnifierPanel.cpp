/*
 * Sells one magnifier, for a watched video or for diamonds. Both buttons raise the player's
 * AutoSeekCount themselves and then meet in RefreshSeekPanel, which shows the reward and updates
 * the hidden-object panel. The reward panel's callback closes this one.
 */
#include "store/BuyMagnifierPanel.h"

#include "core/CommodityItem.h"
#include "core/PlayerDataManager.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "net/PlatfromMgr.h"
#include "store/StoreOffers.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kTitleRow = 408;
constexpr int kVideoRow = 328;
constexpr int kRewardTitleRow = 18;

}  // namespace

const PartTable<BuyMagnifierPanel>& BuyMagnifierPanel::Parts() {
    using P = BuyMagnifierPanel;
    using engine::Text;
    // Built once and shared by all panels of this class, since it holds member pointers and not
    // objects; Bind applies it to one panel.
    static const PartTable<P> table(
        "BuyMagnifierPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/VideoPanel/BlueText", &P::BlueText, PartKind::Text),
         ComponentPart<Text>("bg/DiamondPanel/GreenText", &P::GreenText, PartKind::Text),
         ButtonPart("bg/VideoPanel", &P::OnClickedVideoPanel), ButtonPart("bg/DiamondPanel", &P::OnClickedDiamondPanel),
         ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void BuyMagnifierPanel::AwakeInit() {
    // Binding comes first because it fills the text pointers that the writes below use.
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, StoreUi::Text(*this, kTitleRow));
    NodeLookup::Write(BlueText, StoreUi::Text(*this, kVideoRow));
    // The price shown is a fixed text, while the charge uses StoreOffers::kMagnifierPrice, so the
    // two must be changed together.
    NodeLookup::Write(GreenText, "<sprite=0> x5");
}

void BuyMagnifierPanel::Init(const std::any& data) {
    // The pointer form of any_cast gives null for other data instead of throwing, and Type then
    // keeps its value.
    if (const auto* type = std::any_cast<MagnifierType>(&data)) Type = *type;
    ShowAni();
}

void BuyMagnifierPanel::OnClickedVideoPanel() {
    StoreUi::SendEvent("3005");
    PlatfromMgr::getInstance()->ShowVideo(
        [held = handle<BuyMagnifierPanel>()] {
            StoreUi::SendEvent("3005_1");
            Player().AutoSeekCount += 1;
            // The panel may be gone when the callback runs. The magnifier is counted before this
            // test, so only the display depends on the panel.
            if (BuyMagnifierPanel* panel = held.get()) panel->RefreshSeekPanel();
        },
        nullptr);
}

void BuyMagnifierPanel::OnClickedDiamondPanel() {
    StoreUi::SendEvent("4001");
    // At a price of 5, a player with 4 diamonds is sent to the store and one with exactly 5 can
    // buy.
    if (Player().Diamond < StoreOffers::kMagnifierPrice) {
        if (CanvasMgr* mgr = canvasMgr()) mgr->ShowStorePanel(true);
        return;
    }
    StoreUi::SendEvent("4001_1");
    StoreUi::ChangeDiamond(-StoreOffers::kMagnifierPrice);
    Player().AutoSeekCount += 1;
    RefreshSeekPanel();
}

void BuyMagnifierPanel::RefreshSeekPanel() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    mgr->ShowGetPiecePanel({{CommodityType::Magnifier, 0, 1}},
                           [held = handle<BuyMagnifierPanel>()] {
                               if (BuyMagnifierPanel* panel = held.get()) panel->OnClickedCloseBtn();
                           },
                           kRewardTitleRow);
    // The redraw is tested before the call because calling an empty std::function throws.
    if (mgr->GetPanel("SeekPanel") && SeekBtnInit()) SeekBtnInit()();
}

std::function<void()>& BuyMagnifierPanel::SeekBtnInit() {
    // One function shared by all panels and kept until replaced, so whatever it captures must stay
    // valid that long.
    static std::function<void()> redraw;
    return redraw;
}

}  // namespace game
