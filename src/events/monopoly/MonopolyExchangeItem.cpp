/*
 * Draws one stage's row of goods and plays the fall of its locks. Init binds the parts, then sizes
 * the row and fills its cells; BuyItemInit alone redraws the cells after a purchase. What a cell
 * shows comes from the player's record at that moment, so the row must be redrawn when the record
 * changes. A click only reports stage and good through onChoose, and the end of the unlock
 * animation redraws the row before calling onUnlocked.
 */
#include "events/monopoly/MonopolyExchangeItem.h"

#include <string>

#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/monopoly/MonopolyConfigs.h"
#include "events/monopoly/MonopolyRules.h"
#include "events/monopoly/MonopolyShopRules.h"
#include "events/monopoly/MonopolyUi.h"
#include "ui/NodeLookup.h"
#include "ui/TemplateRows.h"
#include "ui/UIButtonAnimation.h"

namespace game {
namespace {

constexpr int kRowTitle = 640;
constexpr engine::Vec3 kLockBase{0, -71, 0};
constexpr float kShake = 0.15f;
constexpr int kShakes = 6;
constexpr float kLift = 80;
constexpr float kDrop = -500;
constexpr float kDropSeconds = 0.25f;
constexpr float kIcon = 128;

MonopolyData& Data() { return RecordOf(Player().MonopolyData); }

}  // namespace

void MonopolyExchangeItem::Bind() {
    // A copied row has a node other than the one stored here, so it looks up its own parts; a
    // repeat Init on the same node skips the search.
    if (boundTo_ == node()) return;
    boundTo_ = node();
    constexpr const char* kOwner = "MonopolyExchangeItem";
    DescText = NodeLookup::TextAt(*node(), "DescText", kOwner);
    Bg = NodeLookup::NodeAt(*node(), "Bg", kOwner);
    Content = NodeLookup::NodeAt(*node(), "Content", kOwner);
    Item = NodeLookup::NodeAt(*node(), "Item", kOwner);
}

const MonopolyItemConfigs* MonopolyExchangeItem::Stage() const {
    return MonopolyRules::Stage(MonopolyConfigs::Shipped(), Index);
}

float MonopolyExchangeItem::Height() const {
    const MonopolyItemConfigs* stage = Stage();
    return stage ? MonopolyShopRules::BgSize(*stage).y : 0;
}

void MonopolyExchangeItem::Init(int index) {
    Bind();
    Index = index;
    NodeLookup::Write(DescText, MonopolyUi::Text(kRowTitle) + " " + std::to_string(index + 1));
    ContentInit();
}

void MonopolyExchangeItem::ContentInit() {
    const MonopolyItemConfigs* stage = Stage();
    if (!stage) return;
    if (Bg) Bg->SetSizeDelta(MonopolyShopRules::BgSize(*stage));
    // Sized before BuyItemInit runs, because ItemInit places each cell from the height of Content.
    if (Content) {
        Content->SetSizeDelta(MonopolyShopRules::ContentSize(*stage));
        Content->SetLocalPosition({0, -37, 0});
    }
    BuyItemInit();
}

void MonopolyExchangeItem::BuyItemInit(int) {
    const MonopolyItemConfigs* stage = Stage();
    if (!stage) return;
    const int goods = static_cast<int>(stage->Reward.size());
    const std::vector<engine::Node*> cells = TemplateRows::Match(Content, Item, goods);
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        const auto at = static_cast<size_t>(i);
        // A good with no entry in Exchange shows price 0, as the third of three goods with two
        // prices.
        ItemInit(cells[at], i, stage->Reward[at], at < stage->Exchange.size() ? stage->Exchange[at] : 0);
    }
}

