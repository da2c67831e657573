#pragma once

#include <any>
#include <array>
#include <string>

#include "core/CommodityItem.h"
#include "engine/Math.h"
#include "events/common/LockFall.h"
#include "events/common/OfferTurn.h"
#include "store/TickingPanel.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// One event's variant of the paid-then-free pack: its texts, its price, its six goods (three
// paid, three free), its own kind and where that goes, its pack state (a count: 0 the paid pack
// on sale, 1 the free pack open; or a flag: true while the paid pack is on sale) and its lock.
struct PaidFreePackRow {
    static constexpr int kGoods = 6;

    const char* owner = nullptr;
    int activity = 0;  // the countdown and the tag's source
    int titleRow = 0;
    int descRow = 0;
    engine::Vec2 iconFit{128, 128};
    std::array<CommodityItem, kGoods> goods{};
    CommodityType own = CommodityType::Energy;
    int (*priceId)() = nullptr;
    int& (*welfareCount)() = nullptr;
    bool& (*isBuy)() = nullptr;  // used when there is no count
    engine::Vec3 lockHome = LockFall::kHome;
    LockFall::Shape lockShape{};
    bool freeDeadBeforeBuy = false;  // the free button takes no tap (no toast) before a purchase
    // Adds the event's own goods to its count and flies them from `start` (world space).
    void (*addOwn)(int count, engine::Vec3 start) = nullptr;
    const char* amountPrefix = "x";
    // An offer taking turns with another counts down to the switch instead of the event's end.
    const OfferTurn* turn = nullptr;
};

// A pack bought with money that unlocks a smaller free pack; claiming that one sets the pair
// back, so the paid pack can be bought again. A purchase pays, records and saves in one step,
// whether the panel is still open or not.
class PaidFreePackPanel : public TickingPanel {
public:
    static constexpr int kFreeRow = 14;
    static constexpr int kLockedRow = 521;

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* Btn1Text = nullptr;
    engine::Text* Btn2Text = nullptr;
    engine::Text* Gray1Text = nullptr;
    engine::Text* DescText = nullptr;
    engine::Node* Btn = nullptr;
    engine::Node* GrayBtn = nullptr;
    engine::Node* Lock2 = nullptr;

    // The purchase tag: the activity, "_", the price id.
    static std::string Tag(const PaidFreePackRow& row);
    // True from a purchase until its free part is claimed.
    static bool FreeOpen(const PaidFreePackRow& row);

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedCloseBtn() override;
    void OnClickedBuy1Btn();
    void OnClickedBuy2Btn();
    void CheckLock();

protected:
    virtual const PaidFreePackRow& Row() const = 0;

private:
    // Pays goods [first, end), advances the pack state and saves; `shown` flies them.
    static void Pay(const PaidFreePackRow& row, int first, int end, const PaidFreePackPanel* shown);
    engine::Vec3 IconPosition(int slot) const;
    void LockFallen();

    LockMask mask_;
};

}  // namespace game
