/*
 * Sells one timed pack and hands over its goods. PackOf turns a player level into goods, layout
 * and price id, and the display, the purchase and the payout all go through it. Init draws the
 * pack for the present level, OnClickedBuyBtn starts the purchase and Bought pays it out. The
 * shared state is Player().AnnaPickTime, the moment the offer ends: UpdateAnnaPickTime shows or
 * hides the top bar's button by it, and both payout paths set it to -1 to end the offer.
 */
#include "events/races/anna/AnnaPickPanel.h"

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "store/StoreTables.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

CommodityItem Piece(int id) { return {CommodityType::Piece, id, 1}; }

}  // namespace

// The goods and places lists run in parallel: GoodsInit reads places[i] for each good i, so a good
// added here needs a place too. Level 36 still gets four goods in one row at price id 1; level 37
// gets six in two rows of three at price id 7.
AnnaPickPanel::Pack AnnaPickPanel::PackOf(int level) {
    const CommodityItem diamonds{CommodityType::Diamond, 0, 100};
    const CommodityItem energy{CommodityType::Energy, 0, 100};
    if (level < kHighLevel)
        return {{diamonds, energy, Piece(122), Piece(126)}, {{-162, 0}, {-50, 0}, {62, 0}, {174, 0}}, {0, -160}, 1};
    return {{diamonds, energy, Piece(146), Piece(121), Piece(131), Piece(153)},
            {{-130, 55}, {10, 55}, {150, 55}, {-130, -60}, {10, -60}, {150, -60}},
            {0, -120},
            7};
}

// Level 36 gives "22_36_1" and level 37 gives "22_37_7".
std::string AnnaPickPanel::Tag(int level) { return "22_" + std::to_string(level) + "_" + std::to_string(PackOf(level).priceId); }

namespace {

engine::Node* PackButton() {
    const Interface* hud = Interface::getInstance();
    return hud ? hud->node()->Find(AnnaPickPanel::kButton) : nullptr;
}

engine::Text* PackButtonText() {
    engine::Node* button = PackButton();
    engine::Node* text = button ? button->Find("AnnaPickBtnText") : nullptr;
    return text ? text->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

// The end itself is already outside the offer: with an end of 160, time 100 shows a countdown of
// 60 and time 160 hides the button.
void AnnaPickPanel::UpdateAnnaPickTime(int time) {
    const int end = Player().AnnaPickTime;
    NodeLookup::Show(PackButton(), time < end);
    if (time < end) NodeLookup::Write(PackButtonText(), UtilTools::TimeCountDown(end - time));
}

const PartTable<AnnaPickPanel>& AnnaPickPanel::Parts() {
    using P = AnnaPickPanel;
    using engine::Text;
    static const PartTable<P> table(
        kName,
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/BuyBtn/BtnText", &P::BtnText, PartKind::Text),
         ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text), NodePart("bg/Bg1", &P::Bg1),
         NodePart("bg/Bg2", &P::Bg2), NodePart("bg/Content", &P::Content), NodePart("bg/Item", &P::Item),
         ButtonPart("bg/BuyBtn", &P::OnClickedBuyBtn), ButtonPart("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void AnnaPickPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, PanelParts::Text(canvasMgr(), kTitleRow));
}

void AnnaPickPanel::Init(const std::any&) {
    StartCountDown();
    // Read once, so the goods, the background and the price shown belong to the same level.
    const int level = Player().Level;
    const Pack pack = PackOf(level);
    GoodsInit(pack);
    NodeLookup::Show(Bg1, level < kHighLevel);
    NodeLookup::Show(Bg2, level >= kHighLevel);
    NodeLookup::Write(BtnText, StoreTables::Shipped().PriceText(pack.priceId));
    ShowAni();
}

void AnnaPickPanel::GoodsInit(const Pack& pack) {
    if (!Content || !Item) return;
    const int n = static_cast<int>(pack.goods.size());
    // Cells are cloned from Item only while there are too few, so a second call reuses those
    // already made.
    while (static_cast<int>(Content->childCount()) < n) {
        engine::Node* made = engine::Node::Instantiate(*Item, Content);
        if (!made) return;
        made->SetLocalScale({1, 1, 1});
    }
    for (int i = 0; i < static_cast<int>(Content->childCount()); ++i) {
        engine::Node* good = Content->children()[static_cast<size_t>(i)].get();
        // Cells beyond the pack's goods are hidden, not destroyed.
        good->SetActive(i < n);
        if (i >= n) continue;
        const engine::Vec2 at = pack.places[static_cast<size_t>(i)];
        good->SetLocalPosition({at.x, at.y, 0});
        const CommodityItem& item = pack.goods[static_cast<size_t>(i)];
        if (auto* icon = NodeLookup::At<engine::Image>(*good, "icon", kName)) {
            UtilTools::getInstance().SetSprite(icon, item);
            UtilTools::SetAdaptIconSize(icon, {kIconFit, kIconFit});
        }
        UtilTools::SetText(NodeLookup::TextAt(*good, "text", kName), item, "");
    }
    Content->SetLocalPosition({pack.content.x, pack.content.y, 0});
}

void AnnaPickPanel::UpdateCall() {
    const engine::Text* button = PackButtonText();
    // The panel works out no time of its own: it copies the top bar button's text, so both show
    // the same countdown. Without the button only the sprite tag is left.
    NodeLookup::Write(TimeText, "<sprite=0> " + (button ? button->text() : std::string()));
}

void AnnaPickPanel::OnClickedBuyBtn() {
    const int level = Player().Level;
    // The purchase may finish after the panel is destroyed, so the callback holds a handle and not
    // this. The level is captured as well, so the goods paid match the price charged even if the
    // player levels up in between.
    const engine::Handle<AnnaPickPanel> held = handle<AnnaPickPanel>();
    PlatfromMgr::getInstance()->Buy(PackOf(level).priceId, Tag(level), [held, level] {
        if (AnnaPickPanel* panel = held.get()) return panel->Bought(level);
        // The panel is gone: the goods are still the player's.
        for (const CommodityItem& good : PackOf(level).goods) UtilTools::getInstance().GetRewardNoAnimation(good);
        Player().AnnaPickTime = -1;
    }, nullptr);
}

// The goods of the level it was bought at; the bridge saves after this.
void AnnaPickPanel::Bought(int level) {
    PlatfromMgr::getInstance()->SendUmengEvent(Tag(level));
    const Pack pack = PackOf(level);
    // Laid out again for the level bought at, so that cell i shows good i and each reward starts
    // from its own cell.
    GoodsInit(pack);
    for (int i = 0; i < static_cast<int>(pack.goods.size()); ++i) {
        const engine::Node* good = Content ? Content->children()[static_cast<size_t>(i)].get() : nullptr;
        UtilTools::getInstance().GetReward(good ? good->TransformPoint({0, 0, 0}) : engine::Vec3{}, pack.goods[static_cast<size_t>(i)], 0);
    }
    // Must come before the update below: with time 0, an end still above 0 would show the button
    // again instead of hiding it.
    Player().AnnaPickTime = -1;
    UpdateAnnaPickTime(0);
    OnClickedCloseBtn();
}

void AnnaPickPanel::OnClickedCloseBtn() {
    StopCountDown();
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(kName);
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
