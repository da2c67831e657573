/*
 * Draws one cell of the line board and plays its animations. Init places the cell and clears what
 * earlier tweens left behind, then CheckStatus chooses the marks from the record and the piece
 * counts held by the panel. A tap goes to the panel, which later calls back for the done mark, the
 * line marks and the finish clip. The cell reports the end of these through a callback or a call
 * to the panel, and the panel chains its next step on that. Tween callbacks hold handles because
 * the cell may be gone when they run.
 */
#include "events/magic/MagicItem.h"

#include <vector>

#include "core/Bezier.h"
#include "core/data/MagicData.h"
#include "engine/ClipPlayer.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "events/magic/MagicEvent.h"
#include "events/magic/MagicPanel.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float kMarkFade = 0.2f;
constexpr float kMarkScale = 0.3f;
constexpr float kLineStep = 0.1f;
constexpr float kSliceIconScale = 0.8f;
constexpr float kPulseHigh = 1.2f;
constexpr float kFlightTime = 0.5f;
// Extra delay per cell index: cell 3 sets off 0.15 seconds after cell 0.
constexpr float kFlightStep = 0.05f;
constexpr int kFlightPoints = 12;
constexpr Vec3 kFlightStart{32, 347, 0};
constexpr Vec3 kFlightShift{0, -261, 0};
constexpr float kFlightBend = 200;

void ScaleTo(engine::Node* n, float s) {
    if (n) n->SetLocalScale({s, s, s});
}

engine::Node* NodeOf(engine::Image* image) { return image ? image->node() : nullptr; }

// The mark is made transparent and set to its first scale at once, not after the delay, so it
// stays unseen while it waits.
void ComeIn(engine::Image* mark, float from, float to, float delay) {
    if (!mark) return;
    mark->SetColor({1, 1, 1, 0});
    ScaleTo(mark->node(), from);
    engine::Tweens::Fade(mark, 1, kMarkFade).SetDelay(delay).SetEase(engine::Ease::Linear);
    engine::Tweens::Scale(mark->node(), to, kMarkScale).SetDelay(delay).SetEase(engine::Ease::Linear);
}

}  // namespace

const PartTable<MagicItem>& MagicItem::Parts() {
    using C = MagicItem;
    using engine::Image;
    static const PartTable<C> table(
        "MagicItem",
        {ComponentPart<Image>("Raycast", &C::Raycast, PartKind::Image), ComponentPart<Image>("Icon", &C::Icon, PartKind::Image),
         NodePart("Reward", &C::Reward), ComponentPart<Image>("Complete", &C::Complete, PartKind::Image),
         ComponentPart<Image>("Slice", &C::Slice, PartKind::Image),
         ComponentPart<Image>("Slice/SliceIcon", &C::SliceIcon, PartKind::Image), NodePart("Btn", &C::Btn),
         ButtonPart("Raycast", &C::OnClickedRewardBtn)});
    return table;
}

// Cells run left to right and top to bottom around the centre of the content. With five cells to a
// side, index 7 is row 1, column 2 and lands at (0, 100, 0). The offset of two steps centres just
// that size, so another kSide needs another offset.
Vec3 MagicItem::CellPosition(int index) {
    const int row = index / MagicRules::kSide;
    const int column = index % MagicRules::kSide;
    return {static_cast<float>(column) * kCellStep - 2 * kCellStep, 2 * kCellStep - static_cast<float>(row) * kCellStep, 0};
}

void MagicItem::Awake() {
    Parts().Bind(*this, *node());
    if (auto* player = node()->GetComponent<engine::ClipPlayer>())
        player->OnEvent("FinishAnimationFinish", [this](const engine::AnimationClip::Argument&) { FinishAnimationFinish(); }, this);
}

// Looked up by name at each call and null when the panel is not there, so callers have to check
// it.
MagicPanel* MagicItem::Panel() const {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    return mgr ? dynamic_cast<MagicPanel*>(mgr->GetPanel(MagicEvent::kPanel)) : nullptr;
}

