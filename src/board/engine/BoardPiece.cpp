/*
 * Runs the motion and pointer reactions shared by pieces on a merge board. Moves, the arrival
 * flight, the bob and the shrink run under AnimationId, while the icon's pop and bounce run under
 * AnimationIconId, so one kind can be stopped without the other. A shared table records which
 * piece owns which id. Tweens report back through virtual hooks that a derived piece overrides,
 * and it also supplies the cell position and the way to leave the board. Ids should be taken
 * before a tween starts, since both are 0 until then.
 */
#include "board/engine/BoardPiece.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "core/Bezier.h"
#include "core/ConfigMgr.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "game/GameMgr.h"

namespace game {
namespace {

constexpr float kBobTime = 0.8f;
constexpr float kFlyScale = 1.5f;
constexpr int kFlyPoints = 12;
// Fresh ids lie far above every configured base, two per piece.
constexpr int kFreshIds = 1 << 24;

// Which piece holds which move id, so that no two pieces ever share one.
struct TweenIdOwners {
    std::unordered_map<int, const BoardPiece*> byId;
    int next = kFreshIds;

    // An id the asking piece already holds counts as free to it. With a null piece, only an id
    // without an owner is free.
    bool Free(int id, const BoardPiece* piece) const {
        const auto it = byId.find(id);
        return it == byId.end() || it->second == piece;
    }
    // Erases the entry only when this piece owns it, so a piece still at id 0 cannot release
    // another's.
    void Drop(const BoardPiece* piece, int id) {
        const auto it = byId.find(id);
        if (it != byId.end() && it->second == piece) byId.erase(it);
    }
};

// Never destroyed: pieces may outlive the statics at exit.
TweenIdOwners& Owners() {
    static auto* owners = new TweenIdOwners;
    return *owners;
}

}  // namespace

BoardPiece::BoardPiece()
    : engine::PointerHandler(engine::PointerBit(engine::PointerEventKind::Down) |
                             engine::PointerBit(engine::PointerEventKind::Up) |
                             engine::PointerBit(engine::PointerEventKind::BeginDrag) |
                             engine::PointerBit(engine::PointerEventKind::Drag)) {}

// Only the bases are copied. The fields take their header defaults, so Icon, Raycast and Crown
// start null as well and the copy needs its own.
BoardPiece::BoardPiece(const BoardPiece& other) : BasePool(other), engine::PointerHandler(other) {}

BoardPiece::~BoardPiece() {
    Owners().Drop(this, AnimationId);
    Owners().Drop(this, AnimationIconId);
}

// Takes both ids or neither. With bases 1000 and 2000, slot 3 asks for 1003 and 2003; if another
// piece holds either, the fallback below decides.
void BoardPiece::UseTweenIds(int moveBase, int iconBase, int slot) {
    TweenIdOwners& owners = Owners();
    const int move = moveBase + slot;
    const int icon = iconBase + slot;
    if (slot < 0 || !owners.Free(move, this) || !owners.Free(icon, this)) {
        // A piece already on fresh ids keeps them; one at 0 or on configured ids goes through
        // EnsureTweenIds, which may still let it keep what it has.
        if (AnimationId < kFreshIds) EnsureTweenIds();
        return;
    }
    // The old ids are released before the new ones are recorded, so asking for the same slot twice
    // ends with the same ownership.
    owners.Drop(this, AnimationId);
    owners.Drop(this, AnimationIconId);
    AnimationId = move;
    AnimationIconId = icon;
    owners.byId[move] = this;
    owners.byId[icon] = this;
}

void BoardPiece::EnsureTweenIds() {
    TweenIdOwners& owners = Owners();
    if (AnimationId != 0 && owners.Free(AnimationId, this) && owners.Free(AnimationIconId, this)) return;
    while (!owners.Free(owners.next, nullptr) || !owners.Free(owners.next + 1, nullptr)) owners.next += 2;
    // The first fresh pair is 16777216 and 16777217, after which next stands at 16777218. The loop
    // above skips a pair if either half is owned.
    AnimationId = owners.next;
    AnimationIconId = owners.next + 1;
    owners.next += 2;
    owners.byId[AnimationId] = this;
    owners.byId[AnimationIconId] = this;
}

PieceFunctionType BoardPiece::Category() const {
    return MergeInfo ? static_cast<PieceFunctionType>(MergeInfo->ItemCate) : PieceFunctionType::Normal;
}

void BoardPiece::SetRaycastEnabled(bool on) {
    if (Raycast) Raycast->SetRaycastTarget(on);
}

void BoardPiece::KillAllTweens() {
    KillMoveTweens();
    KillIconTweens();
}

// Stops by id and by node, so a tween aimed at the node under another id goes too.
void BoardPiece::KillMoveTweens() {
    engine::Tweens::Kill(AnimationId);
    engine::Tweens::Kill(node());
}

void BoardPiece::KillIconTweens() {
    engine::Tweens::Kill(AnimationIconId);
    if (Icon) engine::Tweens::Kill(Icon->node());
}

// IsGenerate stays true until GenerateFinish, which also turns the raycast on. A DragMergeIndex of
// -1 means no candidate is marked.
void BoardPiece::ResetDragState() {
    IsGenerate = true;
    IsDestroy = false;
    IsUpdate = IsDrag = IsClick = false;
    DragMergeIndex = -1;
}

void BoardPiece::GenerateFinish() {
    IsGenerate = false;
    SetRaycastEnabled(true);
}

void BoardPiece::FitIcon(float fit) {
    if (!Icon || !MergeInfo) return;
    Icon->SetSprite(MergeInfo->Icon);
    // The native size must be set before it is read, or the fit would be worked out from the
    // previous sprite's size.
    Icon->SetNativeSize();
    const engine::Vec2 size = Icon->node()->size();
    float scale = 1;
    // Scales down but never up. With fit 100, a 200 x 125 sprite gives min(0.5, 0.8) = 0.5, and a
    // 50 x 50 one gives 2, cut to 1. An empty size keeps 1 and avoids dividing by zero.
    if (size.x > 0 && size.y > 0) scale = std::clamp(std::min(fit / size.x, fit / size.y), 0.0f, 1.0f);
    // Kept as the icon's resting scale: the pop, the bounce and PutAway all return to it.
    Iscale = {scale, scale, 1};
    Icon->node()->SetLocalScale(Iscale);
    Icon->node()->SetLocalPosition({});
}

void BoardPiece::CrownInit() {
    if (Crown) Crown->SetActive(MergeInfo && MergeInfo->Level >= MergeInfo->MaxLevel && MergeInfo->MaxLevel > 1);
}

void BoardPiece::PutAway() {
    // Stopped first, because a tween still running could write the scales again after they are set
    // here.
    KillAllTweens();
    node()->SetLocalScale({0, 0, 0});
    if (Icon) Icon->node()->SetLocalScale(Iscale);
}

// --- moves

void BoardPiece::MoveTween(float seconds) {
    engine::Tweens::Kill(AnimationId);
    node()->SetAsLastSibling();
    engine::Tweens::LocalMove(node(), CellCentre(), seconds).SetId(AnimationId).OnComplete([this] { EndMove(); });
}

void BoardPiece::ReturnPositionAniamtion() {
    // Time is distance over speed, held to 0.05 to 0.5 seconds: at a speed of 1000, 200 units take
    // 0.2 seconds and 900 units take 0.5.
    const float d = engine::Vec3::Distance(node()->localPosition(), CellCentre()) / ConfigMgr::PieceSpeed;
    MoveTween(std::clamp(d, 0.05f, 0.5f));
}

void BoardPiece::PieceMoveFinishChangeIndexAnimation() { MoveTween(ConfigMgr::PieceChangeIndex); }

void BoardPiece::PieceMoveFinishChangeIndex(int index) {
    // The index changes before the tween starts, because MoveTween asks for the cell centre when
    // it is called.
    Data.Index = index;
    PieceMoveFinishChangeIndexAnimation();
}

void BoardPiece::EndMove() {
    engine::Tweens::Kill(AnimationId);
    // Asks for the centre again, so the piece rests exactly on its present cell before MoveEnded
    // runs.
    node()->SetLocalPosition(CellCentre());
    MoveEnded();
}

void BoardPiece::FlyIn(engine::Vec3 from, float flight, float settle) {
    KillAllTweens();
    node()->SetAsLastSibling();
    const engine::Vec3 c = CellCentre();
    // The landing point lies between the cell and the start. With a proportion of 0.1, a start 200
    // units away lands 20 units short of the cell.
    const engine::Vec3 landing = c + (from - c) * ConfigMgr::PieceMoveProportion;
    node()->SetLocalPosition(from);
    node()->SetLocalScale({0, 0, 0});
    // A flight of 0 or less is timed by length at 1.2 times the normal speed: at a speed of 1000,
    // 480 units take 0.4 seconds, within limits of 0.3 and 0.6.
    const float d =
        flight > 0 ? flight : std::clamp(engine::Vec3::Distance(from, landing) / (ConfigMgr::PieceSpeed * 1.2f), 0.3f, 0.6f);
    const GameMgr* director = GameMgr::getInstance();
    const float radian = director ? director->PieceRadian : 50;
    const engine::Vec3 control = Bezier::CalcControlPosUp(from, landing, radian, {0, 1, 0});
    // The piece grows to 1.5 along the arc, FlightMidway runs, then it settles on the cell at
    // scale 1 and FlightLanded runs. GenerateFinish is not called here; that is left to the hooks.
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalPath(node(), Bezier::GetBeizerPointList(kFlyPoints, from, control, landing), d))
        .Join(engine::Tweens::Scale(node(), kFlyScale, d))
        .AppendCallback([this] { FlightMidway(); })
        .Append(engine::Tweens::LocalMove(node(), c, settle).SetEase(engine::Ease::OutCubic))
        .Join(engine::Tweens::Scale(node(), 1, 0.2f))
        .AppendCallback([this] { FlightLanded(); })
        .SetId(AnimationId);
}

