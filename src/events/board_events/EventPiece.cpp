/*
 * Keeps one board item's record, its merge row and its visible parts in step. Changes to the
 * record go through the setters, and those that change the status also redraw markers and effects.
 * Init has to run before a piece is used, since the pointer handlers ignore a piece without a
 * panel. The panel drives timers through ItemUpdate, while pointer events choose, drag or tap. The
 * decisions themselves are forwarded to EventPieceRules, which writes back through the same
 * setters.
 */
#include "events/board_events/EventPiece.h"

#include <algorithm>
#include <string>

#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/PoolMgr.h"
#include "core/PlayerDataManager.h"
#include "engine/Image.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventBoardClock.h"
#include "events/board_events/EventBoardPanel.h"
#include "events/board_events/EventPieceRules.h"
#include "events/board_events/EventProducer.h"

namespace game {
namespace {

constexpr float kLandTime = 0.4f;

}  // namespace

EventPiece::EventPiece(const BoardEventRow& owner) : owner_(&owner) {}

// A copy belongs to another tree: it finds its parts again and shows no effect of the original.
EventPiece::EventPiece(const EventPiece& other) : BoardPiece(other), owner_(other.owner_) { Data = other.Data; }

const PartTable<EventPiece>& EventPiece::Parts() {
    using P = EventPiece;
    using engine::Image;
    static const PartTable<P> table(
        "EventPiece",
        {ComponentPart<Image, P>("Icon", &P::Icon, PartKind::Image), ComponentPart<Image>("BoxIcon", &P::BoxIcon, PartKind::Image),
         NodePart("Cloud", &P::Cloud), ComponentPart<Image, P>("Raycast", &P::Raycast, PartKind::Image),
         NodePart("Red", &P::Red), NodePart("Green", &P::Green), NodePart("Blue", &P::Blue),
         NodePart("Yellow", &P::Yellow), NodePart<P>("Crown", &P::Crown), NodePart("Clock", &P::Clock),
         NodePart("Tip", &P::Tip), ComponentPart<Image>("Clock/ClockIcon", &P::ClockIcon, PartKind::Image),
         NodePart("Bubble", &P::Bubble), NodePart("PrefabParent", &P::PrefabParent)});
    return table;
}

void EventPiece::Bind() {
    // Icon doubles as the mark that the parts are bound, so CreateInit and Init can both call this
    // and the lookup runs once.
    if (!Icon) Parts().Bind(*this, *node());
}

void EventPiece::CreateInit(int index) {
    Bind();
    UseTweenIds(owner_->pieceTweenBase, owner_->iconTweenBase, index);
}

const BoardEventRow& EventPiece::spec() const { return *owner_; }

// The order matters. The panel and MergeInfo are set before SetPieceData, because that call
// refreshes effects and markers and runs the guide hook, which read them. The position comes after
// it, as CellCentre reads Data.Index.
void EventPiece::Init(const PieceData& record, const MergeItemInfoExcelItem& row, EventBoardPanel& panel) {
    Bind();
    panel_ = &panel;
    node()->SetAsFirstSibling();
    EnsureTweenIds();
    KillAllTweens();
    node()->SetLocalScale({1, 1, 1});
    MergeInfo = &row;
    // RefreshMarkers never touches these three, so a reused piece would otherwise keep marks from
    // its last use.
    NodeLookup::Show(Red, false);
    NodeLookup::Show(Blue, false);
    NodeLookup::Show(Green, false);
    SetPieceData(record);
    ResetDragState();
    node()->SetLocalPosition(CellCentre());
    SetIcon();
    SetRaycastEnabled(false);
}

void EventPiece::SetIcon() {
    if (!Icon || !MergeInfo) return;
    FitIcon(100);
    if (!BoxIcon) return;
    BoxIcon->SetSprite("icon/piece_box_" + std::to_string(Data.BoxIndex));
    BoxIcon->SetNativeSize();
    // A positive boxScale from the event row wins; otherwise the box is drawn at Iscale.
    const float box = spec().boxScale;
    BoxIcon->node()->SetLocalScale(box > 0 ? engine::Vec3{box, box, 1} : Iscale);
}

// Only returns the node to the event's pool. The board's cell map is not changed here, so the
// caller has to free the cell first. IsDestroy then makes pointer handlers and a pending
// acceleration return early.
void EventPiece::Destroy() {
    IsDestroy = true;
    RemoveEffect(EventPieceEffect::Lightning);
    PutAway();
    if (panel_ && panel_->Pool()) panel_->Pool()->PutPool(spec().piecePool, node());
}

engine::Vec3 EventPiece::CellCentre() const { return EventBoardPanel::IndexChangePosition(Data.Index); }

bool EventPiece::IsChosen() const { return panel_ && panel_->ChooseIndex == Data.Index; }

// IsChosen is false without a panel, so the call below it needs no test of its own.
void EventPiece::BtnInitWhenChosen() {
    if (IsChosen()) panel_->BtnInit(this);
}

// --- the record and its view

void EventPiece::SetPieceData(const PieceData& record) {
    Data = record;
    RefreshView();
    GuideHooks();
}

void EventPiece::SetPieceDataStatus(PieceState state) {
    Data.Status = state;
    RefreshView();
    GuideHooks();
}

// Changes the record alone. The caller must also replace MergeInfo and the icon, then set the
// status so that the view is redrawn from the new row.
void EventPiece::SetPieceDataItemId(int itemId) {
    Data.ItemId = itemId;
    GuideHooks();
}

// Time is the absolute second at which the wait ends and TargetTime is its full length. With now
// at 1000, a value of 300 stores Time 1300 and TargetTime 300. The view is not redrawn here.
void EventPiece::SetPieceDataTime(int value) {
    const int now = EventBoardClock::Now();
    if (value == -1) {
        Data.Time = -1;
        Data.TargetTime = 0;
        Data.OutputTime = now;
        return;
    }
    Data.TargetTime = value;
    Data.Time = now + value;
}

void EventPiece::SetRow(const MergeItemInfoExcelItem& row) {
    MergeInfo = &row;
    SetIcon();
}

// The hook is optional, and it runs after each change of record, status or item id, so it can run
// several times during one merge.
void EventPiece::GuideHooks() {
    if (panel_ && panel_->parts.pieceGuide) panel_->parts.pieceGuide(*this);
}

// A boxed piece shows the box in place of its icon, while a disabled one keeps the icon and adds
// the cloud.
void EventPiece::RefreshView() {
    const PieceState s = Data.Status;
    if (Icon) Icon->node()->SetActive(s != PieceState::Boxed);
    if (BoxIcon) BoxIcon->node()->SetActive(s == PieceState::Boxed);
    NodeLookup::Show(Cloud, s == PieceState::Disable);
    CheckEffects();
    RefreshMarkers();
}

void EventPiece::RefreshMarkers() {
    const PieceState s = Data.Status;
    const PieceFunctionType kind = Category();
    NodeLookup::Show(Crown, MergeInfo && MergeInfo->Level >= MergeInfo->MaxLevel && s == PieceState::Normal);
    // The mark depends on DTool still holding entries, so it goes out once that list is empty.
    NodeLookup::Show(Yellow, kind == PieceFunctionType::DTool && !Data.DTool.empty() && s != PieceState::Disable &&
                                 s != PieceState::Boxed);
    NodeLookup::Show(Clock, s == PieceState::Burial);
    NodeLookup::Show(Bubble, s == PieceState::Bubble);
    NodeLookup::Show(Tip, s == PieceState::Unlock && kind == PieceFunctionType::Box);
}

// Can be called at any time: showing an effect that is already held, or removing one that is not,
// does nothing.
void EventPiece::CheckEffects() {
    using K = EventPieceEffect;
    const PieceFunctionType kind = Category();
    // Every category but Normal and Res counts here, so a Box with Count 3 in the Normal state
    // shows Output. Only Tool and DTool add Lightning.
    const bool producer = kind != PieceFunctionType::Normal && kind != PieceFunctionType::Res;
    if (producer && Data.Status == PieceState::Normal && Data.Count > 0) {
        ShowEffect(K::Output);
        if (kind == PieceFunctionType::Tool || kind == PieceFunctionType::DTool) ShowEffect(K::Lightning);
    } else {
        RemoveEffect(K::Output);
        RemoveEffect(K::Lightning);
    }
    const bool top = MergeInfo && MergeInfo->Level >= MergeInfo->MaxLevel;
    if (kind == PieceFunctionType::Res && top) ShowEffect(K::ResMaxLevel);
    else RemoveEffect(K::ResMaxLevel);
    if (Data.ItemId == 155) ShowEffect(K::Infinite);
    else RemoveEffect(K::Infinite);
    if (Player().IsUnlimited && MergeInfo && MergeInfo->Double == 1) ShowEffect(K::Unlimited);
    else RemoveEffect(K::Unlimited);
}

// --- frame work

void EventPiece::ItemUpdate(int time, const std::vector<int>& list) {
    // Timers go first, so a piece whose wait ends in this pass is already Normal when the wanted
    // mark is decided.
    UpdateStatus(time);
    const bool wanted = Data.Status == PieceState::Normal && std::find(list.begin(), list.end(), Data.ItemId) != list.end();
    NodeLookup::Show(Green, wanted);
    // The player's unlimited state can change without any change to this record, so it is checked
    // again on each update and not only in CheckEffects.
    if (Player().IsUnlimited && MergeInfo && MergeInfo->Double == 1) ShowEffect(EventPieceEffect::Unlimited);
    else RemoveEffect(EventPieceEffect::Unlimited);
    FollowDrag();
}

// Only bubbles and buried pieces have a running wait, and a Time of zero or less means no timer.
void EventPiece::UpdateStatus(int now) {
    if (Data.Status != PieceState::Bubble && Data.Status != PieceState::Burial) return;
    if (Data.Time <= 0) return;
    // The comparison is strict, so a wait that ends at second 1300 finishes at 1301.
    if (Data.Time < now) return EventPieceRules::BurialFinish(*this, now);
    // The clock fills as time passes: with TargetTime 300, Time 1300 and now 1225 the fill is 1 -
    // 75/300 = 0.75. The TargetTime test avoids dividing by zero, and the clamp covers a remainder
    // longer than the span.
    if (ClockIcon && Data.TargetTime > 0)
        ClockIcon->SetFillAmount(std::clamp(1 - static_cast<float>(Data.Time - now) / Data.TargetTime, 0.0f, 1.0f));
}

// --- the rules the panel calls

bool EventPiece::IsMerge(int itemId) const { return EventPieceRules::IsMerge(*this, itemId); }
void EventPiece::MergeBegin() { EventPieceRules::MergeBegin(*this); }
void EventPiece::BoxUnlock() { EventPieceRules::BoxUnlock(*this); }
void EventPiece::CompleteLock() { EventPieceRules::CompleteLock(*this); }
// May put the piece back into its pool, so callers have to check IsDestroy before using it
// further.
void EventPiece::Tap() { EventPieceRules::Tap(*this); }
void EventPiece::UnlockChangeBurial() { EventPieceRules::UnlockChangeBurial(*this); }
void EventPiece::BurialFinish(int now) { EventPieceRules::BurialFinish(*this, now); }
void EventPiece::BubbleBreak() { EventPieceRules::BubbleBreak(*this); }
void EventPiece::BuyBubble() { EventPieceRules::BuyBubble(*this); }
void EventPiece::BurialReduceTime(int seconds) { EventPieceRules::BurialReduceTime(*this, seconds); }
int EventPiece::SpendDiamond() const { return EventPieceRules::SpendDiamond(*this); }

void EventPiece::AccelerateEffect(float delay) {
    ExtendTools::SetTimeOut(this, [this] {
        // The piece may have been removed or hidden during the delay, so both are checked when the
        // timeout fires.
        if (!node()->activeInHierarchy() || IsDestroy) return;
        ShowEffect(EventPieceEffect::Accelerate);
        BurialReduceTime(EventPieceRules::kAccelerateSeconds);
    }, delay);
}

// Amplify and Reduce exclude each other, so each of the two methods removes the other effect
// before showing its own.
void EventPiece::AmplifyEffect() { RemoveEffect(EventPieceEffect::Reduce); ShowEffect(EventPieceEffect::Amplify); }

void EventPiece::ReduceEffect() { RemoveEffect(EventPieceEffect::Amplify); ShowEffect(EventPieceEffect::Reduce); }

// --- pointer

void EventPiece::OnPointerDown(engine::PointerEvent&) {
    // Disabled pieces pass this test on purpose of the tap path: they can be chosen and answer a
    // tap with a hint, but OnBeginDrag refuses them.
    if (IsGenerate || IsDestroy || Data.Status == PieceState::Boxed || !panel_) return;
    Grab();
    // Has to be read before SetChooseIndex below, which makes this piece the chosen one. The first
    // press therefore only chooses, and a press on a piece already chosen counts as a tap.
    IsClick = IsChosen();
    panel_->SetChooseIndex(Data.Index);
    panel_->SetChooseStatus(true);
    panel_->PieceBeginDrag(Data.Index);
    // Effects are off while the piece is held; CheckEffects in OnPointerUp brings back those that
    // its state calls for.
    effects_.RemoveAll();
    node()->SetAsLastSibling();
}

void EventPiece::OnBeginDrag(engine::PointerEvent& e) {
    if (IsGenerate || IsDestroy || !panel_ || Data.Status == PieceState::Disable || Data.Status == PieceState::Boxed) return;
    IsDrag = true;
    IsUpdate = true;
    panel_->SetChooseStatus(false);
    TargetPosition = panel_->BackPiecePosition(e.position);
}

void EventPiece::OnDrag(engine::PointerEvent& e) {
    if (IsGenerate || IsDestroy || !panel_ || !IsDrag) return;
    // The state is tested again because a timer or rule may have changed the piece since the drag
    // began.
    if (Data.Status == PieceState::Disable || Data.Status == PieceState::Boxed) return;
    TargetPosition = panel_->BackPiecePosition(e.position);
    MarkCandidate(panel_->PositionCheckPiece(*this, TargetPosition, true));
}

void EventPiece::ShowCandidate(int cell, bool on) { on ? panel_->PlayReduceEffect(cell) : panel_->RemoveReduceEffect(cell); }

void EventPiece::OnPointerUp(engine::PointerEvent& e) {
    if (IsGenerate || IsDestroy || Data.Status == PieceState::Boxed || !panel_) return;
    IsUpdate = false;
    // Clears the marked cell before the drop is handled, so no candidate effect is left behind.
    MarkCandidate(-1);
    if (IsDrag) {
        TargetPosition = panel_->BackPiecePosition(e.position);
        panel_->PositionCheckPiece(*this, TargetPosition, false);
    } else {
        if (IsClick) Tap();
        // Tap can collect or open the piece and so destroy it, hence the IsDestroy tests here and
        // below.
        if (!IsDestroy) panel_->ChoooseAnimation(Data.Index);
    }
    if (!IsDestroy) CheckEffects();
    IsDrag = false;
}

// --- animations

void EventPiece::BubbleBob() {
    // The old move tweens must stop first, or they would compete with the bobbing for the
    // position.
    KillMoveTweens();
    BoardPiece::BubbleBob();
}

void EventPiece::MoveEnded() {
    if (panel_) panel_->ChoooseAnimation(Data.Index);
    if (Data.Status == PieceState::Bubble) BubbleBob();
}

// The piece comes out of `p1` along an arc to just short of its cell, then lands.
void EventPiece::OutputAnimation(engine::Vec3 p1) { FlyIn(p1, 0, kLandTime); }

// A Normal piece gets GenerateFinish here already, while pieces in other states wait for
// FlightLanded.
void EventPiece::FlightMidway() {
    ShowEffect(EventPieceEffect::ToGround);
    if (Data.Status == PieceState::Normal) GenerateFinish();
    EventProducer::CheckAutoOutput(*this);
}

void EventPiece::FlightLanded() {
    KillMoveTweens();
    // The arc stops short of the cell, so the exact centre is set here before a bubble starts to
    // bob around it.
    node()->SetLocalPosition(CellCentre());
    GenerateFinish();
    if (Data.Status == PieceState::Bubble) BubbleBob();
}

}  // namespace game
