/*
 * Draws one row of the pass panel: a level badge, a progress bar and three reward cells (free, VIP
 * and super), and pays a cell out when its button is tapped. Init binds the nodes and redraws
 * everything from the save and the reached level it is given. On a level-up the panel walks the
 * rows: PlayAnimation1 fills a bar, PlayAnimation2 fills one half way and then lets StepReached
 * show the stars and call the panel again. Delayed steps go through handles, since a row can be
 * gone before they run.
 */
#include "events/pass_panels/PassItem.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/UtilTools.h"
#include "engine/ClipPlayer.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/WorldFind.h"
#include "events/pass_panels/PassEvents.h"
#include "events/pass_panels/PassPanel.h"
#include "events/pass_panels/PassPanelRows.h"
#include "ui/CanvasMgr.h"
#include "ui/TextPalette.h"

namespace game {
namespace {

constexpr int kButtonRow = 17;
// Distance between the centres of neighbouring rewards at full size; CellInit shrinks it together
// with kIconFit when a cell is too narrow.
constexpr float kSlotPitch = 72;
constexpr float kIconY = 12;
constexpr float kCountY = -24;
constexpr engine::Vec2 kIconFit{90, 90};
constexpr float kCellMargin = 10;
constexpr engine::Vec2 kBottomOfLast{34, 88};
// Also the delay before PlayAnimation2 moves, so that its bar waits for as long as one full fill
// takes.
constexpr float kFillSeconds = 0.2f;
constexpr float kPause = 0.3f;
constexpr float kStarsSeconds = 2;

struct Star {
    bool big;
    engine::Vec3 at;
    int pass;  // 0: always; 2: with the VIP pass; 3: with the super pass
};
constexpr std::array<Star, 4> kStars{{{true, {-235, 2, 0}, 0}, {true, {40, 2, 0}, 2}, {true, {249, 2, 0}, 3},
                                      {false, {-98, 4, 0}, 0}}};

template <class C>
Part<PassItem> ListSlot(std::string path, std::vector<C*> PassItem::*list, PartKind kind) {
    return {std::move(path), kind, [list](PassItem& o, engine::Node* n) {
                // A missing component is still added, as null, so that a position in the list
                // stays equal to the slot number. Readers of these lists must therefore test each
                // entry.
                C* found = n ? n->GetComponent<C>() : nullptr;
                (o.*list).push_back(found);
                return found != nullptr;
            }};
}

bool Has(const std::vector<int>& codes, int code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); }

}  // namespace

const PartTable<PassItem>& PassItem::Parts() {
    using P = PassItem;
    using engine::Image;
    using engine::Text;
    // Built once and shared by all rows. It holds member pointers rather than nodes, so Bind can
    // apply the same table to any item.
    static const PartTable<P> table = [] {
        std::vector<Part<P>> parts{
            ComponentPart<Text>("Icon/LevelText", &P::LevelText, PartKind::Text),
            ComponentPart<Image>("Icon", &P::Icon, PartKind::Image), NodePart("ProgressTop", &P::ProgressTop),
            PathPart<P>("bottom"), NodePart("EffectParent", &P::EffectParent),
            NodePart("Bg2/Lock2", &P::Lock2), NodePart("Bg3/Lock3", &P::Lock3)};
        // These arrays run in parallel: entry k of each belongs to cell k + 1, and the loop below
        // relies on that order.
        engine::Text* P::*btnTexts[] = {&P::Btn1Text, &P::Btn2Text, &P::Btn3Text};
        engine::Node* P::*buttons[] = {&P::Btn1, &P::Btn2, &P::Btn3};
        void (P::*handlers[])() = {&P::OnClickedGet1Btn, &P::OnClickedGet2Btn, &P::OnClickedGet3Btn};
        engine::Image* P::*bgs[] = {&P::Bg1, &P::Bg2, &P::Bg3};
        engine::Node* P::*completes[] = {&P::Complete1, &P::Complete2, &P::Complete3};
        std::vector<Image*> P::*icons[] = {&P::Icon1, &P::Icon2, &P::Icon3};
        std::vector<Text*> P::*texts[] = {&P::Text1, &P::Text2, &P::Text3};
        for (int k = 0; k < kCells; ++k) {
            const std::string cell = "Bg" + std::to_string(k + 1);
            const std::string btn = cell + "/Btn" + std::to_string(k + 1);
            parts.push_back(ComponentPart<Image>(cell, bgs[k], PartKind::Image));
            parts.push_back(NodePart(btn, buttons[k]));
            parts.push_back(ButtonPart(btn, handlers[k]));
            parts.push_back(ComponentPart<Text>(btn + "/Btn" + std::to_string(k + 1) + "Text", btnTexts[k], PartKind::Text));
            parts.push_back(NodePart(cell + "/Complete" + std::to_string(k + 1), completes[k]));
            for (int j = 0; j < kSlots; ++j) {
                // Slot names join the cell number, from 1, and the slot number, from 0: the first
                // slot of the second cell is Bg2/Icon20 with Bg2/Text20.
                const std::string n = std::to_string(k + 1) + std::to_string(j);
                parts.push_back(ListSlot(cell + "/Icon" + n, icons[k], PartKind::Image));
                parts.push_back(ListSlot(cell + "/Text" + n, texts[k], PartKind::Text));
            }
        }
        return PartTable<P>("PassItem", std::move(parts));
    }();
    return table;
}

