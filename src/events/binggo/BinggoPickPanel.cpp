#include "events/binggo/BinggoPickPanel.h"

#include <string>

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/binggo/BinggoEvent.h"
#include "events/binggo/BinggoPanel.h"
#include "events/binggo/BinggoRules.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "store/StoreTables.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr int kTitleRow = 941;
constexpr int kDescRow = 629;
constexpr int kBtnDescRow = 851;
constexpr engine::Vec2 kIconFit{90, 90};
constexpr const char* kOwner = "BinggoPickPanel";

std::string Slot(const char* kind, int k) { return std::string("bg/") + kind + std::to_string(k + 1); }

}  // namespace

const std::vector<CommodityItem>& BinggoPickPanel::Goods() {
    static const std::vector<CommodityItem> goods = {
        {CommodityType::Ball, 0, 3},     {CommodityType::Diamond, 0, 80},  {CommodityType::Ball, 0, 6},
        {CommodityType::Diamond, 0, 120}, {CommodityType::Energy, 0, 100}, {CommodityType::Ball, 0, 12},
        {CommodityType::Diamond, 0, 280}, {CommodityType::Energy, 0, 250}, {CommodityType::Piece, 119, 1}};
    return goods;
}

std::array<int, 2> BinggoPickPanel::PackRange(int pack) {
    static constexpr std::array<std::array<int, 2>, 4> ranges{{{0, 2}, {2, 5}, {5, 9}, {0, 9}}};
    return pack >= 0 && pack < 4 ? ranges[static_cast<size_t>(pack)] : std::array<int, 2>{0, 0};
}

int BinggoPickPanel::PriceId(int pack) {
    const GameMgr* director = GameMgr::getInstance();
    const GardenInfo fallback;
    const GardenInfo& info = director && director->BinggoData ? *director->BinggoData : fallback;
    const std::array<int, 4> ids{info.Price1Id, info.Price2Id, info.Price3Id, info.Price4Id};
    return pack >= 0 && pack < 4 ? ids[static_cast<size_t>(pack)] : 0;
}

std::string BinggoPickPanel::Tag(int pack) { return std::to_string(BinggoRules::kActivity) + "_" + std::to_string(PriceId(pack)); }

void BinggoPickPanel::AwakeInit() {
    const engine::Node& root = *node();
    TitleText = NodeLookup::TextAt(root, "bg/TitleText", kOwner);
    TimeText = NodeLookup::TextAt(root, "bg/TimeText", kOwner);
    DescText = NodeLookup::TextAt(root, "bg/DescText", kOwner);
    BtnDescText = NodeLookup::TextAt(root, "bg/BtnDescText", kOwner);
    NodeLookup::Write(TitleText, StoreUi::Text(*this, kTitleRow));
    NodeLookup::Write(DescText, StoreUi::Text(*this, kDescRow));
    NodeLookup::Write(BtnDescText, StoreUi::Text(*this, kBtnDescRow));
    List = Goods();
    const UtilTools& tools = UtilTools::getInstance();
    for (int k = 0; k < kGoods; ++k) {
        const CommodityItem& good = List[static_cast<size_t>(k)];
        if (auto* icon = NodeLookup::At<engine::Image>(root, Slot("icon", k), kOwner)) {
            tools.SetSprite(icon, good);
            UtilTools::SetAdaptIconSize(icon, kIconFit);
        }
        UtilTools::SetText(NodeLookup::TextAt(root, Slot("text", k), kOwner), good, "");
    }
    for (int pack = 0; pack < 4; ++pack) {
        const std::string button = "bg/Buy" + std::to_string(pack + 1) + "Btn";
        BtnTexts[static_cast<size_t>(pack)] = NodeLookup::TextAt(root, button + "/Btn" + std::to_string(pack + 1) + "Text", kOwner);
        StoreUi::OnClick(root.Find(button), [this, pack] { Buy(pack); });
    }
    StoreUi::OnClick(root.Find("bg/CloseBtn"), [this] { OnClickedCloseBtn(); });
}

// The schedule may bring other price ids after the panel was made, so each opening reads them.
void BinggoPickPanel::SetPriceTexts() {
    const StoreTables& tables = StoreTables::Shipped();
    for (int pack = 0; pack < 4; ++pack) NodeLookup::Write(BtnTexts[static_cast<size_t>(pack)], tables.PriceText(PriceId(pack)));
}

void BinggoPickPanel::Init(const std::any&) {
    ShowAni();
    SetPriceTexts();
    StartCountDown();
}

void BinggoPickPanel::UpdateCall() {
    const GameMgr* director = GameMgr::getInstance();
    if (!director || !director->IsUpdateWholeTime) return;
    const Interface* hud = Interface::getInstance();
    const engine::Text* button = hud ? hud->eventButtons().Text(BinggoRules::kActivity) : nullptr;
    NodeLookup::Write(TimeText, "<sprite=0> " + (button ? button->text() : std::string()));
}

// Bought balls count only while the event shows; a pack bought then would lose them, so no
// purchase starts.
void BinggoPickPanel::Buy(int pack) {
    if (!BinggoEvent::IsShown()) {
        engine::Log::Info("BinggoPickPanel: the event is not showing; pack ", pack + 1, " is not bought");
        return;
    }
    const std::array<int, 2> range = PackRange(pack);
    PlatfromMgr::getInstance()->Buy(PriceId(pack), Tag(pack), [held = handle<BinggoPickPanel>(), range] {
        BinggoPickPanel* panel = held.get();
        if (!panel) {
            for (int k = range[0]; k < range[1]; ++k) UtilTools::getInstance().GetRewardNoAnimation(Goods()[static_cast<size_t>(k)]);
            return PlayerDataManager::Save();
        }
        panel->Reward(range[0], range[1]);
        PlayerDataManager::Save();
        panel->OnClickedCloseBtn();
    }, nullptr);
}

void BinggoPickPanel::Reward(int min, int max) {
    const CanvasMgr* mgr = canvasMgr();
    BinggoPanel* binggo = mgr ? BinggoEvent::Panel(*mgr) : nullptr;
    for (int k = std::max(0, min); k < std::min(max, kGoods); ++k) {
        const CommodityItem& good = Goods()[static_cast<size_t>(k)];
        const engine::Node* icon = node()->Find(Slot("icon", k));
        if (good.Type != CommodityType::Ball) {
            Normal(good, StoreUi::FlightFrom(*this, icon));
            continue;
        }
        BinggoEvent::UpdateBinggoBall(good.Count, true);
        if (binggo && icon) binggo->BallPickAnimation(binggo->node()->InverseTransformPoint(icon->position()), good.Count);
    }
}

void BinggoPickPanel::Normal(const CommodityItem& item, engine::Vec3 start) const {
    const UtilTools& tools = UtilTools::getInstance();
    tools.GetRewardAnimation(start, item, 0);
    tools.GetRewardNoAnimation(item);
}

void BinggoPickPanel::OnClickedCloseBtn() {
    StopCountDown();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
