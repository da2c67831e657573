/*
 * Walks the player through up to three steps on one panel, with Type holding the current step and
 * CheckInit choosing the next. Init picks the entry step from the pass record, and Offer or
 * RewardInit then sets the screen up through Step. Both a completed purchase and the end button go
 * on through CheckInit, so the steps only move forward until the collection pays out and closes
 * the panel.
 */
#include "events/pass_boards/treasuremap/TreasuremapRewardPanel.h"

#include <string>

#include "core/PlayerDataManager.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/pass_panels/PassEvents.h"
#include "events/pass_panels/PassRewardRows.h"
#include "net/PlatfromMgr.h"
#include "store/StoreTables.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kCollectTitle = 646;
constexpr int kCollectDesc = 31011;

}  // namespace

const PartTable<TreasuremapRewardPanel>& TreasuremapRewardPanel::Parts() {
    using P = TreasuremapRewardPanel;
    using engine::Text;
    // Built on the first call and shared by every instance; the member pointers in it are resolved
    // against a particular panel in AwakeInit.
    static const PartTable<P> table(
        "TreasuremapRewardPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
         ComponentPart<Text>("bg/Btn1/Btn1Text", &P::Btn1Text, PartKind::Text),
         ComponentPart<Text>("bg/Btn2/Btn2Text", &P::Btn2Text, PartKind::Text),
         ComponentPart<Text>("bg/Btn3/Btn3Text", &P::Btn3Text, PartKind::Text), NodePart("bg/Btn1", &P::Btn1),
         NodePart("bg/Btn2", &P::Btn2), NodePart("bg/Btn3", &P::Btn3), NodePart<P>("bg/Content", &P::Content),
         NodePart<P>("bg/Item", &P::Item), PathPart<P>("bg/Item/icon", PartKind::Image), PathPart<P>("bg/Item/text", PartKind::Text),
         ButtonPart<P>("bg/Btn1", &P::OnClickedBuyVipBtn), ButtonPart<P>("bg/Btn2", &P::OnClickedBuySuperBtn),
         ButtonPart<P>("bg/Btn3", &P::OnClickedRewardBtn), ButtonPart<P>("bg/EndBtn", &P::OnClickedEndBtn)});
    return table;
}

void TreasuremapRewardPanel::AwakeInit() {
    // Binding comes first because SetLanguageInit writes to the text fields it fills. event_ must
    // be set by then too, since the prices are read through it.
    Parts().Bind(*this, *node());
    SetLanguageInit();
}

void TreasuremapRewardPanel::SetLanguageInit() {
    const StoreTables& prices = StoreTables::Shipped();
    const PassPrices ids = PassEvents::PricesOf(*event_);
    NodeLookup::Write(Btn1Text, prices.PriceText(ids.Vip));
    NodeLookup::Write(Btn2Text, prices.PriceText(ids.Super));
    NodeLookup::Write(Btn3Text, StoreUi::Text(*this, kCollectRow));
}

void TreasuremapRewardPanel::Init(const std::any&) {
    ShowAni();
    const PassRecord record = PassEvents::RecordOf(*event_);
    // VIP is tested before super, so a player with only the super flag still sees the VIP offer;
    // CheckInit then skips the super one.
    if (!*record.IsVip) return VipInit();
    if (*record.IsSuperVip) return RewardInit();
    SuperInit();
}

void TreasuremapRewardPanel::Step(int type, engine::Node* button, int title, int desc) {
    Type = type;
    // Comparing pointers leaves just the button passed in visible, whichever step was shown
    // before.
    NodeLookup::Show(Btn1, button == Btn1);
    NodeLookup::Show(Btn2, button == Btn2);
    NodeLookup::Show(Btn3, button == Btn3);
    NodeLookup::Write(TitleText, StoreUi::Text(*this, title));
    NodeLookup::Write(DescText, StoreUi::Text(*this, desc));
    ViewInit();
}

// An offer with nothing in it is passed over; only an empty collection closes the panel, so
// no leftover piece is lost to an empty offer.
void TreasuremapRewardPanel::Offer(int type, int track, engine::Node* button, int title) {
    List = TrackList(track);
    if (!List.empty()) return Step(type, button, title, kOfferDescRow);
    // Step is not reached here, so Type must be set by hand for CheckInit to move on. With an
    // empty VIP track and no super flag, Type becomes 0 and SuperInit runs next.
    Type = type;
    CheckInit();
}

void TreasuremapRewardPanel::VipInit() { Offer(kVipOffer, 1, Btn1, kVipTitleRow); }

void TreasuremapRewardPanel::SuperInit() { Offer(kSuperOffer, 2, Btn2, kSuperTitleRow); }

void TreasuremapRewardPanel::RewardInit() {
    if (!FillFinal()) return OnClickedCloseBtn();
    Step(kCollect, Btn3, kCollectTitle, kCollectDesc);
}

void TreasuremapRewardPanel::CheckInit() {
    switch (Type) {
        case kVipOffer: return *PassEvents::RecordOf(*event_).IsSuperVip ? RewardInit() : SuperInit();
        case kSuperOffer: return RewardInit();
        // During the collection step the end button lands here, so it pays out just as the reward
        // button does.
        default: return OnClickedRewardBtn();
    }
}

void TreasuremapRewardPanel::Buy(bool super) {
    const PassEvent& event = *event_;
    const PassPrices prices = PassEvents::PricesOf(event);
    const int priceId = super ? prices.Super : prices.Vip;
    // The callback holds the event by reference, so the event must outlive the purchase, while the
    // panel is held by a handle and may be gone by then.
    PlatfromMgr::getInstance()->Buy(priceId, copy_->purchasePrefix + std::to_string(priceId),
                                    [held = handle<TreasuremapRewardPanel>(), &event, super] {
                                        // The flag is set before the panel is looked up, so a
                                        // purchase that completes after closing still counts.
                                        const PassRecord record = PassEvents::RecordOf(event);
                                        *(super ? record.IsSuperVip : record.IsVip) = true;
                                        TreasuremapRewardPanel* panel = held.get();
                                        if (!panel) return;
                                        panel->ShowAni();
                                        // Type still names the offer on screen, so buying VIP
                                        // leads to the super offer, or straight to the collection
                                        // if super is owned.
                                        panel->CheckInit();
                                    },
                                    nullptr);
}

void TreasuremapRewardPanel::OnClickedBuyVipBtn() { Buy(false); }

void TreasuremapRewardPanel::OnClickedBuySuperBtn() { Buy(true); }

void TreasuremapRewardPanel::OnClickedEndBtn() {
    ShowAni();
    CheckInit();
}

// Everything is credited at once and the end cleared in one save; the flights only show it.
void TreasuremapRewardPanel::OnClickedRewardBtn() {
    // Paying comes before closing, as closing stops the rows.
    PayFinal();
    OnClickedCloseBtn();
}

void TreasuremapRewardPanel::ClosePanel() {
    StopRows();
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox("TreasuremapRewardPanel");
}

void TreasuremapRewardPanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
