/*
 * Shows nine goods with four buy buttons and turns a successful purchase into rewards. One static
 * goods table feeds the icons, the labels and the grants, and PackRange picks the part of it that
 * belongs to a pack. Buy passes the price id and tag to the platform bridge, and nothing is
 * granted until its success callback runs. That callback goes through Reward while the panel still
 * exists and credits the goods directly when it does not.
 */
#include "events/board_events/EventPickPanel.h"

#include <algorithm>

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventGoods.h"
#include "game/GameMgr.h"
#include "net/PlatfromMgr.h"
#include "store/StoreTables.h"
#include "store/StoreUi.h"

namespace game {
namespace {

constexpr int kDescRow = 629;
constexpr int kBtnDescRow = 851;
constexpr engine::Vec2 kIconFit{128, 128};

std::string Slot(const char* kind, int k) { return std::string("bg/") + kind + std::to_string(k + 1); }

}  // namespace

// The order is part of the pack layout: PackRange refers to positions in this table, so moving or
// inserting a row changes what the packs grant. The icon and text nodes follow the same order.
const std::vector<CommodityItem>& EventPickPanel::Goods() {
    static const std::vector<CommodityItem> goods = {
        {CommodityType::Diamond, 0, 80},      {CommodityType::AliceEnergy, 0, 50}, {CommodityType::Diamond, 0, 120},
        {CommodityType::Energy, 0, 100},      {CommodityType::AliceEnergy, 0, 80}, {CommodityType::Diamond, 0, 200},
        {CommodityType::Energy, 0, 200},      {CommodityType::AliceEnergy, 0, 200}, {CommodityType::Piece, 119, 2}};
    return goods;
}

// Ranges are half-open. Pack 1 gives {2, 5}, which is rows 2, 3 and 4, and pack 3 spans all nine
// rows. An unknown pack gives {0, 0}, an empty range that grants nothing.
std::array<int, 2> EventPickPanel::PackRange(int pack) {
    static constexpr std::array<std::array<int, 2>, kPacks> ranges{{{0, 2}, {2, 5}, {5, 9}, {0, 9}}};
    return pack >= 0 && pack < kPacks ? ranges[static_cast<size_t>(pack)] : std::array<int, 2>{0, 0};
}

// spec.schedule is a member pointer that selects this event's schedule inside GameMgr. With no
// manager or no schedule loaded, the ids come from a default GardenInfo, so the panel can still be
// built.
int EventPickPanel::PriceId(const BoardEventRow& spec, int pack) {
    const GameMgr* director = GameMgr::getInstance();
    const std::shared_ptr<GardenInfo>* held = director ? &(director->*spec.schedule) : nullptr;
    const GardenInfo fallback;
    const GardenInfo& info = held && *held ? **held : fallback;
    const std::array<int, kPacks> ids{info.Price1Id, info.Price2Id, info.Price3Id, info.Price4Id};
    return pack >= 0 && pack < kPacks ? ids[static_cast<size_t>(pack)] : 0;
}

std::string EventPickPanel::Tag(const BoardEventRow& spec, int pack) {
    return std::to_string(spec.activity) + "_" + std::to_string(PriceId(spec, pack));
}

void EventPickPanel::AwakeInit() {
    ItemInit();
    SetLanguageInit();
    for (int pack = 0; pack < kPacks; ++pack)
        BindButton(("bg/Buy" + std::to_string(pack + 1) + "Btn").c_str(), [self = handle<EventPickPanel>(), pack] {
            // The button holds a handle, not a raw pointer, so a tap that arrives after the panel
            // is gone does nothing.
            if (EventPickPanel* panel = self.get()) panel->Buy(pack);
        });
    On("bg/CloseBtn", &EventPickPanel::OnClickedCloseBtn);
}

void EventPickPanel::ItemInit() {
    List = Goods();
    const UtilTools& tools = UtilTools::getInstance();
    // Slot adds one to k, so good 0 fills bg/icon1 and bg/text1.
    for (int k = 0; k < kGoods; ++k) {
        const CommodityItem& good = List[static_cast<size_t>(k)];
        if (auto* icon = NodeLookup::At<engine::Image>(*node(), Slot("icon", k), spec_->name + "PickPanel")) {
            tools.SetSprite(icon, good);
            UtilTools::SetAdaptIconSize(icon, kIconFit);
        }
        UtilTools::SetText(NodeLookup::TextAt(*node(), Slot("text", k), spec_->name + "PickPanel"), good, "");
    }
}

void EventPickPanel::SetLanguageInit() {
    Write("bg/TitleText", spec_->pickTitleRow);
    Write("bg/Desc1Text", kDescRow);
    Write("bg/BtnDescText", kBtnDescRow);
    const StoreTables& prices = StoreTables::Shipped();
    // Button texts show the price of the same id that Buy sends, because both ask PriceId.
    for (int pack = 0; pack < kPacks; ++pack) {
        const std::string path = "bg/Buy" + std::to_string(pack + 1) + "Btn/Btn" + std::to_string(pack + 1) + "Text";
        NodeLookup::WriteText(At(path.c_str()), prices.PriceText(PriceId(*spec_, pack)));
    }
}

// Event energy bought outside the event would have nowhere to go, so no purchase starts then.
// An answer that comes after the stage ended still grants everything.
bool EventPickPanel::Buy(int pack) {
    if (!EventGoods::Running(*spec_)) {
        engine::Log::Info(spec_->name, "PickPanel: the event is not running; pack ", pack + 1, " is not bought");
        return false;
    }
    // The range is worked out before the request and captured by value, so the answer needs
    // nothing from the panel to know what was bought.
    const std::array<int, 2> range = PackRange(pack);
    PlatfromMgr* bridge = PlatfromMgr::getInstance();
    if (!bridge) return false;
    bridge->Buy(PriceId(*spec_, pack), Tag(*spec_, pack), [held = handle<EventPickPanel>(), range] {
        EventPickPanel* panel = held.get();
        if (!panel) {
            // With the panel gone there is no icon to fly from, so the goods are only credited.
            for (int k = range[0]; k < range[1]; ++k) EventGoods::Credit(Goods()[static_cast<size_t>(k)]);
            return;
        }
        panel->Reward(range[0], range[1]);
        panel->OnClickedCloseBtn();
    }, nullptr);
    // True means that the request was handed over, not that it was paid.
    return true;
}

// Bounds are clamped to the goods table. Reward(2, 5) grants Diamond 120, Energy 100 and
// AliceEnergy 80, each flying from its own icon.
void EventPickPanel::Reward(int min, int max) {
    for (int k = std::max(0, min); k < std::min(max, kGoods); ++k)
        Normal(Goods()[static_cast<size_t>(k)], StoreUi::FlightFrom(*this, node()->Find(Slot("icon", k))));
}

// The credit does not wait for the flight to end, so closing the panel straight afterwards loses
// nothing.
void EventPickPanel::Normal(const CommodityItem& item, engine::Vec3 start) const {
    UtilTools::getInstance().GetRewardAnimation(start, item, 0);
    EventGoods::Credit(item);
}

}  // namespace game
