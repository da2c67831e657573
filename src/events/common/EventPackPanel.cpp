/*
 * Sells an event's goods in four packs, each a slice of one goods list with its own price id.
 * AwakeInit fills the goods and buttons once, while each Init refreshes the prices and starts the
 * countdown whose ticks copy the top bar's time. A purchase goes through the platform manager, and
 * its callback grants the slice, saves and closes the panel, or grants without animation if the
 * panel is gone.
 */
#include "events/common/EventPackPanel.h"

#include <algorithm>

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "core/schedule/GardenInfo.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "store/StoreTables.h"
#include "store/StoreUi.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr int kDescRow = 629;
constexpr int kBtnDescRow = 851;
constexpr const char* kOwner = "EventPackPanel";

// Slots count from 0 while the node names count from 1: kind "icon" with k 0 gives "bg/icon1".
std::string Slot(const char* kind, int k) { return std::string("bg/") + kind + std::to_string(k + 1); }

}  // namespace

std::array<int, 2> EventPackPanel::PackRange(int pack) {
    // First index and end, with the end excluded: pack 1 covers goods 2, 3 and 4, and pack 3
    // covers all nine. An unknown pack gets an empty range and so grants nothing.
    static constexpr std::array<std::array<int, 2>, 4> ranges{{{0, 2}, {2, 5}, {5, 9}, {0, 9}}};
    return pack >= 0 && pack < 4 ? ranges[static_cast<size_t>(pack)] : std::array<int, 2>{0, 0};
}

int EventPackPanel::PriceId(const GardenInfo& info, int pack) {
    const std::array<int, 4> ids{info.Price1Id, info.Price2Id, info.Price3Id, info.Price4Id};
    return pack >= 0 && pack < 4 ? ids[static_cast<size_t>(pack)] : 0;
}

void EventPackPanel::AwakeInit() {
    const engine::Node& root = *node();
    TitleText = NodeLookup::TextAt(root, "bg/TitleText", kOwner);
    TimeText = NodeLookup::TextAt(root, "bg/TimeText", kOwner);
    DescText = NodeLookup::TextAt(root, "bg/DescText", kOwner);
    BtnDescText = NodeLookup::TextAt(root, "bg/BtnDescText", kOwner);
    NodeLookup::Write(TitleText, StoreUi::Text(*this, Kind().titleRow));
    NodeLookup::Write(DescText, StoreUi::Text(*this, kDescRow));
    NodeLookup::Write(BtnDescText, StoreUi::Text(*this, kBtnDescRow));
    List = Goods();
    const UtilTools& tools = UtilTools::getInstance();
    // Bounded by the slots and by the list, so a shorter list leaves the remaining slots as the
    // prefab has them.
    for (int k = 0; k < std::min(kGoods, static_cast<int>(List.size())); ++k) {
        const CommodityItem& good = List[static_cast<size_t>(k)];
        if (auto* icon = NodeLookup::At<engine::Image>(root, Slot("icon", k), kOwner)) {
            tools.SetSprite(icon, good);
            UtilTools::SetAdaptIconSize(icon, Kind().iconFit);
        }
        UtilTools::SetText(NodeLookup::TextAt(root, Slot("text", k), kOwner), good, "");
    }
    for (int pack = 0; pack < 4; ++pack) {
        const std::string button = "bg/Buy" + std::to_string(pack + 1) + "Btn";
        // Pack 0 uses "bg/Buy1Btn" and, below it, "Btn1Text".
        BtnTexts[static_cast<size_t>(pack)] = NodeLookup::TextAt(root, button + "/Btn" + std::to_string(pack + 1) + "Text", kOwner);
        StoreUi::OnClick(root.Find(button), [this, pack] { Buy(pack); });
    }
    StoreUi::OnClick(root.Find("bg/CloseBtn"), [this] { OnClickedCloseBtn(); });
}

// The schedule may bring other price ids after the panel was made, so each opening reads them.
void EventPackPanel::SetPriceTexts() {
    const StoreTables& tables = StoreTables::Shipped();
    for (int pack = 0; pack < 4; ++pack) NodeLookup::Write(BtnTexts[static_cast<size_t>(pack)], tables.PriceText(PriceIdOf(pack)));
}

void EventPackPanel::Init(const std::any&) {
    ShowAni();
    SetPriceTexts();
    StartCountDown();
}

void EventPackPanel::UpdateCall() {
    const GameMgr* director = GameMgr::getInstance();
    // Until the flag is set the previous text stays, so the clock changes only on those ticks.
    if (!director || !director->IsUpdateWholeTime) return;
    const Interface* hud = Interface::getInstance();
    const engine::Text* button = hud ? hud->eventButtons().Text(Kind().activity) : nullptr;
    // No clock without a time: the event's button may not be counting yet.
    const std::string time = button ? button->text() : std::string();
    NodeLookup::Write(TimeText, time.empty() ? time : "<sprite=0> " + time);
}

void EventPackPanel::Buy(int pack) {
    // Checked at the tap, because the event can end while the panel is still open.
    if (!IsOpen()) {
        engine::Log::Info("EventPackPanel: the event is not showing; pack ", pack + 1, " is not bought");
        return;
    }
    const std::array<int, 2> range = PackRange(pack);
    // Joins the activity and the price id: activity 12 with price id 34 gives "12_34".
    const std::string tag = std::to_string(Kind().activity) + "_" + std::to_string(PriceIdOf(pack));
    // The goods and the range are copied into the callback, so the purchase can be granted even
    // after the panel is destroyed.
    const std::vector<CommodityItem> goods = Goods();
    PlatfromMgr::getInstance()->Buy(PriceIdOf(pack), tag, [held = handle<EventPackPanel>(), range, goods] {
        EventPackPanel* panel = held.get();
        if (!panel) {
            // No icons are left to fly from, so each good of the slice is granted directly, cut
            // off at the end of the list.
            for (int k = range[0]; k < std::min(range[1], static_cast<int>(goods.size())); ++k)
                UtilTools::getInstance().GetRewardNoAnimation(goods[static_cast<size_t>(k)]);
            return PlayerDataManager::Save();
        }
        // Rewards come before the save so that it includes them, and before the close because
        // their flights start from this panel's icons.
        panel->Reward(range[0], range[1]);
        PlayerDataManager::Save();
        panel->OnClickedCloseBtn();
    }, nullptr);
}

void EventPackPanel::Reward(int min, int max) {
    const std::vector<CommodityItem>& goods = Goods();
    for (int k = std::max(0, min); k < std::min(max, static_cast<int>(goods.size())); ++k) {
        const CommodityItem& good = goods[static_cast<size_t>(k)];
        const engine::Node* icon = node()->Find(Slot("icon", k));
        // The event's own ball type goes to AddBalls with the icon's world position, or zero
        // without an icon; other goods take the common reward path.
        if (good.Type != Kind().ball) {
            Normal(good, StoreUi::FlightFrom(*this, icon));
            continue;
        }
        AddBalls(good.Count, icon ? icon->position() : engine::Vec3{});
    }
}

void EventPackPanel::Normal(const CommodityItem& item, engine::Vec3 start) const {
    const UtilTools& tools = UtilTools::getInstance();
    tools.GetRewardAnimation(start, item, 0);
    tools.GetRewardNoAnimation(item);
}

void EventPackPanel::OnClickedCloseBtn() {
    // Ends the countdown that Init started; the next opening starts it again.
    StopCountDown();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
