/*
 * Sells the novice pack and shows its goods, price and remaining time. AwakeInit fills what stays
 * the same, while Init starts the countdown and dresses the role at each opening. The offer's end
 * is kept in the player's NoviceTime, and -1 there marks it as finished. A purchase pays through
 * BuySuccess when the panel still exists and straight from the callback when it does not. Closing
 * by button or by purchase goes through the same Close.
 */
#include "store/NovicePanel.h"

#include <string>

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "core/data/CharacterType.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "store/StoreActions.h"
#include "store/StoreTables.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kDescRow = 19;

}  // namespace

const StoreItem* NovicePanel::Pack() { return StoreTables::Shipped().GiftPack(kPackName); }

const PartTable<NovicePanel>& NovicePanel::Parts() {
    using P = NovicePanel;
    using engine::Text;
    static const PartTable<P> table(
        "NovicePanel", {ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
                        ComponentPart<Text>("bg/BuyBtn/BtnText", &P::BtnText, PartKind::Text),
                        ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text), NodePart("bg/IconList", &P::IconList),
                        NodePart("bg/Role", &P::Role), ButtonPart("bg/BuyBtn", &P::OnClickedBuyBtn),
                        ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void NovicePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    const StoreItem* pack = Pack();
    // Without a pack the price, the description and the slots stay as the layout has them.
    if (!pack) return;
    NodeLookup::Write(BtnText, StoreTables::Shipped().PriceText(pack->PriceId));
    NodeLookup::Write(DescText, StoreUi::Text(*this, kDescRow));
    const int slots = IconList ? IconList->childCount() : 0;
    for (int i = 0; i < slots; ++i) {
        engine::Node* slot = IconList->GetChild(i);
        // With four slots and three goods, the last slot is hidden.
        if (i < static_cast<int>(pack->List.size())) StoreUi::ShowReward(slot, pack->List[static_cast<size_t>(i)]);
        else slot->SetActive(false);
    }
}

void NovicePanel::Init(const std::any&) {
    StartCountDown();
    if (auto* role = Role ? Role->GetComponent<engine::SkeletonAnimation>() : nullptr)
        UtilTools::RefreshSkeletonAttachments(role, UtilTools::BackSkinName(CharacterType::Queen));
    ShowAni();
}

// NoviceTime is an end point, so the time left is its distance from now.
void NovicePanel::UpdateCall() { NodeLookup::Write(TimeText, UtilTools::TimeCountDown(Player().NoviceTime - StoreUi::Now())); }

void NovicePanel::OnClickedBuyBtn() {
    const StoreItem* pack = Pack();
    if (!pack) return;
    const int priceId = pack->PriceId;
    PlatfromMgr::getInstance()->Buy(
        priceId, "7_" + std::to_string(priceId),
        [held = handle<NovicePanel>()] {
            // The return skips the code below, so the goods are paid once, by the panel or here.
            if (NovicePanel* panel = held.get()) return panel->BuySuccess();
            // The panel went away while the platform answered: the pack is paid all the same.
            if (const StoreItem* pack = Pack())
                for (const CommodityItem& item : pack->List) UtilTools::getInstance().GetRewardNoAnimation(item);
            // Ends the offer here as well, since BuySuccess does not run on this path.
            Player().NoviceTime = -1;
        },
        [held = handle<NovicePanel>()] {
            if (NovicePanel* panel = held.get()) panel->BuyFail();
        });
}

void NovicePanel::BuySuccess() {
    const StoreItem* pack = Pack();
    if (!pack) return;
    StoreUi::SendEvent("7_" + std::to_string(pack->PriceId));
    for (size_t i = 0; i < pack->List.size(); ++i) {
        const int at = static_cast<int>(i);
        // Goods are paid by position in the pack. One beyond the last slot has no icon to start
        // from but is paid like the others.
        const engine::Node* slot = IconList && at < IconList->childCount() ? IconList->GetChild(at) : nullptr;
        StoreUi::Pay(*this, slot ? slot->Find("icon") : nullptr, pack->List[i]);
    }
    // The HUD finishes the offer when there is one; otherwise the end mark is written directly.
    if (Interface* hud = Interface::getInstance()) hud->BuyNoviceFinish();
    else Player().NoviceTime = -1;
    Close();
}

void NovicePanel::OnClickedCloseBtn() { Close(); }

void NovicePanel::Close() {
    // The countdown stops at once, while the panel is switched off only in the HideAni callback.
    StopCountDown();
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox("UpgradePanel");
    HideAni([this] {
        // Called while the node is still active, before DisableInit and SetActive(false).
        StoreActions::ShopGuideInit();
        DisableInit();
        node()->SetActive(false);
    });
}

}  // namespace game