// The first draw of a row binds it; its claim buttons get their caption then.
void PassItem::Bind() {
    if (boundTo_ == node()) return;
    boundTo_ = node();
    // The list slots append on binding, so leftovers of an earlier binding would shift every
    // index.
    for (auto* list : {&Icon1, &Icon2, &Icon3}) list->clear();
    for (auto* list : {&Text1, &Text2, &Text3}) list->clear();
    Parts().Bind(*this, *node());
    Ani = node()->GetComponent<engine::ClipPlayer>();
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    const std::string caption = mgr ? mgr->LanguageText(kButtonRow) : std::string();
    for (engine::Text* text : {Btn1Text, Btn2Text, Btn3Text}) NodeLookup::Write(text, caption);
}

// Gathers one cell's members so that drawing and claiming need no code per cell. The lists are
// pointers into this item, so a Cell must not outlive it. The free cell has no lock, and any
// number other than 1 or 2 means the super cell.
PassItem::Cell PassItem::CellOf(int cell) {
    switch (cell) {
        case 1: return {Bg1, &Icon1, &Text1, Btn1, Complete1, nullptr};
        case 2: return {Bg2, &Icon2, &Text2, Btn2, Complete2, Lock2};
        default: return {Bg3, &Icon3, &Text3, Btn3, Complete3, Lock3};
    }
}

const std::vector<CommodityItem>& PassItem::Rewards(int cell) const {
    // The function returns a reference, so an index outside the rows needs an empty list that
    // outlives the call.
    static const std::vector<CommodityItem> none;
    const auto& rows = event_->PassRows();
    if (Index < 0 || Index >= static_cast<int>(rows.size())) return none;
    const TreasuremapItemConfigs& row = rows[static_cast<size_t>(Index)];
    return cell == 1 ? row.Vip0 : cell == 2 ? row.Vip1 : row.Vip2;
}

// One list in the save holds the claims of all three cells, so the code has to tell them apart.
// Row 4 gives 4, 104 and 4 plus the event's super offset.
int PassItem::Code(int cell) const {
    return cell == 1 ? PassEvent::FreeCode(Index) : cell == 2 ? PassEvent::VipCode(Index) : event_->SuperCode(Index);
}

bool PassItem::Owned(int cell) const {
    const PassRecord record = PassEvents::RecordOf(*event_);
    // An event without this pass has a null field, which counts as not owned.
    if (cell == 2) return record.IsVip && *record.IsVip;
    if (cell == 3) return record.IsSuperVip && *record.IsSuperVip;
    return true;
}

bool PassItem::Claimed(int cell) const {
    const PassRecord record = PassEvents::RecordOf(*event_);
    return record.Get && Has(*record.Get, Code(cell));
}

