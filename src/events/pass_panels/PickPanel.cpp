/*
 * Sells three packs and a fourth that joins them, for whichever event its row describes. AwakeInit
 * binds the nodes and loads the packs, from the row's fixed goods or the event's configuration,
 * and everything later reads that list. Goods carry one running number from 1, which links a good
 * to its icon in both ItemInit and Reward. A purchase takes a copy of its goods along, so it can
 * be delivered even when the panel has closed.
 */
#include "events/pass_panels/PickPanel.h"

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/pass_panels/PassEvents.h"
#include "events/pass_panels/PickPanelRows.h"
#include "game/GameMgr.h"
#include "net/PlatfromMgr.h"
#include "store/StoreTables.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kDesc1Row = 629;
constexpr int kDesc2Row = 851;
constexpr float kScytheScale = 0.8f;

}  // namespace

// Text paths differ between rows, so the table is built for the given row and not kept in a shared
// static.
PartTable<PickPanel> PickPanel::Parts(const PickPanelRow& copy) {
    using P = PickPanel;
    std::vector<Part<P>> parts{ComponentPart<engine::Text>("bg/TitleText", &P::TitleText, PartKind::Text),
                               ComponentPart<engine::Text>("bg/TimeText", &P::TimeText, PartKind::Text),
                               ButtonPart("bg/Buy1Btn", &P::OnClickedBuy1Btn), ButtonPart("bg/Buy2Btn", &P::OnClickedBuy2Btn),
                               ButtonPart("bg/Buy3Btn", &P::OnClickedBuy3Btn), ButtonPart("bg/Buy4Btn", &P::OnClickedBuy4Btn),
                               ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)};
    for (const std::string& path : copy.DescTexts) parts.push_back(PathPart<P>("bg/" + path, PartKind::Text));
    for (const std::string& path : copy.PriceTexts) parts.push_back(PathPart<P>("bg/" + path, PartKind::Text));
    return PartTable<P>("PickPanel", std::move(parts));
}

std::string PickPanel::NameOf(const PassEvent& event) { return event.Name + "PickPanel"; }

void PickPanel::PacksInit() {
    packs_.clear();
    if (!copy_->Fixed.empty()) {
        // Cuts the flat list into consecutive packs: sizes 2, 3 and 4 over nine goods give goods 1
        // to 2, 3 to 5 and 6 to 9. The minimum stops a size from running past the end of the list.
        auto from = copy_->Fixed.begin();
        for (const int size : copy_->FixedPacks) {
            const auto to = from + std::min<std::ptrdiff_t>(size, copy_->Fixed.end() - from);
            packs_.emplace_back(from, to);
            from = to;
        }
        return;
    }
    const std::vector<BaileyActivityItemConfigs>* rows = event().Pick ? event().Pick() : nullptr;
    if (!rows || rows->size() < 3) engine::Log::Warning(Name(), ": fewer than three pick rows");
    // At most three rows are taken; with fewer, the missing packs are simply empty in PackGoods.
    for (size_t k = 0; rows && k < rows->size() && k < 3; ++k) packs_.push_back((*rows)[k].Items);
}

std::vector<CommodityItem> PickPanel::PackGoods(int pack) const {
    if (pack >= 0 && pack < static_cast<int>(packs_.size())) return packs_[static_cast<size_t>(pack)];
    std::vector<CommodityItem> all;
    // Only the last pack is the joined one; any other number without a stored pack gives an empty
    // list.
    if (pack == kPacks - 1)
        for (const auto& goods : packs_) all.insert(all.end(), goods.begin(), goods.end());
    return all;
}

// With packs of 2, 3 and 4 goods the first icons are 1, 3 and 6. The joined pack skips the loop
// and starts at 1, as its goods span all the icons.
int PickPanel::FirstIcon(int pack) const {
    int first = 1;
    for (int k = 0; k < pack && k < static_cast<int>(packs_.size()) && pack < kPacks - 1; ++k)
        first += static_cast<int>(packs_[static_cast<size_t>(k)].size());
    return first;
}

