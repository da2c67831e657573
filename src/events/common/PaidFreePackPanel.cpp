/*
 * Runs a pop-up whose six goods go out in two halves: three for money, then three for nothing. The
 * row's count or flag is the state both halves share: FreeOpen reads it, CheckLock draws the
 * buttons and the lock from it, and Pay flips it and saves. A purchase goes through billing and
 * comes back in a callback that may outlive the panel, while a free claim pays at once and closes
 * the panel. The mask is held while the lock falls.
 */
#include "events/common/PaidFreePackPanel.h"

#include <utility>

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventStripCard.h"
#include "events/common/LockFall.h"
#include "net/PlatfromMgr.h"
#include "store/StoreTables.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {

std::string PaidFreePackPanel::Tag(const PaidFreePackRow& row) {
    return std::to_string(row.activity) + "_" + std::to_string(row.priceId ? row.priceId() : 0);
}

// The count wins when a row has both kinds of state. The flag reads the other way round: false
// means the free part is open. A row with neither never opens it.
bool PaidFreePackPanel::FreeOpen(const PaidFreePackRow& row) {
    if (row.welfareCount) return row.welfareCount() > 0;
    return row.isBuy && !row.isBuy();
}

void PaidFreePackPanel::AwakeInit() {
    const PaidFreePackRow& row = Row();
    const engine::Node& root = *node();
    TitleText = NodeLookup::TextAt(root, "bg/TitleText", row.owner);
    TimeText = NodeLookup::TextAt(root, "bg/TimeText", row.owner);
    Btn = NodeLookup::NodeAt(root, "bg/Btn", row.owner);
    Btn1Text = NodeLookup::TextAt(root, "bg/Btn/Btn1Text", row.owner);
    GrayBtn = NodeLookup::NodeAt(root, "bg/GrayBtn", row.owner);
    Gray1Text = NodeLookup::TextAt(root, "bg/GrayBtn/Gray1Text", row.owner);
    Btn2Text = NodeLookup::TextAt(root, "bg/Btn2/Btn2Text", row.owner);
    Lock2 = NodeLookup::NodeAt(root, "bg/Lock2", row.owner);
    DescText = NodeLookup::TextAt(root, "bg/DescText", row.owner);
    NodeLookup::Write(TitleText, StoreUi::Text(*this, row.titleRow));
    const std::string price = StoreTables::Shipped().PriceText(row.priceId ? row.priceId() : 0);
    NodeLookup::Write(Btn1Text, price);
    NodeLookup::Write(Gray1Text, price);
    NodeLookup::Write(Btn2Text, StoreUi::Text(*this, kFreeRow));
    NodeLookup::Write(DescText, StoreUi::Text(*this, row.descRow));
    const UtilTools& tools = UtilTools::getInstance();
    // Node names count from 1 and the goods from 0, so "bg/icon1" and "bg/text1" show goods[0] and
    // "bg/icon4" the first free good.
    for (int k = 1; k <= PaidFreePackRow::kGoods; ++k) {
        const CommodityItem& item = row.goods[static_cast<size_t>(k - 1)];
        auto* icon = NodeLookup::At<engine::Image>(root, "bg/icon" + std::to_string(k), row.owner);
        tools.SetSprite(icon, item);
        UtilTools::SetAdaptIconSize(icon, row.iconFit);
        UtilTools::SetText(NodeLookup::TextAt(root, "bg/text" + std::to_string(k), row.owner), item, row.amountPrefix);
    }
    StoreUi::OnClick(Btn, [this] { OnClickedBuy1Btn(); });
    StoreUi::OnClick(root.Find("bg/Btn2"), [this] { OnClickedBuy2Btn(); });
    StoreUi::OnClick(root.Find("bg/CloseBtn"), [this] { OnClickedCloseBtn(); });
}

void PaidFreePackPanel::Init(const std::any&) {
    ShowAni();
    CheckLock();
    StartCountDown();
}

void PaidFreePackPanel::UpdateCall() {
    const PaidFreePackRow& row = Row();
    // Without a turn the row's event time is written and nothing here closes the panel; with one,
    // a false Tick does.
    if (!row.turn) return EventStripCard::WriteTime(TimeText, row.activity);
    if (!row.turn->Tick(TimeText)) OnClickedCloseBtn();
}

