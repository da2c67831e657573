/*
 * Builds and repaints one level card. AwakeInit lays it out, cloning a cell per decoration and
 * setting the card's height; Init can then run repeatedly to repaint lock and cells from the
 * event's saved data. LockAnimation moves the lock through a chain of tweens that ends in Init, so
 * the card is redrawn from the data once the lock has fallen. A tap on a cell goes to the
 * installed exchange hook and closes the main panel.
 */
#include "events/halloween/HalloweenItem.h"

#include <string>

#include "core/UtilTools.h"
#include "core/data/HalloweenData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/CollectionTrack.h"
#include "events/halloween/HalloweenRow.h"
#include "events/halloween/HalloweenRules.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"
#include "ui/EventPanelHooks.h"

namespace game {
namespace {

constexpr int kColumns = 3;
constexpr float kCardExtra = 50;
constexpr float kContentY = -25;
constexpr float kLockX = -122;
constexpr float kLockY = 24;
constexpr float kRewardIcon = 70;
constexpr float kCellIcon = 126;
constexpr float kShakeStep = 0.15f;
constexpr float kHop = 80;
constexpr float kFall = -500;
constexpr float kFallTime = 0.25f;
// LockAnimation's values 0 to 5 are shakes, 6 is the return to rest, and 7 is the hop and fall.
constexpr int kShakes = 6;
const engine::Color kGreyPrice{87 / 255.f, 89 / 255.f, 127 / 255.f, 1};
const engine::Color kGreenPrice{63 / 255.f, 143 / 255.f, 79 / 255.f, 1};

// Gives null for an index outside the track, which callers take as nothing to draw or open.
const HalloweenItemConfigs* LevelOf(const HalloweenRow& row, int index) {
    const auto& list = CollectionTrack::Of(row.type).List;
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

void ShowReward(engine::Image* icon, engine::Text* count, const CommodityItem& reward) {
    UtilTools& util = UtilTools::getInstance();
    if (icon) {
        util.SetSprite(icon, reward);
        UtilTools::SetAdaptIconSize(icon, {kRewardIcon, kRewardIcon});
    }
    UtilTools::SetText(count, reward, "");
}

}  // namespace

// The paths without a member belong to the template cell. Each clone has its own copies, so
// ItemInit finds them by name per cell, and a renamed child must change there too.
const PartTable<HalloweenItem>& HalloweenItem::Parts() {
    using P = HalloweenItem;
    static const PartTable<P> table("HalloweenItem", {
        ComponentPart("DescText", &P::DescText, PartKind::Text),
        ComponentPart("Reward/Count1Text", &P::Count1Text, PartKind::Text),
        ComponentPart("Reward/Count2Text", &P::Count2Text, PartKind::Text),
        ComponentPart("Reward/Icon1", &P::Icon1, PartKind::Image),
        ComponentPart("Reward/Icon2", &P::Icon2, PartKind::Image),
        NodePart("Lock", &P::Lock),
        NodePart("Content", &P::Content),
        NodePart("Content/Item", &P::Item),
        PathPart<P>("Content/Item/icon", PartKind::Image),
        PathPart<P>("Content/Item/count", PartKind::Text),
        PathPart<P>("Content/Item/lock"),
        PathPart<P>("Content/Item/img"),
        PathPart<P>("Content/Item/photo"),
        PathPart<P>("Content/Item/tip"),
    });
    return table;
}

// Both AwakeInit and Init call this; bound_ remembers the node, so the parts are looked up again
// only if the node differs.
void HalloweenItem::Bind() {
    if (bound_ == node()) return;
    bound_ = node();
    Parts().Bind(*this, *node());
}

// Follows the card's height, so it is right only after AwakeInit has set the size. Two rows give 2
// * 238 + 50 = 526, and a y of 263 - 24 = 239.
engine::Vec3 HalloweenItem::LockBase() const { return {kLockX, node()->size().y * 0.5f - kLockY, 0}; }

// Meant to run once per card, since another call would clone the cells again.
void HalloweenItem::AwakeInit(int index) {
    Bind();
    Index = index;
    const HalloweenItemConfigs* level = LevelOf(*row_, Index);
    if (!level || !Content || !Item) return;
    const int m = static_cast<int>(level->Items.size());
    // Rounds up: 7 items give 6 / 3 + 1 = 3 rows. Zero needs its own case, because the formula
    // would give 1.
    const int rows = m > 0 ? (m - 1) / kColumns + 1 : 0;
    const float h = static_cast<float>(rows) * kCellHeight;
    // Centres the rows on Content's middle: three rows make h 714 and y0 238, so they sit at 238,
    // 0 and -238.
    const float y0 = (h - kCellHeight) * 0.5f;
    for (int k = 0; k < m; ++k) {
        // The template itself serves as cell 0, so only m - 1 copies are made.
        engine::Node* cell = k == 0 ? Item : engine::Node::Instantiate(*Item, Content);
        cell->SetLocalScale({1, 1, 1});
        cell->SetLocalEulerAngles({0, 0, 0});
        cell->SetAnchoredPosition({static_cast<float>(k % kColumns) * kCellWidth - kCellWidth,
                                   y0 - static_cast<float>(k / kColumns) * kCellHeight});
    }
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    NodeLookup::Write(DescText, (mgr ? mgr->LanguageText(640) : std::string()) + " " + std::to_string(Index + 1));
    if (level->Rewards.size() > 0) ShowReward(Icon1, Count1Text, level->Rewards[0]);
    if (level->Rewards.size() > 1) ShowReward(Icon2, Count2Text, level->Rewards[1]);
    node()->SetSize({node()->size().x, h + kCardExtra});
    Content->SetSize({Content->size().x, h});
    Content->SetAnchoredPosition({Content->anchoredPosition().x, kContentY});
}

void HalloweenItem::Init() {
    Bind();
    if (Lock) {
        engine::Tweens::Kill(Lock);
        Lock->SetLocalPosition(LockBase());
        Lock->SetLocalEulerAngles({0, 0, 0});
        // Level 2 leaves cards 0 to 2 open and locks those from 3 up.
        NodeLookup::Show(Lock, row_->Data().Level < Index);
    }
    ContentInit();
}

void HalloweenItem::ContentInit() {
    if (!Content) return;
    // A child's place in Content is its item's index, so Content must hold only cells, in layout
    // order.
    for (int k = 0; k < Content->childCount(); ++k)
        if (engine::Node* cell = Content->GetChild(k)) ItemInit(*cell, k);
}

void HalloweenItem::ItemInit(engine::Node& cell, int k) {
    const HalloweenItemConfigs* level = LevelOf(*row_, Index);
    // Also hides the template cell when a level has no items.
    if (!level || k >= static_cast<int>(level->Items.size())) return cell.SetActive(false);
    const HalloweenItemDataConfigs& d = level->Items[static_cast<size_t>(k)];
    const HalloweenRules::Cell state = HalloweenRules::CellOf(row_->Data(), d, Index);
    if (auto* icon = cell.Find("icon") ? cell.Find("icon")->GetComponent<engine::Image>() : nullptr) {
        icon->SetSprite("icon/" + std::to_string(d.ItemId) + "_" + std::to_string(d.Index));
        // The native size comes first because the scale below is worked out from the node's size.
        icon->SetNativeSize();
        icon->node()->SetLocalScale(UtilTools::BackIconAutoSize(icon->node()->size(), {kCellIcon, kCellIcon}));
    }
    if (auto* bg = cell.GetComponent<engine::Image>()) bg->SetSprite(state.Buyable() ? kBuyableBg : kOtherBg);
    if (auto* button = cell.GetComponent<engine::Button>()) {
        // Each repaint adds the listener again; without the removal one tap would open the
        // exchange several times.
        button->onClick().RemoveAll();
        button->onClick().Add([this, k] { OnClickedItemBtn(k); });
    }
    if (auto* count = cell.Find("count") ? cell.Find("count")->GetComponent<engine::Text>() : nullptr) {
        count->SetText(std::to_string(d.Count));
        count->SetColor(state.Buyable() ? kGreenPrice : kGreyPrice);
    }
    // A lock outranks a purchase. Bought and unlocked shows only the tip, locked shows lock and
    // img, and an open unbought cell shows img, photo and count.
    const bool tip = state.bought && !state.locked;
    NodeLookup::Show(cell.Find("lock"), state.locked);
    NodeLookup::Show(cell.Find("tip"), tip);
    NodeLookup::Show(cell.Find("img"), !tip);
    NodeLookup::Show(cell.Find("photo"), !tip && !state.locked);
    NodeLookup::Show(cell.Find("count"), !tip && !state.locked);
}

// Each step starts one tween whose completion calls the next value, about 1.45 seconds in all from
// 0. The callbacks hold a handle, not this, because the card may be gone when a tween ends.
void HalloweenItem::LockAnimation(int value) {
    if (!Lock) return;
    const engine::Vec3 base = LockBase();
    const engine::Handle<HalloweenItem> self = handle<HalloweenItem>();
    const auto next = [self](int v) {
        return [self, v] {
            if (HalloweenItem* card = self.get()) card->LockAnimation(v);
        };
    };
    if (value < kShakes) {
        // The offset is taken from the rest position, not the current one, so the shakes never
        // drift more than 3 units on either axis.
        const float r = engine::Random::Range(1.f, 3.f);
        const float sx = engine::Random::Range(0.f, 1.f) >= 0.5f ? 1.f : -1.f;
        const float sy = engine::Random::Range(0.f, 1.f) >= 0.5f ? 1.f : -1.f;
        engine::Tweens::LocalMove(Lock, {base.x + sx * r, base.y + sy * r, 0}, kShakeStep).OnComplete(next(value + 1));
        return;
    }
    if (value == kShakes) {
        engine::Tweens::LocalMove(Lock, base, kShakeStep).OnComplete(next(kShakes + 1));
        return;
    }
    engine::Tweens::LocalMove(Lock, {base.x, base.y + kHop, 0}, kShakeStep).OnComplete([self, base] {
        HalloweenItem* card = self.get();
        if (!card || !card->Lock) return;
        engine::Tweens::LocalMove(card->Lock, {base.x, base.y + kFall, 0}, kFallTime).OnComplete([self] {
            HalloweenItem* c = self.get();
            if (!c) return;
            // Puts the fallen lock back at rest and shows it only if the level is still locked;
            // then the mask raised by the panel's LockAnimation is lifted.
            c->Init();
            if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->HideTopMask();
        });
    });
}

void HalloweenItem::OnClickedItemBtn(int k) {
    const HalloweenItemConfigs* level = LevelOf(*row_, Index);
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!level || k < 0 || k >= static_cast<int>(level->Items.size()) || !mgr) return;
    const auto& open = EventPanelHooks::Installed().showExchange;
    // With no hook installed the tap only closes the main panel.
    if (open) open(*mgr, level->Items[static_cast<size_t>(k)], Index, row_->type);
    if (BasePanel* panel = mgr->GetPanel(row_->Panel())) panel->OnClickedCloseBtn();
}

}  // namespace game
