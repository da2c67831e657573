/*
 * Shows the limited pack of the moment with its goods, price and remaining time, and sells it
 * through the platform. AwakeInit finds the nodes and dresses the panel by ConfigMgr::LimitedId;
 * Init fills in the pack and starts the countdown. The offer itself lives in the player's
 * LimitedPickData, where Type names the pack and Time its end. A purchase ends in Pay, which works
 * with or without the panel and finishes by refreshing that record.
 */
#include "store/LimitedPickPanel.h"

#include <string>

#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "store/StoreActions.h"
#include "store/StoreTables.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr const char* kName = "LimitedPickPanel";
constexpr float kEffectScale = 2;

// Looked up anew at each use, because Type changes when the next pack is drawn. It can be null,
// and the callers test for that.
const StoreItem* Current() { return StoreTables::Shipped().StoreRow(RecordOf(Player().LimitedPickData).Type); }

}  // namespace

void LimitedPickPanel::AwakeInit() {
    const engine::Node& root = *node();
    // The rays stand behind the card, so they shine around it and never over its goods.
    EffectParent = NodeLookup::NodeAt(root, "EffectParent", kName);
    Content = NodeLookup::NodeAt(root, "bg/Content", kName);
    Items = NodeLookup::NodeAt(root, "bg/Items", kName);
    BtnText = NodeLookup::TextAt(root, "bg/BuyBtn/BtnText", kName);
    StoreUi::OnClick(root.Find("bg/BuyBtn"), [this] { OnClickedBuyBtn(); });
    StoreUi::OnClick(root.Find("bg/CloseBtn"), [this] { OnClickedCloseBtn(); });
    CreateEffect();
    const LimitedItemConfigs* art = StoreTables::Shipped().LimitedRow(ConfigMgr::LimitedId);
    if (art) NodeLookup::SetIcon(root.Find("bg"), art->Bg);
    // One title block per art code; the chosen one carries the panel's time and title.
    engine::Node* block = Items ? Items->Find(ConfigMgr::LimitedId) : nullptr;
    // An art code without a block of its own falls back to the first one.
    if (!block && Items && Items->childCount() > 0) block = Items->GetChild(0);
    // Hides the chosen block too, so it must come before block->SetActive(true).
    for (int i = 0; Items && i < Items->childCount(); ++i) Items->GetChild(i)->SetActive(false);
    if (!block) return;
    block->SetActive(true);
    TimeText = NodeLookup::TextAt(*block, "time", kName);
    TitleText = NodeLookup::TextAt(*block, "title", kName);
}

void LimitedPickPanel::CreateEffect() {
    if (!EffectParent) return;
    if (engine::Node* effect = engine::Resources::Instantiate("prefab/LimitedEffect", EffectParent)) {
        effect->SetLocalScale({kEffectScale, kEffectScale, kEffectScale});
        effect->SetLocalPosition({0, 0, 0});
    }
}

void LimitedPickPanel::Init(const std::any&) {
    ShowAni();
    // Goods, title and price are written at each opening and not in AwakeInit, since the pack may
    // have changed in between.
    ContentInit();
    SetLanguageInit();
    StartCountDown();
}

void LimitedPickPanel::UpdateCall() {
    const GameMgr* director = GameMgr::getInstance();
    // Skips the rewrite while GameMgr exists and IsUpdateWholeTime is false. Without a GameMgr the
    // text is still written.
    if (director && !director->IsUpdateWholeTime) return;
    // Time is an end point, not a duration: with Time 5000 and now 4400, 600 seconds are left.
    const int left = RecordOf(Player().LimitedPickData).Time - StoreUi::Now();
    NodeLookup::Write(TimeText, "<sprite=0> " + UtilTools::TimeCountDown(left));
}

void LimitedPickPanel::ContentInit() {
    if (const StoreItem* pack = Current()) StoreUi::ShowRewards(Content, pack->List);
}

void LimitedPickPanel::SetLanguageInit() {
    const StoreItem* pack = Current();
    if (!pack) return;
    NodeLookup::Write(TitleText, StoreUi::Text(*this, pack->Name));
    NodeLookup::Write(BtnText, StoreTables::Shipped().PriceText(pack->PriceId));
}

void LimitedPickPanel::OnClickedBuyBtn() {
    const StoreItem* pack = Current();
    if (!pack) return;
    PlatfromMgr::getInstance()->Buy(pack->PriceId, "19_" + std::to_string(pack->PriceId),
                                    [held = handle<LimitedPickPanel>()] {
                                        if (LimitedPickPanel* panel = held.get()) return panel->GetReward();
                                        // The panel went away while the platform answered: paid all the same.
                                        Pay(nullptr);
                                    },
                                    nullptr);
}

void LimitedPickPanel::GetReward() {
    // Closes after a payment; without a pack Pay returns false and the panel stays open.
    if (Pay(this)) OnClickedCloseBtn();
}

// Static, so the purchase callback can still pay when there is no panel, passing null for `shown`.
bool LimitedPickPanel::Pay(const LimitedPickPanel* shown) {
    const StoreItem* pack = Current();
    if (!pack) return false;
    // Marked as bought before Refresh, which works on the same record.
    RecordOf(Player().LimitedPickData).IsBuy = true;
    for (size_t i = 0; i < pack->List.size(); ++i) {
        const int at = static_cast<int>(i);
        const engine::Node* content = shown ? shown->Content : nullptr;
        // Goods and slots are matched by position. With three goods and two slots the third is
        // paid with a null start node, so a short layout never costs the player an item.
        if (shown) StoreUi::Pay(*shown, content && at < content->childCount() ? content->GetChild(at) : nullptr, pack->List[i]);
        else UtilTools::getInstance().GetRewardNoAnimation(pack->List[i]);
    }
    // Must follow the loop: the refresh draws the next pack, and the goods of this one have to be
    // paid first.
    Refresh();
    return true;
}

void LimitedPickPanel::Refresh() { StoreActions::RefreshLimitPickData(StoreUi::Now()); }

void LimitedPickPanel::ClosePanel() {
    // Ends the countdown and nothing more; hiding the panel is left to
    // BasePanel::OnClickedCloseBtn.
    StopCountDown();
}

void LimitedPickPanel::OnClickedCloseBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(kName);
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
