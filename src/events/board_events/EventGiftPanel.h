#pragma once

#include <any>
#include <string>

#include "engine/Math.h"
#include "events/board_events/EventCountdownPanel.h"
#include "store/StoreConfigs.h"

namespace game {

// The event's discounted gift packs (AliceGiftPanel and twins), one row per gift row: pieces go
// into the event board's chest, everything else is credited at once and flies to the top bar.
class EventGiftPanel : public EventCountdownPanel {
public:
    static constexpr int kSlots = 3;

    using EventCountdownPanel::EventCountdownPanel;
    engine::Node* Content = nullptr;

    // The event's gift rows, read once.
    static const StoreConfigs& Rows(const BoardEventRow& spec);
    // Where slot `s` of a row with `n` goods stands.
    static float SlotX(int s, int n);
    std::string Tag(int row) const;

    void AwakeInit() override;
    void OnClickedItemBtn(int row);
    void RewardInit(int row);
    // Credits gift row `row` and saves; `shown` (may be null) adds the flights.
    static void Deliver(const BoardEventRow& spec, int row, const EventGiftPanel* shown);

private:
    void ContentInit();
    void ItemInit(int row);
    engine::Node* RowNode(int row) const;
};

}  // namespace game
