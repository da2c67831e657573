#include "events/board_events/EventPiece.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Bezier.h"
#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/PoolMgr.h"
#include "core/PlayerDataManager.h"
#include "engine/Image.h"
#include "engine/Tweens.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventBoardClock.h"
#include "events/board_events/EventBoardPanel.h"
#include "events/board_events/EventPieceRules.h"
#include "events/board_events/EventProducer.h"
#include "game/GameMgr.h"

namespace game {
namespace {

constexpr float kBobTime = 0.8f;
constexpr float kFlyScale = 1.5f;
constexpr int kFlyPoints = 12;
constexpr float kLandTime = 0.4f;
constexpr float kInputTime = 0.2f;

}  // namespace

EventPiece::EventPiece(const BoardEventRow& owner)
    : engine::PointerHandler(engine::PointerBit(engine::PointerEventKind::Down) |
                             engine::PointerBit(engine::PointerEventKind::Up) |
                             engine::PointerBit(engine::PointerEventKind::BeginDrag) |
                             engine::PointerBit(engine::PointerEventKind::Drag)),
      owner_(&owner) {}

// A copy belongs to another tree: it finds its parts again and shows no effect of the original.
EventPiece::EventPiece(const EventPiece& other)
    : BasePool(other), engine::PointerHandler(other), Data(other.Data), owner_(other.owner_) {}

const PartTable<EventPiece>& EventPiece::Parts() {
    using P = EventPiece;
    using engine::Image;
    static const PartTable<P> table(
        "EventPiece",
        {ComponentPart<Image>("Icon", &P::Icon, PartKind::Image), ComponentPart<Image>("BoxIcon", &P::BoxIcon, PartKind::Image),
         NodePart("Cloud", &P::Cloud), ComponentPart<Image>("Raycast", &P::Raycast, PartKind::Image),
         NodePart("Red", &P::Red), NodePart("Green", &P::Green), NodePart("Blue", &P::Blue),
         NodePart("Yellow", &P::Yellow), NodePart("Crown", &P::Crown), NodePart("Clock", &P::Clock),
         NodePart("Tip", &P::Tip), ComponentPart<Image>("Clock/ClockIcon", &P::ClockIcon, PartKind::Image),
         NodePart("Bubble", &P::Bubble), NodePart("PrefabParent", &P::PrefabParent)});
    return table;
}

void EventPiece::Bind() {
    if (!Icon) Parts().Bind(*this, *node());
}

void EventPiece::CreateInit(int index) {
    Bind();
    AnimationId = owner_->pieceTweenBase + index;
    AnimationIconId = owner_->iconTweenBase + index;
}

const BoardEventRow& EventPiece::spec() const { return *owner_; }

PieceFunctionType EventPiece::Category() const {
    return MergeInfo ? static_cast<PieceFunctionType>(MergeInfo->ItemCate) : PieceFunctionType::Normal;
}

void EventPiece::Init(const PieceData& record, const MergeItemInfoExcelItem& row, EventBoardPanel& panel) {
    Bind();
    panel_ = &panel;
    node()->SetAsFirstSibling();
    KillIconTweens();
    KillTweens();
    node()->SetLocalScale({1, 1, 1});
    MergeInfo = &row;
    NodeLookup::Show(Red, false);
    NodeLookup::Show(Blue, false);
    NodeLookup::Show(Green, false);
    SetPieceData(record);
    IsGenerate = true;
    IsDestroy = false;
    IsUpdate = false;
    IsDrag = false;
    DragMergeIndex = -1;
    node()->SetLocalPosition(CellCentre());
    SetIcon();
    if (Raycast) Raycast->SetRaycastTarget(false);
}

void EventPiece::SetIcon() {
    if (!Icon || !MergeInfo) return;
    Icon->SetSprite(MergeInfo->Icon);
    Icon->SetNativeSize();
    const engine::Vec2 size = Icon->node()->size();
    float scale = 1;
    if (size.x > 0 && size.y > 0) scale = std::min(1.0f, std::min(100 / size.x, 100 / size.y));
    Iscale = {scale, scale, 1};
    Icon->node()->SetLocalScale(Iscale);
    Icon->node()->SetLocalPosition({});
    if (!BoxIcon) return;
    BoxIcon->SetSprite("icon/piece_box_" + std::to_string(Data.BoxIndex));
    BoxIcon->SetNativeSize();
    const float box = spec().boxScale;
    BoxIcon->node()->SetLocalScale(box > 0 ? engine::Vec3{box, box, 1} : Iscale);
}

void EventPiece::GenerateFinish() {
    IsGenerate = false;
    if (Raycast) Raycast->SetRaycastTarget(true);
}

void EventPiece::Destroy() {
    IsDestroy = true;
    RemoveEffect(EventPieceEffect::Lightning);
    KillTweens();
    KillIconTweens();
    node()->SetLocalScale({0, 0, 0});
    if (Icon) Icon->node()->SetLocalScale(Iscale);
    if (panel_ && panel_->Pool()) panel_->Pool()->PutPool(spec().piecePool, node());
}

void EventPiece::KillTweens() {
    engine::Tweens::Kill(AnimationId);
    engine::Tweens::Kill(node());
}

void EventPiece::KillIconTweens() {
    engine::Tweens::Kill(AnimationIconId);
    if (Icon) engine::Tweens::Kill(Icon->node());
}

engine::Vec3 EventPiece::CellCentre() const { return EventBoardPanel::IndexChangePosition(Data.Index); }

bool EventPiece::IsChosen() const { return panel_ && panel_->ChooseIndex == Data.Index; }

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

void EventPiece::SetPieceDataItemId(int itemId) {
    Data.ItemId = itemId;
    GuideHooks();
}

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

void EventPiece::GuideHooks() {
    if (panel_ && panel_->parts.pieceGuide) panel_->parts.pieceGuide(*this);
}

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
    NodeLookup::Show(Yellow, kind == PieceFunctionType::DTool && !Data.DTool.empty() && s != PieceState::Disable &&
                                 s != PieceState::Boxed);
    NodeLookup::Show(Clock, s == PieceState::Burial);
    NodeLookup::Show(Bubble, s == PieceState::Bubble);
    NodeLookup::Show(Tip, s == PieceState::Unlock && kind == PieceFunctionType::Box);
}

