/*
 * Runs the four props of a round and the delay row. A prop button first asks NoStock, which stops
 * the clock and opens the offer when the count is below one; otherwise it takes one from the event
 * record, saves, redraws its counter and then acts. Delete empties the bar through DelayAnimation,
 * DelayInit and FlyToDelay in that order, because the copies can be placed and aimed only once the
 * row has moved. DelayList keeps the row's types beside the nodes under DelayParent. Flights end
 * in callbacks that hold handles, so a panel or node destroyed meanwhile is skipped.
 */
#include "events/puzzles/catchgoose/CatchGoosePanel.h"

#include <algorithm>

#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/SoundManager.h"
#include "core/data/CatchGooseData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Physics3D.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/puzzles/catchgoose/CatchGooseChooseItem.h"
#include "events/puzzles/catchgoose/CatchGooseEvent.h"
#include "events/puzzles/catchgoose/CatchGooseProp.h"
#include "events/puzzles/catchgoose/CatchGooseRules.h"
#include "events/common/PuzzleLifeBar.h"
#include "events/common/PuzzleWidgets.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/Countdown.h"
#include "ui/PanelParts.h"

namespace game {

// --- props

void CatchGoosePanel::DeleteInit() { PuzzleWidgets::ShowStock(CatchGooseEvent::Data().DeleteCount, DeleteAdd, DeleteCount, DeleteCountText, DeleteIcon); }

// Reads the count from the event record, so it has to run after the count changes, as
// OnClickedTipsBtn and ItemAnimation do; run earlier, it would leave the old number on the button.
void CatchGoosePanel::TipsInit() { PuzzleWidgets::ShowStock(CatchGooseEvent::Data().TipsCount, TipsAdd, TipsCount, TipsCountText, TipsIcon); }

void CatchGoosePanel::RefreshInit() { PuzzleWidgets::ShowStock(CatchGooseEvent::Data().RefreshCount, RefreshAdd, RefreshCount, RefreshCountText, RefreshIcon); }

void CatchGoosePanel::PauseInit() { PuzzleWidgets::ShowStock(CatchGooseEvent::Data().PauseCount, PauseAdd, PauseCount, PauseCountText, PauseIcon); }

void CatchGoosePanel::LifeInit() {
    if (!LifeIcon) return;
    // A scale tween still running on the icon would overwrite the size set on the next line, so it
    // is killed first.
    engine::Tweens::Kill(LifeIcon);
    LifeIcon->SetLocalScale({kLifeIconScale, kLifeIconScale, kLifeIconScale});
}

// The row's background and view show only while DelayList holds something, so this follows every
// change to the list.
void CatchGoosePanel::RefreshDelay() {
    const bool shown = !DelayList.empty();
    NodeLookup::Show(node()->Find("bg/img4"), shown);
    NodeLookup::Show(node()->Find("bg/view"), shown);
}

// No stock: the clock stands and the pick panel offers the prop.
bool CatchGoosePanel::NoStock(int count, int type) {
    // Returns true when the caller must stop. The clock halted here is started again by the pick
    // panel's close, through SetIsUpdate.
    if (count >= 1) return false;
    IsUpdate = false;
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowCatchGoosePickPanel(type);
    return true;
}

void CatchGoosePanel::OnClickedDeleteBtn() {
    // Stock is asked first, so an empty bar still brings up the offer when there is none. With
    // stock, an empty bar returns before anything is spent.
    if (NoStock(CatchGooseEvent::Data().DeleteCount, 0) || bar.Empty()) return;
    CatchGooseEvent::Data().DeleteCount -= 1;
    PlayerDataManager::Save();
    DeleteInit();
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
    DelayAnimation();
}

void CatchGoosePanel::DelayAnimation() {
    if (!DelayParent) return;
    // The width and x are worked out for the row as it will be, with the waiting types plus the
    // bar's items. The layout group goes off because it would overwrite the positions DelayInit
    // sets; an arriving flight turns it on again.
    const auto row = CatchGooseRules::DelayGeometry(static_cast<int>(DelayList.size()), bar.size());
    if (auto* layout = DelayParent->GetComponent<engine::LayoutGroup>()) layout->SetEnabled(false);
    engine::Tweens::Kill(DelayParent);
    DelayParent->SetSize({row.width, kDelayHeight});
    const engine::Handle<CatchGoosePanel> self = handle<CatchGoosePanel>();
    const float x = row.x;
    ExtendTools::SetTimeOut(this, [self, x] {
        CatchGoosePanel* panel = self.get();
        if (!panel || !panel->DelayParent) return;
        engine::Tweens::LocalMoveX(panel->DelayParent, x, 0.3f).SetEase(engine::Ease::Linear).OnComplete([self] {
            if (CatchGoosePanel* p = self.get()) p->DelayInit();
        });
    }, 0.2f);
}

void CatchGoosePanel::DelayInit() {
    engine::Tweens::Kill(DelayParent);
    int moved = 0;
    // An entry's code is its index in WaitList. Slots that are not showing or are already marked
    // IsDestory are passed over, so they add neither a type nor a copy to the row.
    for (const CatchGooseEntry entry : bar.Operate) {
        CatchGooseChooseItem* item = WaitList[static_cast<size_t>(entry.code)];
        if (!item->Showing() || item->IsDestory || !DelayItem) continue;
        DelayList.push_back(entry.type);
        engine::Node* copy = engine::Node::Instantiate(*DelayItem, DelayParent);
        // The type was pushed just above, so size minus one is this copy's index: the first stands
        // at x 62.5, the second at 167.5, the third at 272.5.
        copy->SetLocalPosition({static_cast<float>(DelayList.size() - 1) * kDelayPitch + 62.5f, -3, 0});
        copy->SetLocalScale({1, 1, 1});
        copy->SetLocalEulerAngles({0, 0, 0});
        // The name carries the type: OnClickedTipsBtn reads it back with atoi to find matching
        // items in the row.
        copy->SetName(std::to_string(entry.type));
        // Hidden until its flying icon lands, or the item would be seen in the row and in the air
        // at once.
        copy->SetActive(false);
        const engine::Handle<CatchGoosePanel> self = handle<CatchGoosePanel>();
        const engine::NodeHandle held = copy->handle();
        const int type = entry.type;
        if (auto* button = copy->GetComponent<engine::Button>()) {
            button->onClick().RemoveAll();
            button->onClick().Add([self, held, type] {
                if (CatchGoosePanel* panel = self.get()) panel->OnClickedDelayBtn(held.get(), type);
            });
        }
        NodeLookup::SetIcon(copy->Find("icon") ? copy->Find("icon") : copy, CatchGooseEvent::Icon(type));
        // The flight reads the slot's Index for its starting point, so it is launched before the
        // slot is reverted.
        FlyToDelay(*item, copy, type);
        item->Revert();
        ++moved;
    }
    RefreshDelay();
    // Cleared only after the loop, which walks bar.Operate itself.
    bar.Clear();
    // With nothing to fly (a triple emptied the bar first) no arrival would lift the mask.
    if (moved == 0)
        if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
}

void CatchGoosePanel::FlyToDelay(CatchGooseChooseItem& item, engine::Node* copy, int type) {
    engine::Node* icon = pool_ && PrefabParent ? pool_->GetPool(ConfigMgr::OrdinaryIcon) : nullptr;
    const engine::NodeHandle shown = copy->handle();
    const engine::Handle<CatchGoosePanel> self = handle<CatchGoosePanel>();
    // Shared ending for both paths: it reveals the copy, gives the row back to its layout group
    // and lifts the mask. Without a pooled icon it runs at once, so the copy still appears.
    auto arrive = [self, shown] {
        CatchGoosePanel* panel = self.get();
        if (!panel) return;
        if (engine::Node* c = shown.get()) c->SetActive(true);
        if (auto* layout = panel->DelayParent ? panel->DelayParent->GetComponent<engine::LayoutGroup>() : nullptr)
            layout->SetEnabled(true);
        if (CanvasMgr* mgr = panel->canvasMgr()) mgr->HideTopMask();
    };
    if (!icon) return arrive();
    icon->SetParent(PrefabParent, false);
    icon->SetActive(true);
    icon->SetLocalScale({1, 1, 1});
    icon->SetLocalEulerAngles({0, 0, 0});
    const float y = WaitParent ? WaitParent->localPosition().y + 3 : 0;
    icon->SetLocalPosition({static_cast<float>(item.Index * CatchGooseChooseItem::kPitch + CatchGooseChooseItem::kFirstSlot), y, 0});
    NodeLookup::SetIcon(icon, CatchGooseEvent::Icon(type));
    const engine::NodeHandle flying = icon->handle();
    PoolMgr* pool = pool_;
    // The target is turned into PrefabParent's space because the icon moves there, while the copy
    // lives under DelayParent.
    const engine::Vec3 end = PrefabParent->InverseTransformPoint(copy->position());
    engine::Tweens::LocalMove(icon, end, 0.3f).SetEase(engine::Ease::Linear).OnComplete([flying, pool, arrive] {
        if (engine::Node* f = flying.get()) {
            engine::Tweens::Kill(f);
            pool->PutPool(ConfigMgr::OrdinaryIcon, f);
        }
        arrive();
    });
}

void CatchGoosePanel::OnClickedDelayBtn(engine::Node* item, int type) {
    SoundManager::Play("ButtonClick");
    // The start point is read from the item before the node is destroyed below.
    const bool taken = OnClickedItemBtn(type, PanelPoint(item), false);
    const auto first = std::find(DelayList.begin(), DelayList.end(), type);
    // Removes one entry of the type, not a given position: taking a 3 from {3, 5, 3} leaves {5,
    // 3}, whichever 3 was touched. The list serves for the row's length and types, not for its
    // node order.
    if (first != DelayList.end()) DelayList.erase(first);
    if (taken && item) {
        engine::Node::Destroy(item);
        // Detaching takes the node out of DelayItems and the layout at once.
        item->SetParent(nullptr);
    }
    if (DelayParent) DelayParent->SetSize({CatchGooseRules::DelayWidth(static_cast<int>(DelayList.size())), kDelayHeight});
    RefreshDelay();
}

std::vector<engine::Node*> CatchGoosePanel::DelayItems() const {
    std::vector<engine::Node*> items;
    if (DelayParent)
        for (int i = 0; i < DelayParent->childCount(); ++i) items.push_back(DelayParent->GetChild(i));
    return items;
}

void CatchGoosePanel::OnClickedTipsBtn() {
    if (NoStock(CatchGooseEvent::Data().TipsCount, 1)) return;
    // TipList gives the items still wanted, and its first entry stands for the type of all of
    // them. The prop is spent only if they fit: with three wanted and six waiting, 9 exceeds
    // kMaxShown and nothing is taken.
    const std::vector<int> need = bar.TipList();
    const int n = static_cast<int>(need.size());
    if (n + GetWaitCount() > kMaxShown || bar.Empty() || n == 0) return;
    CatchGooseEvent::Data().TipsCount -= 1;
    PlayerDataManager::Save();
    TipsInit();
    const int type = need.front();
    std::vector<engine::Node*> delayed;
    // Matches are collected before any is clicked, because a click detaches the node and would
    // shift the child indexes under the loop. The pile below is handled the same way.
    for (engine::Node* item : DelayItems())
        if (std::atoi(item->name().c_str()) == type) delayed.push_back(item);
    for (int i = 0; i < n && i < static_cast<int>(delayed.size()); ++i) OnClickedDelayBtn(delayed[static_cast<size_t>(i)], type);
    // The delay row serves first, then the pile, and DataOperate fills the rest. With two wanted
    // and one in the row, r is 1; a pile without the type (p is 0) makes the loop below take one
    // from DataOperate.
    const int r = n - std::min(n, static_cast<int>(delayed.size()));
    if (r == 0) return;
    std::vector<CatchGooseProp*> piled;
    if (engine::Node* pile = Pile())
        for (int i = 0; i < pile->childCount(); ++i)
            if (auto* prop = pile->GetChild(i)->GetComponent<CatchGooseProp>(); prop && prop->Type == type) piled.push_back(prop);
    const int p = static_cast<int>(piled.size());
    if (p < r) {
        // Kept as the rule stands: a position given away before may be given again.
        int used = 0;
        const engine::Vec3 origin = WaitParent ? PanelPoint(WaitParent) : engine::Vec3{};
        // A negative DataIndex would turn into a huge size_t, so the search starts at 0 at the
        // lowest. Each position used goes into JumpDataOperate, which SkipJumped then gets to move
        // DataIndex.
        for (size_t at = static_cast<size_t>(std::max(DataIndex, 0)); at < DataOperate.size() && used < r - p; ++at) {
            if (DataOperate[at] != type) continue;
            JumpDataOperate.push_back(static_cast<int>(at));
            OnClickedItemBtn(type, origin, false);
            ++used;
        }
        DataIndex = CatchGooseRules::SkipJumped(DataIndex, JumpDataOperate);
    }
    for (int i = 0; i < std::min(r, p); ++i) piled[static_cast<size_t>(i)]->OnClickedItemBtn(false);
}

void CatchGoosePanel::OnClickedRefreshBtn() {
    if (NoStock(CatchGooseEvent::Data().RefreshCount, 2)) return;
    CatchGooseEvent::Data().RefreshCount -= 1;
    PlayerDataManager::Save();
    RefreshInit();
    if (engine::Node* pile = Pile())
        for (int i = 0; i < pile->childCount(); ++i) {
            engine::Node* item = pile->GetChild(i);
            engine::Vec3 at = item->localPosition();
            // Turns the pile upside down about height 1.1. An item at 1.0 goes to 1.2, while one
            // at 0.2 goes to 2.0, past kRespawnHeight, where CatchGooseProp::Update puts it back
            // at a spawn point.
            at.y = kMirrorHeight - at.y;
            item->SetLocalPosition(at);
        }
}

void CatchGoosePanel::OnClickedPauseBtn() {
    if (NoStock(CatchGooseEvent::Data().PauseCount, 3)) return;
    CatchGooseEvent::Data().PauseCount -= 1;
    PlayerDataManager::Save();
    PauseInit();
    // The prop is already paid for and saved, so a missing node skips the flight but still grants
    // the seconds.
    if (!PauseIcon || !EffectParent || !TimeText) return PauseArrived(nullptr);
    engine::Node* copy = engine::Node::Instantiate(*PauseIcon, EffectParent);
    copy->SetPosition(PauseIcon->position());
    copy->SetLocalScale({1, 1, 1});
    copy->SetLocalEulerAngles({0, 0, 0});
    const engine::NodeHandle held = copy->handle();
    const engine::Handle<CatchGoosePanel> self = handle<CatchGoosePanel>();
    engine::Tweens::Move(copy, TimeText->node()->position(), 0.4f).SetEase(engine::Ease::Linear).OnComplete([self, held] {
        if (CatchGoosePanel* panel = self.get()) panel->PauseArrived(held.get());
    });
}

void CatchGoosePanel::PauseArrived(engine::Node* copy) {
    if (TimeText && EffectParent) {
        engine::Node* bonus = engine::Node::Instantiate(*TimeText->node(), EffectParent);
        bonus->SetActive(true);
        const engine::Vec3 clock = EffectParent->InverseTransformPoint(TimeText->node()->position());
        bonus->SetLocalPosition({clock.x, clock.y - 50, 0});
        bonus->SetLocalScale({1, 1, 1});
        bonus->SetLocalEulerAngles({0, 0, 0});
        NodeLookup::WriteText(bonus, "<color=#FF0000> +30s");
        const engine::NodeHandle held = bonus->handle();
        engine::Tweens::LocalMoveY(bonus, clock.y + 300, 0.6f).SetDelay(0.4f).SetEase(engine::Ease::Linear).OnComplete([held] {
            if (engine::Node* b = held.get()) engine::Node::Destroy(b);
        });
    }
    // The seconds are added on arrival, not on the tap: 12 left become 42. The warning is reset
    // and the clock redrawn after the sum, so both follow the new value.
    DownTimeCount += kPauseSeconds;
    ResetWarn();
    RefreshClock();
    if (copy) {
        engine::Tweens::Kill(copy);
        engine::Node::Destroy(copy);
    }
}

void CatchGoosePanel::ItemAnimation(engine::Vec3 position, int count, int type) {
    // AddProp changes the record, and a refusal ends the call before anything is drawn. Saving is
    // left to the caller, which lets the pick panel cover a whole pack with one save.
    if (!CatchGooseEvent::AddProp(type, count)) return;
    engine::Node* icon = nullptr;
    float rest = 1;
    switch (type) {
        case 0: DeleteInit(); icon = DeleteIcon; break;
        case 1: TipsInit(); icon = TipsIcon; break;
        case 2: RefreshInit(); icon = RefreshIcon; break;
        case 3: PauseInit(); icon = PauseIcon; break;
        default: LifeInit(); icon = LifeIcon; rest = kLifeIconScale; break;
    }
    const auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
    if (CanvasMgr* mgr = canvasMgr())
        PuzzleLifeBar::FlyIcons(*mgr, pool_, position, icon, image ? image->sprite() : std::string(), 0.6f, count, icon, rest);
}

engine::Vec3 CatchGoosePanel::PanelPoint(const engine::Node* n) const {
    // Gives a point in Rect's space, the form OnClickedItemBtn expects when isEvent is false; a
    // null node gives the origin.
    return n ? Rect->InverseTransformPoint(n->position()) : engine::Vec3{};
}

}  // namespace game