void PickPanel::AwakeInit() {
    Parts(*copy_).Bind(*this, *node());
    // Must precede ItemInit, which walks the packs.
    PacksInit();
    if (!copy_->FillEveryOpening) ItemInit();
    SetLanguageInit();
}

void PickPanel::ItemInit() {
    int n = 0;
    for (const auto& goods : packs_)
        for (const CommodityItem& good : goods) {
            // The number advances even when a good cannot be shown, so later goods keep their own
            // icons.
            if (!ShowGood(++n, good) || !copy_->ScytheScale) continue;
            const float s = good.Type == CommodityType::Scythe ? kScytheScale : 1;
            IconAt(n)->node()->SetLocalScale({s, s, s});
        }
}

void PickPanel::SetLanguageInit() {
    const CanvasMgr* mgr = canvasMgr();
    auto text = [mgr](int row) { return mgr ? mgr->LanguageText(row) : std::string(); };
    NodeLookup::Write(TitleText, text(copy_->TitleRow));
    NodeLookup::WriteText(node()->Find("bg/" + copy_->DescTexts[0]), text(kDesc1Row));
    NodeLookup::WriteText(node()->Find("bg/" + copy_->DescTexts[1]), text(kDesc2Row));
    const PassPrices prices = PassEvents::PricesOf(event());
    for (int k = 0; k < kPacks; ++k)
        NodeLookup::WriteText(node()->Find("bg/" + copy_->PriceTexts[static_cast<size_t>(k)]),
                              StoreTables::Shipped().PriceText(prices.Packs[static_cast<size_t>(k)]));
}

void PickPanel::Init(const std::any&) {
    ShowAni();
    // Rows with this flag were not filled in AwakeInit; they are filled here each time the panel
    // opens.
    if (copy_->FillEveryOpening) ItemInit();
    StartCountDown();
}

void PickPanel::UpdateCall() {
    const GameMgr* director = GameMgr::getInstance();
    if (director && !director->GetUpdateWholeTime()) return;
    NodeLookup::Write(TimeText, "<sprite=0> " + PassEvents::HudTimerText(event()));
}

void PickPanel::Buy(int pack) {
    PlatfromMgr* bridge = PlatfromMgr::getInstance();
    if (!bridge) return;
    const int id = PassEvents::PricesOf(event()).Packs[static_cast<size_t>(pack)];
    const std::string tag = copy_->TagPrefix + std::to_string(id);
    // The goods are copied now, because PackGoods needs the panel and the answer may outlive it.
    // The event is captured as a pointer for the same reason.
    bridge->Buy(id, tag, [held = handle<PickPanel>(), pack, tag, analytics = copy_->Analytics, owner = &event(),
                          goods = PackGoods(pack)] {
        // Sent before the panel check, so a purchase answered after closing is counted too.
        if (analytics)
            if (const PlatfromMgr* b = PlatfromMgr::getInstance()) b->SendUmengEvent(tag);
        PickPanel* panel = held.get();
        if (!panel) return Deliver(*owner, goods);
        // Rewards first, then the close, since the flights start from the panel's icons.
        panel->Reward(pack);
        panel->OnClickedCloseBtn();
    }, nullptr);
}

void PickPanel::Reward(int pack) {
    const std::vector<CommodityItem> goods = PackGoods(pack);
    const int first = FirstIcon(pack);
    const UtilTools& tools = UtilTools::getInstance();
    for (size_t i = 0; i < goods.size(); ++i) {
        const int number = first + static_cast<int>(i);
        // A good the event keeps for itself is finished here and must not also be paid to the main
        // game below.
        if (KeepOwn(goods[i], number)) continue;
        tools.GetRewardAnimation(StartOf(number), goods[i], 0);
        tools.GetRewardNoAnimation(goods[i]);
    }
    // One save after the loop covers every good of the pack.
    PlayerDataManager::Save();
}

}  // namespace game