// Loops without end, 1.6 seconds a round. It shares AnimationId with the moves, so Grab or a move
// tween stops it.
void BoardPiece::BubbleBob() {
    const engine::Vec3 c = CellCentre();
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalMove(node(), c - engine::Vec3{0, 7, 0}, kBobTime))
        .Join(engine::Tweens::Scale(node(), 1.03f, kBobTime))
        .Append(engine::Tweens::LocalMove(node(), c, kBobTime))
        .Join(engine::Tweens::Scale(node(), 1, kBobTime))
        .SetLoops(-1)
        .SetId(AnimationId);
}

void BoardPiece::InputAnimation() {
    engine::Tweens::Kill(AnimationId);
    // Set before the shrink starts, so the piece already counts as leaving during the 0.2 seconds
    // before Destroy.
    IsDestroy = true;
    engine::Tweens::Scale(node(), 0, 0.2f).SetId(AnimationId).OnComplete([this] { Destroy(); });
}

// The icon goes from nothing past its resting scale and back: with Iscale 0.5 it passes 0, 0.6 and
// 0.5 in 0.3 seconds.
void BoardPiece::MergeAnimation() {
    if (!Icon) return;
    engine::Tweens::Kill(AnimationIconId);
    Icon->node()->SetLocalScale({0, 0, 0});
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(Icon->node(), Iscale * 1.2f, 0.2f))
        .Append(engine::Tweens::Scale(Icon->node(), Iscale, 0.1f))
        .SetId(AnimationIconId);
}

