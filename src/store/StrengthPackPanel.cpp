/*
 * Sells three energy packs until an end time kept in the player's record. AwakeInit finds the
 * texts, writes those that stay fixed and wires the buttons; Init starts the countdown, whose
 * ticks run UpdateCall to refresh both timers and close the panel at the end. A purchase goes
 * through PlatfromMgr, and its callback marks the pack bought and pays the energy, through Bought
 * while the panel still exists.
 */
#include "store/StrengthPackPanel.h"

#include <algorithm>
#include <string>

#include "core/CommodityItem.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "net/PlatfromMgr.h"
#include "store/StoreTables.h"
#include "store/StoreUi.h"

namespace game {
namespace {

constexpr int kTitleRow = 253;
constexpr int kFirstLineRow = 254;
constexpr int kBestRow = 629;
constexpr int kFullRow = 630;
// Energy counts as full at 100, and each missing point adds 120 seconds in CountFullStrengthTime.
constexpr int kFullEnergy = 100;
constexpr int kSecondsPerEnergy = 120;
// The crossed-out "before" prices of the three packs, fixed lines of the art.
constexpr std::array<const char*, 3> kOldPrices{"$1.99", "$4.99", "$7.99"};

// Nodes are numbered from 1 while indexes start at 0: PackPath(2, "icon") gives "bg/3/icon".
std::string PackPath(int index, const char* leaf) { return "bg/" + std::to_string(index + 1) + "/" + leaf; }

}  // namespace

void StrengthPackPanel::AwakeInit() {
    const engine::Node& root = *node();
    constexpr const char* kOwner = "StrengthPackPanel";
    TitleText = NodeLookup::TextAt(root, "bg/TitleText", kOwner);
    TimeText = NodeLookup::TextAt(root, "bg/TimeText", kOwner);
    DescText = NodeLookup::TextAt(root, "bg/DescText", kOwner);
    Pack3Desc3Text = NodeLookup::TextAt(root, PackPath(2, "Desc3Text"), kOwner);
    NodeLookup::Write(TitleText, StoreUi::Text(*this, kTitleRow));
    NodeLookup::Write(Pack3Desc3Text, StoreUi::Text(*this, kBestRow));
    const StoreTables& tables = StoreTables::Shipped();
    for (int i = 0; i < 3; ++i) {
        const auto at = static_cast<size_t>(i);
        DescTexts[at] = NodeLookup::TextAt(root, PackPath(i, "Desc1Text"), kOwner);
        OldPriceTexts[at] = NodeLookup::TextAt(root, PackPath(i, "Desc2Text"), kOwner);
        CountTexts[at] = NodeLookup::TextAt(root, PackPath(i, "CountText"), kOwner);
        BtnTexts[at] = NodeLookup::TextAt(root, PackPath(i, "BuyBtn/BtnText"), kOwner);
        NodeLookup::Write(DescTexts[at], StoreUi::Text(*this, kFirstLineRow));
        NodeLookup::Write(OldPriceTexts[at], kOldPrices[at]);
        NodeLookup::Write(CountTexts[at], kEnergy[at]);
        NodeLookup::Write(BtnTexts[at], tables.PriceText(kPriceIds[at]));
        StoreUi::OnClick(root.Find(PackPath(i, "BuyBtn")), [this, i] { OnClickedBuyBtn(i); });
    }
    StoreUi::OnClick(root.Find("bg/CloseBtn"), [this] { OnClickedCloseBtn(); });
}

void StrengthPackPanel::Init(const std::any&) {
    StartCountDown();
}

// Energy 40 lacks 60 points, which makes 7200 seconds plus the distance from time to
// EnergyRecoveryTime; energy above 100 counts as nothing missing.
int StrengthPackPanel::CountFullStrengthTime(int time) {
    const PlayerData& player = Player();
    return std::max(0, kFullEnergy - player.Energy) * kSecondsPerEnergy + player.EnergyRecoveryTime - time;
}

void StrengthPackPanel::UpdateCall() {
    const int now = StoreUi::Now();
    const int end = RecordOf(Player().StrengthPackData).Time;
    NodeLookup::Write(TimeText, "<sprite=0> " + UtilTools::TimeCountDown(end - now));
    NodeLookup::Write(DescText, StoreUi::Fill(*this, kFullRow, UtilTools::TimeCountDown(CountFullStrengthTime(now))));
    // The activeSelf test keeps a tick on an already hidden panel from closing it again.
    if (now >= end && node()->activeSelf()) OnClickedCloseBtn();
}

void StrengthPackPanel::OnClickedBuyBtn(int index) {
    if (index < 0 || index > 2) return;
    // Index 1 buys price id 7 under the code "20_7".
    const int priceId = kPriceIds[static_cast<size_t>(index)];
    // The callback holds a handle instead of this, since the panel may be gone when it runs; the
    // energy is then credited without a flight. IsBuy is set before Bought so that its Save
    // includes the flag.
    PlatfromMgr::getInstance()->Buy(
        priceId, "20_" + std::to_string(priceId),
        [held = handle<StrengthPackPanel>(), index] {
            RecordOf(Player().StrengthPackData).IsBuy = true;
            if (StrengthPackPanel* panel = held.get()) panel->Bought(index);
            else UtilTools::getInstance().GetRewardNoAnimation({CommodityType::Energy, 0, kEnergy[static_cast<size_t>(index)]});
        },
        nullptr);
}

void StrengthPackPanel::Bought(int index) {
    // Paid before closing, because the flight starts from the icon's place on the open panel.
    const engine::Node* icon = node()->Find(PackPath(index, "icon"));
    StoreUi::Pay(*this, icon, {CommodityType::Energy, 0, kEnergy[static_cast<size_t>(index)]});
    PlayerDataManager::Save();
    OnClickedCloseBtn();
}

// A purchase, the end time and the close button all come through here, so the ticks stop in each
// case.
void StrengthPackPanel::OnClickedCloseBtn() {
    StopCountDown();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
