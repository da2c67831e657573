/*
 * Shows a shop's goods in numbered icons and hands out what was bought, keeping own-kind goods for
 * the event and paying the rest as ordinary rewards. An open shop can use KeepOwn, which takes one
 * good and flies it to the board. Deliver is static and handles a whole purchase without a panel
 * or flights. Deliver ends with a save, while KeepOwn makes no Save call of its own.
 */
#include "events/pass_panels/PassShopPanel.h"

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "events/pass_panels/PassEvents.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr engine::Vec2 kIconFit{128, 128};

}  // namespace

std::string PassShopPanel::Name() const { return node()->name(); }

// The number is joined straight to the name, so 2 looks up "bg/icon2".
engine::Image* PassShopPanel::IconAt(int number) const {
    const engine::Node* icon = node()->Find("bg/icon" + std::to_string(number));
    return icon ? icon->GetComponent<engine::Image>() : nullptr;
}

engine::Vec3 PassShopPanel::StartOf(int number) const {
    const engine::Image* icon = IconAt(number);
    const CanvasMgr* mgr = canvasMgr();
    return icon && mgr ? mgr->PrefabSpacePosition(icon->node()) : engine::Vec3{};
}

bool PassShopPanel::ShowGood(int number, const CommodityItem& good) const {
    engine::Image* icon = IconAt(number);
    if (!icon) {
        engine::Log::Warning(Name(), ": no icon ", number, " for good ", good.ItemId);
        return false;
    }
    UtilTools::getInstance().SetSprite(icon, good);
    UtilTools::SetAdaptIconSize(icon, kIconFit);
    UtilTools::SetText(NodeLookup::TextAt(*node(), "bg/text" + std::to_string(number), Name()), good, "");
    return true;
}

// False means the good is of another kind and nothing was done with it, so paying it is left to
// the caller.
bool PassShopPanel::KeepOwn(const CommodityItem& good, int number) const {
    const CanvasMgr* mgr = canvasMgr();
    if (!PassEvents::IsOwnKind(*event_, good, mgr ? mgr->GetGameDataMgr() : nullptr)) return false;
    PassRecord record = PassEvents::RecordOf(*event_);
    PassEvents::Keep(*event_, record, good);
    const engine::Image* icon = IconAt(number);
    // The good is already kept by now and the flight only shows it. A count of zero or less flies
    // nothing but still returns true.
    if (good.Count > 0) PassEvents::FlyToBoard(*event_, StartOf(number), good.Count, icon ? icon->sprite() : std::string());
    return true;
}

void PassShopPanel::Deliver(const PassEvent& event, const std::vector<CommodityItem>& goods) {
    // No panel exists to ask for its canvas here, so the global manager is used; without one the
    // kind check gets null tables.
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    PassRecord record = PassEvents::RecordOf(event);
    for (const CommodityItem& good : goods) {
        if (PassEvents::IsOwnKind(event, good, mgr ? mgr->GetGameDataMgr() : nullptr)) PassEvents::Keep(event, record, good);
        else UtilTools::getInstance().GetRewardNoAnimation(good);
    }
    PlayerDataManager::Save();
}

// A timer and a purchase's answer may both close the shop: the second close does nothing.
void PassShopPanel::OnClickedCloseBtn() {
    // The countdown is stopped before the early return, so even a repeated close leaves no timer
    // running.
    StopCountDown();
    if (!node()->activeSelf()) return;
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