// --- drawing

void PassItem::Init(int index, int level, bool isPlay) {
    // Binding comes first because ClearEffect needs EffectParent. Clearing comes before the new
    // index is set, so stars from the row's previous use do not show on the new one.
    Bind();
    ClearEffect();
    Index = index;
    Level = level;
    if (isPlay && Ani) Ani->Play("TreasuremapPassItemInit");
    // The level is the index of the last reached row, so level 3 means rows 0 to 3 are reached and
    // -1 means none is.
    const bool status = level >= Index;
    IconInit(status);
    for (int cell = 1; cell <= kCells; ++cell) CellInit(cell, status);
    ProgressInit(level);
    if (Index + 1 >= static_cast<int>(event_->PassRows().size()))
        if (engine::Node* bottom = node()->Find("bottom")) bottom->SetSizeDelta(kBottomOfLast);
}

void PassItem::IconInit(bool status) {
    NodeLookup::Write(LevelText, Index + 1);
    // The badge behind tells reached from ahead; the number reads the same on both.
    if (LevelText) LevelText->SetOutlineColor(kTextOutline);
    if (!Icon) return;
    Icon->SetSprite(status ? "icon/castle_update_1" : "icon/castle_update_2");
    // The two badges may differ in size, so the size is taken again after each change of sprite.
    Icon->SetNativeSize();
}

// Redraws one cell completely from the save, so it can be called again after a claim or a level-up
// without undoing anything first.
void PassItem::CellInit(int cell, bool status) {
    const Cell c = CellOf(cell);
    const std::vector<CommodityItem>& rewards = Rewards(cell);
    const bool claimed = Claimed(cell);
    const bool owned = Owned(cell);
    const engine::Color tint{1, 1, 1, claimed ? kClaimedAlpha : 1};
    // The row of rewards is centred in its cell and closes up, smaller, where it would run past it.
    const size_t count = std::min(rewards.size(), c.icons->size());
    float pitch = kSlotPitch;
    engine::Vec2 fit = kIconFit;
    if (count > 1 && c.bg) {
        // Width from the left edge of the first icon to the right edge of the last: three rewards
        // take 72 * 2 + 90 = 234.
        const float row = pitch * static_cast<float>(count - 1) + fit.x;
        const float room = c.bg->node()->size().x - kCellMargin;
        if (row > room) {
            // Pitch and icon size shrink by the same factor, so the row just fits. In a cell 127
            // wide the room is 117, half of 234, which gives a pitch of 36 and icons of 45: 36 * 2
            // + 45 = 117.
            pitch *= room / row;
            fit = fit * (room / row);
        }
    }
    // Half the distance between the first and last centre. Three rewards at pitch 72 land at -72,
    // 0 and 72, two at -36 and 36, and a single one at 0.
    const float shift = count == 0 ? 0 : pitch * static_cast<float>(count - 1) / 2;
    const UtilTools& tools = UtilTools::getInstance();
    for (size_t j = 0; j < c.icons->size(); ++j) {
        engine::Image* icon = (*c.icons)[j];
        engine::Text* text = j < c.texts->size() ? (*c.texts)[j] : nullptr;
        const bool shown = j < rewards.size();
        NodeLookup::Show(icon ? icon->node() : nullptr, shown);
        NodeLookup::Show(text ? text->node() : nullptr, shown);
        if (!shown || !icon) continue;
        const float x = pitch * static_cast<float>(j) - shift;
        icon->node()->SetLocalPosition({x, kIconY, 0});
        tools.SetSprite(icon, rewards[j]);
        UtilTools::SetAdaptIconSize(icon, fit);
        icon->SetColor(tint);
        if (!text) continue;
        text->node()->SetLocalPosition({x, kCountY, 0});
        UtilTools::SetText(text, rewards[j], "");
        // The amount was switched on with its slot above, so it is hidden again here, once the
        // slot is otherwise drawn.
        if (claimed) text->node()->SetActive(false);
    }
    // The button needs all three conditions, while the lock depends on the pass alone and so also
    // shows on rows not yet reached.
    NodeLookup::Show(c.button, status && !claimed && owned);
    if (c.bg) c.bg->SetColor(tint);
    NodeLookup::Show(c.complete, claimed);
    NodeLookup::Show(c.lock, !owned);
}

