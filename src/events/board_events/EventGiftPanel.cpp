/*
 * Lists the event's gift rows, sells one through the platform bridge and hands out its goods.
 * AwakeInit looks up Content before ContentInit, because RowNode finds nothing without it.
 * ItemInit fills a row and ties its button to the row index, and that index travels through the
 * purchase to Deliver. Deliver is static and takes the event's spec, so a purchase answered after
 * the panel is gone still reaches the player's data.
 */
#include "events/board_events/EventGiftPanel.h"

#include <algorithm>

#include "events/board_events/BoardEventConfigs.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "core/data/AliceData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventGoods.h"
#include "net/PlatfromMgr.h"
#include "store/StoreTables.h"
#include "store/StoreUi.h"

namespace game {
namespace {

constexpr engine::Vec2 kIconFit{128, 128};
constexpr float kRowStep = 300;  // rows stack down the list from the template

// Slots count from 0 but their nodes are named from 1: slot 0 is "item1".
std::string SlotName(int s) { return "item" + std::to_string(s + 1); }

}  // namespace

const StoreConfigs& EventGiftPanel::Rows(const BoardEventRow& spec) {
    return BoardEventConfig<StoreConfigs>(spec, spec.giftConfigs);
}

// Centres the goods around x = 0: three stand at -190, 0 and 190, two at -100 and 100, a single
// one at 0. More than three goods use the three-slot layout.
float EventGiftPanel::SlotX(int s, int n) {
    if (n >= 3) return -190.0f + 190.0f * static_cast<float>(s);
    if (n == 2) return -100.0f + 200.0f * static_cast<float>(s);
    return 0;
}

// Joins the activity, "_1_" and the row's price id: activity 5 with price id 12 gives "5_1_12". A
// row outside the list yields price 0 instead of reading past the end.
std::string EventGiftPanel::Tag(int row) const {
    const auto& list = Rows(*spec_).List;
    const int price = row >= 0 && row < static_cast<int>(list.size()) ? list[static_cast<size_t>(row)].PriceId : 0;
    return std::to_string(spec_->activity) + "_1_" + std::to_string(price);
}

void EventGiftPanel::AwakeInit() {
    Write("bg/TitleText", spec_->giftTitleRow);
    On("bg/CloseBtn", &EventGiftPanel::OnClickedCloseBtn);
    Content = At("bg/Scroll/Content");
    ContentInit();
}

engine::Node* EventGiftPanel::RowNode(int row) const { return Content ? StoreUi::Slot(Content, row) : nullptr; }

void EventGiftPanel::ContentInit() {
    const auto& list = Rows(*spec_).List;
    if (list.empty()) engine::Log::Warning(spec_->name, "GiftPanel: ", spec_->giftConfigs, " has no rows");
    // Row 0 is the template node already in the list. With no rows nothing would fill it, so it is
    // hidden.
    if (engine::Node* first = RowNode(0)) first->SetActive(!list.empty());
    for (int k = 0; k < static_cast<int>(list.size()); ++k) ItemInit(k);
}

void EventGiftPanel::ItemInit(int row) {
    engine::Node* item = RowNode(row);
    if (!item) return;
    const StoreItem& gift = Rows(*spec_).List[static_cast<size_t>(row)];
    // Each row is placed from row 0 and not from its predecessor: row 2 stands 600 below it. Row 0
    // itself keeps its place, so it must not be moved between these calls.
    if (row > 0)
        if (const engine::Node* first = RowNode(0))
            item->SetLocalPosition(first->localPosition() - engine::Vec3{0, kRowStep * static_cast<float>(row), 0});
    const int n = static_cast<int>(gift.List.size());
    // Goods past the third are only missing from view; Deliver still credits them.
    if (n > kSlots) engine::Log::Warning(spec_->name, "GiftPanel: gift row ", row, " has ", n, " goods; three show");
    const UtilTools& tools = UtilTools::getInstance();
    for (int s = 0; s < kSlots; ++s) {
        engine::Node* slot = item->Find(SlotName(s));
        if (!slot) continue;
        // Unused slots are switched off before the loop skips them; with two goods the third slot
        // is hidden.
        slot->SetActive(s < n);
        if (s >= n) continue;
        const CommodityItem& good = gift.List[static_cast<size_t>(s)];
        slot->SetLocalPosition({SlotX(s, n), spec_->giftSlotY, 0});
        if (engine::Node* icon = slot->Find("icon")) {
            auto* image = icon->GetComponent<engine::Image>();
            tools.SetSprite(image, good);
            UtilTools::SetAdaptIconSize(image, kIconFit);
        }
        const engine::Node* text = slot->Find("text");
        UtilTools::SetText(text ? text->GetComponent<engine::Text>() : nullptr, good, "");
    }
    // The gift's Count serves as the discount here: 30 reads "30%" above "OFF".
    StoreUi::WriteAt(item, "desc", std::to_string(gift.Count) + "%<br>OFF");
    StoreUi::WriteAt(item, "btn/text", StoreTables::Shipped().PriceText(gift.PriceId));
    // The listener keeps a handle, not the raw pointer, so a click does nothing once the panel no
    // longer exists.
    StoreUi::OnClick(item->Find("btn"), [self = handle<EventGiftPanel>(), row] {
        if (EventGiftPanel* panel = self.get()) panel->OnClickedItemBtn(row);
    });
}

void EventGiftPanel::OnClickedItemBtn(int row) {
    const auto& list = Rows(*spec_).List;
    PlatfromMgr* bridge = PlatfromMgr::getInstance();
    if (row < 0 || row >= static_cast<int>(list.size()) || !bridge) return;
    // The answer may come after the panel has gone, so the callback holds a handle and its own
    // copy of the spec pointer; the spec must outlive the purchase. The row is looked up again by
    // index, so the list must keep its order meanwhile. Delivery precedes closing because the
    // flights start from this panel's slots.
    bridge->Buy(list[static_cast<size_t>(row)].PriceId, Tag(row), [held = handle<EventGiftPanel>(), spec = spec_, row] {
        EventGiftPanel* panel = held.get();
        Deliver(*spec, row, panel);
        if (panel) panel->OnClickedCloseBtn();
    }, nullptr);
}

// Hands out the row as a purchase would, but leaves the panel open.
void EventGiftPanel::RewardInit(int row) { Deliver(*spec_, row, this); }

// Paid is paid: without the panel the goods are still credited, only the flights are left out.
void EventGiftPanel::Deliver(const BoardEventRow& spec, int row, const EventGiftPanel* shown) {
    const auto& list = Rows(spec).List;
    // An unknown row credits nothing and skips the save.
    if (row < 0 || row >= static_cast<int>(list.size())) return;
    const engine::Node* item = shown ? shown->RowNode(row) : nullptr;
    const std::vector<CommodityItem>& goods = list[static_cast<size_t>(row)].List;
    for (int j = 0; j < static_cast<int>(goods.size()); ++j) {
        const CommodityItem& good = goods[static_cast<size_t>(j)];
        // Goods without a slot of their own fly from the last one: the fifth good, j = 4, starts
        // at "item3".
        const engine::Node* slot = item ? item->Find(SlotName(std::min(j, kSlots - 1))) : nullptr;
        if (good.Type != CommodityType::Piece) {
            if (shown) UtilTools::getInstance().GetRewardAnimation(StoreUi::FlightFrom(*shown, slot), good, j);
            EventGoods::Credit(good);
            continue;
        }
        // The chest holds one entry per piece, not a count: a good with Count 3 pushes its id
        // three times.
        std::vector<int>& chest = spec.Data(Player()).ChestData;
        for (int i = 0; i < good.Count; ++i) chest.push_back(good.ItemId);
        // Called after the push, so the record already holds the pieces when the chest icon is set
        // up. Without a panel the slot is null, which drops only the flight.
        EventGoods::FlyToChest(spec, slot, good.ItemId, good.Count);
    }
    // One save after the loop covers all goods of the row.
    PlayerDataManager::Save();
}

}  // namespace game
