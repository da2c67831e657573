/*
 * Sells nine goods in four packs, where a pack is a half-open range of slots in one ordered goods
 * list. AwakeInit binds the nodes and writes the fixed texts, and Init refreshes icons, counts and
 * prices at each showing. Buy turns the pack into a range, a price id and a tag, and grants the
 * goods only in the purchase callback: through Reward while the panel lives, directly otherwise.
 * Differences between events come from the row, which must outlive the panel and its open
 * purchases.
 */
#include "events/common/ToolPackPanel.h"

#include <algorithm>

#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "store/StoreTables.h"
#include "store/StoreUi.h"

namespace game {
namespace {

// Slots count from 0 in code and from 1 in the asset: Slot("icon", 0) gives "bg/icon1".
std::string Slot(const char* kind, int k) { return std::string("bg/") + kind + std::to_string(k + 1); }

}  // namespace

const PartTable<ToolPackPanel>& ToolPackPanel::Parts() {
    using P = ToolPackPanel;
    using engine::Text;
    static const PartTable<P> table(
        "ToolPackPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/Dese1Text", &P::Dese1Text, PartKind::Text),
         ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
         ComponentPart<Text>("bg/Buy1Btn/Btn1Text", &P::Btn1Text, PartKind::Text),
         ComponentPart<Text>("bg/Buy2Btn/Btn2Text", &P::Btn2Text, PartKind::Text),
         ComponentPart<Text>("bg/Buy3Btn/Btn3Text", &P::Btn3Text, PartKind::Text),
         ComponentPart<Text>("bg/Buy4Btn/BtnText", &P::BtnText, PartKind::Text),
         ButtonPart<P>("bg/Buy1Btn", &P::OnClickedBuy1Btn), ButtonPart<P>("bg/Buy2Btn", &P::OnClickedBuy2Btn),
         ButtonPart<P>("bg/Buy3Btn", &P::OnClickedBuy3Btn), ButtonPart<P>("bg/Buy4Btn", &P::OnClickedBuy4Btn),
         ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

// The order matters: PackRange, the icons and the grants index this list by slot, so moving an
// entry changes what a pack contains.
std::vector<CommodityItem> ToolPackPanel::Goods(const ToolPackRow& row) {
    if (row.goods) return {row.goods->begin(), row.goods->end()};
    const CommodityType tool = row.tool;
    return {{tool, 0, 2},
            {CommodityType::Diamond, 0, 80},
            {tool, 0, 3},
            {CommodityType::Diamond, 0, 100},
            {CommodityType::Energy, 0, 100},
            {tool, 0, 5},
            {CommodityType::Diamond, 0, 300},
            {CommodityType::Energy, 0, 250},
            {CommodityType::Piece, 119, 1}};
}

std::array<int, 2> ToolPackPanel::PackRange(int pack) {
    // The first three ranges adjoin and the fourth spans them all. Pack 1 is {2, 5}, slots 2, 3
    // and 4, which in the usual list are 3 tools, 100 diamonds and 100 energy.
    static constexpr std::array<std::array<int, 2>, kPacks> ranges{{{0, 2}, {2, 5}, {5, 9}, {0, 9}}};
    // An unknown pack gets an empty range, which Buy takes as nothing to sell.
    return pack >= 0 && pack < kPacks ? ranges[static_cast<size_t>(pack)] : std::array<int, 2>{0, 0};
}

int ToolPackPanel::PriceId(const ToolPackRow& row, int pack) {
    // A row without a schedule, or a pack outside 0 to 3, has price id 0.
    if (!row.prices || pack < 0 || pack >= kPacks) return 0;
    return row.prices()[static_cast<size_t>(pack)];
}

std::string ToolPackPanel::Tag(const ToolPackRow& row, int pack) {
    // The prefix must be set, since a string cannot be built from null. A prefix "pack_" with
    // price id 12 gives "pack_12".
    return std::string(row.tagPrefix) + std::to_string(PriceId(row, pack));
}

void ToolPackPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    // The clock is looked up here and not in Parts, because only rows with a countdown use it; for
    // the others TimeText stays null.
    if (row_->countdown) TimeText = NodeLookup::TextAt(*node(), "bg/TimeText", row_->name);
    NodeLookup::Write(TitleText, StoreUi::Text(*this, row_->titleRow));
    NodeLookup::Write(Dese1Text, StoreUi::Text(*this, row_->desc1Row));
    NodeLookup::Write(Desc2Text, StoreUi::Text(*this, row_->desc2Row));
    if (row_->buttonDescRow)
        NodeLookup::Write(NodeLookup::TextAt(*node(), "bg/BtnDescText", row_->name), StoreUi::Text(*this, row_->buttonDescRow));
}

// Prices and goods at every showing: the server may have moved the prices since.
void ToolPackPanel::Init(const std::any&) {
    ShowAni();
    ItemInit();
    const StoreTables& prices = StoreTables::Shipped();
    // The order follows the pack numbers, so the fourth text belongs to the pack with everything.
    const std::array<engine::Text*, kPacks> texts{Btn1Text, Btn2Text, Btn3Text, BtnText};
    for (int pack = 0; pack < kPacks; ++pack)
        NodeLookup::Write(texts[static_cast<size_t>(pack)], prices.PriceText(PriceId(*row_, pack)));
    if (row_->countdown) StartCountDown();
}

void ToolPackPanel::ItemInit() {
    const std::vector<CommodityItem> goods = Goods(*row_);
    const UtilTools& tools = UtilTools::getInstance();
    for (int k = 0; k < kGoods; ++k) {
        const CommodityItem& good = goods[static_cast<size_t>(k)];
        if (auto* icon = NodeLookup::At<engine::Image>(*node(), Slot("icon", k), row_->name)) {
            tools.SetSprite(icon, good);
            UtilTools::SetAdaptIconSize(icon, good.Type == row_->tool ? row_->toolIcon : row_->otherIcon);
        }
        UtilTools::SetText(NodeLookup::TextAt(*node(), Slot("text", k), row_->name), good, "");
    }
}

void ToolPackPanel::UpdateCall() {
    // With a turn the offer keeps its own clock and the event's button is not read. Once Tick
    // returns false the panel closes.
    if (row_->turn) {
        if (!row_->turn->Tick(TimeText)) OnClickedCloseBtn();
        return;
    }
    const Interface* hud = Interface::getInstance();
    const engine::Text* button = hud ? hud->eventButtons().Text(row_->activity) : nullptr;
    // No clock without a time: the event's button may not be counting yet.
    const std::string time = button ? button->text() : std::string();
    // An empty time is written as it is, so the sprite does not stand alone.
    NodeLookup::Write(TimeText, time.empty() ? time : "<sprite=0> " + time);
}

void ToolPackPanel::OnClickedCloseBtn() {
    // The countdown stops before the base class closes the panel, so closing by button, by Tick or
    // after a purchase goes through here.
    StopCountDown();
    BasePanel::OnClickedCloseBtn();
}

void ToolPackPanel::Buy(int pack) {
    const std::array<int, 2> range = PackRange(pack);
    PlatfromMgr* bridge = PlatfromMgr::getInstance();
    if (!bridge || range[0] == range[1]) return;
    const std::string tag = Tag(*row_, pack);
    const ToolPackRow* row = row_;
    // The callback may come after the panel has closed, so it holds a handle and its own copies of
    // the range and tag instead of `this`.
    bridge->Buy(PriceId(*row_, pack), tag, [held = handle<ToolPackPanel>(), range, tag, row] {
        if (row->analytics)
            if (PlatfromMgr* b = PlatfromMgr::getInstance()) b->SendUmengEvent(tag);
        if (ToolPackPanel* panel = held.get()) {
            // The goods are granted before closing, because their flights start from the panel's
            // slots.
            panel->Reward(range[0], range[1]);
            return panel->OnClickedCloseBtn();
        }
        // The panel is gone: the goods are still the player's.
        const std::vector<CommodityItem> goods = Goods(*row);
        for (int k = range[0]; k < range[1]; ++k) {
            const CommodityItem& good = goods[static_cast<size_t>(k)];
            // There is no slot to fly from any more, so the tools get a zero position; the count
            // is the same.
            if (good.Type == row->tool && row->tools) row->tools({}, good.Count);
            else UtilTools::getInstance().GetRewardNoAnimation(good);
        }
    }, nullptr);
}

engine::Vec3 ToolPackPanel::SlotPosition(int k) const {
    const engine::Node* icon = node()->Find(Slot("icon", k));
    // A missing icon falls back to the panel's own position, so the tools are still granted.
    return icon ? icon->position() : node()->position();
}

void ToolPackPanel::Reward(int min, int max) const {
    const std::vector<CommodityItem> goods = Goods(*row_);
    const UtilTools& tools = UtilTools::getInstance();
    // The range is clamped to the nine slots: Reward(-1, 12) grants slots 0 to 8, and an empty
    // range grants nothing.
    for (int k = std::max(0, min); k < std::min(max, kGoods); ++k) {
        const CommodityItem& good = goods[static_cast<size_t>(k)];
        if (good.Type == row_->tool) {
            if (row_->tools) row_->tools(SlotPosition(k), good.Count);
            else engine::Log::Error(row_->name, ": no place for ", good.Count, " tools");
            // Tools are done here; the calls below are for the other goods.
            continue;
        }
        tools.GetRewardAnimation(StoreUi::FlightFrom(*this, node()->Find(Slot("icon", k))), good, 0);
        tools.GetRewardNoAnimation(good);
    }
}

}  // namespace game