void EventPiece::CheckEffects() {
    using K = EventPieceEffect;
    const PieceFunctionType kind = Category();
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
    UpdateStatus(time);
    const bool wanted = Data.Status == PieceState::Normal && std::find(list.begin(), list.end(), Data.ItemId) != list.end();
    NodeLookup::Show(Green, wanted);
    if (Player().IsUnlimited && MergeInfo && MergeInfo->Double == 1) ShowEffect(EventPieceEffect::Unlimited);
    else RemoveEffect(EventPieceEffect::Unlimited);
    if (!IsUpdate) return;
    const engine::Vec3 at = node()->localPosition();
    node()->SetLocalPosition(at + (TargetPosition - at) * ConfigMgr::PieceLerp);
}

void EventPiece::UpdateStatus(int now) {
    if (Data.Status != PieceState::Bubble && Data.Status != PieceState::Burial) return;
    if (Data.Time <= 0) return;
    if (Data.Time < now) return EventPieceRules::BurialFinish(*this, now);
    if (ClockIcon && Data.TargetTime > 0)
        ClockIcon->SetFillAmount(std::clamp(1 - static_cast<float>(Data.Time - now) / Data.TargetTime, 0.0f, 1.0f));
}

// --- the rules the panel calls

bool EventPiece::IsMerge(int itemId) const { return EventPieceRules::IsMerge(*this, itemId); }
void EventPiece::MergeBegin() { EventPieceRules::MergeBegin(*this); }
void EventPiece::BoxUnlock() { EventPieceRules::BoxUnlock(*this); }
void EventPiece::CompleteLock() { EventPieceRules::CompleteLock(*this); }
void EventPiece::Tap() { EventPieceRules::Tap(*this); }
void EventPiece::UnlockChangeBurial() { EventPieceRules::UnlockChangeBurial(*this); }
void EventPiece::BurialFinish(int now) { EventPieceRules::BurialFinish(*this, now); }
void EventPiece::BubbleBreak() { EventPieceRules::BubbleBreak(*this); }
void EventPiece::BuyBubble() { EventPieceRules::BuyBubble(*this); }
void EventPiece::BurialReduceTime(int seconds) { EventPieceRules::BurialReduceTime(*this, seconds); }
int EventPiece::SpendDiamond() const { return EventPieceRules::SpendDiamond(*this); }

void EventPiece::AccelerateEffect(float delay) {
    ExtendTools::SetTimeOut(this, [this] {
        if (!node()->activeInHierarchy() || IsDestroy) return;
        ShowEffect(EventPieceEffect::Accelerate);
        BurialReduceTime(EventPieceRules::kAccelerateSeconds);
    }, delay);
}

void EventPiece::AmplifyEffect() {
    RemoveEffect(EventPieceEffect::Reduce);
    ShowEffect(EventPieceEffect::Amplify);
}

void EventPiece::ReduceEffect() {
    RemoveEffect(EventPieceEffect::Amplify);
    ShowEffect(EventPieceEffect::Reduce);
}

// --- pointer

void EventPiece::OnPointerDown(engine::PointerEvent&) {
    if (IsGenerate || IsDestroy || Data.Status == PieceState::Boxed || !panel_) return;
    KillTweens();
    node()->SetLocalScale({1, 1, 1});
    node()->SetLocalPosition(CellCentre());
    IsClick = IsChosen();
    panel_->SetChooseIndex(Data.Index);
    panel_->SetChooseStatus(true);
    panel_->PieceBeginDrag(Data.Index);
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
    if (Data.Status == PieceState::Disable || Data.Status == PieceState::Boxed) return;
    TargetPosition = panel_->BackPiecePosition(e.position);
    SetCandidate(panel_->PositionCheckPiece(*this, TargetPosition, true));
}

void EventPiece::SetCandidate(int cell) {
    if (cell != DragMergeIndex && DragMergeIndex >= 0) panel_->RemoveReduceEffect(DragMergeIndex);
    if (cell >= 0) panel_->PlayReduceEffect(cell);
    DragMergeIndex = cell;
}