void PassItem::ProgressInit(int level) {
    if (!ProgressTop) return;
    // A fill still running would overwrite the size set below on its next step.
    engine::Tweens::Kill(ProgressTop);
    const float full = PassPanel::kRowPitch;
    // The bar ends in the middle of the last reached row. At level 3, rows 0 to 2 are full, row 3
    // is half filled and row 4 is empty.
    const float height = Index < level ? full : Index == level ? full / 2 : 0;
    ProgressTop->SetSizeDelta({copy_->StretchWidth, height});
}

// --- claims

// The code is recorded with the payment and saved at once, so a second tap or a kill between
// the two can neither pay twice nor lose the reward.
void PassItem::Claim(int cell) {
    const PassRecord record = PassEvents::RecordOf(*event_);
    // Checks the claim again at the tap instead of relying on the button being hidden. Level is
    // the value of the last draw, while the pass and the claim are read fresh from the save.
    if (!record.Get || Level < Index || !Owned(cell) || Claimed(cell)) {
        engine::Log::Info(event_->Name, "PassItem: cell ", cell, " of row ", Index, " is not claimable");
        return;
    }
    // The record is a local copy, but Get points into the save, so this marks the cell as claimed
    // there.
    record.Get->push_back(Code(cell));
    const Cell c = CellOf(cell);
    const std::vector<CommodityItem>& rewards = Rewards(cell);
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    for (size_t j = 0; j < rewards.size(); ++j) {
        // Rewards beyond the last slot fly from that slot. Without slots or a panel manager they
        // start at the origin, and they are paid all the same.
        const engine::Image* slot = c.icons->empty() ? nullptr : (*c.icons)[std::min(j, c.icons->size() - 1)];
        const engine::Vec3 from = mgr && slot ? mgr->PrefabSpacePosition(slot->node()) : engine::Vec3{};
        UtilTools::getInstance().GetReward(from, rewards[j], static_cast<int>(j));
    }
    PlayerDataManager::Save();
    // Drawn after the code is recorded, so the cell now shows as claimed and its button is gone.
    CellInit(cell, Level >= Index);
}

// --- the walk

void PassItem::PlayAnimation1() {
    // This step only fills the bar and does not call the panel back, so a row without a bar has
    // nothing to do.
    if (!ProgressTop) return;
    const engine::Vec2 full{copy_->StretchWidth, PassPanel::kRowPitch};
    engine::Tweens::Kill(ProgressTop);
    const engine::NodeHandle target = ProgressTop->handle();
    engine::Tweens::SizeDelta(ProgressTop, full, kFillSeconds).SetEase(engine::Ease::Linear).OnComplete([target, full] {
        if (engine::Node* n = target.get()) {
            // Ends the tween and sets the exact target, so the bar finishes at full height
            // whatever its last step left.
            engine::Tweens::Kill(n);
            n->SetSizeDelta(full);
        }
    });
}

void PassItem::PlayAnimation2() {
    // Without a bar there is no tween to wait for, yet the walk still has to go on, so the next
    // step runs at once.
    if (!ProgressTop) return StepReached();
    const engine::Vec2 half{copy_->StretchWidth, PassPanel::kRowPitch / 2};
    engine::Tweens::Kill(ProgressTop);
    engine::Tweens::SizeDelta(ProgressTop, half, kFillSeconds)
        .SetDelay(kFillSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = handle<PassItem>(), half] {
            PassItem* row = self.get();
            // If the row is gone by now, StepReached is not called and the walk ends here.
            if (!row || !row->ProgressTop) return;
            engine::Tweens::Kill(row->ProgressTop);
            row->ProgressTop->SetSizeDelta(half);
            row->StepReached();
        });
}

