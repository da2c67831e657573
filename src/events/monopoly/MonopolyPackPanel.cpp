/*
 * Sells the fixed goods in four packs and pays them out when the purchase succeeds. One ordered
 * list ties everything together: a good's position picks its text and icon nodes, and a pack is a
 * range of positions in that list. Labels and icons are filled once in AwakeInit, while price ids
 * are loaded in Init and used by BuyPack. The payout is static and takes a panel that may be null,
 * because the answer to a purchase can outlive the panel.
 */
#include "events/monopoly/MonopolyPackPanel.h"

#include <string>

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/schedule/MonopolyInfo.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/monopoly/MonopolyEvent.h"
#include "events/monopoly/MonopolyPanel.h"
#include "events/monopoly/MonopolyUi.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kTitleRow = 939;
constexpr int kBtnDescRow = 851;
constexpr float kIcon = 100;
constexpr float kDiceScale = 0.7f;
constexpr int kPieceId = 119;
// Half-open index ranges into Goods(), one per pack. Pack 2 is {2, 5}, so it holds indices 2, 3
// and 4: 10 dice, 150 diamonds and 100 energy. Pack 4 spans the whole list, 34 dice in total, and
// so repeats what the first three hold.
constexpr std::array<std::pair<int, int>, MonopolyPackPanel::kPacks> kRanges{{{0, 2}, {2, 5}, {5, 9}, {0, 9}}};

std::string GoodPath(const char* kind, int good) { return std::string("bg/") + kind + std::to_string(good); }

}  // namespace

// Order matters here: entry g - 1 belongs to the nodes bg/text g and bg/icon g, and kRanges cuts
// the list by position. Inserting or moving an entry shifts both the display and the packs'
// contents.
std::vector<CommodityItem> MonopolyPackPanel::Goods() {
    using T = CommodityType;
    return {{T::Sieve, 0, 6},    {T::Diamond, 0, 100}, {T::Sieve, 0, 10},   {T::Diamond, 0, 150}, {T::Energy, 0, 100},
            {T::Sieve, 0, 18},   {T::Diamond, 0, 300}, {T::Energy, 0, 250}, {T::Piece, kPieceId, 1}};
}

// A number outside 1 to kPacks gives the empty range {0, 0}, so Contents returns an empty list for
// it.
std::pair<int, int> MonopolyPackPanel::Range(int pack) {
    return pack >= 1 && pack <= kPacks ? kRanges[static_cast<size_t>(pack - 1)] : std::pair<int, int>{0, 0};
}

std::vector<CommodityItem> MonopolyPackPanel::Contents(int pack) {
    const std::vector<CommodityItem> goods = Goods();
    const auto [min, max] = Range(pack);
    return {goods.begin() + min, goods.begin() + max};
}

const PartTable<MonopolyPackPanel>& MonopolyPackPanel::Parts() {
    using P = MonopolyPackPanel;
    using engine::Text;
    static const PartTable<P> table = [] {
        std::vector<Part<P>> parts{ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
                                   ComponentPart<Text>("bg/BtnDescText", &P::BtnDescText, PartKind::Text),
                                   ButtonPart("bg/Buy1Btn", &P::OnClickedBuy1Btn), ButtonPart("bg/Buy2Btn", &P::OnClickedBuy2Btn),
                                   ButtonPart("bg/Buy3Btn", &P::OnClickedBuy3Btn), ButtonPart("bg/Buy4Btn", &P::OnClickedBuy4Btn),
                                   ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)};
        for (int k = 1; k <= kPacks; ++k) {
            const std::string n = std::to_string(k);
            // The pack number is captured by value because the binder runs after the loop has
            // ended. Returning false reports that the text was not found.
            parts.push_back({"bg/Buy" + n + "Btn/Btn" + n + "Text", PartKind::Text, [k](P& o, engine::Node* node) {
                                 auto* text = node ? node->GetComponent<Text>() : nullptr;
                                 o.BtnTexts[static_cast<size_t>(k - 1)] = text;
                                 return text != nullptr;
                             }});
        }
        for (int g = 1; g <= kGoods; ++g) {
            parts.push_back(PathPart<P>(GoodPath("text", g), PartKind::Text));
            parts.push_back(PathPart<P>(GoodPath("icon", g), PartKind::Image));
        }
        return PartTable<P>(kName, std::move(parts));
    }();
    return table;
}

void MonopolyPackPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    List = Goods();
    SetLanguageInit();
    UtilTools& tools = UtilTools::getInstance();
    for (int g = 1; g <= kGoods; ++g) {
        const CommodityItem& good = List[static_cast<size_t>(g - 1)];
        engine::Node* text = node()->Find(GoodPath("text", g));
        UtilTools::SetText(text ? text->GetComponent<engine::Text>() : nullptr, good, "");
        engine::Node* icon = node()->Find(GoodPath("icon", g));
        auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
        tools.SetSprite(image, good);
        UtilTools::SetAdaptIconSize(image, {kIcon, kIcon});
        // Applied after the size is fitted, so dice icons end up at 0.7 of the box the other goods
        // fill.
        if (icon && good.Type == CommodityType::Sieve) icon->SetLocalScale({kDiceScale, kDiceScale, kDiceScale});
    }
}

void MonopolyPackPanel::SetLanguageInit() {
    NodeLookup::Write(TitleText, MonopolyUi::Text(kTitleRow));
    NodeLookup::Write(BtnDescText, MonopolyUi::Text(kBtnDescRow));
}

// Returns 0 for an unknown pack and also before Init has filled the ids; BuyPack takes 0 as
// nothing to sell.
int MonopolyPackPanel::PriceId(int pack) const {
    return pack >= 1 && pack <= kPacks ? priceIds_[static_cast<size_t>(pack - 1)] : 0;
}

// Prices are read at each opening, so the labels and the purchases follow the running edition.
void MonopolyPackPanel::Init(const std::any&) {
    const MonopolyInfo& info = MonopolyUi::Schedule();
    priceIds_ = {info.Pack1PriceId, info.Pack2PriceId, info.Pack3PriceId, info.Pack4PriceId};
    for (int k = 1; k <= kPacks; ++k) NodeLookup::Write(BtnTexts[static_cast<size_t>(k - 1)], MonopolyUi::Price(PriceId(k)));
    ShowAni();
}

void MonopolyPackPanel::BuyPack(int pack) {
    const int priceId = PriceId(pack);
    PlatfromMgr* bridge = PlatfromMgr::getInstance();
    if (!bridge || priceId == 0) return;
    const engine::Handle<MonopolyPackPanel> self = handle<MonopolyPackPanel>();
    // The callback keeps a handle and the pack number, not a pointer, and looks the range up again
    // when the answer arrives.
    bridge->Buy(priceId, kActivityPrefix<Activity::Monopoly, 1> + std::to_string(priceId), [self, pack] {
        const auto [min, max] = Range(pack);
        MonopolyPackPanel* p = self.get();
        // Paid before closing, so the icons' positions are read while the panel is still open.
        Reward(p, min, max);
        if (p) p->OnClickedCloseBtn();
    }, nullptr);
}

// Dice go to the record and fly to the board's counter; the rest fly out and pay at once. A panel
// gone before the answer still pays, without flights.
void MonopolyPackPanel::Reward(const MonopolyPackPanel* panel, int min, int max) {
    const CanvasMgr* mgr = panel ? panel->canvasMgr() : nullptr;
    // Null when there is no panel, no manager or no board; the dice are then credited without a
    // flight.
    auto* board = dynamic_cast<MonopolyPanel*>(mgr ? mgr->GetPanel(MonopolyEvent::kPanel) : nullptr);
    const std::vector<CommodityItem> goods = Goods();
    // Turns the half-open range into one-based good numbers: {5, 9} visits goods 6, 7, 8 and 9.
    for (int g = min + 1; g <= max; ++g) {
        const CommodityItem& good = goods[static_cast<size_t>(g - 1)];
        const engine::Node* icon = panel ? panel->node()->Find(GoodPath("icon", g)) : nullptr;
        const engine::Vec3 p = icon ? icon->localPosition() : engine::Vec3{};
        if (good.Type != CommodityType::Sieve) {
            if (panel) panel->RewardInit(good, p);
            else UtilTools::getInstance().GetRewardNoAnimation(good);
            continue;
        }
        // Credit comes before the flight, because the board rewrites its counter from this record
        // when the flight reports back.
        RecordOf(Player().MonopolyData).Sieve += good.Count;
        if (board) board->BuySieveAnimation(p, good);
    }
}

// Starts the flight from the icon, then makes the same payment call that Reward uses when the
// panel is gone.
void MonopolyPackPanel::RewardInit(const CommodityItem& good, engine::Vec3 position) const {
    UtilTools& tools = UtilTools::getInstance();
    tools.GetRewardAnimation(position, good, 0);
    tools.GetRewardNoAnimation(good);
}

}  // namespace game