void EventPiece::OnPointerUp(engine::PointerEvent& e) {
    if (IsGenerate || IsDestroy || Data.Status == PieceState::Boxed || !panel_) return;
    IsUpdate = false;
    SetCandidate(-1);
    if (IsDrag) {
        TargetPosition = panel_->BackPiecePosition(e.position);
        panel_->PositionCheckPiece(*this, TargetPosition, false);
    } else {
        if (IsClick) Tap();
        if (!IsDestroy) panel_->ChoooseAnimation(Data.Index);
    }
    if (!IsDestroy) CheckEffects();
    IsDrag = false;
}

// --- animations

void EventPiece::TapAnimation() {
    KillIconTweens();
    if (!Icon) return;
    auto seq = engine::Tweens::Sequence();
    for (const float f : {0.8f, 1.2f, 1.0f, 1.1f, 1.0f})
        seq.Append(engine::Tweens::Scale(Icon->node(), engine::Vec3{Iscale.x * f, Iscale.y * f, 1}, 0.1f));
    seq.SetId(AnimationIconId);
}

void EventPiece::MergeAnimation() {
    KillIconTweens();
    if (!Icon) return;
    Icon->node()->SetLocalScale({0, 0, 0});
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(Icon->node(), engine::Vec3{Iscale.x * 1.2f, Iscale.y * 1.2f, 1}, 0.2f))
        .Append(engine::Tweens::Scale(Icon->node(), Iscale, 0.1f))
        .SetId(AnimationIconId);
}

void EventPiece::BubbleBob() {
    KillTweens();
    const engine::Vec3 c = CellCentre();
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalMove(node(), c - engine::Vec3{0, 7, 0}, kBobTime))
        .Join(engine::Tweens::Scale(node(), 1.03f, kBobTime))
        .Append(engine::Tweens::LocalMove(node(), c, kBobTime))
        .Join(engine::Tweens::Scale(node(), 1, kBobTime))
        .SetLoops(-1)
        .SetId(AnimationId);
}

void EventPiece::ReturnPositionAniamtion() {
    KillTweens();
    node()->SetAsLastSibling();
    const float d = engine::Vec3::Distance(node()->localPosition(), CellCentre()) / ConfigMgr::PieceSpeed;
    engine::Tweens::LocalMove(node(), CellCentre(), std::clamp(d, 0.05f, 0.5f))
        .SetId(AnimationId)
        .OnComplete([this] { MoveEnd(); });
}

void EventPiece::PieceMoveFinishChangeIndexAnimation() {
    KillTweens();
    node()->SetAsLastSibling();
    engine::Tweens::LocalMove(node(), CellCentre(), ConfigMgr::PieceChangeIndex)
        .SetId(AnimationId)
        .OnComplete([this] { MoveEnd(); });
}

void EventPiece::MoveEnd() {
    KillTweens();
    node()->SetLocalPosition(CellCentre());
    if (panel_) panel_->ChoooseAnimation(Data.Index);
    if (Data.Status == PieceState::Bubble) BubbleBob();
}

void EventPiece::InputAnimation() {
    KillTweens();
    IsDestroy = true;
    engine::Tweens::Scale(node(), 0, kInputTime).SetId(AnimationId).OnComplete([this] { Destroy(); });
}

// The piece comes out of `p1` along an arc to just short of its cell, then lands.
void EventPiece::OutputAnimation(engine::Vec3 p1) {
    KillTweens();
    KillIconTweens();
    node()->SetAsLastSibling();
    const engine::Vec3 p = CellCentre();
    const engine::Vec3 q = p + (p1 - p) * ConfigMgr::PieceMoveProportion;
    node()->SetLocalPosition(p1);
    node()->SetLocalScale({0, 0, 0});
    const float d = std::clamp(engine::Vec3::Distance(p1, q) / (ConfigMgr::PieceSpeed * 1.2f), 0.3f, 0.6f);
    const GameMgr* director = GameMgr::getInstance();
    const float radian = director ? director->PieceRadian : 50;
    const engine::Vec3 control = Bezier::CalcControlPosUp(p1, q, radian, {0, 1, 0});
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalPath(node(), Bezier::GetBeizerPointList(kFlyPoints, p1, control, q), d))
        .Join(engine::Tweens::Scale(node(), kFlyScale, d))
        .AppendCallback([this] {
            ShowEffect(EventPieceEffect::ToGround);
            if (Data.Status == PieceState::Normal) GenerateFinish();
            EventProducer::CheckAutoOutput(*this);
        })
        .Append(engine::Tweens::LocalMove(node(), p, kLandTime).SetEase(engine::Ease::OutCubic))
        .Join(engine::Tweens::Scale(node(), 1, 0.2f))
        .AppendCallback([this] {
            KillTweens();
            node()->SetLocalPosition(CellCentre());
            GenerateFinish();
            if (Data.Status == PieceState::Bubble) BubbleBob();
        })
        .SetId(AnimationId);
}

}  // namespace game