// The row turns reached, shows its stars and, a moment later, hands the walk back.
void PassItem::StepReached() {
    if (Ani) Ani->Play("TreasuremapPassItem");
    AddEffect();
    // The pause lets the animation and the stars show before the cells are redrawn and the panel
    // moves on.
    ExtendTools::SetTimeOut(this, [self = handle<PassItem>()] {
        PassItem* row = self.get();
        PassPanel* panel = row ? row->Panel() : nullptr;
        if (!panel) return;
        // Level still holds the value from before the walk, so it is read from the panel again.
        // Without this the row would be drawn as not reached and Claim would refuse it.
        row->Level = panel->GetNow();
        const bool status = row->Level >= row->Index;
        row->IconInit(status);
        for (int cell = 1; cell <= kCells; ++cell) row->CellInit(cell, status);
        // Handing over comes last, after the row is fully redrawn; the index tells the panel which
        // row has finished.
        panel->PlayAnimation(row->Index);
    }, kPause);
}

PassPanel* PassItem::Panel() const {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    // Looked up by name each time, not stored, so a panel that has gone gives null instead of a
    // stale pointer.
    auto* panel = mgr ? dynamic_cast<PassPanel*>(mgr->GetPanel(PassPanel::NameOf(*event_))) : nullptr;
    if (!panel) engine::Log::Warning(event_->Name, "PassItem: no pass panel; the walk stops");
    return panel;
}

// The game's pools, or pools of the panel manager's own when the game has none yet.
PoolMgr* PassItem::Pool() const {
    if (PoolMgr* found = engine::FindInWorld<PoolMgr>()) return found;
    CanvasMgr* mgr = CanvasMgr::getInstance();
    return mgr ? mgr->node()->AddChild("PoolMgr")->AddComponent<PoolMgr>() : nullptr;
}

void PassItem::AddEffect() {
    PoolMgr* pool = Pool();
    if (!pool || !EffectParent) return;
    for (const Star& star : kStars) {
        // A star marked 0 is tested as the free cell, which is always owned. A player without
        // passes gets one big and one small star, and each pass adds a big one over its own cell.
        if (!Owned(star.pass == 0 ? 1 : star.pass)) continue;
        const std::string& name = star.big ? ConfigMgr::StarBig : ConfigMgr::StarSmall;
        engine::Node* made = pool->GetPool(name);
        if (!made) continue;
        // ClearEffect chooses the pool by this name, so it must be the pool's own key.
        made->SetName(name);
        made->SetActive(true);
        made->SetParent(EffectParent, false);
        // A star from the pool may still carry the transform of its last use, so scale, position
        // and rotation are all set anew.
        made->SetLocalScale({1, 1, 1});
        made->SetLocalPosition(star.at);
        made->SetLocalEulerAngles({0, 0, 0});
    }
    // The scale tween serves as a timer that clears the stars after two seconds. An earlier timer
    // is stopped first, or it would remove the new stars too soon.
    engine::Tweens::Kill(node());
    engine::Tweens::Scale(node(), engine::Vec3{1, 1, 1}, kStarsSeconds).OnComplete([self = handle<PassItem>()] {
        if (PassItem* row = self.get()) row->ClearEffect();
    });
}

void PassItem::ClearEffect() {
    // Stops the timer set by AddEffect as well, so it cannot fire later on a row that has been
    // drawn anew.
    engine::Tweens::Kill(node());
    if (!EffectParent) return;
    PoolMgr* pool = Pool();
    // Takes the first child until none is left, so each pass must remove that child from
    // EffectParent for the loop to end. Everything under EffectParent is treated as a star.
    while (EffectParent->childCount() > 0) {
        engine::Node* star = EffectParent->GetChild(0);
        if (!pool) {
            // Destroyed at once, because a delayed removal would leave the child count unchanged
            // and the loop running.
            engine::Node::DestroyImmediate(star);
            continue;
        }
        // Any name other than the small star's goes to the big star's pool.
        pool->PutPool(star->name() == ConfigMgr::StarSmall ? ConfigMgr::StarSmall : ConfigMgr::StarBig, star);
    }
}

}  // namespace game
