/*
 * Offers energy for diamonds in Item2 and, where allowed, for a video in Item1. AwakeInit binds
 * the parts and writes the fixed texts; Init then decides at each opening which offers show and
 * what the diamond one costs. Count carries that price from CountInit to OnClickedBuyBtn. Both
 * offers update the player's record first, then pay the energy and close the panel.
 */
#include "store/NotEnoughEnergyPanel.h"

#include <string>

#include "core/CommodityItem.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "net/PlatfromMgr.h"
#include "store/StoreOffers.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kTitleRow = 13;
constexpr int kFreeRow = 14;
// Item2 makes room on its left when the video offer shows, and sits in the centre when alone.
constexpr engine::Vec3 kBesideVideo{150, -60, 0};
constexpr engine::Vec3 kAlone{0, -60, 0};

}  // namespace

const PartTable<NotEnoughEnergyPanel>& NotEnoughEnergyPanel::Parts() {
    using P = NotEnoughEnergyPanel;
    using engine::Text;
    static const PartTable<P> table(
        "NotEnoughEnergyPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text), NodePart("bg/Item1", &P::Item1),
         NodePart("bg/Item2", &P::Item2), ComponentPart<Text>("bg/Item1/FreeBtn/BlueBtnText", &P::BlueBtnText, PartKind::Text),
         ComponentPart<Text>("bg/Item2/BuyBtn/GreenBtnText", &P::GreenBtnText, PartKind::Text),
         PathPart<P>("bg/Item1/icon"), PathPart<P>("bg/Item2/icon"), ButtonPart("bg/Item1/FreeBtn", &P::OnClickedFreeBtn),
         ButtonPart("bg/Item2/BuyBtn", &P::OnClickedBuyBtn), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void NotEnoughEnergyPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, StoreUi::Text(*this, kTitleRow));
    NodeLookup::Write(BlueBtnText, StoreUi::Text(*this, kFreeRow));
    // Each offer says how much energy it brings.
    StoreUi::WriteAt(node(), "bg/Item1/text", "x" + std::to_string(StoreOffers::kEnergyForVideo));
    StoreUi::WriteAt(node(), "bg/Item2/text", "x" + std::to_string(StoreOffers::kEnergyForDiamonds));
}

void NotEnoughEnergyPanel::Init(const std::any&) {
    ShowAni();
    VideoBtnInit();
    // Must come after VideoBtnInit: with a false flag CountInit hides Item1 and centres Item2,
    // which VideoBtnInit would otherwise undo.
    CountInit(RecordOf(Player().OperateData).firstNotEnoughEnergyPanel);
}

// The rule itself is in StoreOffers::VideoAllowed, which gets the player, the user group and the
// present time. The answer can change between calls, so it is not stored.
bool NotEnoughEnergyPanel::IsPayOverThreeDay() {
    return StoreOffers::VideoAllowed(Player(), UtilTools::getInstance().GetUserGroup(), StoreUi::Now());
}

void NotEnoughEnergyPanel::VideoBtnInit() {
    const bool video = IsPayOverThreeDay();
    NodeLookup::Show(Item1, video);
    if (Item2) Item2->SetLocalPosition(video ? kBesideVideo : kAlone);
}

void NotEnoughEnergyPanel::CountInit(bool state) {
    // Set for both looks, because OnClickedBuyBtn charges Count and not what the label says.
    Count = StoreOffers::EnergyPrice(Player());
    if (state) {
        NodeLookup::Write(GreenBtnText, "<sprite=0> " + std::to_string(Count));
        if (Item2) Item2->SetLocalScale({1, 1, 1});
        return;
    }
    // The first offer stands alone and reads as free, even if a video would be allowed.
    NodeLookup::Show(Item1, false);
    if (Item2) Item2->SetLocalPosition(kAlone);
    NodeLookup::Write(GreenBtnText, StoreUi::Text(*this, kFreeRow));
}

void NotEnoughEnergyPanel::OnClickedFreeBtn() {
    StoreUi::SendEvent("3001");
    PlatfromMgr::getInstance()->ShowVideo(
        [held = handle<NotEnoughEnergyPanel>()] {
            StoreUi::SendEvent("3001_1");
            // Recorded before the panel is looked up, so the video counts whether or not the panel
            // is still there.
            StoreOffers::EnergyVideoWatched(Player(), StoreUi::Now());
            NotEnoughEnergyPanel* panel = held.get();
            const engine::Node* icon = panel && panel->Item1 ? panel->Item1->Find("icon") : nullptr;
            if (panel) {
                // Paid before VideoBtnInit, which may hide Item1, the node the flight starts from.
                panel->BuyEnergy(StoreUi::FlightFrom(*panel, icon), StoreOffers::kEnergyForVideo);
                panel->VideoBtnInit();
                panel->OnClickedCloseBtn();
            } else {
                UtilTools::getInstance().GetRewardNoAnimation({CommodityType::Energy, 0, StoreOffers::kEnergyForVideo});
            }
        },
        nullptr);
}

void NotEnoughEnergyPanel::OnClickedBuyBtn() {
    // Nothing has been spent or recorded yet when this returns, and the panel stays open.
    if (const int missing = StoreOffers::Missing(Player(), Count); missing > 0) {
        if (CanvasMgr* mgr = canvasMgr()) mgr->ShowNotEnoughDiamondPanel(missing);
        return;
    }
    if (Count > 0) StoreUi::ChangeDiamond(-Count);
    // Counts the purchase after Count was charged. The raised price is read at the next opening,
    // as this panel closes below.
    StoreOffers::EnergyBought(Player());
    BuyEnergy(StoreUi::FlightFrom(*this, Item2 ? Item2->Find("icon") : nullptr), StoreOffers::kEnergyForDiamonds);
    OnClickedCloseBtn();
}

// Pays only; the callers have already settled the price or the video.
void NotEnoughEnergyPanel::BuyEnergy(engine::Vec3 p, int count) const {
    UtilTools::getInstance().GetReward(p, {CommodityType::Energy, 0, count}, 0);
}

}  // namespace game