void MagicItem::ResetMarks() {
    // Fades run on the image and scalings on its node, so both have to be killed before the colour
    // and scale are put back.
    for (engine::Image* mark : {Slice, SliceIcon, Complete}) {
        if (!mark) continue;
        engine::Tweens::Kill(mark);
        engine::Tweens::Kill(mark->node());
        mark->SetColor({1, 1, 1, 1});
    }
    ScaleTo(NodeOf(Slice), 1);
    ScaleTo(NodeOf(SliceIcon), kSliceIconScale);
    ScaleTo(NodeOf(Complete), 1);
}

void MagicItem::Init(int index) {
    Index = index;
    // The clip and the node's tweens are stopped before the transform is reset; one still running
    // could write its own pose over it.
    if (auto* player = node()->GetComponent<engine::ClipPlayer>()) player->Stop();
    engine::Tweens::Kill(node());
    node()->SetLocalScale({1, 1, 1});
    node()->SetLocalEulerAngles({});
    node()->SetLocalPosition(CellPosition(index));
    ResetMarks();
    const MagicData& data = MagicEvent::Data();
    if (Icon && index < static_cast<int>(data.Items.size())) {
        engine::Tweens::Kill(Icon->node());
        // The fly-in moves the icon away from the cell's centre, so a cell reused in mid-flight
        // has to bring it back.
        Icon->node()->SetLocalPosition({});
        MagicEvent::SetItemIcon(Icon, data.Items[static_cast<size_t>(index)], kIconBox);
    }
    CheckStatus();
}

// The status picks the view: 1 shows the button and reward mark, 2 the done mark, 3 the line mark,
// and 0 the bare icon. Without a panel there are no counts to judge by and the cell counts as 0.
// Cells at 0 still take taps, which open the reward panel greyed.
void MagicItem::CheckStatus() {
    const MagicPanel* panel = Panel();
    const int status = panel ? MagicRules::Status(MagicEvent::Data(), Index, panel->PieceItems) : 0;
    NodeLookup::Show(Icon ? Icon->node() : nullptr, true);
    NodeLookup::Show(Btn, status == 1);
    NodeLookup::Show(Reward, status == 1);
    NodeLookup::Show(NodeOf(Complete), status == 2);
    NodeLookup::Show(NodeOf(Slice), status == 3);
    if (Raycast) Raycast->SetRaycastTarget(status < 2);
}

void MagicItem::Refresh() {
    // After a hand-in, cells that showed ready may have lost their piece. The others keep their
    // view, so a done cell on a new line holds its done mark until LineAnimation swaps it.
    if (IsReady()) CheckStatus();
}

// Read from the button on screen, so it tells what the last CheckStatus showed and not what the
// counts say now.
bool MagicItem::IsReady() const { return NodeLookup::IsShown(Btn); }

void MagicItem::OnClickedRewardBtn() {
    if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->CloseGuidePanel();
    if (MagicPanel* panel = Panel()) panel->ShowRewardPanel(Index, !IsReady());
}

// The cell's own icon flies in from the board's top, so no pooled copy is left behind if the
// panel closes mid-flight.
void MagicItem::LaunchAnimation(float delay) {
    for (engine::Node* n : {Btn, Reward, NodeOf(Complete), NodeOf(Slice)}) NodeLookup::Show(n, false);
    if (!Icon) return;
    engine::Node* icon = Icon->node();
    engine::Tweens::Kill(icon);
    icon->SetActive(false);
    const Vec3 cell = CellPosition(Index);
    // The start is relative to the cell, so the icons leave from one common point of the board.
    // For a cell at (-200, 200) it is (232, 408), and the control point below becomes (32, 204).
    const Vec3 start = kFlightStart - cell - kFlightShift;
    const Vec3 end{};
    const Vec3 control{start.x - kFlightBend, (start.y + end.y) / 2, 0};
    const engine::Handle<MagicItem> held = handle<MagicItem>();
    engine::Tweens::LocalPath(icon, Bezier::GetBeizerPointList(kFlightPoints, start, control, end), kFlightTime)
        .SetEase(engine::Ease::Linear)
        .SetDelay(delay + static_cast<float>(Index) * kFlightStep)
        .OnStart([held, start] {
            MagicItem* cell = held.get();
            if (!cell || !cell->Icon) return;
            // The icon stays hidden through its delay and is put at the start of the path just
            // before it shows.
            cell->Icon->node()->SetLocalPosition(start);
            cell->Icon->node()->SetActive(true);
        })
        .OnComplete([held] {
            MagicItem* cell = held.get();
            if (!cell) return;
            cell->CheckStatus();
            // Delays grow with the index and flights last equally long, so the last cell lands
            // last and stands for the whole board.
            if (cell->Index != MagicRules::kCells - 1) return;
            if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->HideTopMask();
            if (MagicPanel* panel = cell->Panel()) panel->BoardOpened();
        });
}

