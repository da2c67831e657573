/*
 * Shows the diamond packs, sells them through the platform and pays the diamonds, doubled where
 * the player's double period still allows it. AwakeInit must come first, because it sets Script,
 * Data and Content, which the other steps read. Init then decides IsDouble for the opening and
 * redraws the packs. A click starts the purchase, and its success leads to Bought, which pays and
 * redraws that one slot.
 */
#include "store/DiamondStore.h"

#include <algorithm>
#include <string>

#include "core/CommodityItem.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/SoundManager.h"
#include "core/schedule/EventSchedules.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/GameMgr.h"
#include "net/PlatfromMgr.h"
#include "store/StoreOffers.h"
#include "store/StorePanel.h"
#include "store/StoreTables.h"
#include "store/StoreUi.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr int kTitleRow = 255;
constexpr int kDoubleRow = 476;
constexpr float kRowGap = 225;


bool Holds(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

bool DiamondStore::InDoublePeriod(int now) {
    const GameMgr* director = GameMgr::getInstance();
    const FindInfo* info = director ? director->DoubleStoreData.get() : nullptr;
    // Start belongs to the period and End does not: with Start 100 and End 200, second 199 is
    // inside and 200 is outside. Without a GameMgr or period data nothing is doubled.
    return info && info->Start <= now && now < info->End && Player().Level >= info->Level;
}

void DiamondStore::AwakeInit(StorePanel& owner, engine::Node& root) {
    Script = &owner;
    Data = &StoreTables::Shipped().DiamondData;
    TitleText = NodeLookup::TextAt(root, "TitleText", "DiamondStore");
    Content = NodeLookup::NodeAt(root, "Content", "DiamondStore");
    NodeLookup::Write(TitleText, StoreUi::Text(owner, kTitleRow));
    for (int i = 0; i < kPacks; ++i) ItemInit(StoreUi::Slot(Content, i), i);
}

void DiamondStore::Init() {
    // The flag is settled once per opening and Bought passes on the same value, so look and
    // payment start from one decision even if the period ends while the shop is open.
    IsDouble = InDoublePeriod(StoreUi::Now());
    DoubleRefresh();
}

void DiamondStore::DoubleRefresh() {
    if (!Content) return;
    for (int i = 0; i < Content->childCount(); ++i) ItemInit(Content->GetChild(i), i);
}

void DiamondStore::ItemInit(engine::Node* node, int index) {
    if (!node || !Data || !Script) return;
    if (index >= static_cast<int>(Data->List.size())) {
        // A slot without a table row is hidden and gets no texts or click handler.
        node->SetActive(false);
        return;
    }
    const DiamondStoreItemConfigs& row = Data->List[static_cast<size_t>(index)];
    // GetList holds pack positions, not price ids, so reordering the shipped rows would change
    // which packs count as used up.
    const bool d = IsDouble && !Holds(RecordOf(Player().DoubleStoreData).GetList, index);
    // Three columns centred on zero, in two rows: index 0 lands at (-225, 195), index 4 at (0,
    // -135).
    node->SetLocalPosition({static_cast<float>(index % 3) * kRowGap - kRowGap, index < 3 ? 195.0f : -135.0f, 0});
    NodeLookup::SetIcon(node->Find("icon"), row.Icon);
    StoreUi::WriteAt(node, "btn/text", row.Price);
    // A doubled pack of 60 shows 120 here and the plain 60 under double/text.
    StoreUi::WriteAt(node, "text", "<sprite=0> " + std::to_string(d ? row.Count * 2 : row.Count));
    if (auto* text = NodeLookup::TextAt(*node, "text", "DiamondStore"))
        text->SetColor(d ? StoreUi::Rgb(255, 50, 50) : StoreUi::Rgb(165, 98, 72));
    StoreUi::ShowAt(node, "img1", d);
    StoreUi::ShowAt(node, "double", d);
    if (d) {
        StoreUi::WriteAt(node, "double/text", std::to_string(row.Count));
        StoreUi::WriteAt(node, "double/desc", StoreUi::Text(*Script, kDoubleRow));
    }
    StoreUi::OnClick(node->Find("btn"), [this, index] { OnClickedItemBtn(index); });
}

void DiamondStore::OnClickedItemBtn(int index) {
    if (!Data || index >= static_cast<int>(Data->List.size())) return;
    const int priceId = Data->List[static_cast<size_t>(index)].PriceId;
    if (!Script) return;
    // The callback captures the index and reaches this store through the StorePanel it is given,
    // not through a stored `this`.
    PlatfromMgr::getInstance()->Buy(priceId, std::to_string(priceId),
                                    Script->Guarded([index](StorePanel& s) { s.DiamondStore.Bought(index); }), nullptr);
}

void DiamondStore::Bought(int index) {
    if (!Data || !Script || index >= static_cast<int>(Data->List.size())) return;
    const DiamondStoreItemConfigs& row = Data->List[static_cast<size_t>(index)];
    // Taken before ItemInit below, which reads GetList again to choose the pack's look. A
    // multiplier of 2 on a pack of 60 pays 120 diamonds.
    const int multiplier = StoreOffers::TakeDoubleMultiplier(Player(), IsDouble, index);
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("ShopBuy");
    StoreUi::SendEvent(std::to_string(row.PriceId));
    engine::Node* node = StoreUi::Slot(Content, index);
    StoreUi::Pay(*Script, node ? node->Find("icon") : nullptr, {CommodityType::Diamond, 0, multiplier * row.Count});
    ItemInit(node, index);
}

}  // namespace game