void PaidFreePackPanel::CheckLock() {
    const PaidFreePackRow& row = Row();
    // Let go before the lock is reset, so a refresh does not depend on LockFallen having run.
    mask_.Release(canvasMgr());
    if (Lock2) {
        engine::Tweens::Kill(Lock2);
        Lock2->SetLocalPosition(row.lockHome);
        Lock2->SetLocalEulerAngles({0, 0, 0});
    }
    const bool open = FreeOpen(row);
    NodeLookup::Show(Btn, !open);
    NodeLookup::Show(GrayBtn, open);
    NodeLookup::Show(Lock2, !open);
    const engine::Node* free = node()->Find("bg/Btn2");
    // Rows without freeDeadBeforeBuy keep their button as it is, so that an early tap still
    // reaches OnClickedBuy2Btn and its toast.
    if (auto* button = free && row.freeDeadBeforeBuy ? free->GetComponent<engine::Button>() : nullptr) button->SetInteractable(open);
}

void PaidFreePackPanel::OnClickedBuy1Btn() {
    const PaidFreePackRow& row = Row();
    // Pay flips the state, so a second purchase now would take a count of 1 back to 0 and lose the
    // free pack still waiting.
    if (FreeOpen(row)) return;
    const std::string tag = Tag(row);
    const engine::Handle<PaidFreePackPanel> held = handle<PaidFreePackPanel>();
    // The callback holds the row by reference, so Row() must return one that outlives the panel.
    // The panel itself is held by a handle, which gives null once it is gone.
    PlatfromMgr::getInstance()->Buy(row.priceId(), tag, [held, &row, tag] {
        PlatfromMgr::getInstance()->SendUmengEvent(tag);
        PaidFreePackPanel* panel = held.get();
        // Pays before the panel is tested, so the goods arrive even when it was closed during
        // billing.
        Pay(row, 0, 3, panel);
        if (!panel) return;
        // CheckLock has to come before Hold and Play: it releases the mask and kills the tweens on
        // the lock, which would undo both.
        panel->CheckLock();
        panel->mask_.Hold(panel->canvasMgr());
        LockFall::Play(panel->Lock2, row.lockHome, row.lockShape, [held] {
            if (PaidFreePackPanel* p = held.get()) p->LockFallen();
        });
    }, nullptr);
}

void PaidFreePackPanel::LockFallen() { mask_.Release(canvasMgr()); }

void PaidFreePackPanel::OnClickedBuy2Btn() {
    const PaidFreePackRow& row = Row();
    if (!FreeOpen(row)) {
        if (CanvasMgr* mgr = canvasMgr(); mgr && !row.freeDeadBeforeBuy) mgr->ShowText(kLockedRow);
        return;
    }
    // Slots 3 to 5 are the free half. The same flip that opened it now puts the paid pack back on
    // sale.
    Pay(row, 3, PaidFreePackRow::kGoods, this);
    OnClickedCloseBtn();
}

engine::Vec3 PaidFreePackPanel::IconPosition(int slot) const {
    const engine::Node* icon = node()->Find("bg/icon" + std::to_string(slot + 1));
    return icon ? icon->position() : node()->position();
}

// The range leaves out its end: 0 and 3 pay slots 0, 1 and 2. With no panel shown nothing flies
// from an icon, and the event's own goods get a zero start point.
void PaidFreePackPanel::Pay(const PaidFreePackRow& row, int first, int end, const PaidFreePackPanel* shown) {
    const UtilTools& tools = UtilTools::getInstance();
    for (int slot = first; slot < end; ++slot) {
        const CommodityItem& item = row.goods[static_cast<size_t>(slot)];
        const engine::Vec3 from = shown ? shown->IconPosition(slot) : engine::Vec3{};
        if (item.Type == row.own) {
            if (row.addOwn) row.addOwn(item.Count, from);
            continue;
        }
        const CanvasMgr* mgr = CanvasMgr::getInstance();
        const engine::Node* icon = shown ? shown->node()->Find("bg/icon" + std::to_string(slot + 1)) : nullptr;
        if (mgr && icon) tools.GetRewardAnimation(mgr->PrefabSpacePosition(icon), item, 0);
        // Runs whether or not a picture flew, so a missing icon or canvas costs the player
        // nothing.
        tools.GetRewardNoAnimation(item);
    }
    if (row.welfareCount) {
        int& count = row.welfareCount();
        // One step serves both halves: a purchase takes 0 to 1, and the free claim takes 1, or
        // anything above it, back to 0.
        count = count < 1 ? 1 : 0;
    } else if (row.isBuy) {
        bool& isBuy = row.isBuy();
        isBuy = !isBuy;
    }
    // Saved last, after both the goods and the new state are in place.
    PlayerDataManager::Save();
}

void PaidFreePackPanel::OnClickedCloseBtn() {
    StopCountDown();
    // A close during the fall must free the mask here, as LockFallen is skipped once the handle is
    // empty.
    mask_.Release(canvasMgr());
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