void MonopolyExchangeItem::ItemInit(engine::Node* cell, int index, const CommodityItem& good, int price) {
    const MonopolyData& data = Data();
    const float height = Content ? Content->sizeDelta().y : 0;
    cell->SetLocalPosition(MonopolyShopRules::CellPosition(index, height));
    const bool bought = MonopolyShopRules::Bought(data, Index, index);
    const bool unlocked = MonopolyShopRules::Unlocked(data, Index);
    const bool clickable = unlocked && !bought;
    if (auto* bg = cell->GetComponent<engine::Image>()) bg->SetSprite(bought && unlocked ? kBoughtBg : kCellBg);
    if (auto* button = cell->GetComponent<engine::Button>()) {
        // Cells are reused on a redraw; without RemoveAll each redraw would add a further call of
        // onChoose per click.
        button->onClick().RemoveAll();
        button->onClick().Add([this, index] { OnClickedBuyBtn(index); });
        button->SetInteractable(clickable);
    }
    if (auto* press = cell->GetComponent<UIButtonAnimation>()) press->SetEnabled(clickable);
    MonopolyUi::ShowGood(cell, good, kIcon);
    engine::Node* lock = cell->Find("lock");
    if (lock) {
        // An unlock leaves the lock below the cell, and a running tween would overwrite the
        // position, so it is stopped first.
        engine::Tweens::Kill(lock);
        lock->SetLocalPosition(kLockBase);
    }
    NodeLookup::Show(cell->Find("complete"), bought && unlocked);
    // With Point 1, rows 0 and 1 show no lock and row 2 does.
    NodeLookup::Show(lock, data.Point < Index);
    NodeLookup::Show(cell->Find("price"), clickable);
    if (auto* text = cell->Find("price/text") ? cell->Find("price/text")->GetComponent<engine::Text>() : nullptr) {
        text->SetText(std::to_string(price));
        text->SetColor(MonopolyShopRules::PriceColor(data, price));
    }
}

void MonopolyExchangeItem::OnClickedBuyBtn(int index) {
    if (onChoose) onChoose(Index, index);
}

void MonopolyExchangeItem::PlayUnlockAnimation() {
    if (!Content) return;
    for (int i = 0; i < Content->childCount(); ++i) {
        engine::Node* cell = Content->GetChild(i);
        engine::Node* lock = cell && cell->activeSelf() ? cell->Find("lock") : nullptr;
        if (!lock) continue;
        engine::Tweens::Kill(lock);
        lock->SetLocalPosition(kLockBase);
        // The child position doubles as the good's number, by which LockAnimation knows the last
        // lock.
        LockAnimation(lock, 0, i);
    }
}

// Runs itself again as each move ends: steps 0 to 5 shake, step 6 returns to rest and step 7 lifts
// and drops. That is 7 moves of 0.15 s, then 0.15 s and 0.25 s, about 1.45 s in all.
void MonopolyExchangeItem::LockAnimation(engine::Node* lock, int step, int index) {
    engine::Tweens::Kill(lock);
    const engine::NodeHandle held = lock->handle();
    const engine::Handle<MonopolyExchangeItem> self = handle<MonopolyExchangeItem>();
    const auto next = [held, self, step, index] {
        engine::Node* l = held.get();
        MonopolyExchangeItem* row = self.get();
        if (l && row) row->LockAnimation(l, step + 1, index);
    };
    if (step < kShakes) {
        const float m = ExtendTools::RandomFloat(1.0f, 3.0f);
        const float sx = ExtendTools::RandomFloat() < 0.5f ? -1.0f : 1.0f;
        const float sy = ExtendTools::RandomFloat() < 0.5f ? -1.0f : 1.0f;
        // Offsets start from kLockBase, not the current place, so the shakes do not drift; m 2
        // with signs - and + aims at (-2, -69).
        engine::Tweens::LocalMove(lock, kLockBase + engine::Vec3{m * sx, m * sy, 0}, kShake).OnComplete(next);
        return;
    }
    if (step == kShakes) {
        engine::Tweens::LocalMove(lock, kLockBase, kShake).OnComplete(next);
        return;
    }
    const MonopolyItemConfigs* stage = Stage();
    // The locks start together and take equal time, so the last good's lock stands for the row;
    // with three goods that is index 2. Redrawing at an earlier one would stop the others.
    const bool last = stage && index + 1 == static_cast<int>(stage->Reward.size());
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalMove(lock, kLockBase + engine::Vec3{0, kLift, 0}, kShake))
        .Append(engine::Tweens::LocalMove(lock, kLockBase + engine::Vec3{0, kDrop, 0}, kDropSeconds))
        .AppendCallback([self, last] {
            MonopolyExchangeItem* row = self.get();
            if (!row || !last) return;
            row->Init(row->Index);
            if (row->onUnlocked) row->onUnlocked();
        });
}

}  // namespace game