const std::vector<float>& BoardPiece::TapBounce() {
    static const std::vector<float> steps{0.8f, 1.2f, 1.0f, 1.1f, 1.0f};
    return steps;
}

// Each factor multiplies the resting scale and takes 0.1 seconds, so the last should be 1 to leave
// the icon at rest. The tap steps with Iscale 0.5 give 0.4, 0.6, 0.5, 0.55 and 0.5.
void BoardPiece::IconBounce(const std::vector<float>& factors) {
    if (!Icon) return;
    engine::Tweens::Kill(AnimationIconId);
    auto seq = engine::Tweens::Sequence();
    for (const float f : factors) seq.Append(engine::Tweens::Scale(Icon->node(), Iscale * f, 0.1f));
    seq.SetId(AnimationIconId);
}

// --- pointer

void BoardPiece::Grab() {
    engine::Tweens::Kill(AnimationId);
    // A stopped flight or bob may have left the scale away from 1.
    node()->SetLocalScale({1, 1, 1});
    node()->SetLocalPosition(CellCentre());
}

void BoardPiece::FollowDrag() {
    // Covers a fixed share of the remaining distance per call: with a share of 0.2, 100 units
    // become 80, then 64.
    if (IsUpdate) node()->SetLocalPosition(engine::Vec3::Lerp(node()->localPosition(), TargetPosition, ConfigMgr::PieceLerp));
}

// Passing -1 clears the mark. The hook can receive -1 as a cell, so an override must accept it.
void BoardPiece::MarkCandidate(int cell) {
    if (cell != DragMergeIndex) ShowCandidate(DragMergeIndex, false);
    ShowCandidate(cell, true);
    DragMergeIndex = cell;
}

}  // namespace game
