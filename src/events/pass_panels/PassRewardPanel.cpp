/*
 * Leads the player through the end of a pass: the VIP offer, the super offer and the final
 * collection. Type holds the current step and decides what both buttons do. An offer with nothing
 * to sell hands over to the next step at once, while a purchase's answer pays through PayTrack and
 * moves to a bought step that shows the goods. Each step needs its List in place before ViewInit
 * draws it, and the final one closes the panel when nothing is owed.
 */
#include "events/pass_panels/PassRewardPanel.h"

#include <string>

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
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

constexpr int kBoughtDesc = 853;
constexpr int kFinalTitle = 829;
constexpr int kFinalDesc = 830;

}  // namespace

// The table is built on the first call and shared by all panels of this class. The names "icon"
// and "text" under bg/Item matter beyond it, since ItemInit finds them by name in each copied row.
const PartTable<PassRewardPanel>& PassRewardPanel::Parts() {
    using P = PassRewardPanel;
    using engine::Text;
    static const PartTable<P> table(
        "PassRewardPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
         ComponentPart<Text>("bg/CollectBtn/BtnText", &P::BtnText, PartKind::Text), NodePart<P>("bg/Content", &P::Content),
         NodePart<P>("bg/Item", &P::Item), PathPart<P>("bg/Item/icon", PartKind::Image), PathPart<P>("bg/Item/text", PartKind::Text),
         ButtonPart<P>("bg/CollectBtn", &P::OnClickedCollectBtn), ButtonPart<P>("bg/QuitBtn", &P::OnClickedQuitBtn)});
    return table;
}

void PassRewardPanel::AwakeInit() { Parts().Bind(*this, *node()); }

void PassRewardPanel::Init(const std::any&) {
    ShowAni();
    // The opening animation has already been started above, hence false.
    if (!copy_->offers) return Five(false);
    One();
}

void PassRewardPanel::Texts(int title, int desc, const std::string& button) {
    NodeLookup::Write(TitleText, StoreUi::Text(*this, title));
    NodeLookup::Write(DescText, StoreUi::Text(*this, desc));
    NodeLookup::Write(BtnText, button);
}

// The offer of a track (1 VIP, 2 super); false when it is passed over: the track is owned or
// no row is reached.
bool PassRewardPanel::Offer(int type, int track, bool isAnimation) {
    Type = type;
    const PassRecord record = PassEvents::RecordOf(*event_);
    const bool owned = *(track == 1 ? record.IsVip : record.IsSuperVip);
    // An owned track gets an empty list, so it leaves by the same check as a track with no reached
    // rewards. Type is already set by then, and the step that follows overwrites it.
    List = owned ? std::vector<CommodityItem>{} : TrackList(track);
    if (List.empty()) return false;
    if (isAnimation) ShowAni();
    const PassPrices prices = PassEvents::PricesOf(*event_);
    const int priceId = track == 1 ? prices.Vip : prices.Super;
    // On an offer the button carries the price; the collect text appears on the bought and final
    // steps.
    Texts(track == 1 ? kVipTitleRow : kSuperTitleRow, kOfferDescRow, StoreTables::Shipped().PriceText(priceId));
    ViewInit();
    return true;
}

// List is not filled here: the purchase's answer must have put the paid goods in it first.
void PassRewardPanel::Bought(int type, int title) {
    Type = type;
    ShowAni();
    Texts(title, kBoughtDesc, StoreUi::Text(*this, kCollectRow));
    ViewInit();
}

void PassRewardPanel::One() {
    if (!Offer(kVipOffer, 1, false)) Three(false);
}

void PassRewardPanel::Two() { Bought(kVipBought, kVipTitleRow); }

void PassRewardPanel::Three(bool isAnimation) {
    if (!Offer(kSuperOffer, 2, isAnimation)) Five(false);
}

void PassRewardPanel::Four() { Bought(kSuperBought, kSuperTitleRow); }

void PassRewardPanel::Five(bool isAnimation) {
    Type = kFinal;
    // On false, FillFinal has already cleared the event's end and saved, so closing is all that
    // remains.
    if (!FillFinal()) return OnClickedCloseBtn();
    if (isAnimation) ShowAni();
    Texts(kFinalTitle, kFinalDesc, StoreUi::Text(*this, kCollectRow));
    ViewInit();
}

std::vector<CommodityItem> PassRewardPanel::PayTrack(const PassEvent& event, int track) {
    const PassRecord record = PassEvents::RecordOf(event);
    const int offset = track == 1 ? PassRewardList::kVipOffset : event.SuperOffset;
    std::vector<CommodityItem> bought = PassRewardList::Track(event.PassRows(), *record.New, track);
    // The codes are worked out before Get grows. With rows 0 and 1 reached and no VIP claims,
    // track 1 yields 100 and 101. They must be recorded together with the flag: once the track is
    // owned, Final lists each of its rewards whose code is absent, and would offer the goods just
    // paid again.
    const std::vector<int> codes = PassRewardList::TrackCodes(event.PassRows(), *record.New, offset, *record.Get);
    UtilTools::getInstance().GetRewardList(bought);
    *(track == 1 ? record.IsVip : record.IsSuperVip) = true;
    record.Get->insert(record.Get->end(), codes.begin(), codes.end());
    PlayerDataManager::Save();
    return bought;
}

// The goods are paid and recorded in the purchase's answer, so a kill before the next tap
// loses nothing; the bought step only shows them.
void PassRewardPanel::Buy(int track) {
    // The row and the event are taken as references so that the answer below captures them instead
    // of the panel, which may be gone by then. Both must outlive the purchase.
    const PassRewardRow& copy = *copy_;
    const PassEvent& event = *event_;
    const PassPrices prices = PassEvents::PricesOf(event);
    const int priceId = track == 1 ? prices.Vip : prices.Super;
    const std::string id = std::to_string(priceId);
    PlatfromMgr::getInstance()->Buy(priceId, copy.purchasePrefix + id,
                                    [held = handle<PassRewardPanel>(), &copy, &event, track, id] {
                                        // Payment comes before the handle is checked, so the goods
                                        // are granted even when the panel has closed; only the
                                        // display is skipped.
                                        std::vector<CommodityItem> bought = PayTrack(event, track);
                                        PlatfromMgr::getInstance()->SendUmengEvent(copy.analyticsPrefix + id);
                                        PassRewardPanel* panel = held.get();
                                        if (!panel) return;
                                        panel->List = std::move(bought);
                                        if (track == 1) panel->Two();
                                        else panel->Four();
                                    },
                                    nullptr);
}

void PassRewardPanel::OnClickedCollectBtn() {
    switch (Type) {
        case kVipOffer: return Buy(1);
        // FlyList has to run first, because the next step replaces List and refills the rows the
        // flights start from.
        case kVipBought: FlyList(); return Three(true);
        case kSuperOffer: return Buy(2);
        case kSuperBought: FlyList(); return Five(true);
        default: RewardInit(); return OnClickedCloseBtn();
    }
}

// Quitting an offer declines it and moves on. On the other steps it does the same as collecting,
// so leaving the final step still pays its list.
void PassRewardPanel::OnClickedQuitBtn() {
    switch (Type) {
        case kVipOffer: return Three(true);
        case kSuperOffer: return Five(true);
        default: return OnClickedCollectBtn();
    }
}

void PassRewardPanel::RewardInit() { PayFinal(); }

void PassRewardPanel::ClosePanel() {
    // A pending tick would otherwise go on adding rows to a closing panel.
    StopRows();
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(copy_->name);
}

void PassRewardPanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