void MagicItem::CompleteAnimation(std::function<void()> call) {
    NodeLookup::Show(NodeOf(Complete), true);
    ComeIn(Complete, 0, 1, 0);
    const engine::NodeHandle held = node()->handle();
    engine::Tweens::Scale(NodeOf(Complete), 1.0f, kMarkScale).SetEase(engine::Ease::Linear).OnComplete([held, call] {
        if (held.get() && call) call();
    });
}

// `code` is the cell's place in its line and staggers the start by 0.1 seconds a place. A cell
// that already shows the line mark only pulses its icon; another one swaps its done mark for the
// line mark.
void MagicItem::LineAnimation(int code, std::function<void()> call) {
    const float delay = static_cast<float>(code) * kLineStep;
    // Read before the mark is shown below, or each cell would look as if it had been on a line
    // already.
    const bool shown = NodeLookup::IsShown(NodeOf(Slice));
    NodeLookup::Show(NodeOf(Complete), false);
    NodeLookup::Show(NodeOf(Slice), true);
    engine::Node* icon = NodeOf(SliceIcon);
    const auto done = [held = node()->handle(), call] {
        if (held.get() && call) call();
    };
    // With no icon to animate, the callback runs at once, since the panel waits for it.
    if (!icon) return done();
    engine::Tweens::Kill(icon);
    if (shown) {
        ScaleTo(icon, kSliceIconScale);
        engine::Tweens::Scale(icon, kPulseHigh, kMarkScale).SetDelay(delay).OnComplete([icon = icon->handle(), done] {
            if (engine::Node* n = icon.get()) engine::Tweens::Scale(n, kSliceIconScale, kMarkFade).OnComplete(done);
            else done();
        });
        return;
    }
    ComeIn(Slice, 0, 1, delay);
    if (SliceIcon) SliceIcon->SetColor({1, 1, 1, 0});
    ScaleTo(icon, kPulseHigh);
    engine::Tweens::Fade(SliceIcon, 1, kMarkFade).SetDelay(delay).SetEase(engine::Ease::Linear);
    // The icon shrinks once the mark has reached full size. For code 2 that is 0.2 + 0.3 + 0.2 =
    // 0.7 seconds, the same as the pulse above, so the cells of a line finish in order whichever
    // branch they take.
    engine::Tweens::Scale(icon, kSliceIconScale, kMarkFade).SetDelay(delay + kMarkScale).SetEase(engine::Ease::Linear).OnComplete(done);
}

void MagicItem::FinishAnimation() {
    auto* player = node()->GetComponent<engine::ClipPlayer>();
    if (!player || !player->GetClip(kFinishClip)) {
        engine::Log::Warning("MagicItem: no clip ", kFinishClip, "; the cell ends its wave at once");
        // The panel counts one report per cell, so a cell without the clip has to report too or
        // the round would not go on.
        return FinishAnimationFinish();
    }
    player->Stop();
    player->Play(kFinishClip);
}

void MagicItem::FinishAnimationFinish() {
    if (auto* player = node()->GetComponent<engine::ClipPlayer>()) player->Stop();
    // The clip can leave the cell scaled or turned, so its pose is put back before the panel hears
    // of the end.
    node()->SetLocalScale({1, 1, 1});
    node()->SetLocalEulerAngles({});
    if (MagicPanel* panel = Panel()) panel->FinishAnimationFinish();
}

}  // namespace game
